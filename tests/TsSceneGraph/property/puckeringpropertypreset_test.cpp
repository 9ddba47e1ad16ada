#include "scenegraph/property/puckeringproperty.h"

#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfileprovider.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "utility/programfolders.h"

#include "TsBase/utility/ziptestsupport.h"
#include "TsSceneGraph/property/puckeringtestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using PuckeringTest::PuckeringStreamValues;
using PuckeringTest::StreamFile;
using PuckeringTest::WriteImage;
using Test::ArchiveEntry;
using Test::MakeArchive;
using Test::RecordingPresenter;

using PuckeringTest::NewProperty;

QByteArray MapBytes(const TsMap& map)
{
    QByteArray bytes;
    map.ToByteArray(bytes);
    return bytes;
}

using PuckeringTest::StreamBytes;

// Every file below folder whose name starts with the prefix.
QStringList FindFiles(const QString& folder, const QString& prefix)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().startsWith(prefix)) {
            found << path;
        }
    }
    return found;
}

class PuckeringPresetTest : public PuckeringTest::ProgramFolderFixture
{
protected:
    // A PTP container whose content is an archive the test lays out itself.
    QString MakeContainer(const QString& name, const std::vector<ArchiveEntry>& entries,
                          const QString& metaData = QString())
    {
        const QString zipPath = Path(name + QStringLiteral(".zip"));
        EXPECT_TRUE(MakeArchive(zipPath, entries));
        const QString path = Path(name + QStringLiteral(".PTP"));
        TsFileSaver saver(path, TSFILE_USING_QFILE, TsFilePropertyManager::PTP);
        EXPECT_TRUE(saver.CreateContent(zipPath));
        if (!metaData.isEmpty()) {
            saver.SetApiMetaDataText(metaData);
        }
        EXPECT_TRUE(saver.SaveFile());
        return path;
    }

    RecordingPresenter m_Presenter;
};

TEST_F(PuckeringPresetTest, SavedPresetRestoresRecordImagesAndMetadata)
{
    const QString imageFolder = Path(QStringLiteral("images"));
    const QString normalPath = imageFolder + QStringLiteral("/fine_wrinkle.png");
    const QString mainPath = imageFolder + QStringLiteral("/fine_colour.png");
    ASSERT_TRUE(WriteImage(normalPath, 6, 2, QColor(128, 128, 255)));
    ASSERT_TRUE(WriteImage(mainPath, 6, 2, QColor(200, 10, 10)));

    const auto style = NewProperty();
    style->SetName(QStringLiteral("Fine Wrinkle"));
    style->SetPresetName(QStringLiteral("fine"));
    style->SetIntensity(-25);
    style->SetWidth(8.0f);
    style->SetDensity(140);
    style->SetSideType(1);
    style->SetLockAspectRatio(true);
    std::shared_ptr<Texture> normal = Library::GetInstance()->LoadTexture(normalPath, QString());
    std::shared_ptr<Texture> main = Library::GetInstance()->LoadTexture(mainPath, QString());
    ASSERT_TRUE(normal && main);
    normal->SetType(4);
    main->SetType(0);
    style->SetNormalMapTexture(normal);
    style->SetMainTexture(main);
    style->SetApiMetaData(QVariantMap{{QStringLiteral("supplier"), QStringLiteral("Mill 7")},
                                      {QStringLiteral("grade"), 3}});
    style->UpdateThumbnail();
    ASSERT_NE(style->GetThumbnail(), nullptr);

    const QString presetPath = Path(QStringLiteral("Fine.PTP"));
    ASSERT_TRUE(style->SavePreset(presetPath));
    EXPECT_TRUE(m_Presenter.Requests().empty()) << m_Presenter.AllText().toStdString();

    // The written record file of the temporary working folder is gone.
    EXPECT_TRUE(FindFiles(GetProcessTemporaryFolder(false), QStringLiteral("Fine.ptp")).isEmpty());

    TsFileLoader container(presetPath, TSFILE_USING_QFILE, TsFilePropertyManager::PTP);
    ASSERT_TRUE(container.IsValid());
    QImage thumbnail;
    EXPECT_TRUE(container.GetThumbnail(thumbnail));
    EXPECT_EQ(thumbnail.size(), QSize(37, 37));

    // The preset travels without the original images.
    ASSERT_TRUE(QFile::remove(normalPath));
    ASSERT_TRUE(QFile::remove(mainPath));

    const auto loaded = NewProperty();
    loaded->SetPresetIndex(5);
    ASSERT_TRUE(loaded->LoadPreset(presetPath));
    EXPECT_EQ(loaded->GetQStringName(), QStringLiteral("Fine Wrinkle"));
    EXPECT_EQ(loaded->GetPresetName(), QStringLiteral("fine"));
    EXPECT_EQ(loaded->GetIntensity(), -25);
    EXPECT_FLOAT_EQ(loaded->GetWidth(), 8.0f);
    EXPECT_EQ(loaded->GetDensity(), 140);
    EXPECT_EQ(loaded->GetSideType(), 1);
    EXPECT_TRUE(loaded->IsLockAspectRatio());
    EXPECT_EQ(loaded->GetPresetIndex(), 5);
    EXPECT_EQ(loaded->GetApiMetaData(), style->GetApiMetaData());

    const std::shared_ptr<Texture> loadedNormal = loaded->GetNormalMapTexture();
    const std::shared_ptr<Texture> loadedMain = loaded->GetMainTexture();
    ASSERT_TRUE(loadedNormal && loadedMain);
    EXPECT_EQ(QFileInfo(loadedNormal->GetImageFilePath()).fileName(), QStringLiteral("fine_wrinkle.png"));
    EXPECT_EQ(QFileInfo(loadedMain->GetImageFilePath()).fileName(), QStringLiteral("fine_colour.png"));
    EXPECT_EQ(QImage(loadedNormal->GetImageFilePath()).pixelColor(0, 0), QColor(128, 128, 255));
    EXPECT_EQ(QImage(loadedMain->GetImageFilePath()).pixelColor(0, 0), QColor(200, 10, 10));
    EXPECT_NE(loaded->GetThumbnail(), nullptr);
}

