#include "renderer/realtime/glshader.h"

#include "renderer/realtime/glshadermanager.h"

#include <GL/glew.h>

namespace Tessaro {

glShader::glShader(unsigned int program)
    : m_program(program)
{
}

glShader::~glShader()
{
    glShaderManager::UnregisterProgram(this);
    if (m_program != 0 && glDeleteProgram) {
        glDeleteProgram(m_program);
    }
}

bool glShader::SetUniform1i(const char* name, int value, int location)
{
    if (m_program == 0 || !name || !glUniform1i || !glGetUniformLocation) {
        return false;
    }
    const GLint target = location >= 0 ? location : glGetUniformLocation(m_program, name);
    if (target < 0) {
        return false;
    }
    glUniform1i(target, value);
    return true;
}

} // namespace Tessaro
