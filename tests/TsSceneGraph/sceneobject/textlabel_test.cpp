#include "scenegraph/sceneobject/text.h"

#include "scenegraph/camera/camera.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "support/testframebuffer.h"
#include "support/testglcontext.h"

#include <FTGL/ftgl.h>
#include <GL/glew.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

constexpr int kLabelViewSize = 64;

// The GL state that a label must leave as it found it.
struct GLStateSnapshot
{
    GLint modelViewDepth = 0;
    GLint projectionDepth = 0;
    GLint matrixMode = 0;
    GLint activeTexture = 0;
    GLint attribDepth = 0;
    bool texture0 = false;
    bool lighting = false;
    bool blend = false;
    bool lineSmooth = false;
    bool pointSmooth = false;
    bool depthTest = false;

    static GLStateSnapshot Take()
    {
        GLStateSnapshot s;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelViewDepth);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
        glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribDepth);
        GLint unit = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        glActiveTexture(GL_TEXTURE0);
        s.texture0 = glIsEnabled(GL_TEXTURE_2D);
        glActiveTexture(static_cast<GLenum>(unit));
        s.lighting = glIsEnabled(GL_LIGHTING);
        s.blend = glIsEnabled(GL_BLEND);
        s.lineSmooth = glIsEnabled(GL_LINE_SMOOTH);
        s.pointSmooth = glIsEnabled(GL_POINT_SMOOTH);
        s.depthTest = glIsEnabled(GL_DEPTH_TEST);
        return s;
    }
};

void ExpectSameState(const GLStateSnapshot& before, const GLStateSnapshot& after, const char* what)
{
    EXPECT_EQ(before.modelViewDepth, after.modelViewDepth) << what;
    EXPECT_EQ(before.projectionDepth, after.projectionDepth) << what;
    EXPECT_EQ(before.matrixMode, after.matrixMode) << what;
    EXPECT_EQ(before.activeTexture, after.activeTexture) << what;
    EXPECT_EQ(before.attribDepth, after.attribDepth) << what;
    EXPECT_EQ(before.texture0, after.texture0) << what;
    EXPECT_EQ(before.lighting, after.lighting) << what;
    EXPECT_EQ(before.blend, after.blend) << what;
    EXPECT_EQ(before.lineSmooth, after.lineSmooth) << what;
    EXPECT_EQ(before.pointSmooth, after.pointSmooth) << what;
    EXPECT_EQ(before.depthTest, after.depthTest) << what;
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError()) << what;
}

std::string SystemFont()
{
    return QFileInfo(Text::FindSystemFontFile(QStringLiteral("Arial"))).absoluteFilePath().toStdString();
}

class TextLabel : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_gl.Create(&error)) << error.toStdString();
        ASSERT_TRUE(m_target.Create(kLabelViewSize));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kLabelViewSize, 0, kLabelViewSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
    }

    void TearDown() override
    {
        m_target.Release();
    }

    static void Clear()
    {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
    }

    static std::vector<unsigned char> Pixels()
    {
        glFinish();
        std::vector<unsigned char> pixels(kLabelViewSize * kLabelViewSize * 4);
        glReadPixels(0, 0, kLabelViewSize, kLabelViewSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static int LitCount(const std::vector<unsigned char>& pixels)
    {
        int count = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            count += pixels[i] > 0 ? 1 : 0;
        }
        return count;
    }

    // Lit pixels inside the square [x0, x1) x [y0, y1).
    static int LitIn(const std::vector<unsigned char>& pixels, int x0, int y0, int x1, int y1)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += pixels[(y * kLabelViewSize + x) * 4] > 0 ? 1 : 0;
            }
        }
        return count;
    }

    Tessaro::Test::TestGLContext m_gl;
    Tessaro::Test::TestFramebuffer m_target;
};

TEST_F(TextLabel, MissingFontFileFallsBackToTheSystemFont)
{
    ASSERT_FALSE(SystemFont().empty());
    Text label;
    label.SetFont("/no/such/font.ttf", 14, Text::Outline);
    EXPECT_TRUE(label.IsUsable());
    EXPECT_EQ(14u, label.GetSize());
    EXPECT_EQ(Text::Outline, label.GetFontKind());
    ASSERT_NE(nullptr, label.GetFont());
    EXPECT_EQ(14u, label.GetFont()->FaceSize());

    Text direct;
    direct.SetFont(SystemFont(), 20);
    EXPECT_TRUE(direct.IsUsable());
    EXPECT_GT(direct.GetFont()->Advance(L"Wide"), 0.0f);

    // An unknown kind creates no font; the size is kept all the same.
    Text unknown;
    unknown.SetFont(SystemFont(), 12, 7);
    EXPECT_FALSE(unknown.IsUsable());
    EXPECT_EQ(12u, unknown.GetSize());
}

