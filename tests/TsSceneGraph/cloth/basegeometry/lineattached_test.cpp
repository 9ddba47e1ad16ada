#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/pattern/meshing/virtualseampoint.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/pattern/pattern.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

std::shared_ptr<Point> LineAttachedTestPoint(float x, float y, bool selected = false)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(Vec2(x, y), selected, 2);
    return point;
}

// Line 0 of a half-symmetric pattern, (0,0)-(20,0), its mirror line 5,
// (-20,0)-(0,0), which runs the other way, and an instance copy of line 0 in
// a shape of its own.
struct LineAttachedTestGroup
{
    LineAttachedTestGroup()
    {
        pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {-20, 20}, {-20, 0}}, true);
        pattern->EnableHalfSymmetry(false);
        line = pattern->GetLineList()[0];
        partner = pattern->GetLineList()[5];
        instanceShape = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, -20}}, true);
        instance = instanceShape->GetLineList()[0];
        line->LinkInstance(instance);
        line->LinkSymmetricPartner(partner);
    }
    // Gives every line of the group the same curve points, as linked lines
    // keep them, and rebuilds their samples.
    void MakeCurves()
    {
        for (const auto& l : {line, instance}) {
            l->GetControlPointList().push_back(LineAttachedTestPoint(10, -3));
            l->Update();
        }
        partner->GetControlPointList().push_back(LineAttachedTestPoint(-10, -3));
        partner->Update();
    }

    std::shared_ptr<Pattern> pattern;
    std::shared_ptr<Shape2D> instanceShape;
    std::shared_ptr<Line> line;
    std::shared_ptr<Line> partner;
    std::shared_ptr<Line> instance;
};

TEST(LineAttachedTest, InsertedPointReachesLinkedLinesAsOwnUnselectedCopies)
{
    LineAttachedTestGroup group;
    const auto point = LineAttachedTestPoint(10, -3, true);
    std::size_t index = 0;
    group.line->InsertControlPointInLinkedLines(index, point);
    const auto q = LineAttachedTestPoint(15, -2);
    group.line->InsertControlPointInLinkedLines(index, q);

    ASSERT_EQ(group.line->GetControlPointList().size(), 2u);
    ASSERT_EQ(group.instance->GetControlPointList().size(), 2u);
    ASSERT_EQ(group.partner->GetControlPointList().size(), 2u);
    EXPECT_EQ(group.line->GetControlPoint(0), q);
    EXPECT_EQ(group.instance->GetControlPoint(0)->GetLocalPosition(), Vec2(15, -2));
    // The partner runs the other way: index 0 is next to its end point.
    EXPECT_EQ(group.partner->GetControlPoint(1)->GetLocalPosition(), Vec2(-15, -2));
    EXPECT_EQ(group.partner->GetControlPoint(0)->GetLocalPosition(), Vec2(-10, -3));
    for (const auto& l : {group.instance, group.partner}) {
        for (const auto& p : l->GetControlPointList()) {
            EXPECT_NE(p, point);
            EXPECT_NE(p, q);
            EXPECT_FALSE(p->IsSelected());
            EXPECT_EQ(p->GetPointType(), 2);
        }
    }

    const auto alone = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto single = alone->GetLineList()[0];
    index = 0;
    single->InsertControlPointInLinkedLines(index, point);
    EXPECT_EQ(single->GetControlPointList().size(), 1u);
    EXPECT_EQ(alone->GetLineList()[1]->GetControlPointList().size(), 0u) << "no other line receives a copy";
}

TEST(LineAttachedTest, LinkedLineInShapeIsNeverTheLineItself)
{
    LineAttachedTestGroup group;
    EXPECT_EQ(group.line->GetLinkedLineInShape(group.instanceShape), group.instance);
    EXPECT_EQ(group.instance->GetLinkedLineInShape(group.pattern), group.line);
    // The partner lies in the line's own shape; the line itself never answers.
    EXPECT_EQ(group.line->GetLinkedLineInShape(group.pattern), group.partner);
    const auto other = MakeOutlineTestShape({{0, 0}, {5, 0}, {5, 5}}, true);
    EXPECT_EQ(group.line->GetLinkedLineInShape(other), nullptr);

    const auto alone = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    EXPECT_EQ(alone->GetLineList()[0]->GetLinkedLineInShape(alone), nullptr);
}

