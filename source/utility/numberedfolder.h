#pragma once

#include <QString>

namespace Tessaro {

// parent + n + "/", n being the next number of TemporaryFolderBase's work-folder
// counter; numbers whose folder already exists are passed over. Creates
// nothing. The parent is expected to end with "/".
QString MakeUniqueNumberedFolderPath(const QString& parent);

} // namespace Tessaro
