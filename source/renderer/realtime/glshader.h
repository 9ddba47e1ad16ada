#pragma once

#include <set>
#include <string>

namespace Tessaro {

// A linked GLSL program. Scene objects receive a pointer to the program in
// use with their drawing hooks and set uniforms on it by name.
class glShader
{
public:
    // program: the GL program object name (0: shaders unavailable). The
    // object owns it: the destructor deletes it and takes the object out of
    // glShaderManager, so that the registry never hands out a dead pointer.
    explicit glShader(unsigned int program = 0);
    glShader(const glShader&) = delete;
    glShader& operator=(const glShader&) = delete;
    virtual ~glShader();

    unsigned int GetProgram() const { return m_program; }
    // Sets an integer uniform of the program, which must be in use; false
    // when shaders are unavailable or the name is unknown.
    bool SetUniform1i(const char* name, int value, int location = -1);

    // Samplers that a drawing bound to units other than 0.
    void MarkSamplerBound(const std::string& name) { m_boundSamplers.insert(name); }
    const std::set<std::string>& GetBoundSamplers() const { return m_boundSamplers; }
    void ClearBoundSamplers() { m_boundSamplers.clear(); }

private:
    unsigned int m_program;
    std::set<std::string> m_boundSamplers;
};

} // namespace Tessaro
