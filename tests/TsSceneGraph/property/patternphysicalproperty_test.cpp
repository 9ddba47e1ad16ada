#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/patterndynamicsproperties.h"
#include "scenegraph/property/patternphysicalproperty.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/stringfileio.h"

#include "support/commadecimallocale.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace Tessaro {
namespace {

struct ScratchFile
{
    ScratchFile() : file(std::tmpfile()) {}
    ~ScratchFile() { std::fclose(file); }
    std::FILE* file;
};

// Records what the pattern's override would receive.
class RecordingDynamics : public PatternDynamicsProperties
{
public:
    void SetAdditionalCollisionThickness(float value) override { lastSet = value; }
    float lastSet = -100.0f;
};

TEST(PatternPhysicalPropertyTest, MissingAveragesAreComputedAndStoredOnesKept)
{
    PatternPhysicalProperty property;
    EXPECT_EQ(property.GetName(), QStringLiteral("Default"));
    TsMap map;
    map.Set("fBuK", 200.0f);
    map.Set("fBvK", 400.0f);
    property.Load(map);
    EXPECT_FLOAT_EQ(property.fBhK, 300.0f);

    TsMap stored;
    stored.Set("fBhK", 123.0f);
    PatternPhysicalProperty other;
    other.Load(stored);
    EXPECT_FLOAT_EQ(other.fBhK, 123.0f);
}

TEST(PatternPhysicalPropertyTest, SaveAndLoadKeepTheExponentialApproximation)
{
    PatternPhysicalProperty source;
    source.SetName(QStringLiteral("Linen"));
    source.fexpSuK = 0.4f;
    source.fexpSvK = 0.5f;
    source.fexpHK = 0.6f;
    source.bUseExpApproximation = true;
    source.fSuK = 5555.0f;
    source.listNonlinearSuK.resize(2);
    source.listNonlinearSuK[1].fStiffnessRatio = 3.0f;
    source.rawData.weftForces = {1.0f, 2.0f};
    TsMap map;
    source.Save(map);
    PatternPhysicalProperty loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Linen"));
    EXPECT_FLOAT_EQ(loaded.fexpSuK, 0.4f);
    EXPECT_FLOAT_EQ(loaded.fexpSvK, 0.5f);
    EXPECT_FLOAT_EQ(loaded.fexpHK, 0.6f);
    EXPECT_TRUE(loaded.bUseExpApproximation);
    EXPECT_TRUE(PatternPhysicalProperty::IsSamePhysicalProperty(source, loaded));
    EXPECT_EQ(loaded.rawData.weftForces, source.rawData.weftForces);
}

TEST(PatternPhysicalPropertyTest, CurveEntryThatIsNotAMapIsSkipped)
{
    TsVariantList list;
    TsMap point;
    point.Set("fLengthRatio", 1.5f);
    point.Set("fStiffnessRatio", 2.0f);
    list.Append(TsVariant(point));
    list.Append(TsVariant(7));
    TsMap map;
    map.Set("listNonlinearSvK", TsVariant(list));
    PatternPhysicalProperty property;
    property.Load(map);
    ASSERT_EQ(property.listNonlinearSvK.size(), 2u);
    EXPECT_FLOAT_EQ(property.listNonlinearSvK[0].fLengthRatio, 1.0f);
    EXPECT_FLOAT_EQ(property.listNonlinearSvK[1].fStiffnessRatio, 2.0f);
}

TEST(PatternPhysicalPropertyTest, BinaryFileIsNamedAfterItsPath)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Silk.psp"));
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr);
    LegacyStream::WriteU32(file, 6);
    WriteQStringToFile(file, QStringLiteral("Stored"));
    const float values[] = {0.1f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 0.2f, 0.4f, 0.3f, 0.6f, 0.8f, 7.0f};
    for (float value : values) {
        LegacyStream::WriteF32(file, value);
    }
    std::fclose(file);

    std::FILE* in = std::fopen(QFile::encodeName(path).constData(), "rb");
    PatternPhysicalProperty property;
    property.listNonlinearHK.resize(3);
    EXPECT_TRUE(property.ReadFrom(in, path, true));
    std::fclose(in);
    EXPECT_EQ(property.GetName(), QStringLiteral("Silk"));
    EXPECT_FLOAT_EQ(property.fBuK, 5.0f);
    EXPECT_FLOAT_EQ(property.fBvK, 7.0f);
    EXPECT_FLOAT_EQ(property.fBhK, 6.0f);
    EXPECT_FLOAT_EQ(property.fBhLR, 0.3f);
    EXPECT_FLOAT_EQ(property.fBucklingStiffnessH, 0.7f);
    EXPECT_TRUE(property.listNonlinearHK.empty());

    // LoadFile falls back to the text form for a plain file.
    const QString textPath = folder.filePath(QStringLiteral("Wool.txt"));
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Version: 1\r\nSomething\r\n 1 2 3 4 50 6 0.5\n");
    text.close();
    PatternPhysicalProperty fromText;
    EXPECT_TRUE(fromText.LoadFile(textPath));
    EXPECT_EQ(fromText.GetName(), QStringLiteral("Wool"));
    EXPECT_FLOAT_EQ(fromText.fBvK, 50.0f);
    EXPECT_FLOAT_EQ(fromText.fBhK, 50.0f);
    EXPECT_FLOAT_EQ(fromText.fBhLR, 0.5f);
    EXPECT_FALSE(PatternPhysicalProperty().LoadFile(folder.filePath(QStringLiteral("none.psp"))));
}

