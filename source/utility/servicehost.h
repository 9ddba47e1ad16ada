#pragma once

#include <QString>

namespace Tessaro {

// A copy of the Library's host name of the program's online services (empty
// before start-up has chosen it).
QString GetServiceHost();

} // namespace Tessaro
