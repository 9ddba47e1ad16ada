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
    m_perspective = true;
    m_verticalAngle = verticalAngle;
    const float aspect = static_cast<float>(m_viewport[2]) / static_cast<float>(m_viewport[3]);
    m_projection = Mat4::Perspective(verticalAngle, aspect, nearPlane, farPlane);
}

void Camera::SetOrthoExtents(float halfWidth, float halfHeight)
{
    m_perspective = false;
    m_orthoHalfWidth = halfWidth;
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

Vec3 Camera::GetEyePosition() const
{
    return GetViewMatrix().InverseRigid().GetTranslation();
}

Vec3 Camera::GetViewDirection() const
{
    const Vec3 z = m4LtoW.Column3(2);
    const float length = std::sqrt(z.x * z.x + z.y * z.y + z.z * z.z);
    if (!(length > 0.0f)) {
        return Vec3(0.0f, 0.0f, -1.0f);
    }
    return Vec3(-z.x / length, -z.y / length, -z.z / length);
}

Vec2 Camera::WorldToScreen(const Vec3& world) const
{
    Vec2 window;
    WorldToWindow(window, world);
    return Vec2(window.x - static_cast<float>(m_viewport[0]),
        static_cast<float>(m_viewport[3]) - (window.y - static_cast<float>(m_viewport[1])));
}

void Camera::SetDevicePixelRatio(float ratio)
{
    if (ratio > 0.0f) {
        m_devicePixelRatio = ratio;
    }
}

float Camera::GetLengthOfPixels(float pixels) const
{
    // The ratio counts in whole device pixels, as the view's buffers do.
    const float ratio = static_cast<float>(static_cast<int>(m_devicePixelRatio));
    return pixels * ratio * 2.0f * m_orthoHalfWidth / static_cast<float>(m_viewport[2]);
}

float Camera::GetLengthOfPixelsAt(const Vec3& position, float pixels) const
{
    if (!m_perspective) {
        return GetLengthOfPixels(pixels);
    }
    const Vec3 eye = GetEyePosition();
    const Vec3 direction = GetViewDirection();
    const float depth = (position.x - eye.x) * direction.x + (position.y - eye.y) * direction.y
        + (position.z - eye.z) * direction.z;
    const float halfAngle = m_verticalAngle * 3.14159265358979f / 360.0f;
    return pixels * 2.0f * std::fabs(depth) * std::tan(halfAngle) / static_cast<float>(m_viewport[3]);
}

} // namespace Tessaro