TEST(PatternPhysicalPropertyTest, ContainerFileIsReadFromItsContent)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Denim.psp"));
    {
        TsFileSaver saver(path, TSFILE_USING_FILEPOINTER, 16);
        std::FILE* file = nullptr;
        ASSERT_TRUE(saver.BeginWrite(&file));
        LegacyStream::WriteU32(file, 4);
        WriteQStringToFile(file, QStringLiteral("Inside"));
        for (int i = 0; i < 11; ++i) {
            LegacyStream::WriteF32(file, static_cast<float>(i + 1));
        }
        ASSERT_TRUE(saver.FinishWrite(file));
    }
    PatternPhysicalProperty property;
    ASSERT_TRUE(property.LoadFile(path));
    EXPECT_EQ(property.GetName(), QStringLiteral("Denim"));
    EXPECT_FLOAT_EQ(property.fDensity, 1.0f);
    EXPECT_FLOAT_EQ(property.fBvK, 10.0f);
    EXPECT_FLOAT_EQ(property.fExtraValue, 11.0f);
}

TEST(PatternPhysicalPropertyTest, TruncatedBinaryFileReportsFailure)
{
    ScratchFile stream;
    LegacyStream::WriteU32(stream.file, 6);
    LegacyStream::WriteU32(stream.file, 0x7fffffff);
    std::rewind(stream.file);
    PatternPhysicalProperty property;
    EXPECT_FALSE(property.ReadFrom(stream.file, QString(), true));
}

TEST(PatternDynamicsPropertiesTest, DefaultsAndFlags)
{
    PatternDynamicsProperties record;
    EXPECT_FLOAT_EQ(record.fAdditionalCollisionThickness, 2.5f);
    EXPECT_FLOAT_EQ(record.fSolidifyIntensity, 170000.0f);
    EXPECT_FALSE(record.IsInactive());
    record.bActive = false;
    EXPECT_TRUE(record.IsInactive());
    record.bFreeze = true;
    EXPECT_FALSE(record.IsInactive());
}

TEST(PatternDynamicsPropertiesTest, StoredFormRoundTrips)
{
    PatternDynamicsProperties source;
    source.fLu = 1.5f;
    source.iLayer = 3;
    source.bFreeze = true;
    source.fAdditionalCollisionThickness = 4.0f;
    source.fSolidifyIntensity = 9.0f;
    TsMap map;
    source.Save(map);

    // The keys and kinds as files hold them.
    TsMap stored;
    stored.Set("fLu", source.fLu);
    stored.Set("fLv", source.fLv);
    stored.Set("iLayer", source.iLayer);
    stored.Set("bActive", source.bActive);
    stored.Set("fAdditionalCollisionThickness", source.fAdditionalCollisionThickness);
    stored.Set("bFreeze", source.bFreeze);
    stored.Set("fPressure", source.fPressure);
    stored.Set("bSolidified", source.bSolidified);
    stored.Set("fSolidifyIntensity", source.fSolidifyIntensity);
    EXPECT_EQ(map, stored);

    PatternDynamicsProperties loaded;
    loaded.Load(map, 0, false);
    TsMap again;
    loaded.Save(again);
    EXPECT_EQ(again, map);
}

TEST(PatternDynamicsPropertiesTest, TwoSidedThicknessAndDamagedArrays)
{
    TsVariantArray pair(2);
    pair[0] = TsVariant(0.5f);
    pair[1] = TsVariant(-1.0f);
    TsMap map;
    map.Set("arrAdditionalCollisionThicknessArray", TsVariant(pair));
    PatternDynamicsProperties record;
    record.Load(map, 1, true);
    EXPECT_FLOAT_EQ(record.fAdditionalCollisionThickness, 0.5f);

    TsVariantArray single(1);
    single[0] = TsVariant(9.0f);
    TsMap damaged;
    damaged.Set("arrAdditionalCollisionThicknessArray", TsVariant(single));
    damaged.Set("fLu", 3.0f);
    PatternDynamicsProperties other;
    other.Load(damaged, 0, true);
    EXPECT_FLOAT_EQ(other.fAdditionalCollisionThickness, 2.5f);
    EXPECT_FLOAT_EQ(other.fLu, 3.0f);
}

