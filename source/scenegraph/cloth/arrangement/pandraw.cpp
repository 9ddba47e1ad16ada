#include <GL/glew.h>

#include "renderer/realtime/picking.h"
#include "scenegraph/cloth/arrangement/pan.h"

namespace Tessaro {

Vec4 Pan::GetBandColor() const
{
    return IsSelected() ? Vec4(1.0f, 1.0f, 0.0f, 0.4f) : Vec4(0.3f, 0.8f, 0.35f, 0.4f);
}

std::vector<Vec3> Pan::GetBandQuads() const
{
    std::vector<Vec3> quads;
    const float h = fHeight / 2.0f;
    for (int i = 0; i + 1 < static_cast<int>(m_outline.size()) && i < m_segmentCount; ++i) {
        const Vec2& a = m_outline[i];
        const Vec2& b = m_outline[i + 1];
        quads.emplace_back(b.x, -h, b.y);
        quads.emplace_back(a.x, -h, a.y);
        quads.emplace_back(a.x, h, a.y);
        quads.emplace_back(b.x, h, b.y);
    }
    return quads;
}

void Pan::Draw()
{
    if (!IsVisible()) {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    glMultMatrixf(GetMatrix().m);
    glDisable(GL_LIGHTING);
    PickingLoadName(GetID());
    const Vec4 color = GetBandColor();
    glColor4f(color.x, color.y, color.z, color.w);
    const std::vector<Vec3> quads = GetBandQuads();
    glBegin(GL_QUADS);
    for (const Vec3& v : quads) {
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

} // namespace Tessaro
