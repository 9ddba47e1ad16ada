#include "scenegraph/library.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "TsSceneGraph/sceneutility/containertestsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Types = TsFilePropertyManager;
using Call = ContainerTest::RecordingMainFrame::Call;

class TsFileRenderingTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    void Save(const QString& path, int type, bool render)
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, type, render);
        saver.SetContentBytes("content");
        ASSERT_TRUE(saver.SaveFile());
    }

    QTemporaryDir m_dir;
    ContainerTest::RecordingMainFrame m_frame;
};

TEST_F(TsFileRenderingTest, GarmentRendersThumbnailPreviewsAndSidePicture)
{
    const QString path = PathOf(QStringLiteral("shirt.zezi"));
    Save(path, Types::ZEZI, true);

    const std::vector<Call>& calls = m_frame.calls;
    ASSERT_EQ(calls.size(), 13u);
    EXPECT_EQ(calls[0].name, "ApplyModeDisplayState");
    EXPECT_EQ(calls[0].args, (std::vector<int>{34, 6, 2}));
    EXPECT_EQ(calls[1].args, (std::vector<int>{70, 70, 1}));
    EXPECT_EQ(calls[2].name, "RestoreRenderState3D");
    EXPECT_EQ(calls[2].args, std::vector<int>{0});
    EXPECT_EQ(calls[3].name, "SetViewCamera");
    EXPECT_EQ(calls[3].args, (std::vector<int>{0, 2, 3581}));
    EXPECT_EQ(calls[5].args, (std::vector<int>{5, 2, 3581}));
    EXPECT_EQ(calls[7].args, (std::vector<int>{1, 2, 3581}));
    EXPECT_EQ(calls[8].args, (std::vector<int>{500, 500, 1}));
    EXPECT_EQ(calls[9].name, "RestoreRenderState3D");
    EXPECT_EQ(calls[10].name, "ApplyModeDisplayState");
    EXPECT_EQ(calls[11].args, (std::vector<int>{900, 900, 0}));
    EXPECT_EQ(calls[12].name, "RestoreRenderState3D");

    const QImage side(PathOf(QStringLiteral("shirt.png")));
    EXPECT_EQ(side.size(), QSize(900, 900));

    TsFileLoader loader(path, TSFILE_USING_QFILE);
    EXPECT_TRUE(loader.HasAllPreviewImages());
    QImage image;
    ASSERT_TRUE(loader.GetThumbnail(image));
    EXPECT_EQ(image.size(), QSize(70, 70));
    ASSERT_TRUE(loader.GetPreviewBackImage(image));
    EXPECT_EQ(image.size(), QSize(500, 500));
}

TEST_F(TsFileRenderingTest, RenderFlagOffRendersOnlyTheThumbnail)
{
    const QString path = PathOf(QStringLiteral("quick.zezi"));
    Save(path, Types::ZEZI, false);
    EXPECT_EQ(m_frame.Count("RenderThumbnail"), 1);
    EXPECT_EQ(m_frame.Count("SetViewCamera"), 0);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("quick.png"))));
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    EXPECT_FALSE(loader.HasAllPreviewImages());
    QImage image;
    ASSERT_TRUE(loader.GetThumbnail(image));
    EXPECT_EQ(image.size(), QSize(70, 70));
}

TEST_F(TsFileRenderingTest, PatternBlockAndButton)
{
    Save(PathOf(QStringLiteral("block.zblc")), Types::ZBLC, true);
    EXPECT_EQ(m_frame.Count("SetViewCamera"), 0);
    ASSERT_EQ(m_frame.calls.size(), 6u);
    EXPECT_EQ(m_frame.calls[0].args, (std::vector<int>{68, 6, 2}));
    EXPECT_EQ(m_frame.calls[1].args, (std::vector<int>{500, 500, 1}));
    EXPECT_EQ(m_frame.calls[2].args, std::vector<int>{1});
    EXPECT_EQ(QImage(PathOf(QStringLiteral("block.png"))).size(), QSize(500, 500));

    // A button keeps the thumbnail its writer set.
    m_frame.calls.clear();
    const QString button = PathOf(QStringLiteral("button.btn"));
    {
        TsFileSaver saver(button, TSFILE_USING_QFILE, Types::BTN);
        saver.SetThumbnail(ContainerTest::MakeImage(33, Qt::red));
        saver.SetContentBytes("c");
        ASSERT_TRUE(saver.SaveFile());
    }
    EXPECT_TRUE(m_frame.calls.empty());
    TsFileLoader loader(button, TSFILE_USING_QFILE);
    QImage image;
    ASSERT_TRUE(loader.GetThumbnail(image));
    EXPECT_EQ(image.size(), QSize(33, 33));
}

TEST_F(TsFileRenderingTest, InternalPolygonOptionIsRestored)
{
    ClothControllerDisplayState& display = Library::GetInstance()->GetClothDisplayState();
    for (bool before : {true, false}) {
        display.ShowInternalPolygon = before;
        m_frame.showInternalPolygonWhileRendering.clear();
        Save(PathOf(QStringLiteral("avatar.avt")), Types::AVT, true);
        ASSERT_EQ(m_frame.showInternalPolygonWhileRendering.size(), 4u);
        // Off for the three previews.
        EXPECT_FALSE(m_frame.showInternalPolygonWhileRendering[1]);
        EXPECT_FALSE(m_frame.showInternalPolygonWhileRendering[3]);
        EXPECT_EQ(display.ShowInternalPolygon, before);
    }
    display.ShowInternalPolygon = true;
}

TEST_F(TsFileRenderingTest, NothingRenderedKeepsTheWritersImages)
{
    m_frame.renderImages = false;
    const QString path = PathOf(QStringLiteral("trim.trm"));
    {
        TsFileSaver saver(path, TSFILE_USING_QFILE, Types::TRM);
        saver.SetThumbnail(ContainerTest::MakeImage(9, Qt::red));
        saver.SetContentBytes("c");
        ASSERT_TRUE(saver.SaveFile());
        QImage taken;
        saver.TakeThumbnail(taken);
        EXPECT_EQ(taken.size(), QSize(9, 9));
    }
    EXPECT_EQ(m_frame.Count("RenderThumbnail"), 4);
    TsFileLoader loader(path, TSFILE_USING_QFILE);
    EXPECT_FALSE(loader.HasAllPreviewImages());
    QImage image;
    ASSERT_TRUE(loader.GetThumbnail(image));
    EXPECT_EQ(image.size(), QSize(9, 9));
}

} // namespace
} // namespace Tessaro
