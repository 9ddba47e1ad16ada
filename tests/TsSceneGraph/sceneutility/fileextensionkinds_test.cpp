#include "scenegraph/sceneutility/fileextensionkinds.h"

#include "scenegraph/library.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(FileExtensionKindsTest, ListsIgnoreLetterCase)
{
    for (const char* extension : {"zezi", "ZEZI", "Zezi"}) {
        const QString text = QString::fromLatin1(extension);
        EXPECT_TRUE(IsSupportedFileExtension(text)) << extension;
        EXPECT_TRUE(IsContainerFileExtension(text)) << extension;
        EXPECT_TRUE(IsPreviewFileExtension(text)) << extension;
    }
    EXPECT_EQ(GetFileIconName(QStringLiteral("ZEZI")), QStringLiteral("library_img_file_other.svg"));
    EXPECT_EQ(GetFileIconName(QStringLiteral("zezi")), QStringLiteral("library_img_file_zezi.svg"));
    EXPECT_FALSE(IsContainerFileExtension(QStringLiteral("zrest")));
    EXPECT_TRUE(IsImageFileExtension(QStringLiteral("tif")));
    EXPECT_FALSE(IsTextureFileExtension(QStringLiteral("tif")));
    EXPECT_TRUE(IsTextureFileExtension(QStringLiteral("xtex")));
    EXPECT_FALSE(IsImageFileExtension(QStringLiteral("xtex")));
    EXPECT_FALSE(IsImageFileExtension(QStringLiteral("*.png")));
    EXPECT_TRUE(IsOpenableFileExtension(QStringLiteral("PNG")));
    EXPECT_TRUE(IsOpenableFileExtension(QStringLiteral("stl")));
}

TEST(FileExtensionKindsTest, OptionalFunctionsGateEntries)
{
    Library* library = Library::GetInstance();
    library->SetPlugInEnabled(148, false);
    EXPECT_FALSE(IsSupportedFileExtension(QStringLiteral("glb")));
    EXPECT_FALSE(IsOpenableFileExtension(QStringLiteral("gltf")));
    library->SetPlugInEnabled(148, true);
    EXPECT_TRUE(IsSupportedFileExtension(QStringLiteral("glb")));
    EXPECT_TRUE(IsOpenableFileExtension(QStringLiteral("gltf")));
    library->SetPlugInEnabled(148, false);
    EXPECT_FALSE(library->IsPlugInEnabled(-1));
    EXPECT_FALSE(library->IsPlugInEnabled(Library::kPlugInCount));
}

TEST(FileExtensionKindsTest, OpeningStreams)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QString::fromUtf8("f\xC3\xBCr.bin"));
    EXPECT_EQ(OpenFileByMode(path, 4), nullptr);
    std::FILE* file = OpenFileByMode(path, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CloseFileHandle(file), 0);
    file = OpenFileWithMode(path, "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CloseFileHandle(file), 0);
    EXPECT_EQ(CloseFileHandle(nullptr), -1);
    EXPECT_EQ(OpenFileByMode(QDir(dir.path()).filePath(QStringLiteral("missing")), 2), nullptr);
}

} // namespace
} // namespace Tessaro
