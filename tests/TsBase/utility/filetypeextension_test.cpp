#include "utility/filetypeextension.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(EnsureFileTypeExtensionTest, TableRows)
{
    const struct
    {
        int id;
        const char* path;
        const char* expected;
    } cases[] = {
        {29, "C:/a/shirt", "C:/a/shirt.zivi"},
        {29, "C:/a/shirt.ZIVI", "C:/a/shirt.ZIVI"},
        {29, "C:/a/shirt.txt", "C:/a/shirt.txt.zivi"},
        {30, "/home/u/coat", "/home/u/coat.zivi"},
        {0, "x.png", "x.png"},
        {33, "x.PAC", "x.PAC"},
        {0, "x", "x.pac"},
        {19, "x.JPG", "x.JPG"},
        {49, "x.bmp", "x.bmp.png"},
        {1, "x.dat", "x.dat"},
        {12, "mesh", "mesh.obj"},
        {56, "mesh.Obj", "mesh.Obj"},
        {66, "cache", "cache.abc"},
        {88, "scene", "scene.zvrp"},
        // A dot in a folder name is no extension.
        {4, "/a.avt/model", "/a.avt/model.avt"},
        {32, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnsureFileTypeExtension(c.id, QString::fromUtf8(c.path)), QString::fromUtf8(c.expected))
            << c.id << " " << c.path;
    }
}

TEST(ApplySaveDialogExtensionTest, EnforcesFirstExtensionOnlyForTheFirstFilter)
{
    const QStringList extensions = {QStringLiteral("zezi"), QStringLiteral("png")};
    const QString filter = QStringLiteral("Garment (*.zezi *.png)");
    QString selected = filter;
    EXPECT_EQ(ApplySaveDialogExtension(QStringLiteral("/d/shirt"), filter, extensions, &selected),
        QStringLiteral("/d/shirt.zezi"));
    EXPECT_EQ(ApplySaveDialogExtension(QStringLiteral("/d/shirt.PNG"), filter, extensions, &selected),
        QStringLiteral("/d/shirt.PNG"));
    selected = filter.toUpper();
    EXPECT_EQ(ApplySaveDialogExtension(QStringLiteral("/d/shirt"), filter, extensions, &selected),
        QStringLiteral("/d/shirt.zezi"));
    // Without a selected-filter pointer the extension is enforced.
    EXPECT_EQ(ApplySaveDialogExtension(QStringLiteral("/d/shirt"), filter, extensions, nullptr),
        QStringLiteral("/d/shirt.zezi"));
}

TEST(ApplySaveDialogExtensionTest, LeavesPathAloneOtherwise)
{
    const QStringList extensions = {QStringLiteral("zezi")};
    // Entries separated by ";;" make one first filter that never equals the
    // selected entry.
    const QString multi = QStringLiteral("Garment (*.zezi);;All (*)");
    QString selected = QStringLiteral("Garment (*.zezi)");
    EXPECT_EQ(ApplySaveDialogExtension(QStringLiteral("shirt"), multi, extensions, &selected), QStringLiteral("shirt"));
    EXPECT_EQ(
        ApplySaveDialogExtension(QStringLiteral("shirt"), multi, extensions, nullptr), QStringLiteral("shirt.zezi"));
    // The first filter ends at a line break.
    const QString lines = QStringLiteral("Garment (*.zezi)\r\nAll (*)");
    EXPECT_EQ(
        ApplySaveDialogExtension(QStringLiteral("shirt"), lines, extensions, &selected), QStringLiteral("shirt.zezi"));
    selected = QStringLiteral("All (*)");
    EXPECT_EQ(ApplySaveDialogExtension(QStringLiteral("shirt"), lines, extensions, &selected), QStringLiteral("shirt"));
    // Cancelled dialog, no extensions, empty filter.
    EXPECT_EQ(ApplySaveDialogExtension(QString(), lines, extensions, nullptr), QString());
    EXPECT_EQ(
        ApplySaveDialogExtension(QStringLiteral("shirt"), lines, QStringList(), nullptr), QStringLiteral("shirt"));
    EXPECT_EQ(
        ApplySaveDialogExtension(QStringLiteral("shirt"), QString(), extensions, nullptr), QStringLiteral("shirt"));
}

} // namespace
} // namespace Tessaro
