#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class FTFont;

namespace Tessaro {

class Camera;

// A label font for the OpenGL views: one FTGL font of one of three kinds.
// Every drawing operation restores the enable state, the matrices and the
// active texture unit that it changes; the rotated form leaves its blend
// function and smoothing hints set.
class Text
{
public:
    // Font kinds.
    enum Kind : std::int32_t
    {
        Bitmap = 0,
        Outline = 1,
        Polygon = 2,
    };

    Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    virtual ~Text();

    // Creates the font from the file, else from the installation's label
    // font, else from the system's Arial (or the face fontconfig offers for
    // it). The size is stored even when the font refuses it ("Failed to set
    // size" on the standard error stream).
    void SetFont(const std::string& path, std::uint32_t size, std::int32_t kind = Bitmap);
    std::uint32_t GetSize() const { return m_size; }
    std::int32_t GetFontKind() const { return FontKind; }
    // The font, for measuring; not owned by the caller. Null without one.
    FTFont* GetFont() const { return m_pFont.get(); }
    // True when a font without error is held.
    bool IsUsable() const;

    // At a 2D raster position; outline and polygon labels turn by angle
    // (degrees about z), bitmap labels never turn.
    void DrawText(float x, float y, const std::string& text, float angle = 0.0f);
    void DrawText(float x, float y, const QString& text, float angle = 0.0f);
    // At a 3D raster position.
    void DrawBitmapText(float x, float y, float z, const std::string& text);
    void DrawBitmapText(float x, float y, float z, const QString& text);
    // Turned by angle about position + pivot, blended and smoothed.
    void DrawTextRotatedAbout(float x, float y, const QString& text, float pivotX, float pivotY, float angle);
    // At a scene point (x, y, 1) projected through the camera, in the
    // camera's pixel frame; the model-view matrix mode stays selected.
    void DrawTextAtScenePoint(std::shared_ptr<Camera> camera, float x, float y, const std::string& text, float angle);

    // The file fontconfig offers for a family name; empty when none.
    static QString FindSystemFontFile(const QString& family);

    // --- The shared 2D text object, and measuring strings in a font.
    // The base size of the shared 2D text object.
    static constexpr std::uint32_t kShared2DSize = 12;
    // The process-wide text object with which the 2D pattern window draws
    // and measures turnable labels (memos): a polygon font of the base size,
    // made on first use. GUI thread only.
    static Text& GetShared2D();
    // The extents of the string's bounding box in the font, in pixels;
    // false (both 0) without a usable font. Needs no GL context.
    bool MeasureText(const QString& text, float& width, float& height) const;

private:
    template <class String> void DrawAt(float x, float y, float z, bool threeD, const String& text, float angle);

    std::unique_ptr<FTFont> m_pFont;
    std::int32_t FontKind;
    std::uint32_t m_size;
};

} // namespace Tessaro
