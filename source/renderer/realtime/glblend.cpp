#include "renderer/realtime/glblend.h"

#include <GL/glew.h>

namespace Tessaro {

void SetGLBlendFunc(unsigned int source, unsigned int destination, bool premultiplied, bool enable)
{
    if (enable) {
        glEnable(GL_BLEND);
    }
    if (premultiplied) {
        source = GL_ONE;
        destination = GL_ONE_MINUS_SRC_ALPHA;
    }
    if (glBlendFuncSeparate) {
        glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE);
    } else {
        glBlendFunc(source, destination);
    }
}

} // namespace Tessaro
