#pragma once

#include <QString>

#include <cstdint>

namespace Tessaro {

class TsMap;

// Which of the two ids of a GIDInfo an operation looks at.
enum class GIDKind
{
    Pattern,
    Line,
};

// The global identity of a pattern or pattern line: the file it came from and
// two global ids. Elements keep one; patterns, shapes and lines save it as
// "mapGID".
class GIDInfo
{
public:
    GIDInfo() = default;
    GIDInfo(const QString& filePath, std::uint32_t patternGID, std::uint32_t lineGID, bool mirrorLine,
            bool makeQOR);

    void Set(const QString& filePath, std::uint32_t patternGID, std::uint32_t lineGID, bool mirrorLine, bool makeQOR);
    void Reset() { *this = GIDInfo(); }

    const QString& GetFilePath() const { return sFilePath; }
    std::uint32_t GetPatternGID() const { return uiPatternGID; }
    std::uint32_t GetLineGID() const { return uiLineGID; }
    bool IsMirrorLine() const { return bMirrorLine; }
    bool IsMakeQOR() const { return bMakeQOR; }

    void SetFilePath(const QString& filePath) { sFilePath = filePath; }
    void SetPatternGID(std::uint32_t gid) { uiPatternGID = gid; }
    void SetLineGID(std::uint32_t gid) { uiLineGID = gid; }
    void SetMirrorLine(bool mirrorLine) { bMirrorLine = mirrorLine; }
    void SetMakeQOR(bool makeQOR) { bMakeQOR = makeQOR; }

    // Writes "sFilePath", "uiPatternGID", "uiLineGID", "bMirrorLine" and
    // "bMakeQOR". With assign, AssignGIDIfNeeded for the chosen id first.
    void Save(TsMap& map, GIDKind kind, bool assign);
    // Reads each of the five keys that the map holds.
    void Load(const TsMap& map);
    // A record made for a partner file (bMakeQOR) whose chosen id is still 0
    // takes the next value of the document's GID counter.
    void AssignGIDIfNeeded(GIDKind kind);

    // Same pattern GID, line GID and mirror flag; the path and the generate
    // flag do not count.
    bool IsSameGID(const GIDInfo& other) const;
    bool IsDifferentGID(const GIDInfo& other) const { return !IsSameGID(other); }

private:
    QString sFilePath;
    std::uint32_t uiPatternGID = 0;
    std::uint32_t uiLineGID = 0;
    bool bMirrorLine = false;
    bool bMakeQOR = true;
};

} // namespace Tessaro
