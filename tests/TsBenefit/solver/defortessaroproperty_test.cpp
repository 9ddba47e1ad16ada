#include "api/benefit/defortessaro.h"
#include "api/benefit/defortessaroproperty.h"
#include "scenegraph/value/tsmap.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <cstdio>
#include <memory>
#include <string>

namespace Tessaro {
namespace {

// Writes text into an anonymous temporary stream positioned at its start.
std::FILE* StreamOf(const std::string& text)
{
    std::FILE* file = std::tmpfile();
    if (file != nullptr) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::rewind(file);
    }
    return file;
}

struct StreamCloser
{
    void operator()(std::FILE* file) const
    {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

// Records what passes through the two virtual setters.
class RecordingProperty : public DeforTessaroProperty
{
public:
    void SetGroundCollisionHandling(bool handling) override
    {
        ++groundFlagCalls;
        DeforTessaroProperty::SetGroundCollisionHandling(handling);
    }
    void SetGroundHeight(float height) override
    {
        ++groundHeightCalls;
        lastHeight = height;
        DeforTessaroProperty::SetGroundHeight(height);
    }
    int groundFlagCalls = 0;
    int groundHeightCalls = 0;
    float lastHeight = -1.0f;
};

void ExpectStandardDefaults(const DeforTessaroProperty& p)
{
    EXPECT_FLOAT_EQ(p.fTimeStep, 1.0f / 30.0f);
    EXPECT_EQ(p.enSimulationMethod, DeforTessaroProperty::FEM_CPU);
    EXPECT_EQ(p.enPBDRelaxMethod, DeforTessaroProperty::GaussSeidelGraphColoring);
    EXPECT_FLOAT_EQ(p.fGravity_y, -9800.0f);
    EXPECT_EQ(p.uiCGIterationCount, 50u);
    EXPECT_EQ(p.uiFinishingCondition, 0u);
    EXPECT_FLOAT_EQ(p.fGivenResidual, 0.0001f);
    EXPECT_TRUE(p.bVertexTriangleProximity);
    EXPECT_FALSE(p.bVertexVertexProximity);
    EXPECT_FALSE(p.bSolidVertexToClothTriangleCollisionHandling);
    EXPECT_FLOAT_EQ(p.fSelfCollisionStiffness, 0.001f);
    EXPECT_TRUE(p.bGroundCollisionHandling);
    EXPECT_FLOAT_EQ(p.fGroundHeight, 0.0f);
    EXPECT_TRUE(p.bUseLayer);
    EXPECT_FALSE(p.bNonlinearSimulation);
}

TEST(DeforTessaroPropertyTest, EmptyMapGivesStandardDefaults)
{
    DeforTessaroProperty p;
    p.uiCGIterationCount = 7;
    p.fAirDamping = 3.0f;
    p.bUseLayer = false;
    EXPECT_TRUE(p.Load(TsMap(), false));
    ExpectStandardDefaults(p);
    EXPECT_FLOAT_EQ(p.fAirDamping, 1.0f);
}

TEST(DeforTessaroPropertyTest, SaveLoadRoundTripsEverySetting)
{
    DeforTessaroProperty source;
    source.SetEmulatorPreset(true, false);
    source.enSimulationMethod = DeforTessaroProperty::FEM_GPU;
    source.enPBDTimeIntegrationOrder = DeforTessaroProperty::Second;
    source.fAirDamping = 0.25f;
    source.SetGravity(Vec3(1.0f, -2.0f, 3.0f));
    source.uiCGIterationCount = 123;
    source.uiSelfColIterationCount = 4;
    source.fGroundHeight = -12.5f;
    source.bGroundCollisionHandling = true;
    source.bVertexVertexProximity = true;
    source.bNonlinearSimulation = true;

    TsMap map;
    ASSERT_TRUE(source.Save(map));
    EXPECT_EQ(map.Count(), 26u);
    EXPECT_FALSE(map.Contains("IsWindActivated"));

    // The stored form, key by key and kind by kind, as files hold it.
    const DeforTessaroProperty& s = source;
    TsMap stored;
    stored.Set("enSimulationMethod", s.enSimulationMethod);
    stored.Set("enPBDElementType", s.enPBDElementType);
    stored.Set("enPBDRelaxMethod", s.enPBDRelaxMethod);
    stored.Set("enPBDTimeIntegrationOrder", s.enPBDTimeIntegrationOrder);
    stored.Set("fTimeStep", s.fTimeStep);
    stored.Set("fAirDamping", s.fAirDamping);
    stored.Set("fGravity_x", s.fGravity_x);
    stored.Set("fGravity_y", s.fGravity_y);
    stored.Set("fGravity_z", s.fGravity_z);
    stored.Set("uiCGIterationCount", s.uiCGIterationCount);
    stored.Set("uiSelfColIterationCount", s.uiSelfColIterationCount);
    stored.Set("uiFinishingCondition", s.uiFinishingCondition);
    stored.Set("fGivenResidual", s.fGivenResidual);
    stored.Set("bVertexTriangleProximity", s.bVertexTriangleProximity);
    stored.Set("bEdgeEdgeProximity", s.bEdgeEdgeProximity);
    stored.Set("bVertexVertexProximity", s.bVertexVertexProximity);
    stored.Set("bPreIntersectionResolution", s.bPreIntersectionResolution);
    stored.Set("bVertexTriangleSelfCollision", s.bVertexTriangleSelfCollision);
    stored.Set("bEdgeEdgeSelfCollision", s.bEdgeEdgeSelfCollision);
    stored.Set("bSolidTriangleToClothVertexCollisionHandling", s.bSolidTriangleToClothVertexCollisionHandling);
    stored.Set("bSolidVertexToClothTriangleCollisionHandling", s.bSolidVertexToClothTriangleCollisionHandling);
    stored.Set("bUseLayer", s.bUseLayer);
    stored.Set("bGroundCollisionHandling", s.bGroundCollisionHandling);
    stored.Set("fGroundHeight", s.fGroundHeight);
    stored.Set("fSelfCollisionStiffness", s.fSelfCollisionStiffness);
    stored.Set("bNonlinearSimulation", s.bNonlinearSimulation);
    EXPECT_EQ(map, stored);

    DeforTessaroProperty loaded;
    loaded.Load(map, false);
    TsMap again;
    loaded.Save(again);
    EXPECT_EQ(again, map);
}

TEST(DeforTessaroPropertyTest, LoadRules)
{
    TsMap map;
    map.Set("bNonlinearSimulation", false);
    map.Set("uiCGIterationCount", std::uint32_t{0});
    // An enumeration stored with the wrong kind keeps its default.
    map.Set("enSimulationMethod", 1.0f);

    DeforTessaroProperty p;
    testing::internal::CaptureStdout();
    p.Load(map, true);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(p.bNonlinearSimulation);
    EXPECT_EQ(p.uiCGIterationCount, 1u);
    EXPECT_EQ(p.enSimulationMethod, DeforTessaroProperty::FEM_CPU);
    EXPECT_NE(printed.find("Wrong type-conversion : toEnum() "), std::string::npos);
}

TEST(DeforTessaroPropertyTest, PresetsWriteTheirFieldsOnly)
{
    DeforTessaroProperty p;
    p.wind.WindStrength = 5.0f;
    p.SetNonlinearPreset();
    EXPECT_FLOAT_EQ(p.fGivenResidual, 0.00001f);
    EXPECT_FLOAT_EQ(p.fSelfCollisionStiffness, 0.000176f);
    EXPECT_FLOAT_EQ(p.fGravity_y, -9800.0f);
    EXPECT_EQ(p.uiFinishingCondition, 1u);
    EXPECT_FALSE(p.bVertexTriangleProximity);
    EXPECT_FALSE(p.bPreIntersectionResolution);
    EXPECT_FALSE(p.bEdgeEdgeSelfCollision);
    EXPECT_FALSE(p.bGroundCollisionHandling);
    EXPECT_TRUE(p.bNonlinearSimulation);
    EXPECT_FLOAT_EQ(p.wind.WindStrength, 5.0f);

    p.SetZeroGravityPreset();
    EXPECT_FLOAT_EQ(p.fGravity_y, 0.0f);
    EXPECT_TRUE(p.bVertexTriangleProximity);
    EXPECT_TRUE(p.bEdgeEdgeSelfCollision);
    EXPECT_FALSE(p.bNonlinearSimulation);
}

TEST(DeforTessaroPropertyTest, CopyFromPassesGroundThroughSettersAndKeepsTimeStep)
{
    DeforTessaroProperty other;
    other.fTimeStep = 0.5f;
    other.uiCGIterationCount = 0;
    other.bGroundCollisionHandling = false;
    other.fGroundHeight = 42.0f;
    other.wind.IsWindActivated = true;
    other.fAirDamping = 0.75f;

    RecordingProperty p;
    p.CopyFrom(other);
    EXPECT_FLOAT_EQ(p.fTimeStep, 1.0f / 30.0f);
    EXPECT_EQ(p.uiCGIterationCount, 1u);
    EXPECT_EQ(p.groundFlagCalls, 1);
    EXPECT_EQ(p.groundHeightCalls, 1);
    EXPECT_FLOAT_EQ(p.lastHeight, 42.0f);
    EXPECT_FALSE(p.bGroundCollisionHandling);
    EXPECT_TRUE(p.wind.IsWindActivated);
    EXPECT_FLOAT_EQ(p.fAirDamping, 0.75f);

    p.uiCGIterationCount = 0;
    p.Refresh();
    EXPECT_EQ(p.uiCGIterationCount, 1u);
    EXPECT_EQ(p.groundHeightCalls, 2);
    EXPECT_FLOAT_EQ(p.lastHeight, 42.0f);
}

TEST(DeforTessaroPropertyTest, GpuAccessorShowsOneAndThree)
{
    DeforTessaroProperty p;
    p.SetSimulationMethod(3);
    EXPECT_TRUE(p.IsGpuSimulation());
    p.SetGpuSimulation(false);
    EXPECT_EQ(p.GetSimulationMethod(), 0);
    p.SetGpuSimulation(true);
    EXPECT_EQ(p.GetSimulationMethod(), 1);
    EXPECT_EQ(p.SetCGIterationCount(0), 1u);
}

// The 23 values of a version 2+ record: time step, unused, air damping, four
// unused, gravity, three counts, residual, nine switches.
const char* const kValues23 = "0.02 9 0.5 9 9 9 9 1 -900 2 77 3 1 0.003 1 0 1 9 0 1 0 1 0";

TEST(DeforTessaroPropertyTest, ReadTextVersion2)
{
    Stream file(StreamOf(std::string(kValues23) + "\n"));
    ASSERT_TRUE(file);
    RecordingProperty p;
    p.bGroundCollisionHandling = false;
    p.fGroundHeight = 5.0f;
    p.enSimulationMethod = DeforTessaroProperty::FEM_GPU;
    p.bVertexVertexProximity = true;
    ASSERT_TRUE(p.ReadText(file.get(), 2));
    EXPECT_FLOAT_EQ(p.fTimeStep, 0.02f);
    EXPECT_FLOAT_EQ(p.fAirDamping, 0.5f);
    EXPECT_FLOAT_EQ(p.fGravity_x, 1.0f);
    EXPECT_FLOAT_EQ(p.fGravity_y, -900.0f);
    EXPECT_FLOAT_EQ(p.fGravity_z, 2.0f);
    EXPECT_EQ(p.uiCGIterationCount, 77u);
    EXPECT_EQ(p.uiSelfColIterationCount, 3u);
    EXPECT_EQ(p.uiFinishingCondition, 1u);
    EXPECT_FLOAT_EQ(p.fGivenResidual, 0.003f);
    EXPECT_TRUE(p.bVertexTriangleProximity);
    EXPECT_FALSE(p.bEdgeEdgeProximity);
    EXPECT_TRUE(p.bPreIntersectionResolution);
    EXPECT_FALSE(p.bVertexTriangleSelfCollision);
    EXPECT_TRUE(p.bEdgeEdgeSelfCollision);
    EXPECT_FALSE(p.bSolidTriangleToClothVertexCollisionHandling);
    EXPECT_TRUE(p.bSolidVertexToClothTriangleCollisionHandling);
    EXPECT_FALSE(p.bUseLayer);
    // Up to version 2 the ground is on at height 0; a text record always
    // runs on the CPU without vertex-vertex proximity.
    EXPECT_TRUE(p.bGroundCollisionHandling);
    EXPECT_FLOAT_EQ(p.fGroundHeight, 0.0f);
    EXPECT_EQ(p.groundHeightCalls, 1);
    EXPECT_EQ(p.enSimulationMethod, DeforTessaroProperty::FEM_CPU);
    EXPECT_FALSE(p.bVertexVertexProximity);
}

TEST(DeforTessaroPropertyTest, ReadTextVersion1HasTwentyTwoValues)
{
    Stream file(StreamOf("0.02 9 0.5 9 9 9 9 1 -900 2 77 3 1 0.003 1 0 1 9 0 1 0 1\n"));
    ASSERT_TRUE(file);
    DeforTessaroProperty p;
    p.bSolidVertexToClothTriangleCollisionHandling = true;
    p.bUseLayer = false;
    ASSERT_TRUE(p.ReadText(file.get(), 1));
    EXPECT_TRUE(p.bUseLayer);
    EXPECT_FALSE(p.bSolidVertexToClothTriangleCollisionHandling);
}

TEST(DeforTessaroPropertyTest, ReadTextGroundValuesFromVersion3On)
{
    {
        Stream file(StreamOf(std::string(kValues23) + " 0 -250.5\n"));
        DeforTessaroProperty p;
        ASSERT_TRUE(p.ReadText(file.get(), 3));
        EXPECT_FALSE(p.bGroundCollisionHandling);
        EXPECT_FLOAT_EQ(p.fGroundHeight, -250.5f);
        EXPECT_FLOAT_EQ(p.fSelfCollisionStiffness, 0.001f);
    }
    {
        Stream file(StreamOf(std::string(kValues23) + " 1 12 0.0002\n"));
        DeforTessaroProperty p;
        ASSERT_TRUE(p.ReadText(file.get(), 6));
        EXPECT_TRUE(p.bGroundCollisionHandling);
        EXPECT_FLOAT_EQ(p.fGroundHeight, 12.0f);
        EXPECT_FLOAT_EQ(p.fSelfCollisionStiffness, 0.0002f);
    }
}

TEST(DeforTessaroPropertyTest, ReadTextRefusesNewerVersionsAndShortRecords)
{
    struct Case
    {
        const char* text;
        int version;
    };
    const Case cases[] = {
        {"0.02 9 0.5 9 9 9 9 1 -900 2 77 3 1 0.003 1 0 1 9 0 1 0 1 0 1 12 0.0002\n", 7},
        {"0.02 9 0.5 9 9 9 9 1 -900 2 77 3 1 0.003 1 0 1 9 0 1 0 1 0\n", -1},
        {"0.02 9 0.5 9 9 9 9 1 -900 2 77", 2},
        {"0.02 9 0.5 9 9 9 9 1 -900 2 77 3 1 0.003 1 0 1 9 0 1 0 1 0 1\n", 4},
        {"garbage", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Stream file(StreamOf(c.text));
        DeforTessaroProperty p;
        p.fAirDamping = 7.0f;
        EXPECT_FALSE(p.ReadText(file.get(), c.version));
        EXPECT_FLOAT_EQ(p.fAirDamping, 7.0f);
        EXPECT_FLOAT_EQ(p.fTimeStep, 1.0f / 30.0f);
    }
}

TEST(WindPropertyTest, DefaultsHaveNormalisedDirection)
{
    WindProperty wind;
    EXPECT_FALSE(wind.IsWindActivated);
    EXPECT_TRUE(wind.IsWindPlanar);
    EXPECT_NEAR(wind.WindDirection.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(wind.WindDirection.z, -0.70710677f, 1e-6f);
    EXPECT_FLOAT_EQ(wind.CurrentWindDirection.x, wind.WindDirection.x);
    EXPECT_FLOAT_EQ(wind.CurrentWindStrength, 1000.0f);
    EXPECT_FLOAT_EQ(wind.WindTurbulence, 30.0f);
}

TEST(DeforTessaroTest, GroundHeightMovesTheGroundPlane)
{
    DeforTessaro solver;
    solver.SetGroundHeight(-3.0f);
    EXPECT_FLOAT_EQ(solver.fGroundHeight, -3.0f);
    const auto& corners = solver.GetGroundCorners();
    EXPECT_FLOAT_EQ(corners[0].y, -3.0f);
    EXPECT_FLOAT_EQ(corners[1].x, 1.0f);
    EXPECT_FLOAT_EQ(corners[1].y, -3.0f);
    EXPECT_FLOAT_EQ(corners[2].z, -1.0f);
    EXPECT_FLOAT_EQ(corners[2].y, -3.0f);

    // CopyFrom reaches the plane through the virtual setter.
    DeforTessaroProperty settings;
    settings.fGroundHeight = 8.0f;
    solver.CopyFrom(settings);
    EXPECT_FLOAT_EQ(solver.GetGroundCorners()[0].y, 8.0f);
}

TEST(DeforTessaroTest, ThreadCountAndClear)
{
    const int before = omp_get_max_threads();
    DeforTessaro solver;
    EXPECT_EQ(solver.GetThreadCount(), -1);
    solver.SetThreadCount(1);
    EXPECT_EQ(solver.GetThreadCount(), 1);
    solver.fAirDamping = 0.1f;
    solver.SetGroundHeight(4.0f);
    solver.Clear();
    EXPECT_EQ(solver.GetThreadCount(), -1);
    EXPECT_FLOAT_EQ(solver.fAirDamping, 1.0f);
    EXPECT_FLOAT_EQ(solver.GetGroundCorners()[0].y, 0.0f);
    omp_set_num_threads(before);
}

} // namespace
} // namespace Tessaro
