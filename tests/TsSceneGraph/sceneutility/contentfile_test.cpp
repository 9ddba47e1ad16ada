#include "scenegraph/sceneutility/contentfile.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/viewthumbnail.h"

#include "TsBase/utility/ziptestsupport.h"
#include "TsSceneGraph/sceneutility/containertestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using ::Tessaro::ContainerTest::HandMadeContainer;
using ::Tessaro::Test::ArbitraryBytes;
using ::Tessaro::Test::MakeArchive;
using ::Tessaro::Test::ReadBytes;
using ::Tessaro::Test::RecordingPresenter;
using ::Tessaro::Test::WriteBytes;

// A main frame that renders plain pictures and counts simulation pauses.
class PausingMainFrame : public MainFrameBase
{
public:
    PausingMainFrame() { Library::GetInstance()->SetMainFrame(this); }

    std::unique_ptr<QImage> RenderThumbnail(const QSize& size, bool clearSelection) override
    {
        sizes.push_back(size);
        clearedSelection.push_back(clearSelection);
        auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32);
        image->fill(QColor(1, 2, 3));
        return image;
    }
    void PushSimulationStateAndStop() override { ++depth, ++pushes; }
    void PopSimulationState() override { --depth; }

    int depth = 0;
    int pushes = 0;
    std::vector<QSize> sizes;
    std::vector<bool> clearedSelection;
};

// The plain text a message dialog shows for an HTML message.
QString ShownText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

class ContentFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    QTemporaryDir m_Dir;
    RecordingPresenter m_Presenter;
};

TEST_F(ContentFileTest, FileWithoutContainerHeaderIsCopiedWhole)
{
    const QByteArray bytes = ArbitraryBytes(5000, 7);
    const QString path = Path(QStringLiteral("old.zezi"));
    ASSERT_TRUE(WriteBytes(path, bytes));

    QString contentPath;
    bool written = false;
    QString log;
    ASSERT_TRUE(MakeContentToFile(path, 0, 999, contentPath, written, log));
    EXPECT_TRUE(written);
    EXPECT_EQ(QFileInfo(contentPath).fileName(), QStringLiteral("contents.zezi"));
    EXPECT_NE(QFileInfo(contentPath).absolutePath(), QFileInfo(path).absolutePath());
    EXPECT_EQ(ReadBytes(contentPath), bytes);
    EXPECT_EQ(log, QStringLiteral("[old version file],"));
}

TEST_F(ContentFileTest, ContainerGivesItsContentBlock)
{
    HandMadeContainer container;
    container.content = ArbitraryBytes(2000, 9);
    const QString path = Path(QStringLiteral("coat.zezi"));
    ASSERT_TRUE(WriteBytes(path, container.Build()));

    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        QString contentPath;
        bool written = false;
        QString log;
        ASSERT_TRUE(MakeContentToFile(path, mode, 999, contentPath, written, log));
        EXPECT_TRUE(written);
        EXPECT_EQ(ReadBytes(contentPath), container.content);
        EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    }
}

TEST_F(ContentFileTest, MissingFileIsLogged)
{
    const QString path = Path(QStringLiteral("none.zezi"));
    QString contentPath;
    bool written = true;
    QString log;
    EXPECT_FALSE(MakeContentToFile(path, 0, 999, contentPath, written, log));
    EXPECT_FALSE(written);
    EXPECT_EQ(contentPath, path);
    EXPECT_EQ(log, QStringLiteral("[Not exist=%1],").arg(path));
}

TEST_F(ContentFileTest, ZipperPackageGivesModelsAndTheLastImage)
{
    PausingMainFrame frame;
    const QString path = Path(QStringLiteral("zipper.zip"));
    ASSERT_TRUE(MakeArchive(path, {{"a.png", "first"}, {"tooth.OBJ", "o"}, {"b.PNG", "second"}}));
    QStringList objFiles;
    QString pngFile;
    ASSERT_TRUE(LoadZipperFile(path, objFiles, pngFile));
    ASSERT_EQ(objFiles.size(), 1);
    EXPECT_EQ(QFileInfo(objFiles[0]).fileName(), QStringLiteral("tooth.OBJ"));
    EXPECT_EQ(ReadBytes(pngFile), QByteArray("second"));
    EXPECT_EQ(frame.pushes, 1);
    EXPECT_EQ(frame.depth, 0);
    EXPECT_TRUE(m_Presenter.Requests().empty());
}

