#include "renderer/realtime/glshadermanager.h"

#include "renderer/realtime/glshader.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

TEST(GlShaderManagerTest, DestroyedProgramsLeaveTheRegistry)
{
    auto kept = std::make_unique<glShader>();
    auto destroyed = std::make_unique<glShader>();
    glShaderManager::RegisterProgram(7001, kept.get());
    glShaderManager::RegisterProgram(7002, destroyed.get());
    glShaderManager::RegisterProgram(7003, destroyed.get());
    ASSERT_EQ(glShaderManager::FindProgram(7002), destroyed.get());

    destroyed.reset();
    EXPECT_EQ(glShaderManager::FindProgram(7002), nullptr);
    EXPECT_EQ(glShaderManager::FindProgram(7003), nullptr);
    EXPECT_EQ(glShaderManager::FindProgram(7001), kept.get());

    glShaderManager::UnregisterProgram(7001);
    EXPECT_EQ(glShaderManager::FindProgram(7001), nullptr);
}

} // namespace
} // namespace Tessaro
