#pragma once

#include "scenegraph/sceneutility/tsfileqorapihelper.h"

namespace Tessaro {

// Replaces the API metadata (text block 1) of an existing asset file.
class TsFileQorApiMetaDataHelper : public TsFileQorApiHelper
{
public:
    explicit TsFileQorApiMetaDataHelper(const QString& path);

    bool ApplyChange() override;
};

} // namespace Tessaro
