#pragma once

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/transformer3d.h"

namespace Tessaro {

// A scene camera: a 3D node whose global matrix places the eye, with a
// viewport and a projection. Only what labels and views need so far.
class Camera : public Transformer3D
{
public:
    Camera();
    ~Camera() override;

    void SetViewport(int x, int y, int width, int height);
    int GetViewportX() const { return m_viewport[0]; }
    int GetViewportY() const { return m_viewport[1]; }
    int GetViewportWidth() const { return m_viewport[2]; }
    int GetViewportHeight() const { return m_viewport[3]; }
    // Perspective projection; the vertical angle in degrees, the width from
    // the viewport's aspect.
    void SetPerspective(float verticalAngle, float nearPlane, float farPlane);
    // Orthographic projection over [-halfWidth, halfWidth] x [-halfHeight,
    // halfHeight].
    void SetOrthoExtents(float halfWidth, float halfHeight);
    const Mat4& GetProjectionMatrix() const { return m_projection; }
    // The rigid inverse of the eye's global matrix.
    Mat4 GetViewMatrix() const;

    // Multiplies the current GL matrix by the orthographic projection over
    // the viewport rectangle (one unit per pixel, depth -1000 to 1000).
    void SetPixelOrtho() const;
    // Window coordinates of a world point: pixels from the viewport's bottom
    // left.
    void WorldToWindow(Vec2& window, const Vec3& world) const;

    // Eye, looking direction and pixel lengths, for marks sized in pixels.
    // The eye's position: the translation of the global matrix.
    Vec3 GetEyePosition() const;
    // The unit direction the eye looks along (its local -z).
    Vec3 GetViewDirection() const;
    // Widget coordinates of a world point: pixels from the viewport's top
    // left.
    Vec2 WorldToScreen(const Vec3& world) const;
    // The device pixel ratio of the view's screen (1 until set; values that
    // are not positive are ignored).
    void SetDevicePixelRatio(float ratio);
    float GetDevicePixelRatio() const { return m_devicePixelRatio; }
    // A count of pixels as a model length under the orthographic projection:
    // pixels x ratio (whole) x 2 x half width / viewport width.
    float GetLengthOfPixels(float pixels) const;
    // The world length of a count of pixels at the depth of a position (under
    // the perspective projection; the orthographic one has no depth).
    float GetLengthOfPixelsAt(const Vec3& position, float pixels) const;
    float GetViewScale() const { return m_viewScale; }
    void SetViewScale(float scale) { m_viewScale = scale; }

private:
    bool m_perspective = false;
    float m_verticalAngle = 45.0f;
    float m_orthoHalfWidth = 1.0f;
    float m_devicePixelRatio = 1.0f;
    float m_viewScale = 1.0f;
    int m_viewport[4] = {0, 0, 1, 1};
    Mat4 m_projection;
    float m_nearPlane = 1.0f;
    float m_farPlane = 100000.0f;
};

} // namespace Tessaro
