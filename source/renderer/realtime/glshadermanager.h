#pragma once

#include <map>

namespace Tessaro {

class glShader;

// The registry of the renderer's GLSL programs by id. It does not own them;
// a program leaves the registry when it is destroyed.
class glShaderManager
{
public:
    static glShader* FindProgram(int id);
    static void RegisterProgram(int id, glShader* program);
    static void UnregisterProgram(int id);
    // Removes every id under which the program is registered.
    static void UnregisterProgram(const glShader* program);
    // Sets every sampler uniform that the program marks as bound back to
    // unit 0 and clears the marks.
    static void ResetSamplerUniforms(glShader* program);

private:
    static std::map<int, glShader*>& Programs();
};

} // namespace Tessaro
