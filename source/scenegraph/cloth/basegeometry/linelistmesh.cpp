// The outline's view of the simulation mesh: each line's chain of mesh point
// indices, consecutive lines normally sharing the index at their common
// vertex.
#include "scenegraph/cloth/basegeometry/linelist.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {
// A direction shorter than this has none.
constexpr float kLineListMeshDirectionEpsilon = 1e-5f;
// The longest miter a corner gets.
constexpr float kLineListMiterLimit = 2.0f;
constexpr float kLineListRadiansToDegrees = 57.29577951308232f;

const std::vector<std::uint32_t>& LineListMeshEntries(const std::shared_ptr<Line>& line)
{
    static const std::vector<std::uint32_t> none;
    return line ? line->GetMeshPointIndices() : none;
}

// The unit vector (-d.y, d.x).
Vec2 LineListTurnedUnit(const Vec2& d)
{
    Vec2 n(-d.y, d.x);
    NormalizeVec2(n);
    return n;
}
} // namespace

void LineList::GetMeshEdgeAtParam(float x, Vec3& position, std::uint32_t& meshA, std::uint32_t& meshB,
                                  const Vec3* positions, bool use2D) const
{
    float local = 0.0f;
    const std::shared_ptr<Line> line = FindLineAtParam(x, local);
    if (!line) {
        meshA = meshB = kNoIndex;
        position = Vec3();
        return;
    }
    float ratio = 0.0f;
    position = line->GetMeshPolylinePosition3D(local, positions, meshA, meshB, ratio, use2D);
}

bool LineList::FindMeshPoint(std::uint32_t index, std::int32_t& line, std::int32_t& entry) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        const std::vector<std::uint32_t>& entries = LineListMeshEntries((*this)[i]);
        const auto found = std::find(entries.begin(), entries.end(), index);
        if (found != entries.end()) {
            line = static_cast<std::int32_t>(i);
            entry = static_cast<std::int32_t>(found - entries.begin());
            return true;
        }
    }
    return false;
}

bool LineList::GetNextMeshPoint(std::uint32_t index, std::uint32_t& next) const
{
    std::int32_t i = 0;
    std::int32_t j = 0;
    if (!FindMeshPoint(index, i, j)) {
        return false;
    }
    const std::vector<std::uint32_t>& entries = LineListMeshEntries((*this)[static_cast<std::size_t>(i)]);
    if (static_cast<std::size_t>(j) + 1 < entries.size()) {
        next = entries[static_cast<std::size_t>(j) + 1];
        return true;
    }
    // Past the line's end: the next line's second entry, or its third when
    // the second repeats the shared vertex.
    const std::vector<std::uint32_t>& following = LineListMeshEntries((*this)[(static_cast<std::size_t>(i) + 1) % size()]);
    const std::size_t k = following.size() >= 3 && following[1] == following[2] ? 2 : 1;
    if (k >= following.size()) {
        return false;
    }
    next = following[k];
    return true;
}

bool LineList::GetPrevMeshPoint(std::uint32_t index, std::uint32_t& previous) const
{
    std::int32_t i = 0;
    std::int32_t j = 0;
    if (!FindMeshPoint(index, i, j)) {
        return false;
    }
    const std::vector<std::uint32_t>& entries = LineListMeshEntries((*this)[static_cast<std::size_t>(i)]);
    if (j > 0) {
        previous = entries[static_cast<std::size_t>(j) - 1];
        return true;
    }
    const std::vector<std::uint32_t>& before
        = LineListMeshEntries((*this)[(static_cast<std::size_t>(i) + size() - 1) % size()]);
    const std::size_t m = before.size();
    if (m < 2) {
        return false;
    }
    std::size_t k = m - 2;
    if (k > 0 && before[k - 1] == before[k]) {
        k -= 1;
    }
    previous = before[k];
    return true;
}

bool LineList::IsMeshEdgeFree(std::uint32_t line, std::uint32_t entry) const
{
    if (line >= size() || !(*this)[line]) {
        return false;
    }
    const std::vector<std::uint32_t>& entries = (*this)[line]->GetMeshPointIndices();
    if (entry >= entries.size()) {
        return false;
    }
    if (static_cast<std::size_t>(entry) + 1 == entries.size()) {
        const std::vector<std::uint32_t>& following = LineListMeshEntries((*this)[(line + 1u) % size()]);
        return following.empty() || following.front() != entry;
    }
    const std::vector<bool>& flags = (*this)[line]->GetMeshEdgeFlags();
    const std::size_t after = static_cast<std::size_t>(entry) + 1;
    return after >= flags.size() || !flags[after];
}

