#include "renderer/realtime/picking.h"

#include <GL/glew.h>

namespace Tessaro {

void PickingLoadName(unsigned int id)
{
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    GLint depth = 0;
    glGetIntegerv(GL_NAME_STACK_DEPTH, &depth);
    // Loading a name needs the selection mode and a name on the stack.
    if (mode == GL_SELECT && depth > 0) {
        glLoadName(id);
    }
}

} // namespace Tessaro
