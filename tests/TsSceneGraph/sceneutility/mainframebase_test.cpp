#include "scenegraph/sceneutility/mainframebase.h"

#include "scenegraph/library.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

TEST(MainFrameBaseTest, DefaultsAreNeutralAndDestructionUnregisters)
{
    auto frame = std::make_unique<MainFrameBase>();
    EXPECT_TRUE(frame->GetExistingDirectory(nullptr, QStringLiteral("Temp Folder"), QString(), 1).isEmpty());
    EXPECT_TRUE(frame->GetOpenFileName(nullptr, QString(), QString(), QString()).isEmpty());
    EXPECT_TRUE(frame->GetOpenFileNames(nullptr, QString(), QString(), QString()).isEmpty());
    EXPECT_TRUE(frame->GetSaveFileName(nullptr, QString(), QString(), QString()).isEmpty());

    Library::GetInstance()->SetMainFrame(frame.get());
    EXPECT_EQ(Library::GetInstance()->GetMainFrame(), frame.get());
    frame.reset();
    EXPECT_EQ(Library::GetInstance()->GetMainFrame(), nullptr);

    // A frame that is not the registered one leaves the registration alone.
    MainFrameBase registered;
    Library::GetInstance()->SetMainFrame(&registered);
    {
        MainFrameBase other;
    }
    EXPECT_EQ(Library::GetInstance()->GetMainFrame(), &registered);
    Library::GetInstance()->SetMainFrame(nullptr);
}

} // namespace
} // namespace Tessaro
