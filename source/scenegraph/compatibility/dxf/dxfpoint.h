#pragma once

#include "scenegraph/geometry/vec2.h"

#include <vector>

namespace Tessaro {

// One vertex of a DXF polyline with its position in every graded size. The
// importer creates points with kind 0, both flags clear and no sizes; the
// block marks turn points and closing ends as anchors and curve points with
// kind 2. Copies take every field.
class DXFPoint
{
public:
    DXFPoint() = default;
    DXFPoint(const Vec2& position, int kind, bool secondFlag);
    DXFPoint(const Vec2& position, int kind, bool secondFlag, const std::vector<Vec2>& sizes);
    virtual ~DXFPoint() = default;
    DXFPoint(const DXFPoint&) = default;
    DXFPoint& operator=(const DXFPoint&) = default;

    const Vec2& GetPosition() const { return m_position; }
    void SetPosition(const Vec2& position) { m_position = position; }
    // 0 plain vertex (corner), 2 curve point.
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // A turn point of the drawing or a fixed end: thinning keeps it.
    bool IsAnchor() const { return m_bAnchor; }
    void SetAnchor(bool anchor) { m_bAnchor = anchor; }
    bool GetSecondFlag() const { return m_bSecondFlag; }
    void SetSecondFlag(bool flag) { m_bSecondFlag = flag; }
    // The position in each size, in size order; empty when not graded.
    const std::vector<Vec2>& GetSizes() const { return m_sizes; }
    void SetSizes(const std::vector<Vec2>& sizes) { m_sizes = sizes; }
    void AppendSize(const Vec2& position) { m_sizes.push_back(position); }
    void ClearSizes() { m_sizes.clear(); }

    // Kind not 0, no size positions and the second flag clear: a plain
    // curve point still waiting for its grade values.
    bool NeedsGradeValues() const { return m_kind != 0 && m_sizes.empty() && !m_bSecondFlag; }

private:
    Vec2 m_position;
    bool m_bAnchor = false;
    bool m_bSecondFlag = false;
    int m_kind = 0;
    std::vector<Vec2> m_sizes;
};

} // namespace Tessaro
