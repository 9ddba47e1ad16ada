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

private:
    int m_viewport[4] = {0, 0, 1, 1};
    Mat4 m_projection;
    float m_nearPlane = 1.0f;
    float m_farPlane = 100000.0f;
};

} // namespace Tessaro
