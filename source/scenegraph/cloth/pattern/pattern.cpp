#include "scenegraph/cloth/pattern/pattern.h"

#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/geometry3d.h"

#include <cmath>

namespace Tessaro {

Pattern::Pattern()
{
    Initialize(false, kSceneTypePattern);
}

Pattern::~Pattern() = default;

Mat4 Pattern::GetTriangleFrameInverse3D(std::int32_t triangle, const Vec3& weights) const
{
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    if (!GetTriangleCorners3D(triangle, p0, p1, p2)) {
        return Mat4::Identity();
    }
    return TriangleFrameInverse(p0, p1, p2, weights);
}

std::vector<std::uint32_t> Pattern::GetTrianglesOfEdge(std::uint32_t a, std::uint32_t b) const
{
    std::vector<std::uint32_t> triangles;
    const std::vector<std::uint32_t>& corners = GetTriangleIndices2D();
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const auto has = [&](std::uint32_t v) { return corners[t] == v || corners[t + 1] == v || corners[t + 2] == v; };
        if (has(a) && has(b)) {
            triangles.push_back(static_cast<std::uint32_t>(t / 3));
        }
    }
    return triangles;
}

std::uint32_t Pattern::GetMeshIndexOfPoint(const std::shared_ptr<Point>& point) const
{
    std::int32_t index = GetPointMeshIndex(point);
    for (const std::shared_ptr<Shape2D>& shape : m_innerShapeList) {
        if (index >= 0) {
            break;
        }
        if (shape) {
            index = shape->GetPointMeshIndex(point);
        }
    }
    return index < 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(index);
}

float Pattern::AngleBetweenDirections(float a, float b)
{
    return Tessaro::AngleBetweenDirections(a, b);
}

void Pattern::EnableHalfSymmetry(bool withLinked)
{
    SetHalfSymmetry(true, withLinked);
}

void Pattern::DisableHalfSymmetry(bool withLinked)
{
    SetHalfSymmetry(false, withLinked);
}

void Pattern::SetHalfSymmetry(bool halfSymmetric, bool withLinked)
{
    bHalfSymmetric = halfSymmetric;
    if (!withLinked) {
        return;
    }
    const std::shared_ptr<Pattern> self = LockSharedFromThis(this);
    if (!self) {
        return;
    }
    std::vector<std::shared_ptr<Pattern>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (const std::shared_ptr<Pattern>& pattern : linked) {
        pattern->bHalfSymmetric = halfSymmetric;
    }
}

void Pattern::CollectShapes(Shape2DList& shapes)
{
    if (std::shared_ptr<Pattern> self = LockSharedFromThis(this)) {
        shapes.push_back(self);
    }
    shapes.insert(shapes.end(), m_innerShapeList.begin(), m_innerShapeList.end());
}

} // namespace Tessaro
