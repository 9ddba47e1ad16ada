#pragma once

#include "scenegraph/geometry/vec2.h"

#include <cstdint>

namespace Tessaro {

// A boundary point of a pattern's mesh. Boundary points that coincide are
// merged by pointing at one representative; the representative answers for
// all of them. The pattern's meshing owns the points.
class UBP
{
public:
    UBP() = default;
    explicit UBP(const Vec2& position) : v2Position(position) {}
    virtual ~UBP() = default;

    // The representative reached through the parent chain (this point when
    // it has no parent). A chain that runs in a circle ends at the point
    // where it would repeat, so a damaged chain cannot hang the caller.
    UBP* GetRoot();
    const UBP* GetRoot() const { return const_cast<UBP*>(this)->GetRoot(); }
    void SetParent(UBP* parent) { pParent = parent; }
    UBP* GetParent() const { return pParent; }

    // The representative's position.
    Vec2 GetPosition() const { return GetRoot()->v2Position; }
    void SetPosition(const Vec2& position) { v2Position = position; }

    // The point goes into the triangulation input: it is its own
    // representative and carries the boundary flag.
    bool IsTriangulationBoundaryPoint() const { return GetRoot() == this && bBoundaryFlag; }
    bool HasBoundaryFlag() const { return bBoundaryFlag; }
    void SetBoundaryFlag(bool flag) { bBoundaryFlag = flag; }

    std::int32_t GetMeshVertexIndex() const { return iMeshVertexIndex; }
    void SetMeshVertexIndex(std::int32_t index) { iMeshVertexIndex = index; }

private:
    Vec2 v2Position;
    // Not owned.
    UBP* pParent = nullptr;
    bool bBoundaryFlag = false;
    std::int32_t iMeshVertexIndex = -1;
};

} // namespace Tessaro
