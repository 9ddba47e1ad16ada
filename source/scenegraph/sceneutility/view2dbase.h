#pragma once

#include "scenegraph/geometry/vec2.h"

namespace Tessaro {

// What the data model asks of the 2D pattern window: its transformation
// pivot (the centre the 2D rotate command turns shapes about) with the
// companion point kept beside it, the size above which a new selection moves
// the pivot, and a repaint. The 2D window scene implements it and registers
// with Library::SetView2D.
class View2DBase
{
public:
    View2DBase() = default;
    View2DBase(const View2DBase&) = delete;
    View2DBase& operator=(const View2DBase&) = delete;
    // Unregisters from the Library when it is the registered 2D view.
    virtual ~View2DBase();

    const Vec2& GetPivot() const { return m_pivot; }
    void SetPivot(const Vec2& pivot) { m_pivot = pivot; }
    const Vec2& GetPivotCompanion() const { return m_pivotCompanion; }
    void SetPivotCompanion(const Vec2& pivot) { m_pivotCompanion = pivot; }

    // A selection whose bounding box has a longer diagonal than this moves
    // the pivot to its centre (millimetres).
    float GetPivotThreshold() const { return m_pivotThreshold; }
    void SetPivotThreshold(float threshold) { m_pivotThreshold = threshold; }

    // Schedules a repaint of the whole 2D scene; the default does nothing.
    virtual void Update();
    // Frames the rectangle from min to max; the default does nothing.
    virtual void FrameRectangle(const Vec2& min, const Vec2& max);

    // --- Pixel lengths at the current zoom, for items sized in screen pixels.
    // A count of screen pixels as a model length; the default takes one model
    // unit per pixel.
    virtual float GetLengthOfPixels(float pixels) const { return pixels; }

private:
    Vec2 m_pivot;
    Vec2 m_pivotCompanion;
    float m_pivotThreshold = 0.0f;
};

} // namespace Tessaro
