#include "scenegraph/cloth/stitch/thickparametricline.h"

#include "TsSceneGraph/cloth/basegeometry/parametriclinetestsupport.h"

#include <gtest/gtest.h>

#include <QString>

namespace Tessaro {
namespace {

TEST(ThickParametricLineKindTest, KindNamesTheLineAndSetsItsElementType)
{
    struct Case
    {
        std::int32_t kind;
        const char* namePattern; // empty: the name stays
        std::int32_t elementType;
    };
    const Case cases[] = {
        {ThickLineType::Hem, "Hem_%1", 30},
        {ThickLineType::DecorStitch, "Stitch_%1", 29},
        {ThickLineType::SeamLine, "Seam Allowance%1", 31},
        {ThickLineType::SeamLineStitch, "SeamLine Stitch_%1", 29},
        {ThickLineType::OuterPuckering, "Outerline Puckering_%1", 59},
        {ThickLineType::SeamLinePuckering, "Seamline Puckering_%1", 60},
        {ThickLineType::SeamLineTopStitchPuckering, "Seamline Topstitch Puckering_%1", 60},
        {ThickLineType::OuterSeamAllowance, "Outer Seam Allowance_%1", 73},
        {2, "", 29},
        {ThickLineType::InstructionLine, "", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto line = MakeSharedObject<ThickParametricLine>();
        const QString before = line->GetQStringName();
        line->SetType(c.kind);
        EXPECT_EQ(line->GetType(), c.kind);
        const QString pattern = QString::fromUtf8(c.namePattern);
        EXPECT_EQ(line->GetQStringName(), pattern.isEmpty() ? before : pattern.arg(line->GetID()));
        EXPECT_EQ(line->GetElementType(), c.elementType);
    }
}

TEST(ThickParametricLineKindTest, ReinitializeKeepsTheNameOfTheKind)
{
    auto pattern = Tessaro::Test::MakeParametricLineTestPattern();
    const LineList& lines = pattern->GetLineList();
    auto line = MakeSharedObject<ThickParametricLine>();
    line->SetType(ThickLineType::DecorStitch);
    line->Reinitialize(pattern, lines[0], lines[1], 0.5f, 0.5f, true);
    EXPECT_EQ(line->GetQStringName(), QStringLiteral("Stitch_%1").arg(line->GetID()));
    EXPECT_EQ(line->GetStartLine(), lines[0]);
    EXPECT_EQ(line->GetEndLine(), lines[1]);
}

} // namespace
} // namespace Tessaro
