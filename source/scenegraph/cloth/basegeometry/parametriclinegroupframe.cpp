// The local frame on the simulated garment along a trim path: the point,
// the path's direction and the direction in which a piping or zipper lays
// its cross-section.
#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/controller/clothcontroller.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

namespace {

constexpr float kGroupFrameDegenerate = 1e-5f;

// v normalised, or (1, 0, 0) when it is too short to have a direction.
Vec3 GroupFrameUnit(const Vec3& v)
{
    const float length = v.Length();
    return length < kGroupFrameDegenerate ? Vec3(1.0f, 0.0f, 0.0f) : v / length;
}

// The simulated patterns of a cloth controller. Sewing groups of the solver
// are not kept per pattern yet, so no vertex counts as sewn.
class ControllerSurfaceSource : public ParametricLineGroup::SurfaceSource
{
public:
    explicit ControllerSurfaceSource(const ClothController& controller)
        : m_controller(controller)
    {
    }

    std::int32_t GetPatternIndex(const std::shared_ptr<Pattern>& pattern) const override
    {
        const std::uint32_t index = m_controller.GetPatternIndex(pattern);
        return index == ClothController::kNoPatternIndex ? -1 : static_cast<std::int32_t>(index);
    }

    Vec3 GetVertexPosition(std::int32_t pattern, std::int32_t vertex) const override
    {
        const Pattern* p = Find(pattern);
        if (!p || vertex < 0 || static_cast<std::size_t>(vertex) >= p->GetPositions3D().size()) {
            return {};
        }
        return p->GetPositions3D()[static_cast<std::size_t>(vertex)];
    }

    std::vector<std::int32_t> GetTrianglesAround(std::int32_t pattern, std::int32_t vertex) const override
    {
        std::vector<std::int32_t> triangles;
        const Pattern* p = Find(pattern);
        if (!p || vertex < 0) {
            return triangles;
        }
        const std::vector<std::uint32_t>& corners = p->GetTriangleIndices3D();
        for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
            const auto v = static_cast<std::uint32_t>(vertex);
            if (corners[t] == v || corners[t + 1] == v || corners[t + 2] == v) {
                triangles.push_back(static_cast<std::int32_t>(t / 3));
            }
        }
        return triangles;
    }

    Vec3 GetTriangleNormal(std::int32_t pattern, std::int32_t triangle) const override
    {
        const Pattern* p = Find(pattern);
        Vec3 p0;
        Vec3 p1;
        Vec3 p2;
        if (!p || !p->GetTriangleCorners3D(triangle, p0, p1, p2)) {
            return {};
        }
        return GroupFrameUnit(Cross(p1 - p0, p2 - p0));
    }

    std::int32_t GetThirdVertex(std::int32_t pattern, std::int32_t triangle, std::int32_t a, std::int32_t b) const override
    {
        const Pattern* p = Find(pattern);
        const std::vector<std::uint32_t>* corners = p ? &p->GetTriangleIndices3D() : nullptr;
        if (!corners || triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= corners->size()) {
            return -1;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const auto v = static_cast<std::int32_t>((*corners)[static_cast<std::size_t>(triangle) * 3 + k]);
            if (v != a && v != b) {
                return v;
            }
        }
        return -1;
    }

    bool GetSewnKeys(std::int32_t, std::int32_t, std::set<std::pair<std::int32_t, std::int32_t>>&) const override
    {
        return false;
    }

    bool IsTrimPattern(std::int32_t) const override { return false; }

private:
    const Pattern* Find(std::int32_t pattern) const
    {
        const PatternList& patterns = m_controller.GetPatternList();
        if (pattern < 0 || static_cast<std::size_t>(pattern) >= patterns.size()) {
            return nullptr;
        }
        return patterns[static_cast<std::size_t>(pattern)].get();
    }

    const ClothController& m_controller;
};

} // namespace

