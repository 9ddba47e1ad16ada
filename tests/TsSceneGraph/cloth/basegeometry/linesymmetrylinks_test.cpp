#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/pattern/notch/notch.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// The first line of a new closed shape; the shapes are kept alive for the
// test's lifetime, as a line holds its shape weakly.
std::shared_ptr<Line> LineSymmetryLinksLine(const std::vector<Vec2>& corners)
{
    static std::vector<std::shared_ptr<Shape2D>> keptShapes;
    keptShapes.push_back(MakeOutlineTestShape(corners, true));
    return keptShapes.back()->GetLineList()[0];
}

TEST(LineSymmetryLinksTest, EndPointPartnersDecideTheOrientation)
{
    enum class Known
    {
        nothing,
        endToPartnerStart,
        startToPartnerStart,
    };
    struct Case
    {
        Known known;
        SymmetryStatus line;
        SymmetryStatus start;
        SymmetryStatus end;
    };
    // The partner's status becomes FIRST when the lines are linked; a
    // reversed line takes SECOND, and so do its points with partners.
    const Case cases[] = {
        {Known::nothing, SECOND, NONE, NONE},
        {Known::endToPartnerStart, SECOND, NONE, SECOND},
        {Known::startToPartnerStart, FIRST, FIRST, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.known));
        const auto line = LineSymmetryLinksLine({{0, 0}, {10, 0}, {10, 10}});
        const auto partner = LineSymmetryLinksLine({{0, 0}, {-10, 0}, {-10, 10}});
        if (c.known == Known::endToPartnerStart) {
            line->GetEndPoint()->LinkSymmetricPartner(partner->GetStartPoint());
        } else if (c.known == Known::startToPartnerStart) {
            line->GetStartPoint()->LinkSymmetricPartner(partner->GetStartPoint());
        }
        line->LinkSymmetricPartner(partner);
        EXPECT_EQ(line->GetSymmetricPartner(), partner);
        EXPECT_EQ(partner->GetSymmetricPartner(), line) << "linked both ways";
        EXPECT_EQ(partner->GetSymmetryStatus(), FIRST);
        EXPECT_EQ(line->GetSymmetryStatus(), c.line);
        EXPECT_EQ(line->GetStartPoint()->GetSymmetryStatus(), c.start);
        EXPECT_EQ(line->GetEndPoint()->GetSymmetryStatus(), c.end);
    }
}

TEST(LineSymmetryLinksTest, APartnerThatIsNoLineChangesNothing)
{
    const auto line = LineSymmetryLinksLine({{0, 0}, {10, 0}, {10, 10}});
    line->LinkSymmetricPartner(MakeSharedObject<Point>());
    EXPECT_EQ(line->GetSymmetricPartner(), nullptr);
    EXPECT_EQ(line->GetSymmetryStatus(), NONE);
}

TEST(LineSymmetryLinksTest, InstanceLinksReachPointsAndNotchesOnlyWhereCountsAgree)
{
    const auto line = LineSymmetryLinksLine({{0, 0}, {10, 0}, {10, 10}});
    const auto other = LineSymmetryLinksLine({{0, 0}, {10, 0}, {10, -10}});
    line->AddControlPoint(Vec2(3, 1), 2);
    line->AddControlPoint(Vec2(6, 1), 2);
    for (float x : {2.0f, 5.0f, 8.0f}) {
        other->AddControlPoint(Vec2(x, 1), 2);
    }
    const NotchInfo info;
    line->CreateNotch(0.25f, info);
    other->CreateNotch(0.75f, info);

    line->LinkInstance(other);
    EXPECT_EQ(line->GetNextInstance(), other);
    for (const auto& point : line->GetControlPointList()) {
        for (const auto& theirs : other->GetControlPointList()) {
            EXPECT_NE(point->GetNextInstance(), theirs) << "two control points against three";
        }
    }
    const auto& notch = *line->GetNotches().begin();
    EXPECT_EQ(notch->GetNextInstance(), *other->GetNotches().begin()) << "one notch each";
}

} // namespace
} // namespace Tessaro
