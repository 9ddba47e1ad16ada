#include "scenegraph/sceneutility/renderstate3d.h"

#include "scenegraph/library.h"

namespace Tessaro {

void RenderState3D::Reset()
{
    currentAvatar = 1;
    propVisibility.clear();
    patternVisibility.clear();
    optionBits = 0;
    viewMatrix = Mat4();
    target = Vec3();
    viewport[0] = 0;
    viewport[1] = 0;
    viewport[2] = 100;
    viewport[3] = 100;
}

void RenderState3D::Capture()
{
    optionBits = 0;
    clothDisplayState = Library::GetInstance()->GetClothDisplayState();
}

} // namespace Tessaro
