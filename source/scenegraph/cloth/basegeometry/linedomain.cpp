// Comparing two lines in a common frame: domains, end-point and control-point
// matches, and the queries built on them.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "utility/tsassert.h"

namespace Tessaro {

namespace {

// Two lines match when their points lie within 2 length units (squared).
constexpr float kLineMatchToleranceSquared = 4.0f;

float LineDomainDistanceSquared(const Vec2& a, const Vec2& b)
{
    return (a - b).LengthSquared();
}

// The pattern a shape belongs to: the shape itself when it is a pattern.
const Shape2D* LineDomainPattern(const std::shared_ptr<Shape2D>& shape)
{
    if (dynamic_cast<const Pattern*>(shape.get())) {
        return shape.get();
    }
    return shape->GetParentPattern().get();
}

} // namespace

Mat3 Line::getLocalToDomainMatrix(std::int32_t domain) const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    if (!shape) {
        tsAssertFormat(false, __FILE__, __LINE__, "Parent should exist in %s", "Tessaro::Line::getLocalToDomainMatrix");
        return Mat3::Identity();
    }
    if (domain == kDomainPattern) {
        if (LineDomainPattern(shape) == shape.get()) {
            return Mat3::Identity();
        }
        return shape->GetLocalMatrix();
    }
    if (domain == kDomainDocument) {
        return shape->GetGlobalMatrix();
    }
    return Mat3::Identity();
}

bool Line::isInSameDomain(const std::shared_ptr<Line>& other, std::int32_t domain) const
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    const std::shared_ptr<Shape2D> otherShape = other ? other->GetParentShape() : nullptr;
    if (!shape || !otherShape) {
        tsAssertFormat(false, __FILE__, __LINE__, "Parent should exist in %s", "Tessaro::Line::isInSameDomain");
        return false;
    }
    if (domain == kDomainDocument) {
        return true;
    }
    if (domain == kDomainPattern) {
        return LineDomainPattern(shape) == LineDomainPattern(otherShape);
    }
    return shape == otherShape;
}

std::int32_t Line::isMatchedEndPoints(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
                                      const Mat3& extra, const Mat3& common, float tolerance) const
{
    const Mat3 mine = common.Multiply(own);
    const Mat3 theirs = common.Multiply(extra).Multiply(others);
    const Vec2 s1 = mine.TransformPoint(LinePointPosition(m_startPoint));
    const Vec2 e1 = mine.TransformPoint(LinePointPosition(m_endPoint));
    const Vec2 s2 = theirs.TransformPoint(LinePointPosition(other->GetStartPoint()));
    const Vec2 e2 = theirs.TransformPoint(LinePointPosition(other->GetEndPoint()));
    const float d0 = LineDomainDistanceSquared(s1, s2);
    const float d1 = LineDomainDistanceSquared(s1, e2);
    const float d2 = LineDomainDistanceSquared(e1, s2);
    const float d3 = LineDomainDistanceSquared(e1, e2);
    if (tolerance > 0.0f) {
        if (d0 < tolerance && d3 < tolerance) {
            return kMatchSameWay;
        }
        if (d1 < tolerance && d2 < tolerance) {
            return kMatchReversed;
        }
        return kMatchNone;
    }
    const float distances[4] = {d0, d1, d2, d3};
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (distances[i] < distances[best]) {
            best = i;
        }
    }
    return best == 1 || best == 2 ? kMatchReversed : kMatchSameWay;
}

bool Line::isControlPointsMatched(const std::shared_ptr<Line>& other, const Mat3& own, const Mat3& others,
                                  const Mat3& extra, float tolerance, std::int32_t direction) const
{
    const Mat3 theirs = extra.Multiply(others);
    const PointList& otherPoints = other->GetControlPointList();
    const std::size_t n = otherPoints.size();
    for (std::size_t i = 0; i < m_controlPoints.size(); ++i) {
        const std::size_t j = direction == kMatchReversed ? n - 1 - i : i;
        if (j >= n) {
            return false;
        }
        const Vec2 a = own.TransformPoint(LinePointPosition(m_controlPoints[i]));
        const Vec2 b = theirs.TransformPoint(LinePointPosition(otherPoints[j]));
        if (LineDomainDistanceSquared(a, b) > tolerance) {
            return false;
        }
    }
    return true;
}

std::int32_t Line::isGeometricallySame(const std::shared_ptr<Line>& other, std::int32_t domain,
                                       const Mat3& extra) const
{
    if (!other || GetLineType() != other->GetLineType() ||
        m_controlPoints.size() != other->GetControlPointList().size()) {
        return kMatchNone;
    }
    if (!isInSameDomain(other, domain)) {
        return kMatchNone;
    }
    const Mat3 own = getLocalToDomainMatrix(domain);
    const Mat3 others = other->getLocalToDomainMatrix(domain);
    Mat3 common;
    if (domain != kDomainDocument) {
        if (const std::shared_ptr<Shape2D> shape = GetParentShape()) {
            common = shape->GetGlobalMatrix();
        }
    }
    std::int32_t result = isMatchedEndPoints(other, own, others, extra, common, kLineMatchToleranceSquared);
    if (result != kMatchNone &&
        !isControlPointsMatched(other, own, others, extra, kLineMatchToleranceSquared, result)) {
        result = kMatchNone;
    }
    return result;
}

bool Line::IsStraight() const
{
    return !IsCurved();
}

bool Line::MatchesLine(std::shared_ptr<Line> other, bool* reversed) const
{
    const std::int32_t result = isGeometricallySame(other, kDomainDocument, Mat3::Identity());
    if (reversed) {
        *reversed = result == kMatchReversed;
    }
    return result != kMatchNone;
}

} // namespace Tessaro