TEST_F(TextLabel, LabelWithoutFontDrawsNothingAndLeavesStateAlone)
{
    glActiveTexture(GL_TEXTURE2);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    Text label;
    label.DrawText(10, 10, std::string("label"));
    label.DrawText(10, 10, QStringLiteral("label"), 30.0f);
    label.DrawBitmapText(10, 10, 0, std::string("label"));
    label.DrawTextRotatedAbout(10, 10, QStringLiteral("label"), 1, 1, 45.0f);
    auto camera = MakeSharedObject<Camera>();
    label.DrawTextAtScenePoint(camera, 0, 0, "label", 0.0f);
    EXPECT_EQ(1, camera.use_count());
    ExpectSameState(before, GLStateSnapshot::Take(), "no font");
    EXPECT_EQ(0, LitCount(Pixels()));
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(TextLabel, BitmapLabelsDrawAtTheRasterPositionAndNeverTurn)
{
    Text label;
    label.SetFont(SystemFont(), 16, Text::Bitmap);
    ASSERT_TRUE(label.IsUsable());
    label.DrawText(4, 40, std::string("Hi"));
    const std::vector<unsigned char> straight = Pixels();
    EXPECT_GT(LitIn(straight, 0, 36, 32, 64), 0);
    EXPECT_EQ(0, LitIn(straight, 0, 0, 64, 30));

    Clear();
    label.DrawText(4, 40, QStringLiteral("Hi"), 90.0f);
    EXPECT_EQ(straight, Pixels());

    Clear();
    label.DrawBitmapText(4, 4, 0, QString::fromUtf8("\xc3\xa4\xe2\x82\xac"));
    EXPECT_GT(LitIn(Pixels(), 0, 0, 32, 30), 0);
}

TEST_F(TextLabel, OutlineLabelsTurnAndStateIsRestored)
{
    Text label;
    label.SetFont(SystemFont(), 24, Text::Polygon);
    ASSERT_TRUE(label.IsUsable());

    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE1);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    glDisable(GL_LIGHTING);

    label.DrawText(20, 20, std::string("L"));
    const std::vector<unsigned char> straight = Pixels();
    EXPECT_GT(LitCount(straight), 0);
    Clear();
    label.DrawText(20, 20, std::string("L"), 90.0f);
    const std::vector<unsigned char> turned = Pixels();
    EXPECT_GT(LitCount(turned), 0);
    EXPECT_NE(straight, turned);
    // Turned counter-clockwise, the letter lies left of its origin.
    EXPECT_GT(LitIn(turned, 0, 20, 20, 64), 0);
    EXPECT_EQ(0, LitIn(straight, 0, 0, 19, 64));
    glEnable(GL_LIGHTING);
    ExpectSameState(before, GLStateSnapshot::Take(), "turned outline label");

    Clear();
    label.DrawTextRotatedAbout(20, 20, QStringLiteral("L"), 5, 5, 180.0f);
    EXPECT_GT(LitCount(Pixels()), 0);
    ExpectSameState(before, GLStateSnapshot::Take(), "label turned about a pivot");
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
}

TEST_F(TextLabel, ScenePointLabelsDrawInTheCameraPixelFrame)
{
    Text label;
    label.SetFont(SystemFont(), 16, Text::Bitmap);
    ASSERT_TRUE(label.IsUsable());
    auto camera = MakeSharedObject<Camera>();
    camera->SetViewport(0, 0, kLabelViewSize, kLabelViewSize);
    camera->SetOrthoExtents(100.0f, 100.0f);
    Vec2 window;
    camera->WorldToWindow(window, Vec3(50.0f, -50.0f, 1.0f));
    EXPECT_NEAR(48.0f, window.x, 1e-4f);
    EXPECT_NEAR(16.0f, window.y, 1e-4f);

    glMatrixMode(GL_PROJECTION);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    label.DrawTextAtScenePoint(camera, -100.0f + 200.0f * 4.0f / kLabelViewSize, 0.0f, "Hi", 0.0f);
    const std::vector<unsigned char> pixels = Pixels();
    EXPECT_GT(LitIn(pixels, 0, 28, 40, 64), 0);
    EXPECT_EQ(0, LitIn(pixels, 0, 0, 64, 26));
    GLStateSnapshot after = GLStateSnapshot::Take();
    EXPECT_EQ(GL_MODELVIEW, after.matrixMode);
    after.matrixMode = before.matrixMode;
    ExpectSameState(before, after, "scene point label");
    glMatrixMode(GL_MODELVIEW);
}

} // namespace
} // namespace Tessaro
