#include "scenegraph/sceneutility/tsfileloader.h"

#include "scenegraph/sceneutility/tsfilepropertymanager.h"

namespace Tessaro {

TsFileLoader::TsFileLoader(const QString& path, int mode)
    : TsFileLoader(path, mode, TsFilePropertyManager::kNoFileType, true)
{
}

TsFileLoader::TsFileLoader(const QString& path, int mode, int type) : TsFileLoader(path, mode, type, true) {}

TsFileLoader::TsFileLoader(const QString& path, int mode, int type, bool renderFlag)
{
    Reset();
    m_path = path;
    m_via = mode;
    m_type = type;
    m_bRender = renderFlag;
    InitializeRead();
}

} // namespace Tessaro
