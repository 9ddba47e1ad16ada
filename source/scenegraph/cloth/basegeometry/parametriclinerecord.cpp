#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternblock.h"
#include "scenegraph/cloth/pattern/patternblocklist.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "utility/cstreamscanner.h"
#include "utility/tsassert.h"

#include <QString>
#include <QXmlStreamWriter>

#include <algorithm>
#include <vector>

namespace Tessaro {

namespace {

// Records hold a pattern (depth 1) or an inner shape of one (depth 2).
constexpr std::uint32_t kParamLineRecordMaxDepth = 2;
// Older garment files: text records up to this version, binary above it.
constexpr std::uint32_t kParamLineRecordLastTextVersion = 49;
// Text records carry the colour from the version after this one.
constexpr std::uint32_t kParamLineRecordLastColourlessVersion = 12;

// The path of a key/value record, in stored order: depth 1 [pattern],
// depth 2 [inner shape, pattern]. False when a key is missing.
bool ParamLineRecordReadPath(const TsMap& map, std::uint32_t depth, std::vector<std::uint32_t>& path)
{
    std::uint32_t selfIndex = Shape2D::kNoIndex;
    bool ok = map.GetUInt("uiSelfIndex", selfIndex);
    path.clear();
    if (depth == 2) {
        std::uint32_t shapeIndex = Shape2D::kNoIndex;
        ok = map.GetUInt("uiShapeIndex", shapeIndex) && ok;
        path.push_back(shapeIndex);
    }
    path.push_back(selfIndex);
    return ok;
}

// The shape reached from the pattern at patternIndex of patterns by the
// inner-shape entries of the path (walked from the entry nearest the root);
// empty when an entry leads outside a list or to no shape.
std::shared_ptr<Shape2D> ParamLineRecordWalk(
    const PatternList& patterns, std::int64_t patternIndex, const std::vector<std::uint32_t>& path)
{
    if (patternIndex < 0 || patternIndex >= static_cast<std::int64_t>(patterns.size())) {
        return {};
    }
    std::shared_ptr<Shape2D> current = patterns[static_cast<std::size_t>(patternIndex)];
    for (std::size_t step = 1; current && step < path.size(); ++step) {
        const auto pattern = std::dynamic_pointer_cast<Pattern>(current);
        if (!pattern) {
            return {};
        }
        const std::uint32_t entry = path[path.size() - 1 - step];
        const Shape2DList& inner = pattern->GetInnerShapes();
        current = entry < inner.size() ? inner[entry] : nullptr;
    }
    return current;
}

// A load problem that damaged data can reach: a bug report, no stop.
void ParamLineRecordReport(const QString& text)
{
    tsError(text, QString(), __FILE__, __LINE__, text);
}

QString ParamLineRecordNumber(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

// The fixed part of the binary record after the path.
struct ParamLineRecordBinaryTail
{
    Vec3 color;
    std::uint32_t startIndex = 0;
    std::uint32_t endIndex = 0;
    float ratioStart = 0.0f;
    float ratioEnd = 0.0f;
    bool direction = false;
};

bool ParamLineRecordReadTail(std::FILE* file, ParamLineRecordBinaryTail& tail)
{
    using namespace LegacyStream;
    return ReadF32(file, tail.color.x) && ReadF32(file, tail.color.y) && ReadF32(file, tail.color.z)
        && ReadU32(file, tail.startIndex) && ReadU32(file, tail.endIndex) && ReadF32(file, tail.ratioStart)
        && ReadF32(file, tail.ratioEnd) && ReadBool8(file, tail.direction);
}

} // namespace

std::shared_ptr<ParametricLine> MakeParametricLine()
{
    return MakeSharedObject<ParametricLine>();
}

// Key/value record

void ParametricLine::Save(TsMap& map)
{
    const std::shared_ptr<Shape2D> owner = GetShape();
    const std::shared_ptr<Line> start = startLine.lock();
    const std::shared_ptr<Line> end = endLine.lock();
    TS_ASSERT_RECOVER(owner && start && end, return );
    const int depth = owner->GetDepth();
    TS_ASSERT_RECOVER(depth == 1 || depth == 2, return );
    const std::shared_ptr<Pattern> pattern = GetPattern();
    TS_ASSERT_RECOVER(pattern, return );

    map.Set("uiDepth", static_cast<std::uint32_t>(depth));
    if (depth == 2) {
        map.Set("uiShapeIndex", owner->GetIndexInPattern());
    }
    // The pattern's own position is numbered by the garment writer.
    map.Set("uiSelfIndex", pattern->GetIndex());
    owner->GetPointList().UpdatePointIndices();
    owner->GetLineList().UpdateLineIndices();
    map.Set("v3Color", v3Color);
    map.Set("uiStartIndex", static_cast<std::uint32_t>(start->GetLineIndex()));
    map.Set("uiEndIndex", static_cast<std::uint32_t>(end->GetLineIndex()));
    map.Set("fRatioStart", fRatioStart);
    map.Set("fRatioEnd", fRatioEnd);
    map.Set("bDirection", bDirection);
}

bool ParametricLine::Load(const TsMap& map, const std::shared_ptr<IPatternEditor>& root, int offset, bool useSecondList)
{
    ResetDefaults();
    std::uint32_t depth = 0;
    map.GetUInt("uiDepth", depth);
    if (depth == 0 || depth > kParamLineRecordMaxDepth || !root) {
        return false;
    }
    std::vector<std::uint32_t> path;
    if (!ParamLineRecordReadPath(map, depth, path)) {
        return false;
    }
    // The second list is entered at the first path entry, which for an
    // inner shape is also its index in the pattern: block files are written
    // that way.
    const std::shared_ptr<Shape2D> found = useSecondList
        ? ParamLineRecordWalk(root->GetSecondPatternList(), path.front(), path)
        : ParamLineRecordWalk(root->GetPatternList(), static_cast<std::int64_t>(offset) + path.back(), path);
    if (!found) {
        return false;
    }
    shape = found;
    root->ReindexChildren();

    std::uint32_t startIndex = Shape2D::kNoIndex;
    std::uint32_t endIndex = Shape2D::kNoIndex;
    map.GetVec3("v3Color", v3Color);
    const bool startRead = map.GetUInt("uiStartIndex", startIndex);
    const bool endRead = map.GetUInt("uiEndIndex", endIndex);
    map.GetFloat("fRatioStart", fRatioStart);
    map.GetFloat("fRatioEnd", fRatioEnd);
    map.GetBool("bDirection", bDirection);
    const LineList& lines = found->GetLineList();
    if (!startRead || !endRead || lines.empty()) {
        return false;
    }
    const std::uint32_t last = static_cast<std::uint32_t>(lines.size() - 1);
    startLine = lines[std::min(startIndex, last)];
    endLine = lines[std::min(endIndex, last)];
    return true;
}

bool ParametricLine::LoadOnShape(const TsMap& map, const std::shared_ptr<Shape2D>& onShape)
{
    if (!onShape) {
        return false;
    }
    shape = onShape;
    onShape->ReindexChildren();
    std::uint32_t startIndex = Shape2D::kNoIndex;
    std::uint32_t endIndex = Shape2D::kNoIndex;
    map.GetVec3("v3Color", v3Color);
    map.GetUInt("uiStartIndex", startIndex);
    map.GetUInt("uiEndIndex", endIndex);
    map.GetFloat("fRatioStart", fRatioStart);
    map.GetFloat("fRatioEnd", fRatioEnd);
    map.GetBool("bDirection", bDirection);
    const LineList& lines = onShape->GetLineList();
    if (startIndex >= lines.size() || endIndex >= lines.size()) {
        return false;
    }
    startLine = lines[startIndex];
    endLine = lines[endIndex];
    return true;
}

bool ParametricLine::LoadBlockConnection(const TsMap& map, const std::shared_ptr<IPatternEditor>& root,
    const std::shared_ptr<Shape2D>& block, bool useBlock, int offset)
{
    ResetDefaults();
    std::uint32_t depth = 0;
    map.GetUInt("uiDepth", depth);
    if (depth == 0 || depth > kParamLineRecordMaxDepth) {
        return false;
    }
    std::vector<std::uint32_t> path;
    if (!ParamLineRecordReadPath(map, depth, path)) {
        return false;
    }

    std::shared_ptr<Shape2D> current;
    if (block && useBlock) {
        current = std::dynamic_pointer_cast<Pattern>(block);
        if (!current) {
            ParamLineRecordReport(QStringLiteral("ParametricLine::LoadBlockConnection, PatternBlock is Null"));
            return false;
        }
    } else if (block) {
        if (!root) {
            return false;
        }
        const std::int64_t index = static_cast<std::int64_t>(offset) + static_cast<std::int32_t>(path.back());
        const PatternList& patterns = root->GetPatternList();
        if (index < 0 || index >= static_cast<std::int64_t>(patterns.size())) {
            return false;
        }
        current = patterns[static_cast<std::size_t>(index)];
        if (!current) {
            ParamLineRecordReport(QStringLiteral("ParametricLine::LoadBlockConnection, Pattern %1 is Null").arg(index));
            return false;
        }
    } else {
        if (!root) {
            return false;
        }
        const std::int64_t index = static_cast<std::int64_t>(offset) + static_cast<std::int32_t>(path.front());
        const PatternBlockList& blocks = root->GetPatternBlockList();
        if (index < 0 || index >= static_cast<std::int64_t>(blocks.size())) {
            return false;
        }
        current = blocks[static_cast<std::size_t>(index)];
        if (!current) {
            ParamLineRecordReport(
                QStringLiteral("ParametricLine::LoadBlockConnection, PatternBlock %1 is Null").arg(index));
            return false;
        }
    }
    for (std::size_t step = 1; step < path.size(); ++step) {
        const std::int32_t entry = static_cast<std::int32_t>(path[path.size() - 1 - step]);
        const auto pattern = std::dynamic_pointer_cast<Pattern>(current);
        if (!pattern || entry < 0 || static_cast<std::size_t>(entry) >= pattern->GetInnerShapes().size()) {
            return false;
        }
        current = pattern->GetInnerShapes()[static_cast<std::size_t>(entry)];
        if (!current) {
            ParamLineRecordReport(
                QStringLiteral("ParametricLine::LoadBlockConnection, InnerShape %1 is Null").arg(entry));
            return false;
        }
    }
    shape = current;
    if (root) {
        root->ReindexChildren();
    }

    std::uint32_t startIndex = Shape2D::kNoIndex;
    std::uint32_t endIndex = Shape2D::kNoIndex;
    map.GetVec3("v3Color", v3Color);
    map.GetUInt("uiStartIndex", startIndex);
    map.GetUInt("uiEndIndex", endIndex);
    map.GetFloat("fRatioStart", fRatioStart);
    map.GetFloat("fRatioEnd", fRatioEnd);
    map.GetBool("bDirection", bDirection);
    const LineList& lines = current->GetLineList();
    if (lines.empty() || startIndex >= lines.size() || endIndex >= lines.size()) {
        return false;
    }
    startLine = lines[startIndex];
    endLine = lines[endIndex];
    return true;
}

// Older garment files

bool ParametricLine::SaveBinary(std::FILE* file) const
{
    using namespace LegacyStream;
    const std::shared_ptr<Shape2D> owner = GetShape();
    const std::shared_ptr<Line> start = startLine.lock();
    const std::shared_ptr<Line> end = endLine.lock();
    TS_ASSERT_RECOVER(file && owner && start && end, return false);
    const int depth = owner->GetDepth();
    TS_ASSERT_RECOVER(depth == 1 || depth == 2, return false);
    const std::shared_ptr<Pattern> pattern = GetPattern();
    TS_ASSERT_RECOVER(pattern, return false);

    bool ok = WriteU32(file, static_cast<std::uint32_t>(depth));
    if (depth == 2) {
        ok = ok && WriteU32(file, owner->GetIndexInPattern());
    }
    return ok && WriteU32(file, pattern->GetIndex()) && WriteF32(file, v3Color.x) && WriteF32(file, v3Color.y)
        && WriteF32(file, v3Color.z) && WriteU32(file, static_cast<std::uint32_t>(start->GetLineIndex()))
        && WriteU32(file, static_cast<std::uint32_t>(end->GetLineIndex())) && WriteF32(file, fRatioStart)
        && WriteF32(file, fRatioEnd) && WriteBool8(file, bDirection);
}

bool ParametricLine::LoadLegacy(
    std::FILE* file, std::uint32_t version, const std::shared_ptr<IPatternEditor>& root, std::uint32_t offset)
{
    using namespace LegacyStream;
    ResetDefaults();
    if (!file || !root) {
        return false;
    }
    const PatternList& patterns = root->GetPatternList();

    if (version > kParamLineRecordLastTextVersion) {
        std::uint32_t depth = 0;
        if (!ReadU32(file, depth)) {
            return false;
        }
        if (depth == 0 || depth > kParamLineRecordMaxDepth) {
            ParamLineRecordReport(QStringLiteral("ParametricLine::LoadLegacy, depth %1").arg(depth));
            return false;
        }
        std::vector<std::uint32_t> path(depth);
        for (std::uint32_t& entry : path) {
            if (!ReadU32(file, entry)) {
                return false;
            }
        }
        const std::shared_ptr<Shape2D> found
            = ParamLineRecordWalk(patterns, static_cast<std::int64_t>(offset) + path.back(), path);
        if (!found) {
            return false;
        }
        shape = found;
        root->ReindexChildren();
        ParamLineRecordBinaryTail tail;
        if (!ParamLineRecordReadTail(file, tail)) {
            return false;
        }
        v3Color = tail.color;
        fRatioStart = tail.ratioStart;
        fRatioEnd = tail.ratioEnd;
        bDirection = tail.direction;
        const LineList& lines = found->GetLineList();
        if (tail.startIndex >= lines.size() || tail.endIndex >= lines.size()) {
            return false;
        }
        startLine = lines[tail.startIndex];
        endLine = lines[tail.endIndex];
        return true;
    }

    CStreamScanner scanner(file);
    std::int32_t depth = 0;
    if (!scanner.ReadInt(depth)) {
        return false;
    }
    scanner.SkipSpace();
    if (depth <= 0 || depth > static_cast<std::int32_t>(kParamLineRecordMaxDepth)) {
        ParamLineRecordReport(QStringLiteral("ParametricLine::LoadLegacy, depth %1").arg(depth));
        return false;
    }
    std::vector<std::uint32_t> path;
    for (std::int32_t i = 0; i < depth; ++i) {
        std::int32_t entry = 0;
        if (!scanner.ReadInt(entry)) {
            return false;
        }
        scanner.SkipSpace();
        // A negative entry points outside every list.
        path.push_back(entry < 0 ? Shape2D::kNoIndex : static_cast<std::uint32_t>(entry));
    }
    const std::shared_ptr<Shape2D> found
        = ParamLineRecordWalk(patterns, static_cast<std::int64_t>(offset) + path.back(), path);
    if (!found) {
        return false;
    }
    shape = found;
    Vec3 color = v3Color;
    if (version > kParamLineRecordLastColourlessVersion) {
        if (!scanner.ReadFloat(color.x) || !scanner.ReadFloat(color.y) || !scanner.ReadFloat(color.z)) {
            return false;
        }
        scanner.SkipSpace();
    }
    std::int32_t startIndex = 0;
    std::int32_t endIndex = 0;
    float ratioStart = 0.0f;
    float ratioEnd = 0.0f;
    std::int32_t direction = 0;
    if (!scanner.ReadInt(startIndex) || !scanner.ReadInt(endIndex) || !scanner.ReadFloat(ratioStart)
        || !scanner.ReadFloat(ratioEnd) || !scanner.ReadInt(direction)) {
        return false;
    }
    scanner.SkipSpace();
    v3Color = color;
    fRatioStart = ratioStart;
    fRatioEnd = ratioEnd;
    bDirection = direction != 0;
    const LineList& lines = found->GetLineList();
    const auto inOutline
        = [&lines](std::int32_t index) { return index >= 0 && static_cast<std::size_t>(index) < lines.size(); };
    if (!inOutline(startIndex) || !inOutline(endIndex)) {
        return false;
    }
    startLine = lines[static_cast<std::size_t>(startIndex)];
    endLine = lines[static_cast<std::size_t>(endIndex)];
    return true;
}

bool ParametricLine::LoadBinaryOnShape(std::FILE* file, const std::shared_ptr<Shape2D>& onShape)
{
    using namespace LegacyStream;
    if (!file || !onShape) {
        return false;
    }
    std::uint32_t depth = 0;
    if (!ReadU32(file, depth)) {
        return false;
    }
    if (depth == 0) {
        // Written by a faulty saver; the rest of the record still follows.
        ParamLineRecordReport(QStringLiteral("ParametricLine::LoadBinaryOnShape, depth 0"));
    } else if (depth > kParamLineRecordMaxDepth) {
        return false;
    }
    for (std::uint32_t i = 0; i < depth; ++i) {
        std::uint32_t skipped = 0;
        if (!ReadU32(file, skipped)) {
            return false;
        }
    }
    shape = onShape;
    onShape->ReindexChildren();
    ParamLineRecordBinaryTail tail;
    if (!ParamLineRecordReadTail(file, tail)) {
        return false;
    }
    v3Color = tail.color;
    fRatioStart = tail.ratioStart;
    fRatioEnd = tail.ratioEnd;
    bDirection = tail.direction;
    const LineList& lines = onShape->GetLineList();
    if (lines.empty()) {
        return false;
    }
    startLine = lines[tail.startIndex < lines.size() ? tail.startIndex : 0];
    endLine = lines[tail.endIndex < lines.size() ? tail.endIndex : 0];
    return true;
}

// Pattern-exchange XML

void ParametricLine::WriteXML(QXmlStreamWriter& writer) const
{
    const std::shared_ptr<Shape2D> owner = GetShape();
    const std::shared_ptr<Line> start = startLine.lock();
    const std::shared_ptr<Line> end = endLine.lock();
    TS_ASSERT_RECOVER(owner && start && end, return );
    writer.writeStartElement(QStringLiteral("ParametricLine"));
    writer.writeAttribute(QStringLiteral("RefShapeGID"), QString::number(owner->GetTextRecord().GetPatternGID()));
    writer.writeAttribute(QStringLiteral("ColorR"), ParamLineRecordNumber(v3Color.x));
    writer.writeAttribute(QStringLiteral("ColorG"), ParamLineRecordNumber(v3Color.y));
    writer.writeAttribute(QStringLiteral("ColorB"), ParamLineRecordNumber(v3Color.z));
    writer.writeAttribute(QStringLiteral("StartLineGID"), QString::number(start->GetGIDInfo().GetLineGID()));
    writer.writeAttribute(QStringLiteral("EndLineGID"), QString::number(end->GetGIDInfo().GetLineGID()));
    writer.writeAttribute(QStringLiteral("StartRatio"), ParamLineRecordNumber(fRatioStart));
    writer.writeAttribute(QStringLiteral("EndRatio"), ParamLineRecordNumber(fRatioEnd));
    writer.writeAttribute(QStringLiteral("Direction"), bDirection ? QStringLiteral("1") : QStringLiteral("0"));
    writer.writeEndElement();
}

} // namespace Tessaro
