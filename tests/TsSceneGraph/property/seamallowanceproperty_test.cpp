#include "scenegraph/property/seamallowanceproperty.h"

#include "scenegraph/material/texture.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/sceneutility/tsfileprovider.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"

#include "TsBase/utility/ziptestsupport.h"
#include "TsSceneGraph/property/puckeringtestsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using PuckeringTest::PuckeringStreamValues;
using PuckeringTest::StreamFile;
using Test::ArchiveEntry;
using Test::MakeArchive;
using Test::RecordingPresenter;

struct SapValues
{
    QString presetName = QStringLiteral("stored name");
    std::int32_t renderType = 2;
    QString text = QStringLiteral("note");
    std::int32_t values[5] = {11, 12, 13, 14, 15};
    float floats[2] = {7.0f, 0.9f};
    float flag = 1.0f;
};

void WriteSapRecord(StreamFile& stream, unsigned version, const SapValues& values,
                    const PuckeringStreamValues& puckering)
{
    stream.Text(values.presetName);
    stream.I32(values.renderType);
    stream.Text(values.text);
    for (const std::int32_t value : values.values) {
        stream.I32(value);
    }
    if (version > 232) {
        stream.F32(values.floats[0]);
        stream.F32(values.floats[1]);
        stream.F32(values.flag);
    }
    PuckeringTest::WritePuckeringRecord(stream, version, puckering, true);
}

using PuckeringTest::StreamBytes;

class SeamAllowancePropertyTest : public PuckeringTest::ProgramFolderFixture
{
protected:
    QString MakeContainer(const QString& name, const std::vector<ArchiveEntry>& entries)
    {
        const QString zipPath = Path(name + QStringLiteral(".zip"));
        EXPECT_TRUE(MakeArchive(zipPath, entries));
        const QString path = Path(name + QStringLiteral(".sap"));
        TsFileSaver saver(path, TSFILE_USING_QFILE, TsFilePropertyManager::SAP);
        EXPECT_TRUE(saver.CreateContent(zipPath));
        EXPECT_TRUE(saver.SaveFile());
        return path;
    }

    QString MakeRecordContainer(const QString& name, std::uint32_t version, const SapValues& values)
    {
        StreamFile stream;
        stream.U32(version);
        PuckeringStreamValues puckering;
        puckering.render = 0;
        WriteSapRecord(stream, version, values, puckering);
        return MakeContainer(name, {{(name + QStringLiteral(".sap.tmp")).toStdString(), StreamBytes(stream)}});
    }

    RecordingPresenter m_Presenter;
};

TEST_F(SeamAllowancePropertyTest, NewRecordHasASeamAllowancePuckering)
{
    const auto property = MakeSharedObject<SeamAllowanceProperty>();
    EXPECT_EQ(property->GetElementType(), 47);
    EXPECT_EQ(property->GetPresetName(), QStringLiteral("None"));
    EXPECT_EQ(property->GetValue3(), 3);
    EXPECT_FLOAT_EQ(property->GetFloatValue2(), 0.3f);
    const std::shared_ptr<PuckeringProperty> puckering = property->GetPuckering();
    ASSERT_TRUE(puckering);
    EXPECT_EQ(puckering->GetElementType(), 48);
    EXPECT_EQ(puckering->GetPresetType(), 1);
    ASSERT_TRUE(puckering->GetNormalMapTexture());
    EXPECT_EQ(puckering->GetNormalMapTexture()->GetImageFilePath(), AppPath(PuckeringTest::kSeamAllowanceImage));
}

TEST_F(SeamAllowancePropertyTest, PresetTakesItsNameFromTheFile)
{
    const QString path = MakeRecordContainer(QStringLiteral("Narrow Edge"), 300, SapValues());
    const auto property = MakeSharedObject<SeamAllowanceProperty>();
    ASSERT_TRUE(property->LoadPreset(path));
    EXPECT_EQ(property->GetPresetName(), QStringLiteral("Narrow Edge"));
    EXPECT_EQ(property->GetRenderType(), 2);
    EXPECT_EQ(property->GetText(), QStringLiteral("note"));
    EXPECT_EQ(property->GetValue2(), 11);
    EXPECT_EQ(property->GetValue6(), 15);
    EXPECT_FLOAT_EQ(property->GetFloatValue1(), 7.0f);
    EXPECT_FLOAT_EQ(property->GetFloatValue2(), 0.9f);
    EXPECT_TRUE(property->GetFlag());
    const std::shared_ptr<PuckeringProperty> puckering = property->GetPuckering();
    EXPECT_EQ(puckering->GetElementType(), 48);
    EXPECT_EQ(puckering->GetRenderType(), 2);
    EXPECT_EQ(puckering->GetIntensity(), 33);
    EXPECT_EQ(puckering->GetQStringName(), QStringLiteral("Stream Style"));
}