Vec3 LineList::GetMeshTangent(std::uint32_t line, std::uint32_t entry, const std::vector<Vec3>& positions) const
{
    const Vec3 fallback(1.0f, 0.0f, 0.0f);
    if (line >= size()) {
        return fallback;
    }
    const std::size_t count = size();
    const std::vector<std::uint32_t>& entries = LineListMeshEntries((*this)[line]);
    const std::size_t previousEntries = LineListMeshEntries((*this)[(line + count - 1) % count]).size();
    const std::size_t nextEntries = LineListMeshEntries((*this)[(line + 1u) % count]).size();
    // The chain must be meshed around the line; a one-entry chain has no
    // direction.
    TS_ASSERT_RECOVER(entries.size() >= 2 && previousEntries >= 2 && nextEntries >= 2, return fallback);
    if (entry >= entries.size()) {
        return fallback;
    }
    const std::size_t first = entry == 0 ? 0 : entry - 1u;
    const std::size_t second = static_cast<std::size_t>(entry) + 1 == entries.size() ? entry : entry + 1u;
    if (entries[first] >= positions.size() || entries[second] >= positions.size()) {
        return fallback;
    }
    Vec3 direction = positions[entries[second]] - positions[entries[first]];
    const float length = direction.Length();
    if (length < kLineListMeshDirectionEpsilon) {
        return fallback;
    }
    return direction / length;
}

bool LineList::GetMeshCornerMiter(std::uint32_t line, bool orientation, bool towardsNext,
                                  const std::vector<Vec2>& positions, Vec2& miter, Vec2& projection) const
{
    if (line >= size()) {
        return false;
    }
    const std::size_t count = size();
    const std::size_t a = towardsNext ? line : (line + count - 1) % count;
    const std::size_t b = towardsNext ? (line + 1u) % count : line;
    const std::vector<std::uint32_t>& before = LineListMeshEntries((*this)[a]);
    const std::vector<std::uint32_t>& after = LineListMeshEntries((*this)[b]);
    if (before.size() < 2 || after.size() < 2) {
        return false;
    }
    const std::uint32_t used[] = {before[before.size() - 2], before.back(), after[0], after[1]};
    for (std::uint32_t index : used) {
        if (index >= positions.size()) {
            return false;
        }
    }
    const Vec2 intoCorner = positions[used[0]] - positions[used[1]];
    const Vec2 outOfCorner = positions[used[2]] - positions[used[3]];
    Vec2 bisector = LineListTurnedUnit(intoCorner) + LineListTurnedUnit(outOfCorner);
    Vec2 edge = towardsNext ? intoCorner : positions[used[3]] - positions[used[2]];
    NormalizeVec2(edge);
    NormalizeVec2(bisector);
    const float angle = std::acos(std::clamp(Dot(bisector, edge), -1.0f, 1.0f));
    const float sine = std::sin(angle);
    // A miter along the edge itself would be endless: the limit takes it.
    Vec2 m = sine > kLineListMeshDirectionEpsilon ? bisector / sine : bisector * kLineListMiterLimit;
    if (m.Length() > kLineListMiterLimit) {
        m = m * (kLineListMiterLimit / m.Length());
    }
    miter = m;
    projection = edge * Dot(edge, m);
    const float degrees = 2.0f * angle * kLineListRadiansToDegrees;
    return (orientation ? degrees : 360.0f - degrees) > 180.0f;
}

void LineList::AppendBandIndices(const BandLayout& layout, std::uint32_t& writePosition, std::uint32_t& vertexBase,
                                 bool winding, std::vector<std::uint32_t>& indices, std::uint32_t layers) const
{
    const bool triangles = layout.primitiveSize == 3;
    for (const std::shared_ptr<Line>& line : *this) {
        const std::size_t n = LineListMeshEntries(line).size();
        if (n < 2) {
            continue;
        }
        for (std::size_t j = 0; j + 1 < n; ++j) {
            for (std::uint32_t c = 0; c < layers; ++c) {
                const auto v = [&](std::uint32_t layer, std::size_t k) {
                    return 2 * layout.faceVertexCount + vertexBase + static_cast<std::uint32_t>(k)
                        + layer * layout.layerStride;
                };
                // Without winding the two layers swap places.
                const std::uint32_t lower = winding ? c : c + 1;
                const std::uint32_t upper = winding ? c + 1 : c;
                std::vector<std::uint32_t> primitive;
                if (triangles) {
                    primitive = {v(lower, j), v(upper, j), v(upper, j + 1), v(lower, j), v(upper, j + 1), v(lower, j + 1)};
                } else {
                    primitive = {v(lower, j), v(upper, j), v(upper, j + 1), v(lower, j + 1)};
                }
                if (indices.size() < writePosition + primitive.size()) {
                    indices.resize(writePosition + primitive.size());
                }
                std::copy(primitive.begin(), primitive.end(), indices.begin() + writePosition);
                writePosition += static_cast<std::uint32_t>(primitive.size());
            }
        }
        vertexBase += static_cast<std::uint32_t>(n);
    }
}

} // namespace Tessaro
