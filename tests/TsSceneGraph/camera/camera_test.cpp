#include "scenegraph/camera/camera.h"

#include "scenegraph/sceneobject/tsshared.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

// A 100 x 100 pixel camera at (0, 0, 50) looking down -z.
std::shared_ptr<Camera> CameraTestAt50()
{
    auto camera = MakeSharedObject<Camera>();
    camera->SetViewport(0, 0, 100, 100);
    Mat4 place;
    place.m[14] = 50.0f;
    camera->SetMatrix(place);
    camera->PropagateGlobalMatrix(Mat4());
    return camera;
}

TEST(CameraView, EyeDirectionAndScreenPositions)
{
    const auto camera = CameraTestAt50();
    camera->SetPerspective(90.0f, 1.0f, 1000.0f);
    const Vec3 eye = camera->GetEyePosition();
    EXPECT_NEAR(50.0f, eye.z, 1e-5f);
    const Vec3 direction = camera->GetViewDirection();
    EXPECT_NEAR(-1.0f, direction.z, 1e-6f);
    // The screen runs down from the top left, the window up from the bottom.
    const Vec2 screen = camera->WorldToScreen(Vec3(25.0f, 25.0f, 0.0f));
    EXPECT_NEAR(75.0f, screen.x, 1e-3f);
    EXPECT_NEAR(25.0f, screen.y, 1e-3f);
}

TEST(CameraView, PixelLengths)
{
    const auto camera = CameraTestAt50();
    // At depth 50 under 90 degrees the view is 100 units high: a unit a pixel,
    // twice that at twice the depth.
    camera->SetPerspective(90.0f, 1.0f, 1000.0f);
    EXPECT_NEAR(10.0f, camera->GetLengthOfPixelsAt(Vec3(0, 0, 0), 10.0f), 1e-3f);
    EXPECT_NEAR(20.0f, camera->GetLengthOfPixelsAt(Vec3(7, 0, -50), 10.0f), 1e-3f);

    // Orthographic: pixels x whole ratio x 2 x half width / width.
    camera->SetOrthoExtents(200.0f, 100.0f);
    EXPECT_NEAR(12.0f, camera->GetLengthOfPixels(3.0f), 1e-5f);
    camera->SetDevicePixelRatio(1.5f);
    EXPECT_NEAR(12.0f, camera->GetLengthOfPixels(3.0f), 1e-5f);
    camera->SetDevicePixelRatio(2.0f);
    EXPECT_NEAR(24.0f, camera->GetLengthOfPixels(3.0f), 1e-5f);
    camera->SetDevicePixelRatio(-1.0f);
    EXPECT_EQ(2.0f, camera->GetDevicePixelRatio());
}

} // namespace
} // namespace Tessaro
