#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/property/elementtypecode.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr float kParametricLineMeshParamHit = 1e-5f;
constexpr float kParametricLineMeshFractionSnap = 0.001f;
// Where a 3D position is asked for and the mesh has none.
const Vec3 kParametricLineMeshNoPosition(0.0f, -100.0f, 0.0f);

std::int32_t ParametricLineMeshSigned(std::uint32_t index)
{
    return index == Line::kNoMeshPoint ? -1 : static_cast<std::int32_t>(index);
}

// The mesh edge of the line at ratio t (2D tables with use2D): its two
// vertices and the fraction along it; false when the line has no chain or
// an edge vertex lies outside the mesh of count vertices.
bool ParametricLineMeshEdgeAt(const Line& line, float t, bool use2D, std::size_t count, std::uint32_t& a,
                              std::uint32_t& b, float& fraction)
{
    line.GetMeshPolylinePosition(t, nullptr, a, b, fraction, use2D);
    return a != Line::kNoMeshPoint && b != Line::kNoMeshPoint && a < count && b < count;
}

// The 3D position of chain entry k of the line; false when the entry or its
// vertex is missing.
bool ParametricLineMeshEntry3D(const Line& line, std::size_t k, const std::vector<Vec3>& positions, Vec3& out)
{
    const std::vector<std::uint32_t>& chain = line.GetMeshPointIndices();
    if (k >= chain.size() || chain[k] >= positions.size()) {
        return false;
    }
    out = positions[chain[k]];
    return true;
}

float ParametricLineMeshDistance2D(const std::vector<Vec2>& positions, std::uint32_t a, std::uint32_t b)
{
    if (a >= positions.size() || b >= positions.size()) {
        return 0.0f;
    }
    return (positions[b] - positions[a]).Length();
}

const std::vector<float>& ParametricLineMeshTable(const Line& line, bool use2D)
{
    return use2D ? line.GetAlternateMeshPointParams() : line.GetMeshPointParams();
}