Vec3 ParametricLineGroup::ComputeSurfaceOffset(const SurfaceSource& source, std::int32_t pattern, std::int32_t a,
    std::int32_t b, const Vec3& tangent, bool useSewing)
{
    // The triangles that have the edge a-b: at most two in a pattern mesh.
    std::vector<std::int32_t> shared;
    const std::vector<std::int32_t> aroundB = source.GetTrianglesAround(pattern, b);
    for (std::int32_t ta : source.GetTrianglesAround(pattern, a)) {
        if (shared.size() < 2 && std::find(aroundB.begin(), aroundB.end(), ta) != aroundB.end()) {
            shared.push_back(ta);
        }
    }
    if (shared.size() == 2) {
        return GroupFrameUnit(
            source.GetTriangleNormal(pattern, shared[0]) + source.GetTriangleNormal(pattern, shared[1]));
    }
    if (shared.empty()) {
        return {};
    }
    // A boundary edge: away from its triangle, in the triangle's plane.
    const Vec3 A = source.GetVertexPosition(pattern, a);
    const Vec3 V = source.GetVertexPosition(pattern, source.GetThirdVertex(pattern, shared[0], a, b));
    const Vec3 foot = A + tangent * Dot(V - A, tangent);
    Vec3 offset = GroupFrameUnit(foot - V);

    using Key = std::pair<std::int32_t, std::int32_t>;
    std::set<Key> ka;
    std::set<Key> kb;
    if (!useSewing || !source.GetSewnKeys(pattern, a, ka) || !source.GetSewnKeys(pattern, b, kb)) {
        return offset;
    }
    Vec3 sum;
    int count = 0;
    auto x = ka.begin();
    auto y = kb.begin();
    while (x != ka.end() && y != kb.end()) {
        if (x->first < y->first) {
            ++x;
            continue;
        }
        if (x->first > y->first) {
            ++y;
            continue;
        }
        const std::int32_t q = x->first;
        if (!source.IsTrimPattern(q)) {
            std::vector<std::int32_t> found;
            const std::vector<std::int32_t> aroundY = source.GetTrianglesAround(q, y->second);
            for (std::int32_t tx : source.GetTrianglesAround(q, x->second)) {
                for (std::int32_t ty : aroundY) {
                    if (tx == ty) {
                        found.push_back(tx);
                    }
                }
            }
            if (!found.empty()) {
                if (count == 0) {
                    // The first sewn side counts with the boundary triangle's
                    // own normal.
                    sum = source.GetTriangleNormal(pattern, shared[0]);
                    count = 1;
                } else {
                    for (std::int32_t t : found) {
                        sum = sum + source.GetTriangleNormal(q, t);
                        ++count;
                    }
                }
            }
        }
        if (y->second < x->second) {
            ++y;
        } else {
            ++x;
        }
    }
    if (count > 1) {
        offset = GroupFrameUnit(GroupFrameUnit(sum));
    }
    return offset;
}

bool ParametricLineGroup::GetSurfaceFrameAt(
    const SurfaceSource& source, float u, Vec3& outPoint, Vec3& outOffset, Vec3& outTangent) const
{
    // An empty group has no member to index.
    if (listParamLine.empty() || arrLengthTable.size() < listParamLine.size() + 1) {
        return false;
    }
    u = std::clamp(u, 0.0f, 1.0f);
    const std::uint32_t i = std::min<std::uint32_t>(GetMemberIndexAt(u), static_cast<std::uint32_t>(listParamLine.size() - 1));
    const std::shared_ptr<ThickParametricLine>& member = listParamLine[i];
    if (!member) {
        return false;
    }
    const float from = arrLengthTable[i];
    const float span = arrLengthTable[i + 1] - from;
    const float t = span > 0.0f ? (u - from) / span : 0.0f;
    const float p = member->GetLineListParam(t, false);
    Vec3 point;
    std::int32_t a = -1;
    std::int32_t b = -1;
    if (!member->Get3DPositionAtListParam(p, point, a, b, true)) {
        return false;
    }
    const std::shared_ptr<Pattern> pattern = member->GetPattern();
    TS_ASSERT_RECOVER(pattern, return false);
    const std::int32_t index = source.GetPatternIndex(pattern);
    if (index < 0) {
        return false;
    }
    const Vec3 tangent = GroupFrameUnit(source.GetVertexPosition(index, b) - source.GetVertexPosition(index, a));
    outOffset = ComputeSurfaceOffset(source, index, a, b, tangent, UsesSewingPartners());
    outPoint = point;
    outTangent = tangent;
    return true;
}

bool ParametricLineGroup::GetSurfaceFrameAt(const std::shared_ptr<ClothController>& controller, float u,
    Vec3& outPoint, Vec3& outOffset, Vec3& outTangent) const
{
    if (!controller) {
        return false;
    }
    return GetSurfaceFrameAt(ControllerSurfaceSource(*controller), u, outPoint, outOffset, outTangent);
}

} // namespace Tessaro
