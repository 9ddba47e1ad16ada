#include "scenegraph/cloth/basegeometry/line.h"

#include "TsSceneGraph/cloth/basegeometry/linetestsupport.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/avatar/measure.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/controller/clothspringrecord.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using LineTestSupport::MakeLine;
using LineTestSupport::MakePoint;

constexpr std::uint32_t kMeshRebuildNoVertex = 0xFFFFFFFFu;

// A pattern whose outline runs p0 -> p1 -> p2 over mesh vertices 0..4
// (x = 0..4 at y = 0) and whose inner shape holds q0 -> q1 over vertices 5, 6.
// The first line carries one interpolating control point anchored halfway
// along its second mesh segment, raised by the anchor's apex weight.
struct MeshRebuildFixture
{
    std::shared_ptr<Pattern> pattern = MakeSharedObject<Pattern>();
    std::shared_ptr<Shape2D> inner = MakeSharedObject<Shape2D>();
    std::shared_ptr<Point> p0 = MakePoint(Vec2(0, 0));
    std::shared_ptr<Point> p1 = MakePoint(Vec2(2, 0));
    std::shared_ptr<Point> p2 = MakePoint(Vec2(4, 0));
    std::shared_ptr<Point> q0 = MakePoint(Vec2(1, 1));
    std::shared_ptr<Point> q1 = MakePoint(Vec2(3, 1));
    std::shared_ptr<Line> first = MakeSharedObject<Line>();
    std::shared_ptr<Line> second = MakeSharedObject<Line>();
    std::shared_ptr<Line> hole = MakeSharedObject<Line>();
    std::shared_ptr<Point> control = MakePoint(Vec2(1.5f, 0.5f), 2);
    // New mesh positions: the outline vertices moved up by 10.
    std::vector<Vec2> positions;

    MeshRebuildFixture()
    {
        const auto join = [](const std::shared_ptr<Line>& line, const std::shared_ptr<Point>& a,
                              const std::shared_ptr<Point>& b, std::vector<std::uint32_t> chain) {
            line->SetStartPoint(a);
            line->SetEndPoint(b);
            line->GetMeshPointIndices() = std::move(chain);
        };
        join(first, p0, p1, {0, 1, 2});
        join(second, p1, p2, {2, 3, 4});
        join(hole, q0, q1, {5, 6});
        control->SetMeshAnchor(1, Vec3(0.5f, 0.5f, 0.0f));
        first->GetControlPointList().push_back(control);
        first->Update();
        pattern->GetLineList().push_back(first);
        pattern->GetLineList().push_back(second);
        inner->GetLineList().push_back(hole);
        pattern->GetInnerShapes().push_back(inner);
        for (int i = 0; i < 5; ++i) {
            positions.emplace_back(static_cast<float>(i), 10.0f);
        }
        positions.emplace_back(1.0f, 11.0f);
        positions.emplace_back(3.0f, 11.0f);
    }
};

TEST(LineMeshRebuildTest, MeshIndexOfPointSearchesOutlineThenInnerShapes)
{
    MeshRebuildFixture f;
    const struct
    {
        std::shared_ptr<Point> point;
        std::uint32_t expected;
        const char* what;
    } cases[] = {
        {f.p0, 0, "start of the first line"},
        {f.p1, 2, "end of the first line"},
        {f.p2, 4, "end of the second line"},
        {f.q1, 6, "inner shape"},
        {MakePoint(Vec2(0, 0)), kMeshRebuildNoVertex, "a point on no line"},
        {nullptr, kMeshRebuildNoVertex, "no point"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.pattern->GetMeshIndexOfPoint(c.point), c.expected) << c.what;
    }
    // A line with fewer than two mesh points does not answer.
    f.first->GetMeshPointIndices() = {0};
    EXPECT_EQ(f.pattern->GetMeshIndexOfPoint(f.p0), kMeshRebuildNoVertex);
    EXPECT_EQ(f.pattern->GetMeshIndexOfPoint(f.p1), 2u) << "now from the second line's start";
}

