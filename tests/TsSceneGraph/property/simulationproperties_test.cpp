#include "scenegraph/property/simulationproperties.h"

#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Tessaro {
namespace {

class SimulationPropertiesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_threads = omp_get_max_threads();
    }
    void TearDown() override
    {
        Library* library = Library::GetInstance();
        library->SetClothController(nullptr);
        library->SetSimulationPresets({});
        omp_set_num_threads(m_threads);
    }
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
    int m_threads = 1;
};

// The solver part of a version 2+ text record (23 values) with the ground
// values of version 4 to 6.
const QByteArray kSolverText = "0.02 9 0.5 9 9 9 9 0 -900 0 77 3 1 0.003 1 1 1 0 1 1 1 0 1 1 -20 0.0005\n";

TEST_F(SimulationPropertiesTest, NewRecord)
{
    SimulationProperties p;
    EXPECT_EQ(p.GetPresetName(), QStringLiteral("Normal"));
    EXPECT_FLOAT_EQ(p.GetEntireTimeStep(), 0.033333331f);
    EXPECT_EQ(p.GetSubStepCount(), 1u);
    EXPECT_EQ(p.GetQStringName(), QStringLiteral("Simulation Property"));
    EXPECT_EQ(p.uiCGIterationCount, 50u);
}

TEST_F(SimulationPropertiesTest, SettersClampTheirValues)
{
    struct Case
    {
        std::uint32_t subSteps;
        std::uint32_t expectedSubSteps;
        float timeStep;
        float expectedTimeStep;
    };
    const Case cases[] = {
        {0, 1, 0.0005f, 0.001f},
        {1, 1, 0.001f, 0.001f},
        {50, 50, 0.04f, 0.04f},
        {51, 50, -1.0f, 0.001f},
        {4000000000u, 50, std::numeric_limits<float>::quiet_NaN(), 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subSteps);
        SimulationProperties p;
        p.SetSubStepCount(c.subSteps);
        p.SetEntireTimeStep(c.timeStep);
        EXPECT_EQ(p.GetSubStepCount(), c.expectedSubSteps);
        EXPECT_FLOAT_EQ(p.GetEntireTimeStep(), c.expectedTimeStep);
    }
}

TEST_F(SimulationPropertiesTest, EveryBulkRouteClamps)
{
    TsMap map;
    map.Set("fEntireTimeStep", 0.0f);
    map.Set("uiSubStepCount", std::uint32_t{0});
    SimulationProperties fromMap;
    fromMap.LoadFromMap(map);
    EXPECT_FLOAT_EQ(fromMap.GetEntireTimeStep(), 0.001f);
    EXPECT_EQ(fromMap.GetSubStepCount(), 1u);

    auto source = MakeSharedObject<SimulationProperties>();
    TsMap big;
    big.Set("uiSubStepCount", std::uint32_t{999});
    source->LoadFromMap(big);
    EXPECT_EQ(source->GetSubStepCount(), 50u);

    SimulationProperties copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetSubStepCount(), 50u);
    EXPECT_EQ(copy.GetPresetName(), QStringLiteral("Normal"));
}

TEST_F(SimulationPropertiesTest, TimeStepKeys)
{
    TsMap both;
    both.Set("fTimeStep", 0.02f);
    both.Set("fEntireTimeStep", 0.04f);
    SimulationProperties a;
    a.LoadFromMap(both);
    EXPECT_FLOAT_EQ(a.GetEntireTimeStep(), 0.04f);

    TsMap old;
    old.Set("fTimeStep", 0.02f);
    SimulationProperties b;
    b.LoadFromMap(old);
    EXPECT_FLOAT_EQ(b.GetEntireTimeStep(), 0.02f);

    // Missing keys keep the record's own values.
    SimulationProperties c;
    c.SetEntireTimeStep(0.05f);
    c.SetSubStepCount(7);
    c.LoadFromMap(TsMap());
    EXPECT_FLOAT_EQ(c.GetEntireTimeStep(), 0.05f);
    EXPECT_EQ(c.GetSubStepCount(), 7u);
}

TEST_F(SimulationPropertiesTest, PresetNameKeys)
{
    TsMap old;
    old.SetQString("qsSpName", QStringLiteral("Complete"));
    SimulationProperties a;
    a.LoadFromMap(old);
    EXPECT_EQ(a.GetPresetName(), QStringLiteral("Complete"));

    SimulationProperties b;
    b.LoadFromMap(TsMap());
    EXPECT_EQ(b.GetPresetName(), QStringLiteral("Custom"));

    TsMap both;
    both.SetQString("qsSpName", QStringLiteral("Complete"));
    both.SetQString("qsSpName2", QStringLiteral("Nonlinear"));
    SimulationProperties c;
    c.LoadFromMap(both);
    EXPECT_EQ(c.GetPresetName(), QStringLiteral("Nonlinear"));
}

