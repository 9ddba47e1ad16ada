#include "scenegraph/sceneutility/zipperpresetmaker.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/compatibility/obj/objimportoption.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "utility/dialogpresenter.h"
#include "utility/settingsstore.h"
#include "support/testfiles.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Tessaro {
namespace {

using Test::ReadFile;
using Test::WriteFile;

const QString kSection = QStringLiteral("Path");
const QString kKey = QStringLiteral("LastZipperPresetSaveFolderPath");

// Answers the folder question with a fixed text and records every message.
class FolderPresenter : public DialogPresenter
{
public:
    explicit FolderPresenter(const QString& answer)
        : m_answer(answer)
        , m_previousShowDialogs(Library::GetInstance()->IsShowDialogs())
    {
        Library::GetInstance()->SetShowDialogs(true);
        SetDialogPresenter(this);
    }
    ~FolderPresenter() override
    {
        SetDialogPresenter(nullptr);
        Library::GetInstance()->SetShowDialogs(m_previousShowDialogs);
    }

    int ShowMessage(const MessageDialogRequest& request) override
    {
        messages.push_back(request.text);
        return 0;
    }
    QString ChooseFolder(const QString& caption, const QString& startFolder) override
    {
        captions.push_back(caption);
        startFolders.push_back(startFolder);
        return m_answer;
    }
    QString GetLinkColor() const override { return QStringLiteral("#000000"); }

    std::vector<QString> messages;
    std::vector<QString> captions;
    std::vector<QString> startFolders;

private:
    QString m_answer;
    bool m_previousShowDialogs;
};

// The 3D view of the main window: every render gives a small picture.
class CapturingMainFrame : public MainFrameBase
{
public:
    CapturingMainFrame() { Library::GetInstance()->SetMainFrame(this); }

    std::unique_ptr<QImage> RenderThumbnail(const QSize& size, bool /*clearSelection*/) override
    {
        ++renders;
        auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32);
        image->fill(Qt::darkCyan);
        return image;
    }

    int renders = 0;
};

class RecordingScene : public ZipperPresetScene
{
public:
    void LoadTrimObjects(const QStringList& paths, const ObjImportOption& option, const Vec3& offset) override
    {
        loads.push_back(paths);
        autoSaveWhileLoading.push_back(Library::GetInstance()->IsAutoSave());
        lastScale = option.fScale;
        lastOffset = offset;
    }
    void ResetScene() override { ++resets; }

    std::vector<QStringList> loads;
    std::vector<bool> autoSaveWhileLoading;
    float lastScale = 0.0f;
    Vec3 lastOffset {1.0f, 1.0f, 1.0f};
    int resets = 0;
};

class ZipperPresetMakerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + QStringLiteral("/presets");
        ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("/Slider")));
        ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("/Stopper")));
        RemoveSettingValue(kSection, kKey);
        Library::GetInstance()->SetAutoSave(true);
    }
    void TearDown() override
    {
        RemoveSettingValue(kSection, kKey);
        Library::GetInstance()->SetAutoSave(true);
    }

    void AddFile(const QString& relativePath)
    {
        ASSERT_TRUE(WriteFile(m_root + QLatin1Char('/') + relativePath, relativePath.toUtf8() + " data"));
    }

    // Slider: one model with its material and texture, one without.
    // Stopper: two models of one preset, each with material and texture.
    void AddModels()
    {
        for (const char* name : {"Slider/zipA.obj", "Slider/zipA.mtl", "Slider/zipA.jpg", "Slider/zipB.OBJ",
                 "Slider/notes.txt", "Stopper/capL1.obj", "Stopper/capL1.mtl", "Stopper/capL1.jpg", "Stopper/capL2.obj",
                 "Stopper/capL2.mtl", "Stopper/capL2.jpg"}) {
            AddFile(QString::fromLatin1(name));
        }
    }

    QTemporaryDir m_dir;
    QString m_root;
};