TEST(LineMeshRebuildTest, PointPositionsComeFromTheMesh)
{
    MeshRebuildFixture f;
    LinePointPositionMap map;
    // Another line mapped p0 before: its entry stays.
    map[f.p0] = Vec2(-7, -7);
    bool lastLine = false;
    f.first->CollectPointPositionsFromMesh(f.pattern, f.positions, map, {}, lastLine);
    lastLine = true;
    f.second->CollectPointPositionsFromMesh(f.pattern, f.positions, map, {}, lastLine);

    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map[f.p0], Vec2(-7, -7));
    EXPECT_EQ(map[f.p1], Vec2(2, 10));
    EXPECT_EQ(map[f.p2], Vec2(4, 10)) << "the last line maps its end";
    EXPECT_NEAR(map[f.control].x, 1.5f, 1e-5f) << "halfway along mesh segment 1";
    EXPECT_NEAR(map[f.control].y, 10.0f, 1e-5f);

    // Without the last-line flag the end is left to the next line.
    LinePointPositionMap alone;
    lastLine = false;
    f.second->CollectPointPositionsFromMesh(f.pattern, f.positions, alone, {}, lastLine);
    EXPECT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone.count(f.p2), 0u);
}

TEST(LineMeshRebuildTest, BadInputIsSkipped)
{
    MeshRebuildFixture f;
    bool lastLine = true;
    // A line outside the pattern whose start no pattern line holds and
    // whose control point is anchored past its chain (a damaged file); and a
    // chain whose last vertex lies past the positions.
    auto stray = MakeLine(Vec2(0, 0), Vec2(2, 0), {Vec2(1, 1)}, 2);
    stray->SetEndPoint(f.p1);
    stray->GetMeshPointIndices() = {0, 1, 2};
    stray->GetControlPoint(0)->SetMeshAnchor(7, Vec3(1, 0, 0));
    f.second->GetMeshPointIndices() = {2, 3, 40};
    LinePointPositionMap map;
    stray->CollectPointPositionsFromMesh(f.pattern, f.positions, map, {}, lastLine);
    f.second->CollectPointPositionsFromMesh(f.pattern, f.positions, map, {}, lastLine);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[f.p1], Vec2(2, 10));

    // No pattern or a chain of one point maps nothing.
    LinePointPositionMap none;
    f.second->CollectPointPositionsFromMesh(nullptr, f.positions, none, {}, lastLine);
    f.hole->GetMeshPointIndices() = {5};
    f.hole->CollectPointPositionsFromMesh(f.pattern, f.positions, none, {}, lastLine);
    EXPECT_TRUE(none.empty());
}

TEST(LineMeshRebuildTest, BezierHandlesAreFittedToTheChain)
{
    // Chain points on the straight Bezier from (0,10) to (6,10): the fitted
    // handles lie on it, in order.
    auto line = MakeLine(Vec2(0, 0), Vec2(6, 0), {Vec2(2, 3), Vec2(4, 3)}, 3);
    line->GetMeshPointIndices() = {0, 1, 2, 3, 4, 5, 6};
    auto pattern = MakeSharedObject<Pattern>();
    pattern->GetLineList().push_back(line);
    std::vector<Vec2> positions;
    for (int i = 0; i <= 6; ++i) {
        positions.emplace_back(static_cast<float>(i), 10.0f);
    }
    LinePointPositionMap map;
    bool lastLine = true;
    line->CollectPointPositionsFromMesh(pattern, positions, map, {}, lastLine);
    ASSERT_EQ(map.size(), 4u);
    const Vec2 h1 = map[line->GetControlPoint(0)];
    const Vec2 h2 = map[line->GetControlPoint(1)];
    EXPECT_NEAR(h1.y, 10.0f, 1e-3f);
    EXPECT_NEAR(h2.y, 10.0f, 1e-3f);
    EXPECT_LT(0.0f, h1.x);
    EXPECT_LT(h1.x, h2.x);
    EXPECT_LT(h2.x, 6.0f);
    EXPECT_EQ(map[line->GetEndPoint()], Vec2(6, 10));
}

