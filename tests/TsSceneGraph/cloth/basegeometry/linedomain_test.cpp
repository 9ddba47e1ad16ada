#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;

std::shared_ptr<Line> LineDomainLineIn(const std::shared_ptr<Shape2D>& shape, const Vec2& start, const Vec2& end,
                                 const std::vector<Vec2>& controls = {}, std::int32_t kind = 0)
{
    auto line = MakeLine(start, end, controls, kind);
    line->SetParent(shape);
    return line;
}

TEST(LineDomainTest, GeometricMatchOfEndsAndControlPoints)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto base = LineDomainLineIn(shape, Vec2(0, 0), Vec2(10, 0));
    const struct
    {
        std::shared_ptr<Line> other;
        std::int32_t expected;
        const char* what;
    } cases[] = {
        {LineDomainLineIn(shape, Vec2(0, 0), Vec2(10, 0)), Line::kMatchSameWay, "same ends"},
        {LineDomainLineIn(shape, Vec2(10, 0), Vec2(0, 0)), Line::kMatchReversed, "swapped ends"},
        {LineDomainLineIn(shape, Vec2(0, 1.9f), Vec2(10, 0)), Line::kMatchSameWay, "end moved by 1.9"},
        {LineDomainLineIn(shape, Vec2(0, 2.1f), Vec2(10, 0)), Line::kMatchNone, "end moved by 2.1"},
        {LineDomainLineIn(shape, Vec2(0, 0), Vec2(10, 0), {Vec2(5, 5)}, 2), Line::kMatchNone, "other kind"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base->isGeometricallySame(c.other, Line::kDomainShape, Mat3::Identity()), c.expected) << c.what;
    }

    // Equal ends, control points 3 apart: no match; the reversed copy of a
    // curve matches with its control points in reverse order.
    const auto curve = LineDomainLineIn(shape, Vec2(0, 0), Vec2(30, 0), {Vec2(10, 5), Vec2(20, 8)}, 2);
    const auto apart = LineDomainLineIn(shape, Vec2(0, 0), Vec2(30, 0), {Vec2(10, 5), Vec2(20, 11)}, 2);
    const auto reversed = LineDomainLineIn(shape, Vec2(30, 0), Vec2(0, 0), {Vec2(20, 8), Vec2(10, 5)}, 2);
    EXPECT_EQ(curve->isGeometricallySame(apart, Line::kDomainShape, Mat3::Identity()), Line::kMatchNone);
    bool wasReversed = false;
    EXPECT_TRUE(curve->MatchesLine(reversed, &wasReversed));
    EXPECT_TRUE(wasReversed);
    EXPECT_TRUE(curve->MatchesLine(curve, &wasReversed));
    EXPECT_FALSE(wasReversed);
    EXPECT_FALSE(curve->MatchesLine(base, nullptr));

    // A Bezier's reversed copy runs its handles the other way round; the
    // same handles in the original order no longer match.
    const auto bezier = LineDomainLineIn(shape, Vec2(0, 0), Vec2(30, 0), {Vec2(5, 10), Vec2(20, 10)}, 3);
    const auto bezierReversed = LineDomainLineIn(shape, Vec2(30, 0), Vec2(0, 0), {Vec2(20, 10), Vec2(5, 10)}, 3);
    const auto handlesKept = LineDomainLineIn(shape, Vec2(30, 0), Vec2(0, 0), {Vec2(5, 10), Vec2(20, 10)}, 3);
    wasReversed = false;
    EXPECT_TRUE(bezier->MatchesLine(bezierReversed, &wasReversed));
    EXPECT_TRUE(wasReversed);
    EXPECT_FALSE(bezier->MatchesLine(handlesKept, nullptr));
}

TEST(LineDomainTest, NearestPairingWithoutTolerance)
{
    const auto shape = MakeSharedObject<Shape2D>();
    const auto a = LineDomainLineIn(shape, Vec2(0, 0), Vec2(0, 0));
    const auto b = LineDomainLineIn(shape, Vec2(1, 0), Vec2(1, 0));
    const Mat3 identity;
    EXPECT_EQ(a->isMatchedEndPoints(b, identity, identity, identity, identity, 0.0f), Line::kMatchSameWay);
    const auto c = LineDomainLineIn(shape, Vec2(0, 0), Vec2(10, 0));
    const auto d = LineDomainLineIn(shape, Vec2(9, 0), Vec2(50, 0));
    EXPECT_EQ(c->isMatchedEndPoints(d, identity, identity, identity, identity, 0.0f), Line::kMatchReversed);
}

TEST(LineDomainTest, DomainsOfShapesInOnePattern)
{
    const auto pattern = MakeSharedObject<Pattern>();
    const auto inner = MakeSharedObject<Shape2D>();
    inner->SetParentPattern(pattern);
    Mat3 local;
    local[6] = 5.0f;
    inner->SetLocalMatrix(local);
    const auto outline = LineDomainLineIn(pattern, Vec2(0, 0), Vec2(10, 0));
    const auto innerLine = LineDomainLineIn(inner, Vec2(0, 0), Vec2(10, 0));
    EXPECT_FALSE(outline->isInSameDomain(innerLine, Line::kDomainShape));
    EXPECT_TRUE(outline->isInSameDomain(innerLine, Line::kDomainPattern));
    EXPECT_TRUE(outline->isInSameDomain(innerLine, Line::kDomainDocument));
    EXPECT_EQ(outline->getLocalToDomainMatrix(Line::kDomainPattern), Mat3::Identity());
    EXPECT_EQ(innerLine->getLocalToDomainMatrix(Line::kDomainPattern), local);
    // Shifted by 5 inside the pattern, the inner line no longer matches.
    EXPECT_EQ(outline->isGeometricallySame(innerLine, Line::kDomainPattern, Mat3::Identity()), Line::kMatchNone);
    Mat3 back;
    back[6] = -5.0f;
    EXPECT_EQ(outline->isGeometricallySame(innerLine, Line::kDomainPattern, back), Line::kMatchSameWay);
}

TEST(LineDomainTest, MissingParentIsReportedAndAnswersIdentity)
{
    TakeFatalErrorRecords();
    const auto orphan = MakeLine(Vec2(0, 0), Vec2(1, 0));
    EXPECT_EQ(orphan->getLocalToDomainMatrix(Line::kDomainDocument), Mat3::Identity());
    EXPECT_FALSE(orphan->isInSameDomain(orphan, Line::kDomainShape));
    EXPECT_EQ(TakeFatalErrorRecords().size(), 2u);
    TakeQuitRequestCount();
}

} // namespace
} // namespace Tessaro
