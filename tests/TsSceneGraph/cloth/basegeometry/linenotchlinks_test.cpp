#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/pattern/pattern.h"

#include "TsSceneGraph/cloth/basegeometry/outlinetestsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace Tessaro {
namespace {

using Test::MakeOutlineTestShape;

// A half-symmetric pattern whose bottom edge (0,0)-(20,0) (line 0) mirrors
// (-20,0)-(0,0) (line 5), which runs the other way; each of the two has an
// instance copy in a shape of its own.
struct LineNotchLinksGroup
{
    explicit LineNotchLinksGroup(bool halfSymmetric)
    {
        pattern = MakeOutlineTestShape<Pattern>({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {-20, 20}, {-20, 0}}, true);
        if (halfSymmetric) {
            pattern->EnableHalfSymmetry(false);
        }
        line = pattern->GetLineList()[0];
        partner = pattern->GetLineList()[5];
        instanceShape = MakeOutlineTestShape({{0, 0}, {20, 0}, {20, -20}}, true);
        partnerInstanceShape = MakeOutlineTestShape({{-20, 0}, {0, 0}, {0, -20}}, true);
        instance = instanceShape->GetLineList()[0];
        partnerInstance = partnerInstanceShape->GetLineList()[0];
        line->LinkInstance(instance);
        partner->LinkInstance(partnerInstance);
        line->LinkSymmetricPartner(partner);
    }
    std::vector<std::shared_ptr<Line>> All() const { return {line, instance, partner, partnerInstance}; }

    std::shared_ptr<Pattern> pattern;
    std::shared_ptr<Shape2D> instanceShape;
    std::shared_ptr<Shape2D> partnerInstanceShape;
    std::shared_ptr<Line> line;
    std::shared_ptr<Line> partner;
    std::shared_ptr<Line> instance;
    std::shared_ptr<Line> partnerInstance;
};

std::shared_ptr<Notch> LineNotchLinksNotch(float alpha)
{
    auto notch = MakeSharedObject<Notch>();
    notch->SetAlpha(alpha);
    return notch;
}

TEST(LineNotchLinksTest, AddNotchMirrorsOnlyInsideAHalfSymmetricPattern)
{
    struct Case
    {
        bool halfSymmetric;
        float partnerAlpha;
    };
    for (const Case& c : {Case {true, 0.7f}, Case {false, 0.3f}}) {
        SCOPED_TRACE(c.halfSymmetric ? "half-symmetric" : "plain pattern");
        LineNotchLinksGroup group(c.halfSymmetric);
        const auto notch = LineNotchLinksNotch(0.3f);
        group.line->AddNotch(notch);

        const std::vector<float> expected = {0.3f, 0.3f, c.partnerAlpha, c.partnerAlpha};
        std::set<const Notch*> distinct;
        const auto lines = group.All();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i]->GetNotches().size(), 1u) << "line " << i;
            const auto& placed = *lines[i]->GetNotches().begin();
            EXPECT_NEAR(placed->GetAlpha(), expected[i], 1e-6f) << "line " << i;
            EXPECT_EQ(placed->GetLine(), lines[i]) << "each copy belongs to its own line";
            distinct.insert(placed.get());
        }
        EXPECT_EQ(*group.line->GetNotches().begin(), notch) << "the given notch itself stays on the line";
        EXPECT_EQ(distinct.size(), 4u);
        // The refresh after the insertion linked the new notches.
        EXPECT_EQ(notch->GetSymmetricPartner(), *group.partner->GetNotches().begin());
    }
}

TEST(LineNotchLinksTest, ANotchAtATakenParameterChangesNoCount)
{
    LineNotchLinksGroup group(true);
    group.line->AddNotch(LineNotchLinksNotch(0.3f));
    const auto first = *group.line->GetNotches().begin();
    group.line->AddNotch(LineNotchLinksNotch(0.3f));
    for (const auto& line : group.All()) {
        EXPECT_EQ(line->GetNotches().size(), 1u);
    }
    EXPECT_EQ(*group.line->GetNotches().begin(), first);

    group.partner->AddNotch(LineNotchLinksNotch(0.1f));
    EXPECT_EQ(group.line->GetNotches().size(), 2u) << "a new parameter reaches the group from the partner too";
    EXPECT_NEAR((*group.line->GetNotches().rbegin())->GetAlpha(), 0.9f, 1e-6f);
}

TEST(LineNotchLinksTest, ClearNotchesEmptiesTheWholeGroup)
{
    LineNotchLinksGroup group(true);
    group.line->AddNotch(LineNotchLinksNotch(0.3f));
    group.line->AddNotch(LineNotchLinksNotch(0.6f));
    group.partnerInstance->ClearNotches();
    for (const auto& line : group.All()) {
        EXPECT_TRUE(line->GetNotches().empty());
    }
}

TEST(LineNotchLinksTest, CreateNotchStaysOnItsLineAndMarksLineEnds)
{
    LineNotchLinksGroup group(true);
    NotchInfo info;
    info.length = 12.0f;
    struct Case
    {
        float alpha;
        std::uint32_t normalType;
    };
    for (const Case& c : {Case {0.0f, 1u}, Case {0.5f, 0u}, Case {1.0f, 1u}}) {
        const auto notch = group.line->CreateNotch(c.alpha, info);
        ASSERT_TRUE(notch);
        EXPECT_EQ(notch->GetAlpha(), c.alpha);
        EXPECT_EQ(notch->GetNotchNormalType(), c.normalType) << "alpha " << c.alpha;
        EXPECT_EQ(notch->GetNotchInfo().length, 12.0f);
        EXPECT_EQ(notch->GetLine(), group.line);
    }
    EXPECT_EQ(group.line->GetNotches().size(), 3u);
    EXPECT_TRUE(group.partner->GetNotches().empty()) << "no copies on linked lines";

    const auto refused = group.line->CreateNotch(0.5f, info);
    ASSERT_TRUE(refused) << "returned although the set refused it";
    EXPECT_EQ(group.line->GetNotches().size(), 3u);
    EXPECT_NE(*std::next(group.line->GetNotches().begin()), refused);
}

} // namespace
} // namespace Tessaro
