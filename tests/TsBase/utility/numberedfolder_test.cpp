#include "utility/numberedfolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(NumberedFolderTest, SkipsExistingNumbersAndCreatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString parent = dir.path() + QLatin1Char('/');
    const QString first = MakeUniqueNumberedFolderPath(parent);
    ASSERT_TRUE(first.startsWith(parent));
    ASSERT_TRUE(first.endsWith(QLatin1Char('/')));
    bool ok = false;
    const int number = first.mid(parent.size()).chopped(1).toInt(&ok);
    ASSERT_TRUE(ok) << first.toStdString();
    EXPECT_FALSE(QDir(first).exists());

    // The next numbers are taken by folders already: they are passed over.
    for (int n = number + 1; n <= number + 3; ++n) {
        ASSERT_TRUE(QDir().mkpath(parent + QString::number(n)));
    }
    const QString next = MakeUniqueNumberedFolderPath(parent);
    EXPECT_EQ(next, parent + QString::number(number + 4) + QLatin1Char('/'));
}

} // namespace
} // namespace Tessaro
