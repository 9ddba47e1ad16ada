#include "renderer/realtime/glstateguards.h"

#include <GL/glew.h>

namespace Tessaro {

ActiveTextureGuard::ActiveTextureGuard()
    : m_unit(GL_TEXTURE0)
{
    GLint unit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    m_unit = unit;
}

ActiveTextureGuard::~ActiveTextureGuard()
{
    glActiveTexture(static_cast<GLenum>(m_unit));
}

} // namespace Tessaro