TEST_F(ContentFileTest, ZipperPackageWithoutImageIsRefusedAndRemoved)
{
    PausingMainFrame frame;
    const QString path = Path(QStringLiteral("models.zip"));
    ASSERT_TRUE(MakeArchive(path, {{"a.obj", "o"}, {"b.obj", "o"}}));
    QStringList objFiles;
    QString pngFile;
    EXPECT_FALSE(LoadZipperFile(path, objFiles, pngFile));
    ASSERT_EQ(objFiles.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(objFiles[0]).absolutePath()));
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    EXPECT_EQ(m_Presenter.Requests()[0].text, QStringLiteral("Failed to load the file. Invalid file."));
    EXPECT_EQ(frame.depth, 0);
}

TEST_F(ContentFileTest, BrokenZipperPackageIsReportedWithItsNameEscaped)
{
    PausingMainFrame frame;
    const QString path = Path(QStringLiteral("<b>&.zip"));
    ASSERT_TRUE(WriteBytes(path, "PK not really"));
    QStringList objFiles;
    QString pngFile;
    EXPECT_FALSE(LoadZipperFile(path, objFiles, pngFile));
    ASSERT_EQ(m_Presenter.Requests().size(), 1u);
    const MessageDialogRequest& request = m_Presenter.Requests()[0];
    EXPECT_EQ(request.errorCode, QStringLiteral("E12013"));
    EXPECT_FALSE(request.text.contains(QStringLiteral("<b>&")));
    EXPECT_TRUE(ShownText(request.text).startsWith(
        QStringLiteral("Failed to load the Zipper file. Unzip error. - %1, log=").arg(path)));
    EXPECT_EQ(frame.depth, 0);
}

TEST_F(ContentFileTest, ThumbnailSidesOutsideTheLimitsAreReported)
{
    PausingMainFrame frame;
    const QString path = Path(QStringLiteral("<b>&.png"));
    struct Case
    {
        int width;
        int height;
    };
    for (const Case c : {Case {0, 10}, Case {4097, 10}, Case {10, 0}, Case {10, 4097}}) {
        EXPECT_FALSE(SaveViewThumbnail(path, c.width, c.height));
    }
    ASSERT_EQ(m_Presenter.Requests().size(), 4u);
    EXPECT_EQ(m_Presenter.Requests()[1].errorCode, QStringLiteral("E12019"));
    EXPECT_EQ(ShownText(m_Presenter.Requests()[1].text),
        QStringLiteral("Boundary Error for parameters while saving thumbnail image - file path:%1, width: 4097, "
                       "height: 10")
            .arg(path));
    EXPECT_TRUE(frame.sizes.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_TRUE(SaveViewThumbnail(path, 4096, 1));
    ASSERT_EQ(frame.sizes.size(), 1u);
    EXPECT_EQ(frame.sizes[0], QSize(4096, 1));
    EXPECT_FALSE(frame.clearedSelection[0]);
    EXPECT_EQ(QImage(path, "PNG").size(), QSize(4096, 1));
}

TEST_F(ContentFileTest, CompanionThumbnailOnlyForProjectsGarmentsAndBlocks)
{
    PausingMainFrame frame;
    EXPECT_TRUE(SaveCompanionThumbnail(Path(QStringLiteral("shirt.ZIVI")), 32, 16));
    EXPECT_EQ(QImage(Path(QStringLiteral("shirt.png")), "PNG").size(), QSize(32, 16));
    EXPECT_FALSE(SaveCompanionThumbnail(Path(QStringLiteral("shirt.obj")), 32, 16));
    EXPECT_FALSE(SaveCompanionThumbnail(QString(), 32, 16));
    EXPECT_EQ(frame.sizes.size(), 1u);

    // Without a main frame there is nothing to render.
    Library::GetInstance()->SetMainFrame(nullptr);
    EXPECT_FALSE(SaveViewThumbnail(Path(QStringLiteral("none.png")), 8, 8));
}

} // namespace
} // namespace Tessaro
