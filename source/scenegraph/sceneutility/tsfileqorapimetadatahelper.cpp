#include "scenegraph/sceneutility/tsfileqorapimetadatahelper.h"

#include "scenegraph/sceneutility/tsfilesaver.h"

namespace Tessaro {

TsFileQorApiMetaDataHelper::TsFileQorApiMetaDataHelper(const QString& path) : TsFileQorApiHelper(path) {}

bool TsFileQorApiMetaDataHelper::ApplyChange()
{
    if (!m_saver) {
        return false;
    }
    m_saver->SetApiMetaDataText(m_value);
    return true;
}

} // namespace Tessaro
