// The test main isolates each run: settings, documents and temporary files go
// to a fresh temporary home, and Qt draws offscreen.
#include "support/headlessenvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(HeadlessEnvironment, RunsOnTheOffscreenPlatform)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

TEST(HeadlessEnvironment, KeepsUserFoldersInsideTheTemporaryHome)
{
    const QString home = Tessaro::Test::TestHomePath();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(QDir::tempPath().startsWith(home));
    EXPECT_TRUE(QDir::homePath().startsWith(home));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).startsWith(home));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));

    QSettings settings;
    EXPECT_TRUE(settings.fileName().startsWith(home)) << settings.fileName().toStdString();
}

} // namespace
