#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace Tessaro {

class Line;
class Shape2D;

// A place on one line where two lines of a pattern's shapes meet: the line,
// the shape the meeting was found on and the local parameter on the line
// (0 at its start, 1 at its end). The references are weak, so a deleted
// line or shape leaves them empty.
class VirtualSeamPoint
{
public:
    VirtualSeamPoint() = default;
    VirtualSeamPoint(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& line, float param);
    virtual ~VirtualSeamPoint();

    VirtualSeamPoint(const VirtualSeamPoint&) = default;
    VirtualSeamPoint& operator=(const VirtualSeamPoint&) = default;

    std::shared_ptr<Shape2D> GetOwner() const { return m_owner.lock(); }
    std::shared_ptr<Line> GetLine() const { return m_line.lock(); }
    float GetParam() const { return m_fParam; }

private:
    std::weak_ptr<Shape2D> m_owner;
    std::weak_ptr<Line> m_line;
    float m_fParam = 0.0f;
};

// The same meeting place seen from each of the two lines. Lines keep
// non-owning pointers to the pairs that lie on them; the pattern owns them
// until the next remeshing.
class VirtualSeamPointPair
{
public:
    VirtualSeamPointPair() = default;
    explicit VirtualSeamPointPair(const std::array<VirtualSeamPoint, 2>& seamPoints);
    VirtualSeamPointPair(const VirtualSeamPoint& first, const VirtualSeamPoint& second);
    virtual ~VirtualSeamPointPair();

    // End 0 or 1; callers fill the two ends in place.
    VirtualSeamPoint& GetSeamPoint(std::size_t end) { return m_seamPoints[end & 1u]; }
    const VirtualSeamPoint& GetSeamPoint(std::size_t end) const { return m_seamPoints[end & 1u]; }
    // Exchanges the two ends.
    void SwapSeamPoints() { std::swap(m_seamPoints[0], m_seamPoints[1]); }

    // Set once the pair has served in sewing made from it; a used pair takes
    // part in no later sewing.
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }

private:
    std::array<VirtualSeamPoint, 2> m_seamPoints;
    bool m_bUsed = false;
};

} // namespace Tessaro
