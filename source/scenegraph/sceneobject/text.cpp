#include "scenegraph/sceneobject/text.h"

#include "renderer/realtime/glblend.h"
#include "renderer/realtime/glstateguards.h"
#include "scenegraph/camera/camera.h"
#include "utility/programfolders.h"

#include <GL/glew.h>

#include <FTGL/ftgl.h>
#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFile>

#include <cmath>
#include <cstdio>

namespace Tessaro {

namespace {
constexpr unsigned int kResolution = 72;
constexpr int kRenderAll = 0xffff;

std::unique_ptr<FTFont> CreateFont(const QByteArray& path, std::int32_t kind)
{
    switch (kind) {
    case Text::Bitmap:
        return std::make_unique<FTBitmapFont>(path.constData());
    case Text::Outline:
        return std::make_unique<FTOutlineFont>(path.constData());
    case Text::Polygon:
        return std::make_unique<FTPolygonFont>(path.constData());
    default:
        return nullptr;
    }
}

bool HasError(const std::unique_ptr<FTFont>& font)
{
    return !font || font->Error() != 0;
}

FTPoint Render(FTFont& font, const std::string& text)
{
    return font.Render(text.c_str(), -1, FTPoint(), FTPoint(), kRenderAll);
}

FTPoint Render(FTFont& font, const QString& text)
{
    // FTGL takes the platform's wide characters.
    const std::wstring wide = text.toStdWString();
    return font.Render(wide.c_str(), -1, FTPoint(), FTPoint(), kRenderAll);
}
} // namespace

Text::Text()
    : FontKind(Bitmap)
    , m_size(0)
{
}

Text::~Text() = default;

bool Text::IsUsable() const
{
    return m_pFont && m_pFont->Error() == 0;
}

QString Text::FindSystemFontFile(const QString& family)
{
    // Loading the font configuration scans every installed font; the
    // process-wide one is loaded once and serves every later lookup.
    if (!FcInit()) {
        return {};
    }
    QString path;
    const QByteArray name = family.toUtf8();
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.constData()))) {
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                path = QString::fromUtf8(reinterpret_cast<const char*>(file));
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return path;
}

void Text::SetFont(const std::string& path, std::uint32_t size, std::int32_t kind)
{
    FontKind = kind;
    m_pFont.reset();
    m_pFont = CreateFont(QByteArray::fromStdString(path), kind);
    if (HasError(m_pFont)) {
        m_pFont = CreateFont((GetFontFolderPath() + QStringLiteral("Spoqa_Han_Sans_Regular.ttf")).toUtf8(), kind);
    }
    if (HasError(m_pFont)) {
        // The system's Arial; fontconfig answers its stand-in where Arial
        // itself is not installed.
        const QString arial = FindSystemFontFile(QStringLiteral("Arial"));
        if (!arial.isEmpty()) {
            m_pFont = CreateFont(QFile::encodeName(arial), kind);
        }
    }
    if (!HasError(m_pFont)) {
        if (!m_pFont->FaceSize(size, kResolution)) {
            std::fputs("Failed to set size", stderr);
        }
        m_pFont->CharMap(ft_encoding_unicode);
    }
    m_size = size;
}

template <class String> void Text::DrawAt(float x, float y, float z, bool threeD, const String& text, float angle)
{
    if (!IsUsable()) {
        return;
    }
    ActiveTextureGuard textureUnit;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    if (FontKind != Bitmap) {
        glTranslatef(x, y, threeD ? z : 0.0f);
        if (!threeD && angle != 0.0f) {
            glRotatef(angle, 0.0f, 0.0f, 1.0f);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    if (threeD) {
        glRasterPos3f(x, y, z);
    } else {
        glRasterPos2f(x, y);
    }
    Render(*m_pFont, text);
    glPopMatrix();
    glPopAttrib();
}

void Text::DrawText(float x, float y, const std::string& text, float angle)
{
    DrawAt(x, y, 0.0f, false, text, angle);
}

void Text::DrawText(float x, float y, const QString& text, float angle)
{
    DrawAt(x, y, 0.0f, false, text, angle);
}

void Text::DrawBitmapText(float x, float y, float z, const std::string& text)
{
    DrawAt(x, y, z, true, text, 0.0f);
}

void Text::DrawBitmapText(float x, float y, float z, const QString& text)
{
    DrawAt(x, y, z, true, text, 0.0f);
}

void Text::DrawTextRotatedAbout(float x, float y, const QString& text, float pivotX, float pivotY, float angle)
{
    if (!IsUsable()) {
        return;
    }
    ActiveTextureGuard textureUnit;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    if (FontKind != Bitmap) {
        glTranslatef(x, y, 0.0f);
        if (std::abs(angle) > 1e-5f) {
            glTranslatef(pivotX, pivotY, 0.0f);
            glRotatef(angle, 0.0f, 0.0f, 1.0f);
            glTranslatef(-pivotX, -pivotY, 0.0f);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    SetGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, true);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glRasterPos2f(x, y);
    Render(*m_pFont, text);
    glPopMatrix();
    glPopAttrib();
}

void Text::DrawTextAtScenePoint(std::shared_ptr<Camera> camera, float x, float y, const std::string& text, float angle)
{
    const std::shared_ptr<Camera> held = std::move(camera);
    if (!m_pFont || !held || m_pFont->Error() != 0) {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    held->SetPixelOrtho();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    Vec2 window;
    held->WorldToWindow(window, Vec3(x, y, 1.0f));
    glDisable(GL_LIGHTING);
    DrawText(window.x, window.y, text, angle);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Tessaro