TEST_F(SeamAllowancePropertyTest, Version232HasNoFloatsAndPassesItsVersionOn)
{
    const QString path = MakeRecordContainer(QStringLiteral("Old"), 232, SapValues());
    const auto property = MakeSharedObject<SeamAllowanceProperty>();
    ASSERT_TRUE(property->LoadPreset(path));
    EXPECT_FLOAT_EQ(property->GetFloatValue1(), 5.0f);
    EXPECT_FLOAT_EQ(property->GetFloatValue2(), 0.3f);
    EXPECT_FALSE(property->GetFlag());
    // Version 232 streams carry neither preset index nor side.
    EXPECT_EQ(property->GetPuckering()->GetPresetIndex(), 0);
    EXPECT_EQ(property->GetPuckering()->GetSideType(), 0);
    EXPECT_EQ(property->GetPuckering()->GetDensity(), 83);
}

TEST_F(SeamAllowancePropertyTest, NewerVersionIsRefusedWithAMessage)
{
    const QString path = MakeRecordContainer(QStringLiteral("Future"), 1001, SapValues());
    const auto property = MakeSharedObject<SeamAllowanceProperty>();
    EXPECT_FALSE(property->LoadPreset(path));
    EXPECT_EQ(property->GetPresetName(), QStringLiteral("None"));
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    EXPECT_EQ(m_Presenter.Requests()[0].text,
              QStringLiteral("The SAP file was made on the higher version of the software"));
}

TEST_F(SeamAllowancePropertyTest, ContainerWithoutRecordOrImageChangesNothing)
{
    const QString path = MakeContainer(QStringLiteral("Readme"), {{"readme.txt", QByteArray("hello")}});
    const auto property = MakeSharedObject<SeamAllowanceProperty>();
    EXPECT_TRUE(property->LoadPreset(path));
    EXPECT_EQ(property->GetPresetName(), QStringLiteral("None"));
    EXPECT_EQ(property->GetValue3(), 3);
}

TEST_F(SeamAllowancePropertyTest, CutRecordFailsAndKeepsItsName)
{
    StreamFile stream;
    stream.U32(300);
    WriteSapRecord(stream, 300, SapValues(), PuckeringStreamValues());
    QByteArray bytes = StreamBytes(stream);
    bytes.chop(30);
    const QString path = MakeContainer(QStringLiteral("Cut"), {{"Cut.sap.tmp", bytes}});
    const auto property = MakeSharedObject<SeamAllowanceProperty>();
    EXPECT_FALSE(property->LoadPreset(path));
    EXPECT_NE(property->GetPresetName(), QStringLiteral("Cut"));

    // A text length beyond the record gives up at once.
    StreamFile huge;
    huge.U32(300);
    huge.U32(0xFFFFFFF0u);
    const QString hugePath = MakeContainer(QStringLiteral("Huge"), {{"Huge.sap.tmp", StreamBytes(huge)}});
    EXPECT_FALSE(MakeSharedObject<SeamAllowanceProperty>()->LoadPreset(hugePath));
}

TEST_F(SeamAllowancePropertyTest, DamagedContainerIsReportedAsAnUnzipError)
{
    const QString path = Path(QStringLiteral("Broken.sap"));
    ASSERT_TRUE(::Tessaro::Test::WriteBytes(path, ::Tessaro::Test::ArbitraryBytes(300, 5)));
    EXPECT_FALSE(MakeSharedObject<SeamAllowanceProperty>()->LoadPreset(path));
    ASSERT_FALSE(m_Presenter.Requests().empty());
    EXPECT_EQ(m_Presenter.Requests().back().errorCode, QStringLiteral("W14009"));
    EXPECT_TRUE(m_Presenter.Requests().back().text.startsWith(
        QStringLiteral("Failed to read the Seam Allowance preset. Unzip error.Unzip error - ")));
}

} // namespace
} // namespace Tessaro
