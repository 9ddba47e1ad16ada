#include "scenegraph/library.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "utility/settingsstore.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(LibraryViewControlTest, ModeDescriptionNamesTheCurrent3DMode)
{
    Library* library = Library::GetInstance();
    const int saved = library->GetCurrent3DMode();
    library->SetCurrent3DMode(73);
    EXPECT_EQ(library->GetModeDescription(), QStringLiteral("2D Mode : \n 3D Mode : MODE3D_INVALID"));
    library->SetCurrent3DMode(35);
    EXPECT_EQ(library->GetModeDescription(), QStringLiteral("2D Mode : \n 3D Mode : CREATE_3D_CHALK_SHAPE"));
    library->SetCurrent3DMode(saved);
}

TEST(LibraryViewControlTest, ReloadReadsTheStoredBindings)
{
    Library* library = Library::GetInstance();
    const AVPreset saved = library->GetViewControlPreset();
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVRotation_key1"), 2);
    SetSettingValue(QStringLiteral("preference"), QStringLiteral("View Control/3D ViewControl/AVRotation_mouse"), 2);
    library->ReloadViewControlPreset();
    EXPECT_EQ(library->GetViewControlPreset().GetRotationKeys(), AVPreset::kAltKey);
    EXPECT_EQ(library->GetViewControlPreset().GetRotationButton(), AVPreset::kMiddleButton);
    RemoveSettingValue(QStringLiteral("preference"), QStringLiteral("View Control"));
    library->GetViewControlPreset() = saved;
}

} // namespace
} // namespace Tessaro