TEST(LineMeshRebuildTest, MeshPointNearSampleLooksThroughTheMatrix)
{
    // The sample at t = 0.5 of the curve lies near (5, 2); the chain lies
    // 10 to the right, where the matrix carries the sample.
    auto curve = MakeLine(Vec2(0, 0), Vec2(10, 0), {Vec2(5, 2)}, 2);
    curve->GetMeshPointIndices() = {3, 4, 5};
    std::vector<Vec2> positions(6);
    positions[3] = Vec2(10, 0);
    positions[4] = Vec2(15, 2);
    positions[5] = Vec2(20, 0);
    Mat3 shift;
    shift[6] = 10.0f;
    EXPECT_EQ(curve->GetMeshPointNearSample(0.5f, positions, shift), 1u);
    EXPECT_EQ(curve->GetMeshPointNearSample(0.5f, positions, Mat3::Identity()), 0u);
    EXPECT_EQ(curve->GetMeshPointNearSample(1.0f, positions, shift), 2u);

    auto straight = MakeLine(Vec2(0, 0), Vec2(10, 0));
    straight->GetMeshPointIndices() = {3, 4, 5};
    EXPECT_EQ(straight->GetMeshPointNearSample(1.0f, positions, shift), 0u) << "a straight line has no samples";
}

TEST(LineMeshRebuildTest, RubberBandSpringsAreReset)
{
    const float kMax = std::numeric_limits<float>::max();
    for (bool rubberBand : {false, true}) {
        SCOPED_TRACE(rubberBand);
        auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
        line->SetRubberBand(rubberBand);
        // Index 9 is past the records (a damaged file): skipped.
        line->GetSpringIndices() = {0, 2, 9};
        std::vector<ClothSpringRecord> records(4, ClothSpringRecord {5.0f, 1.5f});
        line->ResetRubberBandSprings(records);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool reset = rubberBand && (i == 0 || i == 2);
            EXPECT_EQ(records[i].addedStiffness, reset ? 0.0f : 5.0f) << i;
            EXPECT_EQ(records[i].restLengthCap, reset ? kMax : 1.5f) << i;
        }
    }
}

TEST(LineMeshRebuildTest, AvatarTapeOfTheDocument)
{
    // Two avatars, the tape of the line being the second measure overall.
    Library::GetInstance()->SetAvatarManager(std::make_shared<AvatarManager>());
    AvatarManager* manager = Library::GetInstance()->GetAvatarManager();
    const auto first = MakeSharedObject<AvatarRoot>();
    const auto second = MakeSharedObject<AvatarRoot>();
    manager->AddAvatar(first);
    manager->AddAvatar(second);
    first->GetMeasures().push_back(std::make_shared<Measure>());
    const auto tape = std::make_shared<Measure>();
    tape->GetPointLists() = {{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)}};
    second->GetMeasures().push_back(tape);

    auto line = MakeLine(Vec2(0, 0), Vec2(10, 0));
    EXPECT_FALSE(line->IsValidAvatarTape()) << "no tape";
    line->SetAvatarTape(1, tape->CountDistinctPoints());
    EXPECT_TRUE(line->IsValidAvatarTape());
    tape->GetPointLists()[0].push_back(Vec3(3, 0, 0));
    EXPECT_FALSE(line->IsValidAvatarTape()) << "the tape changed since";
    line->SetAvatarTape(2, 0);
    EXPECT_FALSE(line->IsValidAvatarTape()) << "past the measures";
    Library::GetInstance()->SetAvatarManager(nullptr);
}

} // namespace
} // namespace Tessaro
