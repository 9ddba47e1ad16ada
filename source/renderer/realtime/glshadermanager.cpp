#include "renderer/realtime/glshadermanager.h"

#include "renderer/realtime/glshader.h"

#include <iterator>

namespace Tessaro {

std::map<int, glShader*>& glShaderManager::Programs()
{
    static std::map<int, glShader*> programs;
    return programs;
}

glShader* glShaderManager::FindProgram(int id)
{
    const auto found = Programs().find(id);
    return found == Programs().end() ? nullptr : found->second;
}

void glShaderManager::RegisterProgram(int id, glShader* program)
{
    Programs()[id] = program;
}

void glShaderManager::UnregisterProgram(int id)
{
    Programs().erase(id);
}

void glShaderManager::UnregisterProgram(const glShader* program)
{
    std::map<int, glShader*>& programs = Programs();
    for (auto entry = programs.begin(); entry != programs.end();) {
        entry = entry->second == program ? programs.erase(entry) : std::next(entry);
    }
}

void glShaderManager::ResetSamplerUniforms(glShader* program)
{
    if (!program) {
        return;
    }
    for (const std::string& name : program->GetBoundSamplers()) {
        program->SetUniform1i(name.c_str(), 0);
    }
    program->ClearBoundSamplers();
}

} // namespace Tessaro
