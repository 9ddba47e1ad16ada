#pragma once

#include "scenegraph/geometry/vec2.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Tessaro {

// The axis-aligned 2D box of a shape, with the handle state that the box
// tools of the 2D window keep with it. Starts empty: the minimum at +FLT_MAX
// and the maximum at -FLT_MAX, so that the first grow step makes a zero-size
// box at its point.
class BoundingRectangle
{
public:
    BoundingRectangle() = default;
    BoundingRectangle(const BoundingRectangle&) = default;
    BoundingRectangle& operator=(const BoundingRectangle&) = default;
    virtual ~BoundingRectangle() = default;

    // Back to the empty box; the handle and drawing state stay.
    void Reset()
    {
        v2Max = Vec2(-FLT_MAX, -FLT_MAX);
        v2Min = Vec2(FLT_MAX, FLT_MAX);
    }

    // The minimum first and then the maximum, the size refreshed after each,
    // so a box that grows from empty passes through a consistent state.
    void Grow(const Vec2& point) { GrowBy(point, point); }
    void Grow(const BoundingRectangle& other) { GrowBy(other.v2Min, other.v2Max); }

    Vec2 GetCenter() const { return Vec2((v2Min.x + v2Max.x) * 0.5f, (v2Min.y + v2Max.y) * 0.5f); }
    // The difference of the extremes; +infinity on an empty box (the float
    // difference of -FLT_MAX and +FLT_MAX overflows).
    float GetWidth() const { return std::fabs(v2Max.x - v2Min.x); }
    float GetHeight() const { return std::fabs(v2Max.y - v2Min.y); }

    // Not empty in either axis and with a diagonal longer than 1e-5.
    bool IsValid() const;
    // True while no point has been added since construction or Reset.
    bool IsEmpty() const
    {
        return v2Min.x == FLT_MAX && v2Min.y == FLT_MAX && v2Max.x == -FLT_MAX && v2Max.y == -FLT_MAX;
    }

    const Vec2& GetMin() const { return v2Min; }
    const Vec2& GetMax() const { return v2Max; }
    const Vec2& GetSize() const { return v2Size; }
    void SetMinMax(const Vec2& minimum, const Vec2& maximum)
    {
        v2Min = minimum;
        v2Max = maximum;
        v2Size = Vec2(maximum.x - minimum.x, maximum.y - minimum.y);
    }

    std::int32_t GetHandleIndex() const { return iHandleIndex; }
    void SetHandleIndex(std::int32_t index) { iHandleIndex = index; }
    bool IsFullCrossLines() const { return bFullCrossLines != 0; }
    void SetFullCrossLines(bool full) { bFullCrossLines = full ? 1 : 0; }
    std::int32_t GetHandleMode() const { return iHandleMode; }
    void SetHandleMode(std::int32_t mode) { iHandleMode = mode; }

private:
    void GrowBy(const Vec2& minimum, const Vec2& maximum)
    {
        v2Min.x = std::fmin(v2Min.x, minimum.x);
        v2Min.y = std::fmin(v2Min.y, minimum.y);
        v2Size = Vec2(v2Max.x - v2Min.x, v2Max.y - v2Min.y);
        v2Max.x = std::fmax(v2Max.x, maximum.x);
        v2Max.y = std::fmax(v2Max.y, maximum.y);
        v2Size = Vec2(v2Max.x - v2Min.x, v2Max.y - v2Min.y);
    }

    Vec2 v2Max {-FLT_MAX, -FLT_MAX};
    Vec2 v2Min {FLT_MAX, FLT_MAX};
    Vec2 v2Size;
    std::int32_t iHandleIndex = -1;
    // Kept for the box tools; no shape operation reads them.
    void* pToolData1 = nullptr;
    void* pToolData2 = nullptr;
    void* pToolData3 = nullptr;
    std::uint8_t bToolFlag1 = 0;
    std::uint8_t bFullCrossLines = 0;
    std::uint8_t bToolFlag3 = 1;
    std::uint8_t bToolFlag4 = 0;
    std::uint8_t bToolFlag5 = 0;
    std::int32_t iHandleMode = 1;
};

} // namespace Tessaro