// Every chain edge of every line lies on its line (flag 0 marks no edge);
// lines without a chain take no part.
bool ParametricLineMeshAllEdgesOnLines(const LineList& lines)
{
    for (const std::shared_ptr<Line>& line : lines) {
        const std::vector<bool>& flags = line->GetMeshEdgeFlags();
        for (std::size_t i = 1; i < flags.size(); ++i) {
            if (!flags[i]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

float ParametricLine::GetMeshLength() const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const std::shared_ptr<Pattern> pattern = GetPattern();
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    if (!owner || !pattern || !first || !last) {
        return 0.0f;
    }
    if (owner->GetElementType() == ToCode(ElementTypeCode::Pattern) || IsLoop(false)) {
        return GetGlobalLength();
    }
    const LineList& lines = owner->GetLineList();
    if (ParametricLineMeshAllEdgesOnLines(lines)) {
        return GetGlobalLength();
    }

    const std::vector<Vec2>& mesh = pattern->GetPositions2D();
    std::uint32_t a0 = 0;
    std::uint32_t a1 = 0;
    std::uint32_t b0 = 0;
    std::uint32_t b1 = 0;
    float fs = 0.0f;
    float fe = 0.0f;
    if (!ParametricLineMeshEdgeAt(*first, fRatioStart, true, mesh.size(), a0, a1, fs)
        || !ParametricLineMeshEdgeAt(*last, fRatioEnd, true, mesh.size(), b0, b1, fe)) {
        return 0.0f;
    }
    const std::int32_t startIndex = lines.FindLineIndex(first);
    TS_ASSERT_RECOVER(startIndex >= 0, return 0.0f);
    const std::uint32_t k = first->FindMeshPointIndex(a0);
    const std::uint32_t kEnd = last->FindMeshPointIndex(b0);

    const float g = ParametricLineMeshDistance2D(mesh, a0, a1);
    const bool ahead = bDirection ? fs <= fe : fs >= fe;
    if (first == last && kEnd == k && ahead) {
        return std::fabs(fe - fs) * g;
    }

    float sum = bDirection ? (1.0f - fs) * g : fs * g;
    const float lastEdge = ParametricLineMeshDistance2D(mesh, b0, b1) * (bDirection ? fe : 1.0f - fe);
    // A line with fewer than two chain entries has no edge to walk.
    const auto hasEdges = [](const std::shared_ptr<Line>& line) { return line->GetMeshPointIndices().size() >= 2; };
    const std::size_t lineCount = lines.size();
    std::size_t lineIndex = static_cast<std::size_t>(startIndex);
    std::shared_ptr<Line> current = first;
    // The edge walked is (position, position + 1) of the current line.
    std::int64_t position = k;
    std::size_t guard = 0;
    for (const std::shared_ptr<Line>& line : lines) {
        guard += line->GetMeshPointIndices().size() + 1;
    }
    while (guard-- > 0) {
        bool changedLine = false;
        if (bDirection) {
            ++position;
            if (position + 1 >= static_cast<std::int64_t>(current->GetMeshPointIndices().size())) {
                changedLine = true;
                do {
                    lineIndex = (lineIndex + 1) % lineCount;
                    current = lines[lineIndex];
                } while (!hasEdges(current) && current != first);
                position = 0;
            }
        } else {
            --position;
            if (position < 0) {
                changedLine = true;
                do {
                    lineIndex = (lineIndex + lineCount - 1) % lineCount;
                    current = lines[lineIndex];
                } while (!hasEdges(current) && current != first);
                position = static_cast<std::int64_t>(current->GetMeshPointIndices().size()) - 2;
            }
        }
        if (current == last && position == static_cast<std::int64_t>(kEnd)) {
            return sum + lastEdge;
        }
        if (changedLine && current == first) {
            // The end edge lies behind the start on the way round: the mesh
            // walk cannot measure it.
            return GetGlobalLength();
        }
        const std::vector<std::uint32_t>& chain = current->GetMeshPointIndices();
        if (position < 0 || static_cast<std::size_t>(position) + 1 >= chain.size()) {
            break;
        }
        sum += ParametricLineMeshDistance2D(mesh, chain[static_cast<std::size_t>(position)],
            chain[static_cast<std::size_t>(position) + 1]);
    }
    return GetGlobalLength();
}

bool ParametricLine::Get3DPositionAtListParam(float p, Vec3& outPoint, std::int32_t& outA, std::int32_t& outB,
                                              bool use2D) const
{
    const std::shared_ptr<Pattern> pattern = GetPattern();
    TS_ASSERT_RECOVER(pattern, return false);
    std::shared_ptr<Line> holder;
    for (const std::shared_ptr<Line>& line : GetLineList(false)) {
        const LineParamRange& range = line->GetListRange();
        if (range.start <= p && p <= range.end) {
            holder = line;
            break;
        }
    }
    if (!holder) {
        // Parameters come from stored placements: a report, not a stop.
        tsAssertRecovered("wrong length param in Tessaro::ParametricLine::Get3DPositionAtListParam", __FILE__,
            __LINE__);
        return false;
    }
    // A line of no length has an empty range: its start stands for it.
    const LineParamRange& range = holder->GetListRange();
    const float r = range.end > range.start ? holder->GetLocalParam(p) : 0.0f;
    std::uint32_t a = Line::kNoMeshPoint;
    std::uint32_t b = Line::kNoMeshPoint;
    float fraction = 0.0f;
    holder->GetMeshPolylinePosition(r, nullptr, a, b, fraction, use2D);
    const std::vector<Vec3>& mesh = pattern->GetPositions3D();
    if (a == Line::kNoMeshPoint && b == Line::kNoMeshPoint) {
        return false;
    }
    if (a >= mesh.size() || b >= mesh.size()) {
        return false;
    }
    outPoint = mesh[a] * (1.0f - fraction) + mesh[b] * fraction;
    outA = ParametricLineMeshSigned(a);
    outB = ParametricLineMeshSigned(b);
    return true;
}

Vec3 ParametricLine::Get3DPositionAt(float t) const
{
    Vec3 point = kParametricLineMeshNoPosition;
    std::int32_t a = -1;
    std::int32_t b = -1;
    Get3DPositionAtListParam(GetLineListParam(t, false), point, a, b, true);
    return point;
}

void ParametricLine::Sample3DPositions(std::vector<Vec3>& out, std::uint32_t count) const
{
    if (count == 0) {
        return;
    }
    const std::shared_ptr<Shape2D> owner = shape.lock();
    const std::shared_ptr<Pattern> pattern = owner ? GetPattern() : nullptr;
    if (!pattern) {
        return;
    }
    const std::vector<Vec3>& mesh = pattern->GetPositions3D();
    const float s = GetStartParam(false);
    float e = GetEndParam(false);
    if (bDirection && s > e) {
        e += 1.0f;
    } else if (!bDirection && s < e) {
        e -= 1.0f;
    } else if (s == e && IsLoop(false)) {
        // A loop runs once round the closed outline.
        e = bDirection ? s + 1.0f : s - 1.0f;
    }
    const LineList& lines = owner->GetLineList();
    for (std::uint32_t i = 0; i < count; ++i) {
        // A single sample is the start.
        const float step = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        float d = s + step * (e - s);
        if (d > 1.0f) {
            d -= 1.0f;
        } else if (d < 0.0f) {
            d += 1.0f;
        }
        float local = 0.0f;
        const std::shared_ptr<Line> line = lines.FindLineAtParam(d, local);
        std::uint32_t a = Line::kNoMeshPoint;
        std::uint32_t b = Line::kNoMeshPoint;
        float fraction = 0.0f;
        if (line && ParametricLineMeshEdgeAt(*line, local, true, mesh.size(), a, b, fraction)) {
            out.push_back(mesh[a] * (1.0f - fraction) + mesh[b] * fraction);
        } else {
            out.emplace_back(0.0f, 0.0f, 0.0f);
        }
    }
}

void ParametricLine::Get3DEndPositions(Vec3& outStart, Vec3& outEnd, bool use2D) const
{
    const std::shared_ptr<Pattern> pattern = GetPattern();
    const std::shared_ptr<Line> first = startLine.lock();
    const std::shared_ptr<Line> last = endLine.lock();
    if (!pattern || !first || !last || first->GetMeshPointIndices().empty() || last->GetMeshPointIndices().empty()) {
        return;
    }
    const std::vector<Vec3>& mesh = pattern->GetPositions3D();
    const auto endAt = [&](const std::shared_ptr<Line>& line, float ratio, Vec3& out) {
        const std::uint32_t b = FindSampleSegment(ratio, line, use2D);
        const float c = GetSegmentFraction(b, line, ratio, use2D);
        Vec3 p;
        Vec3 q;
        if (!ParametricLineMeshEntry3D(*line, b, mesh, p)) {
            return;
        }
        // A chain of one entry has no segment: its point is the end.
        if (!ParametricLineMeshEntry3D(*line, static_cast<std::size_t>(b) + 1, mesh, q)) {
            q = p;
        }
        out = p * (1.0f - c) + q * c;
    };
    endAt(first, fRatioStart, outStart);
    endAt(last, fRatioEnd, outEnd);
}

std::uint32_t ParametricLine::FindSampleSegment(float x, const std::shared_ptr<Line>& line, bool use2D)
{
    if (!line || line->GetMeshPointParams().empty() || line->GetAlternateMeshPointParams().empty()) {
        return 0;
    }
    const std::vector<float>& table = ParametricLineMeshTable(*line, use2D);
    // The tables may lag behind a chain that changed since they were built.
    const std::size_t n = std::min(line->GetMeshPointIndices().size(), table.size());
    if (n < 2 || x < table[0]) {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (std::fabs(x - table[i]) <= kParametricLineMeshParamHit || (table[i] < x && x < table[i + 1])) {
            return static_cast<std::uint32_t>(i);
        }
    }
    return static_cast<std::uint32_t>(n - 2);
}

float ParametricLine::GetSegmentFraction(std::uint32_t index, const std::shared_ptr<Line>& line, float x,
                                         bool use2D)
{
    if (!line || line->GetMeshPointParams().empty() || line->GetAlternateMeshPointParams().empty()) {
        return 0.0f;
    }
    const std::vector<float>& table = ParametricLineMeshTable(*line, use2D);
    TS_ASSERT_RECOVER(static_cast<std::size_t>(index) + 1 < table.size(), return 0.0f);
    const float d = table[index];
    const float w = table[index + 1] - d;
    if (w < kParametricLineMeshFractionSnap) {
        return 0.0f;
    }
    const float f = (x - d) / w;
    if (std::fabs(f) < kParametricLineMeshFractionSnap || f < 0.0f) {
        return 0.0f;
    }
    if (std::fabs(f - 1.0f) < kParametricLineMeshFractionSnap || f > 1.0f) {
        return 1.0f;
    }
    return f;
}

void ParametricLine::Append3DSamples(std::uint32_t from, std::uint32_t to, std::vector<Vec3>& out, bool bounded,
                                     const std::shared_ptr<Line>& line, const std::shared_ptr<Pattern>& pattern) const
{
    if (!pattern || !line || line->GetMeshPointIndices().empty()) {
        return;
    }
    const std::vector<Vec3>& mesh = pattern->GetPositions3D();
    const std::size_t n = line->GetMeshPointIndices().size();
    if (!bounded) {
        to = bDirection ? static_cast<std::uint32_t>(n - 1) : 0u;
    }
    Vec3 point;
    if (bDirection) {
        for (std::size_t k = from; k < to && k < n; ++k) {
            if (ParametricLineMeshEntry3D(*line, k, mesh, point)) {
                out.push_back(point);
            }
        }
        return;
    }
    if (from < to) {
        return;
    }
    // Entries past the chain are not there to walk.
    for (std::size_t k = std::min<std::size_t>(from, n - 1) + 1; k-- > to;) {
        if (ParametricLineMeshEntry3D(*line, k, mesh, point)) {
            out.push_back(point);
        }
    }
}

std::uint32_t ParametricLine::FindSegmentAtFraction(float x, const std::vector<Vec3>& points) const
{
    const std::size_t n = points.size();
    if (n < 2) {
        return 0;
    }
    std::vector<float> table(1, 0.0f);
    table.reserve(n);
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        total += (points[i + 1] - points[i]).Length();
        table.push_back(total);
    }
    // All points equal: no fraction to place.
    if (total <= 0.0f) {
        return 0;
    }
    for (float& entry : table) {
        entry /= total;
    }
    std::uint32_t result = 0;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        if (table[j] <= x && x < table[j + 1]) {
            result = static_cast<std::uint32_t>(j) + (bDirection ? 1u : 0u);
        }
        if (x == table[j + 1]) {
            result = static_cast<std::uint32_t>(j + 1);
        }
    }
    return result;
}

} // namespace Tessaro
