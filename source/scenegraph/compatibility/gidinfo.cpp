#include "scenegraph/compatibility/gidinfo.h"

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

} // namespace Tessaro
