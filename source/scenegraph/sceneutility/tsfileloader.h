#pragma once

#include "scenegraph/sceneutility/tsfileprovider.h"

#include <QString>

namespace Tessaro {

// The reading side of an asset container: construction reads the header
// (Qt-file mode) or opens the FILE and reads the header from it
// (FILE-pointer mode). A recognised signature replaces the starting type;
// a file without one leaves the record invalid (an older plain file).
class TsFileLoader : public TsFileProvider
{
public:
    TsFileLoader(const QString& path, int mode);
    TsFileLoader(const QString& path, int mode, int type);
    TsFileLoader(const QString& path, int mode, int type, bool renderFlag);
};

} // namespace Tessaro