TEST_F(SimulationPropertiesTest, PresetKindsAndNames)
{
    struct Case
    {
        const char* name;
        int kind;
    };
    const Case cases[] = {{"Normal", 0}, {"Complete", 1}, {"Nonlinear", 2}, {"Fast", 3},
                          {"GPU", 3},    {"Custom", 4},   {"normal", 4},    {"Mine", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationProperties p;
        p.SetPresetName(QString::fromLatin1(c.name));
        EXPECT_EQ(p.GetPresetKind(), c.kind);
    }
    EXPECT_EQ(SimulationProperties::PresetNameOfKind(3), QStringLiteral("GPU"));
    EXPECT_EQ(SimulationProperties::PresetNameOfKind(9), QStringLiteral("Custom"));
    EXPECT_EQ(SimulationProperties::DisplayName(QStringLiteral("Nonlinear")),
              QStringLiteral("Fitting (Accurate Fabric)"));
    EXPECT_EQ(SimulationProperties::DisplayName(QStringLiteral("Fast")), QStringLiteral("Fast (GPU)"));
    EXPECT_EQ(SimulationProperties::GetPBDRelaxMethodNames().value(2), QStringLiteral("Gauss Seidel - Graph Coloring"));
}

TEST_F(SimulationPropertiesTest, LoadsVersion5TextFile)
{
    WriteFile(QStringLiteral("Fitting.smp"), "Version: 5|^^| 0.02 3|^^|" + kSolverText);
    SimulationProperties p;
    ASSERT_TRUE(p.LoadFile(PathOf(QStringLiteral("Fitting.smp"))));
    EXPECT_FLOAT_EQ(p.GetEntireTimeStep(), 0.02f);
    EXPECT_EQ(p.GetSubStepCount(), 3u);
    EXPECT_EQ(p.GetPresetName(), QStringLiteral("Fitting"));
    EXPECT_FLOAT_EQ(p.fAirDamping, 0.5f);
    EXPECT_FLOAT_EQ(p.fGravity_y, -900.0f);
    EXPECT_EQ(p.uiCGIterationCount, 77u);
    EXPECT_FLOAT_EQ(p.fGroundHeight, -20.0f);
    EXPECT_FLOAT_EQ(p.fSelfCollisionStiffness, 0.0005f);
}

TEST_F(SimulationPropertiesTest, LoadsOlderAndNewerTextVersions)
{
    // Version 4 separates with white space; version 6 has a third number.
    WriteFile(QStringLiteral("Four.smp"), "Version: 4\n0.025 2\n" + kSolverText);
    SimulationProperties four;
    ASSERT_TRUE(four.LoadFile(PathOf(QStringLiteral("Four.smp"))));
    EXPECT_FLOAT_EQ(four.GetEntireTimeStep(), 0.025f);
    EXPECT_EQ(four.GetSubStepCount(), 2u);
    EXPECT_EQ(four.uiCGIterationCount, 77u);

    WriteFile(QStringLiteral("Six.smp"), "Version: 6|^^| 0.03 60 1|^^|" + kSolverText);
    SimulationProperties six;
    ASSERT_TRUE(six.LoadFile(PathOf(QStringLiteral("Six.smp"))));
    EXPECT_EQ(six.GetSubStepCount(), 50u);
    EXPECT_EQ(six.uiCGIterationCount, 77u);

    // A solver part of version 7 is not read; the values before it stand.
    WriteFile(QStringLiteral("Seven.smp"), "Version: 7|^^| 0.03 4 1|^^|" + kSolverText);
    SimulationProperties seven;
    ASSERT_TRUE(seven.LoadFile(PathOf(QStringLiteral("Seven.smp"))));
    EXPECT_FLOAT_EQ(seven.GetEntireTimeStep(), 0.03f);
    EXPECT_EQ(seven.GetSubStepCount(), 4u);
    EXPECT_EQ(seven.uiCGIterationCount, 50u);
}

TEST_F(SimulationPropertiesTest, UnreadableFilesLeaveTheRecordUnchanged)
{
    WriteFile(QStringLiteral("Broken.smp"), "Version: 5|^^| zero");
    WriteFile(QStringLiteral("Junk.smp"), QByteArray("\x05\x01\x02", 3));
    WriteFile(QStringLiteral("Empty.smp"), QByteArray());
    const QString paths[] = {PathOf(QStringLiteral("Broken.smp")), PathOf(QStringLiteral("Junk.smp")),
                             PathOf(QStringLiteral("Empty.smp")), PathOf(QStringLiteral("Missing.smp")),
                             QString()};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        SimulationProperties p;
        p.SetSubStepCount(9);
        p.fAirDamping = 0.3f;
        EXPECT_FALSE(p.LoadFile(path));
        EXPECT_EQ(p.GetSubStepCount(), 9u);
        EXPECT_FLOAT_EQ(p.fAirDamping, 0.3f);
        EXPECT_EQ(p.GetPresetName(), QStringLiteral("Normal"));
    }
}