TEST(PatternDynamicsPropertiesTest, LegacyBinaryFormsAdjustOldVersions)
{
    for (std::uint32_t version : {100u, 300u}) {
        ScratchFile stream;
        PatternDynamicsProperties source;
        source.iLayer = 2;
        source.fAdditionalCollisionThickness = 3.0f;
        if (version == 100) {
            WriteQStringToFile(stream.file, QStringLiteral("Cotton"));
            LegacyStream::WriteU32(stream.file, 1);
            for (int i = 0; i < 10; ++i) {
                LegacyStream::WriteF32(stream.file, static_cast<float>(i + 1));
            }
            LegacyStream::WriteU32(stream.file, 2);
            LegacyStream::WriteBool8(stream.file, true);
            for (float value : {3.0f, 0.03f, 0.5f}) {
                LegacyStream::WriteF32(stream.file, value);
            }
            LegacyStream::WriteBool8(stream.file, false);
            LegacyStream::WriteF32(stream.file, 0.0f);
        } else {
            source.WriteBinary(stream.file);
        }
        std::rewind(stream.file);
        RecordingDynamics record;
        PatternPhysicalProperty physical;
        EXPECT_TRUE(record.ReadLegacy(stream.file, version, physical)) << version;
        if (version == 100) {
            EXPECT_EQ(record.iLayer, 0);
            EXPECT_FLOAT_EQ(record.fAdditionalCollisionThickness, 2.5f);
            EXPECT_FLOAT_EQ(record.lastSet, 2.5f);
            EXPECT_EQ(physical.GetName(), QStringLiteral("Cotton"));
            EXPECT_FLOAT_EQ(physical.fBvK, 6.0f);
        } else {
            EXPECT_EQ(record.iLayer, 2);
            EXPECT_FLOAT_EQ(record.fAdditionalCollisionThickness, 3.0f);
        }
    }
}

TEST(PatternDynamicsPropertiesTest, OldTextFormScalesBending)
{
    ScratchFile stream;
    std::fputs("DynamicsProperties: 0.1 1 2 3 2000 0.01 1 1 0.3 1 1 4\n", stream.file);
    std::rewind(stream.file);
    PatternDynamicsProperties record;
    PatternPhysicalProperty physical;
    physical.SetName(QStringLiteral("Old"));
    EXPECT_TRUE(record.ReadLegacy(stream.file, 30, physical));
    EXPECT_FLOAT_EQ(physical.fBuK, 100000.0f);
    EXPECT_FLOAT_EQ(physical.fBvK, 100000.0f);
    EXPECT_EQ(physical.GetName(), QStringLiteral("Default"));
    EXPECT_EQ(record.iLayer, 0);
    EXPECT_FLOAT_EQ(record.fAdditionalCollisionThickness, 3.5f);
}

// The text forms as older versions wrote them; the numbers must read the
// same under a locale whose decimal separator is a comma.
TEST(PatternPhysicalPropertyTest, TextFormsIgnoreTheProcessLocale)
{
    Tessaro::Test::ScopedCommaDecimalLocale locale;
    ASSERT_TRUE(locale.IsActive()) << locale.Error().toStdString();
    {
        ScratchFile stream;
        std::fputs("Version: 3\nLinen\n 0.25 1.5 2.5 3.5 4.5 0.01 0.75 0.3 12.5 6.5 0.125|^^|", stream.file);
        std::rewind(stream.file);
        PatternPhysicalProperty property;
        ASSERT_TRUE(property.ReadFrom(stream.file, QString(), false));
        EXPECT_EQ(property.GetName(), QStringLiteral("Linen"));
        EXPECT_FLOAT_EQ(property.fDensity, 0.25f);
        EXPECT_FLOAT_EQ(property.fSuK, 1.5f);
        EXPECT_FLOAT_EQ(property.fBuLR, 0.75f);
        EXPECT_FLOAT_EQ(property.fFriction, 0.3f);
        EXPECT_FLOAT_EQ(property.fBvK, 6.5f);
        EXPECT_FLOAT_EQ(property.fExtraValue, 0.125f);
    }
    {
        ScratchFile stream;
        std::fputs("DynamicsProperties: Silk\n2 0.25 1.5 2.5 3.5 4.5 0.01 0.5 0.75 0.3 1 1 3.25\n", stream.file);
        std::rewind(stream.file);
        RecordingDynamics record;
        PatternPhysicalProperty physical;
        ASSERT_TRUE(record.ReadLegacy(stream.file, 44, physical));
        EXPECT_EQ(physical.GetName(), QStringLiteral("Silk"));
        EXPECT_EQ(physical.enFabricType, 2);
        EXPECT_FLOAT_EQ(physical.fDensity, 0.25f);
        EXPECT_FLOAT_EQ(physical.fBuLR, 0.3f);
        EXPECT_FLOAT_EQ(record.fLu, 0.5f);
        EXPECT_FLOAT_EQ(record.fLv, 0.75f);
        EXPECT_FLOAT_EQ(record.fAdditionalCollisionThickness, 2.75f);
    }
}

} // namespace
} // namespace Tessaro
