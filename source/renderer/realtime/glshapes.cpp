#include "renderer/realtime/glshapes.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr float kGLShapesPi = 3.14159265358979f;

} // namespace

void DrawGLDisc(float radius, int segments, bool withNormal)
{
    const int count = std::max(segments, 3);
    glBegin(GL_TRIANGLE_FAN);
    if (withNormal) {
        glNormal3f(0.0f, 0.0f, 1.0f);
    }
    glVertex3f(0.0f, 0.0f, 0.0f);
    for (int i = 0; i <= count; ++i) {
        // The last vertex repeats the first exactly, so the fan closes.
        const float angle = 2.0f * kGLShapesPi * static_cast<float>(i % count) / static_cast<float>(count);
        glVertex3f(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    }
    glEnd();
}

void DrawGLSphere(float radius, int stacks, int slices, bool withNormals)
{
    const int rings = std::max(stacks, 2);
    const int segments = std::max(slices, 3);
    for (int i = 0; i < rings; ++i) {
        const float phi0 = -0.5f * kGLShapesPi + kGLShapesPi * static_cast<float>(i) / static_cast<float>(rings);
        const float phi1 = -0.5f * kGLShapesPi + kGLShapesPi * static_cast<float>(i + 1) / static_cast<float>(rings);
        glBegin(GL_QUAD_STRIP);
        for (int j = 0; j <= segments; ++j) {
            const float theta = 2.0f * kGLShapesPi * static_cast<float>(j % segments) / static_cast<float>(segments);
            for (const float phi : {phi1, phi0}) {
                const float nx = std::cos(phi) * std::cos(theta);
                const float ny = std::cos(phi) * std::sin(theta);
                const float nz = std::sin(phi);
                if (withNormals) {
                    glNormal3f(nx, ny, nz);
                }
                glVertex3f(radius * nx, radius * ny, radius * nz);
            }
        }
        glEnd();
    }
}

} // namespace Tessaro
