#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Tessaro {
namespace {

// Two outline points, numbered, for the line records of this file.
PointList LineNotchRecordPoints()
{
    PointList points;
    for (const Vec2& position : {Vec2(0, 0), Vec2(30, 0)}) {
        auto point = MakeSharedObject<Point>();
        point->InitializePosition(position, false);
        points.push_back(point);
    }
    points.UpdatePointIndices();
    return points;
}

std::shared_ptr<Line> LineNotchRecordLoad(const TsMap& map, const PointList& points)
{
    auto line = MakeSharedObject<Line>();
    line->LoadPac(map, 1, points, nullptr);
    return line;
}

TsMap LineNotchRecordBase()
{
    TsMap map;
    map.Set("iLineType", 0);
    map.Set("uiStartPointIndex", 0u);
    map.Set("uiEndPointIndex", 1u);
    map.Set("bDoubleSide", false);
    return map;
}

std::vector<float> LineNotchRecordAlphas(const Line& line)
{
    std::vector<float> alphas;
    for (const auto& notch : line.GetNotches()) {
        alphas.push_back(notch->GetAlpha());
    }
    return alphas;
}

TEST(LineNotchRecordTest, NotchesRoundTripWithTheirLine)
{
    const PointList points = LineNotchRecordPoints();
    auto source = MakeSharedObject<Line>();
    source->SetStartPoint(points[0]);
    source->SetEndPoint(points[1]);
    for (float alpha : {0.75f, 0.25f}) {
        auto notch = MakeSharedObject<Notch>();
        notch->AttachAt(source, alpha);
        source->GetNotches().insert(notch);
    }
    TsMap map;
    source->Save(map, false);
    const auto loaded = LineNotchRecordLoad(map, points);
    EXPECT_EQ(LineNotchRecordAlphas(*loaded), (std::vector<float> {0.25f, 0.75f}));
    for (const auto& notch : loaded->GetNotches()) {
        EXPECT_EQ(notch->GetLine(), loaded);
    }
}

TEST(LineNotchRecordTest, NotchesFromBothFormsOnePerParameter)
{
    const PointList points = LineNotchRecordPoints();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TsVariantArray alphas;
    for (float alpha : {0.25f, 0.25f, nan, 0.75f}) {
        alphas.Append(TsVariant(alpha));
    }
    TsVariantList notchMaps;
    for (float alpha : {0.75f, nan, 0.5f}) {
        TsMap notchMap;
        notchMap.Set("fAlpha", alpha);
        notchMaps.Append(TsVariant(notchMap));
    }
    TsMap map = LineNotchRecordBase();
    map.Set("arrNotchAlpha", TsVariant(alphas));
    map.Set("listNotch", TsVariant(notchMaps));
    const auto line = LineNotchRecordLoad(map, points);
    const std::vector<float> read = LineNotchRecordAlphas(*line);
    // NaN parameters are refused; the set stays ordered with one per value.
    EXPECT_EQ(read, (std::vector<float> {0.25f, 0.5f, 0.75f}));
}

} // namespace
} // namespace Tessaro