TEST(LineAttachedTest, LinkedControlPointQueriesLookAtTheInstanceChain)
{
    LineAttachedTestGroup straight;
    straight.instance->GetControlPointList().push_back(LineAttachedTestPoint(10, -3, true));
    straight.instance->Update();
    EXPECT_FALSE(straight.line->HasLinkedSelectedControlPoint()) << "a straight line asks nobody";

    LineAttachedTestGroup group;
    group.MakeCurves();
    EXPECT_FALSE(group.line->HasLinkedSelectedControlPoint());
    group.line->GetControlPoint(0)->Select();
    EXPECT_FALSE(group.line->HasLinkedSelectedControlPoint()) << "the line's own points do not count";
    group.partner->GetControlPoint(0)->Select();
    EXPECT_FALSE(group.line->HasLinkedSelectedControlPoint()) << "the partner is not in the instance chain";
    group.instance->GetControlPoint(0)->Select();
    EXPECT_TRUE(group.line->HasLinkedSelectedControlPoint());

    EXPECT_FALSE(group.line->HasLinkedControlPointWithFlagC());
    group.line->GetControlPoint(0)->SetStateFlag1();
    EXPECT_TRUE(group.line->HasLinkedControlPointWithFlagC()) << "here the line's own points count";
    group.line->GetControlPoint(0)->ClearStateFlag1();
    group.instance->GetControlPoint(0)->SetStateFlag1();
    EXPECT_TRUE(group.line->HasLinkedControlPointWithFlagC());
}

TEST(LineAttachedTest, NotchPositionsSkipThoseAlreadyCollected)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto line = shape->GetLineList()[0];
    std::vector<std::shared_ptr<Notch>> created;
    line->createNotchesIter({0.25f, 0.5f}, created, false, false);
    ASSERT_EQ(line->GetNotches().size(), 2u);

    std::vector<NotchInfo> records;
    line->CollectNotchRecords(records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].startPosition, Vec2(2.5f, 0));
    EXPECT_EQ(records[1].startPosition, Vec2(5, 0));

    std::vector<Vec2> positions {Vec2(5, 0)};
    line->CollectNotchPositions(positions);
    EXPECT_EQ(positions, (std::vector<Vec2> {Vec2(5, 0), Vec2(2.5f, 0)}));
    line->CollectNotchPositions(positions);
    EXPECT_EQ(positions.size(), 2u) << "a second pass adds nothing";
}

TEST(LineAttachedTest, LinkedObjectSetsCompareByIdentity)
{
    int a = 0;
    int b = 0;
    struct Case
    {
        std::vector<const void*> own;
        std::vector<const void*> other;
        bool same;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{&a, &b}, {&b, &a}, true},
        {{&a, &a}, {&a, &b}, true},
        {{&a}, {&a, &b}, false},
        {{&a, &b}, {&a}, false},
        {{&a}, {&b}, false},
    };
    for (const Case& c : cases) {
        const auto own = MakeSharedObject<Line>();
        const auto other = MakeSharedObject<Line>();
        own->GetLinkedObjects() = c.own;
        other->GetLinkedObjects() = c.other;
        EXPECT_EQ(own->HasSameLinkedObjects(other), c.same) << c.own.size() << " against " << c.other.size();
    }
    const auto line = MakeSharedObject<Line>();
    line->GetLinkedObjects() = {&a};
    EXPECT_TRUE(line->ContainsLinkedObject(&a));
    EXPECT_FALSE(line->ContainsLinkedObject(&b));
    EXPECT_FALSE(line->HasSameLinkedObjects(nullptr));
}

TEST(LineAttachedTest, MatchingVirtualSeamPairAgreesAtOneEndInEitherOrientation)
{
    const auto shape = MakeOutlineTestShape({{0, 0}, {10, 0}, {10, 10}}, true);
    const auto p = shape->GetLineList()[0];
    const auto q = shape->GetLineList()[1];
    const auto r = shape->GetLineList()[2];
    VirtualSeamPointPair own({shape, p, 0.2f}, {shape, q, 0.7f});
    p->GetVirtualSeamPointPairs().push_back(&own);

    struct Case
    {
        const char* what;
        VirtualSeamPointPair pair;
        bool match;
    };
    const Case cases[] = {
        {"same orientation, first end agrees", {{shape, p, 0.2f}, {shape, q, 0.9f}}, true},
        {"same orientation, second end agrees", {{shape, p, 0.3f}, {shape, q, 0.7f}}, true},
        {"swapped ends, one agrees", {{shape, q, 0.7f}, {shape, p, 0.5f}}, true},
        {"swapped ends, parameters crossed", {{shape, q, 0.2f}, {shape, p, 0.7f}}, false},
        {"no end agrees", {{shape, p, 0.3f}, {shape, q, 0.8f}}, false},
        {"another line", {{shape, p, 0.2f}, {shape, r, 0.7f}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p->HasMatchingVirtualSeamPointPair(c.pair), c.match) << c.what;
    }
    EXPECT_FALSE(q->HasMatchingVirtualSeamPointPair(own)) << "a line without pairs matches nothing";
}

} // namespace
} // namespace Tessaro
