#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <cstdio>

namespace Tessaro {

class TsMap;

// Holds one vertex of a pattern's simulation mesh still while the garment
// is simulated, optionally tied to a triangle of an avatar collision mesh.
// Pins made by one user operation share a group index. A pin belongs to the
// pattern that holds its vertex (found by id) and lives in the pin list of
// that pattern or of one of its outline lines.
class Pin : public Element
{
public:
    // A pin inside the pattern.
    Pin(const Vec2& positionInPattern, std::uint32_t localPointIndex, std::uint32_t groupIndex,
        std::uint32_t patternId);
    // A pin copied with its pattern.
    Pin(float alpha, const Vec2& positionInPattern, std::uint32_t localPointIndex, std::uint32_t groupIndex,
        std::uint32_t patternId);
    // A pin on an outline line, at the line's parameter alpha.
    Pin(float alpha, std::uint32_t localPointIndex, std::uint32_t groupIndex, std::uint32_t patternId);
    // Read from a record; raises the group counter past the group read.
    Pin(const TsMap& map, std::uint32_t version, std::uint32_t& groupCounter, std::uint32_t patternId);
    // Read from the older binary record; ok tells whether the whole record
    // was there (a short record leaves the fields read so far).
    Pin(std::FILE* file, std::uint32_t version, std::uint32_t& groupCounter, std::uint32_t patternId, bool* ok);
    // A copy of every element and pin field.
    Pin(const Pin& other);
    ~Pin() override;

    void Save(TsMap& map) override;
    using Element::Load;
    // Reads the ten keys that are present; a group index at or above the
    // counter raises the counter to one past it.
    void Load(const TsMap& map, std::uint32_t& groupCounter);
    // The older binary record; false on a short read.
    bool ReadLegacy(std::FILE* file, std::uint32_t version, std::uint32_t& groupCounter);

    // Ties the pin to a collision triangle with the mesh's current counts.
    void AttachToCollisionMesh(std::uint32_t meshIndex, std::uint32_t triangleIndex, const Vec3& weights,
        std::uint32_t triangleCount, std::uint32_t vertexCount);
    void MarkAttached() { bAttached = true; }
    void DetachFromCollisionMesh() { bAttached = false; }

    float GetAlpha() const { return fAlpha; }
    void SetAlpha(float alpha) { fAlpha = alpha; }
    const Vec2& GetPositionInPatternCoordinate() const { return v2PositionInPatternCoordinate; }
    std::uint32_t GetLocalPointIndex() const { return uiLocalPointIndex; }
    void SetLocalPointIndex(std::uint32_t index) { uiLocalPointIndex = index; }
    bool IsAttachedToCollisionMesh() const { return bAttached; }
    std::uint32_t GetColMeshIndex() const { return uiColMeshIndex; }
    std::uint32_t GetColMeshTriangleIndex() const { return uiColMeshTriangleIndex; }
    const Vec3& GetABC() const { return v3ABC; }
    std::uint32_t GetColMeshTriangleCount() const { return uiColMeshTriangleCount; }
    std::uint32_t GetColMeshVertexCount() const { return uiColMeshVertexCount; }
    std::uint32_t GetGroupIndex() const { return uiGroupIndex; }
    void SetGroupIndex(std::uint32_t group) { uiGroupIndex = group; }
    std::uint32_t GetPatternId() const { return uiPatternId; }
    void SetPatternId(std::uint32_t id) { uiPatternId = id; }
    bool IsActivated() const { return bActivated; }

private:
    // Name "Pin", type code, every field zero, activated.
    void Initialize();

    float fAlpha = 0.0f;
    Vec2 v2PositionInPatternCoordinate;
    std::uint32_t uiLocalPointIndex = 0;
    bool bAttached = false;
    std::uint32_t uiColMeshIndex = 0;
    std::uint32_t uiColMeshTriangleIndex = 0;
    Vec3 v3ABC;
    std::uint32_t uiColMeshTriangleCount = 0;
    std::uint32_t uiColMeshVertexCount = 0;
    std::uint32_t uiGroupIndex = 0;
    std::uint32_t uiPatternId = 0;
    bool bActivated = true;
};

} // namespace Tessaro