TEST_F(SimulationPropertiesTest, MapFileRoundTrip)
{
    SimulationProperties source;
    source.SetPresetName(QStringLiteral("Complete"));
    source.SetEntireTimeStep(0.0125f);
    source.SetSubStepCount(12);
    source.fAirDamping = 0.6f;
    source.SetGravity(Vec3(0.0f, -500.0f, 1.0f));
    source.bNonlinearSimulation = true;
    source.uiFinishingCondition = 1;
    source.fGroundHeight = 33.0f;
    const QString path = PathOf(QStringLiteral("saved.smp"));
    ASSERT_TRUE(source.SaveFile(path));

    SimulationProperties loaded;
    ASSERT_TRUE(loaded.LoadFile(path));
    EXPECT_EQ(loaded.GetPresetName(), QStringLiteral("Complete"));
    EXPECT_FLOAT_EQ(loaded.GetEntireTimeStep(), 0.0125f);
    EXPECT_EQ(loaded.GetSubStepCount(), 12u);
    TsMap expected;
    TsMap actual;
    source.SaveToMap(expected);
    loaded.SaveToMap(actual);
    EXPECT_EQ(actual, expected);
}

TEST_F(SimulationPropertiesTest, SaveFileReportsFailureAndKeepsExistingFile)
{
    WriteFile(QStringLiteral("keep.smp"), "old contents");
    SimulationProperties p;
    // Below a regular file and inside a missing folder nothing can be opened.
    EXPECT_FALSE(p.SaveFile(PathOf(QStringLiteral("keep.smp/inner.smp"))));
    EXPECT_FALSE(p.SaveFile(PathOf(QStringLiteral("missing/inner.smp"))));
    EXPECT_FALSE(p.SaveFile(QString()));
    QFile kept(PathOf(QStringLiteral("keep.smp")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old contents"));
}

TEST_F(SimulationPropertiesTest, SaveFileIntoReadOnlyFolderKeepsExistingFile)
{
    WriteFile(QStringLiteral("keep.smp"), "old contents");
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(PathOf(QStringLiteral("probe")));
    const bool writable = probe.open(QIODevice::WriteOnly);
    probe.close();
    if (writable) {
        // The super-user writes anyway; nothing to check then.
        QFile::remove(probe.fileName());
    } else {
        SimulationProperties p;
        EXPECT_FALSE(p.SaveFile(PathOf(QStringLiteral("keep.smp"))));
        QFile kept(PathOf(QStringLiteral("keep.smp")));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old contents"));
    }
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SimulationPropertiesTest, ThreadCountIsCutToTheProcessors)
{
    auto controller = MakeSharedObject<ClothController>();
    Library::GetInstance()->SetClothController(controller);
    SimulationProperties::SetThreadCount(0);
    EXPECT_EQ(SimulationProperties::GetThreadCount(), 1);
    EXPECT_EQ(controller->GetThreadCount(), 1);
    SimulationProperties::SetThreadCount(100000);
    EXPECT_EQ(SimulationProperties::GetThreadCount(), omp_get_num_procs());
    EXPECT_EQ(controller->GetThreadCount(), omp_get_num_procs());
}

TEST_F(SimulationPropertiesTest, MethodChangeResetsTheActiveSimulation)
{
    auto controller = MakeSharedObject<ClothController>();
    Library::GetInstance()->SetClothController(controller);
    controller->SetThreadCount(1);
    controller->fAirDamping = 0.2f;
    SimulationProperties p;
    p.SetSimulationMethod(1);
    EXPECT_EQ(p.enSimulationMethod, DeforTessaroProperty::FEM_GPU);
    EXPECT_EQ(controller->GetThreadCount(), -1);
    EXPECT_FLOAT_EQ(controller->fAirDamping, 1.0f);
}

TEST_F(SimulationPropertiesTest, CurrentRecordMovesTheRunningSolverGround)
{
    auto controller = MakeSharedObject<ClothController>();
    Library* library = Library::GetInstance();
    library->SetClothController(controller);

    SimulationProperties other;
    other.SetGroundHeight(77.0f);
    EXPECT_FLOAT_EQ(controller->fGroundHeight, 0.0f);

    const std::shared_ptr<SimulationProperties> current = library->GetSimulationProperties();
    current->SetGroundHeight(-15.0f);
    current->SetGroundCollisionHandling(false);
    EXPECT_FLOAT_EQ(controller->fGroundHeight, -15.0f);
    EXPECT_FLOAT_EQ(controller->GetGroundCorners()[1].y, -15.0f);
    EXPECT_FALSE(controller->bGroundCollisionHandling);
    current->SetGroundHeight(0.0f);
    current->SetGroundCollisionHandling(true);
}

TEST_F(SimulationPropertiesTest, ResetForEmulator)
{
    SimulationProperties p;
    p.SetPresetName(QStringLiteral("Complete"));
    p.ResetForEmulator();
    EXPECT_EQ(p.GetSubStepCount(), 5u);
    EXPECT_EQ(p.GetPresetName(), QStringLiteral("Normal"));
    EXPECT_TRUE(p.bNonlinearSimulation);
    EXPECT_FLOAT_EQ(p.fGivenResidual, 0.00001f);
    EXPECT_FLOAT_EQ(p.fSelfCollisionStiffness, 0.000176f);
    const DeforTessaroProperty copy = p.GetDeforProperty();
    EXPECT_TRUE(copy.bNonlinearSimulation);
}

class SimulationPresetTest : public SimulationPropertiesTest
{
protected:
    void WritePreset(const QString& name, const QString& storedName, std::uint32_t subSteps) const
    {
        SimulationProperties preset;
        preset.SetPresetName(storedName);
        preset.SetSubStepCount(subSteps);
        ASSERT_TRUE(preset.SaveFile(PathOf(name + QStringLiteral(".smp"))));
    }
};

TEST_F(SimulationPresetTest, PresetFolderOrderAndSelection)
{
    WritePreset(QStringLiteral("Nonlinear"), QStringLiteral("x"), 4);
    WritePreset(QStringLiteral("Normal"), QStringLiteral("y"), 2);
    WritePreset(QStringLiteral("GPU"), QStringLiteral("z"), 3);
    Library* library = Library::GetInstance();
    library->LoadSimulationPresets(m_dir.path());
    ASSERT_FALSE(library->IsLoadingSimulationPresets());
    const auto& presets = library->GetSimulationPresets();
    ASSERT_EQ(presets.size(), 4u);
    // Names come from the file names while the folder is read.
    EXPECT_EQ(presets[0]->GetPresetName(), QStringLiteral("GPU"));
    EXPECT_EQ(presets[1]->GetPresetName(), QStringLiteral("Normal"));
    EXPECT_EQ(presets[2]->GetPresetName(), QStringLiteral("Nonlinear"));
    EXPECT_EQ(presets[3]->GetPresetName(), QStringLiteral("Custom"));
    EXPECT_EQ(SimulationProperties::GetPresetDisplayNames().value(0), QStringLiteral("Fast (GPU)"));
    EXPECT_EQ(library->FindSimulationPreset(QStringLiteral("Fast")), 0);
    EXPECT_EQ(library->FindSimulationPreset(QStringLiteral("Complete")), -1);

    const std::shared_ptr<SimulationProperties> current = library->GetSimulationProperties();
    current->SelectPresetAt(2);
    EXPECT_EQ(current->GetPresetName(), QStringLiteral("Nonlinear"));
    EXPECT_EQ(current->GetSubStepCount(), 4u);
    EXPECT_EQ(current->GetPresetIndex(), 2);
    current->SelectPresetAt(17);
    EXPECT_EQ(current->GetPresetIndex(), 2);
}

TEST_F(SimulationPresetTest, UserFileWithUnknownNameBecomesCustom)
{
    Library* library = Library::GetInstance();
    library->LoadSimulationPresets(m_dir.path());
    WritePreset(QStringLiteral("mine"), QStringLiteral("My Settings"), 8);

    const std::shared_ptr<SimulationProperties> current = library->GetSimulationProperties();
    ASSERT_TRUE(current->LoadFile(PathOf(QStringLiteral("mine.smp"))));
    EXPECT_EQ(current->GetPresetName(), QStringLiteral("Custom"));
    EXPECT_EQ(current->GetSubStepCount(), 8u);
    const auto& presets = library->GetSimulationPresets();
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0]->GetSubStepCount(), 8u);
    EXPECT_EQ(presets[0]->GetPresetName(), QStringLiteral("Custom"));
}

} // namespace
} // namespace Tessaro