TEST_F(PuckeringPresetTest, ContainerWithoutRecordFileLoadsNothingButRebuildsTheThumbnail)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString path = MakeContainer(QStringLiteral("NoRecord"), {{"only_image.png", png}});

    const auto style = NewProperty();
    style->SetIntensity(55);
    ASSERT_EQ(style->GetThumbnail(), nullptr);
    EXPECT_FALSE(style->LoadPreset(path));
    EXPECT_EQ(style->GetIntensity(), 55);
    EXPECT_NE(style->GetThumbnail(), nullptr);
}

TEST_F(PuckeringPresetTest, RecordFileAloneIsEnoughAndMetadataComesFromTheContainer)
{
    const auto source = NewProperty();
    source->SetIntensity(61);
    TsMap map;
    source->Save(map);
    const QString path = MakeContainer(QStringLiteral("Bare"), {{"Bare.ptp.tmp", MapBytes(map)}},
                                       QStringLiteral("{\"origin\":\"container\"}"));
    const auto style = NewProperty();
    ASSERT_TRUE(style->LoadPreset(path));
    EXPECT_EQ(style->GetIntensity(), 61);
    EXPECT_EQ(style->GetApiMetaData().value(QStringLiteral("origin")).toString(), QStringLiteral("container"));
}

TEST_F(PuckeringPresetTest, StreamRecordsBelowVersion280LoadAndNewerAreRefused)
{
    struct Case
    {
        std::uint32_t version;
        bool loads;
    };
    for (const Case& c : {Case{279, true}, Case{250, true}, Case{280, false}}) {
        SCOPED_TRACE(c.version);
        StreamFile stream;
        stream.U32(c.version);
        PuckeringStreamValues values;
        values.intensity = 44;
        PuckeringTest::WritePuckeringRecord(stream, c.version, values, true);
        const QString name = QStringLiteral("Stream%1").arg(c.version);
        const QString path =
            MakeContainer(name, {{(name + QStringLiteral(".ptp.tmp")).toStdString(), StreamBytes(stream)}});
        const auto style = NewProperty();
        const std::size_t messagesBefore = m_Presenter.Requests().size();
        EXPECT_EQ(style->LoadPreset(path), c.loads);
        EXPECT_EQ(style->GetIntensity(), c.loads ? 44 : 10);
        if (c.loads) {
            EXPECT_EQ(m_Presenter.Requests().size(), messagesBefore);
        } else {
            ASSERT_EQ(m_Presenter.Requests().size(), messagesBefore + 1);
            EXPECT_EQ(m_Presenter.Requests().back().text,
                      QStringLiteral("The PTP file was made on the higher version of the software"));
        }
    }
}