TEST_F(ZipperPresetMakerTest, EmptyFolderAnswerTouchesNothing)
{
    AddModels();
    const QStringList before = QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    CapturingMainFrame frame;
    RecordingScene scene;
    {
        FolderPresenter presenter {QString()};
        ZipperPresetMaker(*Library::GetInstance(), &scene).Run();
        ASSERT_EQ(presenter.captions.size(), 1u);
        EXPECT_EQ(presenter.captions[0], QStringLiteral("Zipper Preset Save Folder"));
        EXPECT_EQ(presenter.startFolders[0], QStringLiteral("c:/"));
        EXPECT_TRUE(presenter.messages.empty());
    }
    EXPECT_FALSE(HasSettingValue(kSection, kKey));
    EXPECT_TRUE(scene.loads.empty());
    EXPECT_EQ(scene.resets, 0);
    EXPECT_EQ(frame.renders, 0);
    EXPECT_TRUE(Library::GetInstance()->IsAutoSave());
    EXPECT_EQ(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // With dialogs off nobody is asked, and the answer is empty too.
    Library::GetInstance()->SetShowDialogs(false);
    ZipperPresetMaker(*Library::GetInstance(), &scene).Run();
    EXPECT_TRUE(scene.loads.empty());
    EXPECT_EQ(scene.resets, 0);
    EXPECT_FALSE(HasSettingValue(kSection, kKey));
}

TEST_F(ZipperPresetMakerTest, RunWritesReadablePresetsWithThumbnails)
{
    AddModels();
    SetSettingValue(kSection, kKey, m_dir.path());
    CapturingMainFrame frame;
    RecordingScene scene;
    FolderPresenter presenter(m_root); // no trailing "/": the maker adds it
    ZipperPresetMaker(*Library::GetInstance(), &scene).Run();

    const QString folder = m_root + QLatin1Char('/');
    ASSERT_EQ(presenter.startFolders.size(), 1u);
    EXPECT_EQ(presenter.startFolders[0], m_dir.path());
    const std::vector<QString> expectedMessages = {
        folder + QStringLiteral("Slider/zipB.mtl does not exist."),
        folder + QStringLiteral("Slider/zipB.jpg does not exist."),
        folder + QStringLiteral("Puller/ does not exist."),
        QStringLiteral("Making zsd, zpl, zsp is finished."),
    };
    EXPECT_EQ(presenter.messages, expectedMessages);

    // One scene per preset, in listing order, with the zipper import settings.
    ASSERT_EQ(scene.loads.size(), 3u);
    EXPECT_EQ(scene.loads[0], QStringList {folder + QStringLiteral("Slider/zipA.obj")});
    EXPECT_EQ(scene.loads[1], QStringList {folder + QStringLiteral("Slider/zipB.OBJ")});
    EXPECT_EQ(scene.loads[2],
        (QStringList {folder + QStringLiteral("Stopper/capL1.obj"), folder + QStringLiteral("Stopper/capL2.obj")}));
    EXPECT_EQ(scene.lastScale, 10.0f);
    EXPECT_EQ(scene.lastOffset, Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(scene.autoSaveWhileLoading, std::vector<bool>(3, false));
    EXPECT_EQ(scene.resets, 1);
    EXPECT_TRUE(Library::GetInstance()->IsAutoSave());
    EXPECT_EQ(GetSettingValue(kSection, kKey).toString(), folder);
    EXPECT_GT(frame.renders, 0);

    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("zipA.zsd")).isFile());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("zipB.zsd")).isFile());
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("capL.zsp")).exists());

    // The stopper preset (two characters dropped: "cap") reads back: type, thumbnail and every part file.
    TsFileLoader loader(folder + QStringLiteral("cap.zsp"), 0);
    ASSERT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetFileType(), static_cast<int>(TsFilePropertyManager::ZSP));
    QImage thumbnail;
    ASSERT_TRUE(loader.GetThumbnail(thumbnail));
    EXPECT_FALSE(thumbnail.isNull());

    QStringList files;
    QString extracted;
    bool createFolder = true;
    QString errors;
    ASSERT_TRUE(loader.ExtractContent(files, extracted, createFolder, errors)) << errors.toStdString();
    std::set<QString> names;
    for (const QString& path : files) {
        names.insert(QFileInfo(path).fileName());
    }
    const std::set<QString> expectedNames = {
        QStringLiteral("capL1.obj"),
        QStringLiteral("capL1.mtl"),
        QStringLiteral("capL1.jpg"),
        QStringLiteral("capL2.obj"),
        QStringLiteral("capL2.mtl"),
        QStringLiteral("capL2.jpg"),
        QStringLiteral("cap.png"),
    };
    for (const QString& name : expectedNames) {
        EXPECT_TRUE(names.count(name)) << name.toStdString();
    }
    EXPECT_EQ(ReadFile(extracted + QStringLiteral("capL2.obj")), QByteArray("Stopper/capL2.obj data"));
    QImage png(extracted + QStringLiteral("cap.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.pixelColor(3, 3), QColor(Qt::darkCyan));

    TsFileLoader slider(folder + QStringLiteral("zipA.zsd"), 0);
    ASSERT_TRUE(slider.IsValid());
    EXPECT_EQ(slider.GetFileType(), static_cast<int>(TsFilePropertyManager::ZSD));
    Library::GetInstance()->SetMainFrame(nullptr);
}

TEST_F(ZipperPresetMakerTest, RunWithoutAViewEndsAtTheFirstThumbnail)
{
    AddModels();
    ASSERT_EQ(Library::GetInstance()->GetMainFrame(), nullptr);
    RecordingScene scene;
    FolderPresenter presenter(m_root + QLatin1Char('/'));
    ZipperPresetMaker(*Library::GetInstance(), &scene).Run();

    ASSERT_FALSE(presenter.messages.empty());
    EXPECT_EQ(presenter.messages.back(), QStringLiteral("Failed to making thumbnail image."));
    EXPECT_EQ(scene.loads.size(), 1u);
    EXPECT_EQ(scene.resets, 1);
    EXPECT_TRUE(Library::GetInstance()->IsAutoSave());
    EXPECT_FALSE(HasSettingValue(kSection, kKey));
    EXPECT_FALSE(QFileInfo(m_root + QStringLiteral("/zipA.zsd")).exists());
}

TEST(ZipperPresetMakerNamesTest, BaseAndPartNames)
{
    const QStringList stoppers = {QStringLiteral("capL1.obj"), QStringLiteral("capL2.obj"), QStringLiteral("CAPL3.obj"),
        QStringLiteral("x.obj"), QStringLiteral("ab.obj"), QStringLiteral("ring05.obj")};
    EXPECT_EQ(ZipperPresetMaker::CollectBaseNames(stoppers, 2),
        (QStringList {QStringLiteral("cap"), QStringLiteral("ring")}));
    EXPECT_EQ(ZipperPresetMaker::CollectPartNames(stoppers, QStringLiteral("cap"), 2),
        (QStringList {QStringLiteral("capL1.obj"), QStringLiteral("capL2.obj")}));

    const QStringList sliders
        = {QStringLiteral("s.obj"), QStringLiteral("S.OBJ"), QStringLiteral("noext"), QStringLiteral("t.v2.obj")};
    EXPECT_EQ(ZipperPresetMaker::CollectBaseNames(sliders, 0),
        (QStringList {QStringLiteral("s"), QStringLiteral("noext"), QStringLiteral("t.v2")}));
    EXPECT_EQ(
        ZipperPresetMaker::CollectPartNames(sliders, QStringLiteral("s"), 0), (QStringList {QStringLiteral("s.obj")}));
    EXPECT_EQ(ZipperPresetMaker::CollectPartNames(sliders, QStringLiteral("t.v2"), 0),
        (QStringList {QStringLiteral("t.v2.obj")}));
    EXPECT_TRUE(ZipperPresetMaker::CollectBaseNames({}, 2).isEmpty());
}

} // namespace
} // namespace Tessaro
