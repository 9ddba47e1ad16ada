#pragma once

#include "scenegraph/sceneutility/tsfileqorapihelper.h"

namespace Tessaro {

// Adds a platform id to text block 2 of an existing asset file. Records the
// error codes 9000 (no file) and 9002 (no saver) besides those of the id
// rules.
class TsFileQorApiSeamvaultIDHelper : public TsFileQorApiHelper
{
public:
    explicit TsFileQorApiSeamvaultIDHelper(const QString& path);

    bool ApplyChange() override;
};

} // namespace Tessaro
