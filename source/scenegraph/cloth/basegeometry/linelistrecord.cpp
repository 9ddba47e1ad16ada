// The outline in and out of its other forms: the shape's "listLine" record,
// the line part of older pattern streams and the outline records of older
// packages.
#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/lineoutlinerecord.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/cstreamscanner.h"

namespace Tessaro {

namespace {
// Streams up to this version are text.
constexpr std::uint32_t kLineListLastTextVersion = 49;
// The fewest bytes a binary line takes (kind, two indices, two counts and
// the rubber band triple) and a text line (a keyword letter, a blank and a
// mesh point count digit): a count the bytes left cannot hold is damage.
constexpr std::uint64_t kLineListMinBinaryLineBytes = 29;
constexpr std::uint64_t kLineListMinTextLineBytes = 3;
} // namespace

void LineList::Save(TsVariantList& out) const
{
    for (const std::shared_ptr<Line>& line : *this) {
        TsMap map;
        if (line) {
            line->Save(map, false);
        }
        out.Append(TsVariant(map));
    }
}

void LineList::LoadPac(const TsVariantList& records, std::uint32_t loadValue, const PointList& shapePoints,
                       const std::int32_t* ownerValue)
{
    clear();
    reserve(records.Count());
    for (const TsVariant& record : records) {
        std::shared_ptr<Line> line = MakeSharedObject<Line>();
        TsMap map;
        if (record.toMap(map)) {
            line->LoadPac(map, loadValue, shapePoints, ownerValue);
        }
        push_back(std::move(line));
    }
}

bool LineList::ReadLegacy(std::FILE* file, std::uint32_t version, const PointList& shapePoints,
                          const std::int32_t* ownerValue)
{
    clear();
    if (!file) {
        return false;
    }
    const bool text = version <= kLineListLastTextVersion;
    std::uint32_t count = 0;
    if (text) {
        CStreamScanner scanner(file);
        std::int32_t textCount = 0;
        if (!scanner.Expect("LineCount:") || !scanner.ReadInt(textCount) || textCount < 0
            || static_cast<std::uint64_t>(textCount) > LegacyStream::BytesLeft(file) / kLineListMinTextLineBytes) {
            return false;
        }
        count = static_cast<std::uint32_t>(textCount);
    } else if (!LegacyStream::ReadCount(file, count, kLineListMinBinaryLineBytes)) {
        return false;
    }
    reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<Line> line = MakeSharedObject<Line>();
        const bool ok = line->LoadBinary(file, version, shapePoints, ownerValue);
        push_back(std::move(line));
        if (!ok) {
            return false;
        }
    }
    if (text) {
        CStreamScanner(file).Expect("\n");
    }
    return true;
}

void LineList::AppendImportedLines(
    const std::vector<LineOutlineRecord>& records, const PointList& points, bool closed, const GIDInfo& shapeGid)
{
    std::size_t s = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const bool last = k + 1 == records.size();
        const std::size_t vertexCount = records[k].vertices.size();
        // The last record of an open outline ends on its own last vertex;
        // every other one on the first vertex of the next record.
        std::size_t e = s + vertexCount;
        if (!closed && last && vertexCount > 0) {
            e -= 1;
        }
        std::shared_ptr<Line> line = MakeSharedObject<Line>();
        line->InitializeFromOutlineRecord(records[k], s, e, points, closed, last, shapeGid);
        push_back(std::move(line));
        s = e;
    }
}

} // namespace Tessaro