TEST_F(PuckeringPresetTest, ContentIsNeverWrittenOutsideItsExtractionFolder)
{
    TsMap map;
    NewProperty()->Save(map);
    const QString absolute = Path(QStringLiteral("escape_absolute.txt"));
    const QString path = MakeContainer(QStringLiteral("Hostile"),
                                       {{"Hostile.ptp.tmp", MapBytes(map)},
                                        {"../escape_parent.txt", QByteArray("outside")},
                                        {"images/../../escape_nested.txt", QByteArray("outside")},
                                        {absolute.toStdString(), QByteArray("outside")}});
    const auto style = NewProperty();
    EXPECT_FALSE(style->LoadPreset(path));

    for (const QString& root : {GetDefaultTemporaryBase(), QDir::tempPath(), m_Dir.path()}) {
        SCOPED_TRACE(root.toStdString());
        EXPECT_TRUE(FindFiles(root, QStringLiteral("escape_")).isEmpty()) << FindFiles(root, QStringLiteral("escape_"))
                                                                                 .join(QLatin1Char(' '))
                                                                                 .toStdString();
    }
    ASSERT_FALSE(m_Presenter.Requests().empty());
    EXPECT_EQ(m_Presenter.Requests().back().errorCode, QStringLiteral("W14009"));
    EXPECT_TRUE(m_Presenter.Requests().back().text.contains(QStringLiteral("Unzip error - ")));
}

TEST_F(PuckeringPresetTest, UnreadableFileIsReportedAsAnUnzipError)
{
    const QString path = Path(QStringLiteral("Garbage.PTP"));
    ASSERT_TRUE(::Tessaro::Test::WriteBytes(path, ::Tessaro::Test::ArbitraryBytes(700, 3)));
    EXPECT_FALSE(NewProperty()->LoadPreset(path));
    ASSERT_FALSE(m_Presenter.Requests().empty());
    EXPECT_EQ(m_Presenter.Requests().back().errorCode, QStringLiteral("W14009"));
    EXPECT_TRUE(m_Presenter.Requests().back().text.startsWith(
        QStringLiteral("Failed to load the Puckering Style Preset. Unzip error.Unzip error - ")));
}

TEST_F(PuckeringPresetTest, LibraryReadsThePresetFolderOrFallsBackToOneDefault)
{
    const QString folder = Path(QStringLiteral("presets"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Library::GetInstance()->LoadPuckeringPresets(folder);
    EXPECT_EQ(Library::GetInstance()->GetPuckeringPresetCount(), 1);
    ASSERT_FALSE(m_Presenter.Requests().empty());
    EXPECT_EQ(m_Presenter.Requests().back().text, QStringLiteral("No Puckering Preset files (PTP)."));

    const auto first = NewProperty();
    first->SetPresetName(QStringLiteral("alpha"));
    ASSERT_TRUE(first->SavePreset(folder + QStringLiteral("/A.PTP")));
    const auto second = NewProperty();
    second->SetPresetName(QStringLiteral("beta"));
    ASSERT_TRUE(second->SavePreset(folder + QStringLiteral("/B.ptp")));
    Library::GetInstance()->LoadPuckeringPresets(folder);
    EXPECT_EQ(PuckeringProperty::GetPresetNames(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_FALSE(Library::GetInstance()->GetPuckeringPreset(-1));
    EXPECT_FALSE(Library::GetInstance()->GetPuckeringPreset(2));
}

} // namespace
} // namespace Tessaro
