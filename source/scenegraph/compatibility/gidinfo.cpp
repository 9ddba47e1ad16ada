#include "scenegraph/compatibility/gidinfo.h"

#include "scenegraph/library.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <string>

namespace Tessaro {

GIDInfo::GIDInfo(const QString& filePath, std::uint32_t patternGID, std::uint32_t lineGID, bool mirrorLine,
                 bool makeQOR)
    : sFilePath(filePath), uiPatternGID(patternGID), uiLineGID(lineGID), bMirrorLine(mirrorLine), bMakeQOR(makeQOR)
{
}

void GIDInfo::Set(const QString& filePath, std::uint32_t patternGID, std::uint32_t lineGID, bool mirrorLine,
                  bool makeQOR)
{
    sFilePath = filePath;
    uiPatternGID = patternGID;
    uiLineGID = lineGID;
    bMirrorLine = mirrorLine;
    bMakeQOR = makeQOR;
}

bool GIDInfo::IsSameGID(const GIDInfo& other) const
{
    return uiPatternGID == other.uiPatternGID && uiLineGID == other.uiLineGID && bMirrorLine == other.bMirrorLine;
}

void GIDInfo::AssignGIDIfNeeded(GIDKind kind)
{
    if (!bMakeQOR) {
        return;
    }
    std::uint32_t& gid = kind == GIDKind::Pattern ? uiPatternGID : uiLineGID;
    if (gid == 0) {
        gid = Library::GetInstance()->NextGID();
    }
}

void GIDInfo::Save(TsMap& map, GIDKind kind, bool assign)
{
    if (assign) {
        AssignGIDIfNeeded(kind);
    }
    map.Set("sFilePath", TsVariant(sFilePath.toUtf8().toStdString()));
    map.Set("uiPatternGID", TsVariant(uiPatternGID));
    map.Set("uiLineGID", TsVariant(uiLineGID));
    map.Set("bMirrorLine", TsVariant(bMirrorLine));
    map.Set("bMakeQOR", TsVariant(bMakeQOR));
}

void GIDInfo::Load(const TsMap& map)
{
    std::string path;
    if (map.GetString("sFilePath", path)) {
        sFilePath = QString::fromUtf8(path.data(), static_cast<int>(path.size()));
    }
    map.GetUInt("uiPatternGID", uiPatternGID);
    map.GetUInt("uiLineGID", uiLineGID);
    map.GetBool("bMirrorLine", bMirrorLine);
    map.GetBool("bMakeQOR", bMakeQOR);
}

} // namespace Tessaro
