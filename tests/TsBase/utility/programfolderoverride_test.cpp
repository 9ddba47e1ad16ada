#include "utility/programfolders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(ProgramFolderOverrideTest, OverrideMovesTheProgramFoldersAndEmptyRestores)
{
    const QString real = GetApplicationDirPath();
    EXPECT_EQ(real, QCoreApplication::applicationDirPath() + QLatin1Char('/'));

    SetApplicationDirPathOverride(QStringLiteral("/tmp/tessaro-app"));
    EXPECT_EQ(GetApplicationDirPath(), QStringLiteral("/tmp/tessaro-app/"));
    EXPECT_EQ(GetFontFolderPath(), QStringLiteral("/tmp/tessaro-app/Font/"));
    EXPECT_EQ(GetBuiltInTopstitchImageFolder(), QStringLiteral("/tmp/tessaro-app/Preset/Sewing/Topstitch_Image/Tx/"));

    SetApplicationDirPathOverride(QStringLiteral("/tmp/other/"));
    EXPECT_EQ(GetApplicationDirPath(), QStringLiteral("/tmp/other/"));

    SetApplicationDirPathOverride(QString());
    EXPECT_EQ(GetApplicationDirPath(), real);
}

} // namespace
} // namespace Tessaro
