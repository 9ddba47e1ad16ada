#include "scenegraph/camera/camera.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaro {

Camera::Camera() = default;

Camera::~Camera() = default;

void Camera::SetViewport(int x, int y, int width, int height)
{
    m_viewport[0] = x;
    m_viewport[1] = y;
    m_viewport[2] = width > 0 ? width : 1;
    m_viewport[3] = height > 0 ? height : 1;
}

void Camera::SetPerspective(float verticalAngle, float nearPlane, float farPlane)
{
    m_nearPlane = nearPlane;
    m_farPlane = farPlane;
    const float aspect = static_cast<float>(m_viewport[2]) / static_cast<float>(m_viewport[3]);
    m_projection = Mat4::Perspective(verticalAngle, aspect, nearPlane, farPlane);
}

void Camera::SetOrthoExtents(float halfWidth, float halfHeight)
{
    m_projection = Mat4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -m_farPlane, m_farPlane);
}

Mat4 Camera::GetViewMatrix() const
{
    return m4LtoW.InverseRigid();
}

void Camera::SetPixelOrtho() const
{
    const Mat4 ortho = Mat4::Ortho(static_cast<float>(m_viewport[0]), static_cast<float>(m_viewport[0] + m_viewport[2]),
        static_cast<float>(m_viewport[1]), static_cast<float>(m_viewport[1] + m_viewport[3]), -1000.0f, 1000.0f);
    glMultMatrixf(ortho.m);
}

void Camera::WorldToWindow(Vec2& window, const Vec3& world) const
{
    const Vec3 ndc = m_projection.Multiply(GetViewMatrix()).TransformPointProjective(world);
    window.x = static_cast<float>(m_viewport[0]) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(m_viewport[2]);
    window.y = static_cast<float>(m_viewport[1]) + (ndc.y + 1.0f) * 0.5f * static_cast<float>(m_viewport[3]);
}

} // namespace Tessaro
