#include "utility/logger.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(LoggerTest, DiscardsEveryMessageWithoutFormatting)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Logger& logger = GetLogger();
    EXPECT_EQ(&logger, &GetLogger());
    logger.Log(nullptr);
    logger.Log("");
    logger.Log("Start Collada File (%s) Loading\n", "scene.dae");
    // Placeholders without values are never looked at.
    logger.Log("%s %s %n\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace Tessaro
