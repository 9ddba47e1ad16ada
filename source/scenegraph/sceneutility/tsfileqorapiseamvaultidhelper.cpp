#include "scenegraph/sceneutility/tsfileqorapiseamvaultidhelper.h"

#include "scenegraph/sceneutility/tsfilesaver.h"

namespace Tessaro {

TsFileQorApiSeamvaultIDHelper::TsFileQorApiSeamvaultIDHelper(const QString& path) : TsFileQorApiHelper(path)
{
    m_bReportsCreationErrors = true;
}

bool TsFileQorApiSeamvaultIDHelper::ApplyChange()
{
    return m_saver && m_saver->SetSeamvaultIdList(m_value);
}

} // namespace Tessaro
