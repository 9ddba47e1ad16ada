#pragma once

#include <QString>

namespace Tessaro {

// The host name of the program's online services for this run; empty until
// start-up has chosen it. Set on the GUI thread before any worker reads it.
// The Library forwards its service-host operations here and empties the
// name when it is destroyed.
QString GetServiceHost();
void SetServiceHost(const QString& host);

} // namespace Tessaro
