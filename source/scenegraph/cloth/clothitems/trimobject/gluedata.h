#pragma once

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"

#include <cstdint>
#include <memory>

namespace Tessaro {

class Pattern;
class PatternList;
class TsMap;

// Pins a 3D object to one triangle of a garment pattern: the pattern, the
// triangle with barycentric weights, the object's transform in the triangle's
// frame and the glue point on the 2D pattern. Copyable by value, so that undo
// records can keep whole records.
class GlueData
{
public:
    GlueData();
    GlueData(const GlueData&) = default;
    GlueData& operator=(const GlueData&) = default;
    virtual ~GlueData();

    // The pattern with uiGluedPatternID when it is a pattern of the current
    // garment; empty otherwise (deleted, foreign or not glued).
    virtual std::shared_ptr<Pattern> GetGluedPattern();

    // True when the pattern is found and the triangle index is not negative.
    bool IsValid();

    // "iPatternIndex" is the glued pattern's position in the garment's
    // pattern list, -1 when the pattern is not found.
    void Save(TsMap& map);
    // "iPatternIndex" + firstPatternIndex selects the pattern in patterns; a
    // negative, missing or out-of-range index leaves the record unglued.
    // Other absent keys leave their fields.
    void Load(const TsMap& map, const PatternList& patterns, int firstPatternIndex);

    std::uint32_t uiGluedPatternID;
    std::int32_t iGluedPatternTriangleIndex;
    Vec3 v3GluedPatternTriangleABC;
    Mat4 m4LocalMatrixOnGluedPatternTriangle;
    Vec2 v2LocalPositionOnGluedPattern;
    Vec2 v2LocalAxisXOnGluedPattern;
    bool bGlueToOtherPatternPossible;
};

} // namespace Tessaro
