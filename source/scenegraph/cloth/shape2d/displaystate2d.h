#pragma once

#include <array>
#include <cstdint>

namespace Tessaro {

// RGBA in [0, 1].
using DisplayColor4 = std::array<float, 4>;

// The look of one kind of mark (points or lines) in the five display
// styles: a size and an RGB colour per style.
class DisplayStatePointLine
{
public:
    static constexpr std::size_t kNormal = 0;
    static constexpr std::size_t kSelected = 1;
    static constexpr std::size_t kFlagged = 2;
    static constexpr std::size_t kFlaggedSelected = 3;
    static constexpr std::size_t kLocked = 4;
    static constexpr std::size_t kStyleCount = 5;

    virtual ~DisplayStatePointLine() = default;

    std::array<float, kStyleCount> sizes {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<std::array<float, 3>, kStyleCount> colors {};
};

// The theme entries that line drawing reads. The theme itself lives in the
// interface layer, which the scene graph may not reach, so whoever fills the
// display state copies them in (ColorAndStyle::FillLineDrawingTheme).
struct LineDrawingTheme
{
    DisplayColor4 seamTapeLineColor {0.0f, 0.6f, 0.9f, 1.0f};
    float seamTapeLineThickness = 3.0f;
    DisplayColor4 seamTapeSelectedColor {1.0f, 1.0f, 0.0f, 1.0f};
    float seamTapeSelectedThickness = 4.0f;
    DisplayColor4 symmetricSelectedColor {0.69f, 0.8f, 0.92f, 1.0f};
    DisplayColor4 rubberBandColor {1.0f, 0.5f, 0.0f, 1.0f};
    DisplayColor4 rotationAxisColor {0.0f, 0.8f, 0.0f, 1.0f};
    float rotateSelectLineWidth = 3.0f;
};

// The sizes, colours and show flags with which one shape is drawn, filled
// afresh for every draw call.
class DisplayState2D
{
public:
    virtual ~DisplayState2D() = default;

    // Show flag i of the view that asked for the drawing (bit i; indexes of
    // 64 or more are off).
    bool IsShowFlagOn(std::uint64_t index) const { return index < 64 && ((showFlags >> index) & 1u) != 0; }
    // The same for the pattern editor's own show flags.
    bool IsEditorShowFlagOn(std::uint64_t index) const
    {
        return index < 64 && ((editorShowFlags >> index) & 1u) != 0;
    }

    DisplayStatePointLine pointLook;
    DisplayStatePointLine lineLook;
    // The bits of the view's TsShowFlags (the flags type belongs to the
    // interface layer; its GetBits() fills this).
    std::uint64_t showFlags = 0;

    // What line drawing needs of the layers above, copied in by the caller:
    // the pattern editor's mode and show flags, and the theme entries.
    std::int32_t editorMode = 0;
    std::uint64_t editorShowFlags = 0;
    LineDrawingTheme lineTheme;
};

} // namespace Tessaro
