#pragma once

#include "scenegraph/geometry/vec2.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

// The ten shape numbers of a pan, in their stored order: the lengths along
// local X and Z, then the two radii of corners 1 (-X, -Z), 2 (+X, -Z),
// 3 (-X, +Z) and 4 (+X, +Z). The second radius of a corner runs along Z.
struct PanShapeData
{
    static constexpr int kCount = 10;
    float values[kCount] = {100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    float& DiameterX() { return values[0]; }
    float& DiameterZ() { return values[1]; }
    float DiameterX() const { return values[0]; }
    float DiameterZ() const { return values[1]; }
    // corner 1..4, axis 0 (X) or 1 (Z)
    float& Corner(int corner, int axis) { return values[2 * corner + axis]; }
    float Corner(int corner, int axis) const { return values[2 * corner + axis]; }
    // The record keys, in the order of values.
    static const char* Key(int index);
};

// The outline shape of a pan, owned by it. The outline is a closed polyline
// in the pan's local X-Z plane (point x = X, y = Z) whose last point repeats
// the first.
class PanShapePolicy
{
public:
    static constexpr std::int32_t kElipse = 0;
    static constexpr std::int32_t kRoundCornerRectangle = 1;

    PanShapePolicy() = default;
    PanShapePolicy(const PanShapePolicy&) = delete;
    PanShapePolicy& operator=(const PanShapePolicy&) = delete;
    virtual ~PanShapePolicy();

    // Sets the name and type of the concrete class again.
    virtual void Reset() = 0;
    // Writes the outline into out; answers the segment count.
    virtual int GenerateOutline(const PanShapeData& dims, std::vector<Vec2>& out) = 0;
    virtual std::unique_ptr<PanShapePolicy> Clone() const = 0;

    const QString& GetName() const { return m_name; }
    std::int32_t GetShapePolicyType() const { return enShapePolicyType; }

    // A new policy of the type; null for an unknown type.
    static std::unique_ptr<PanShapePolicy> Create(std::int32_t type);

protected:
    std::int32_t m_spare = 0;
    QString m_name;
    std::int32_t enShapePolicyType = kElipse;
};

// "Cylinder": an ellipse of 50 segments from the +Z point, counter-clockwise
// seen with X to the right and Z upward.
class PanElipseShape : public PanShapePolicy
{
public:
    PanElipseShape();
    void Reset() override;
    // Appends to out without emptying it.
    int GenerateOutline(const PanShapeData& dims, std::vector<Vec2>& out) override;
    std::unique_ptr<PanShapePolicy> Clone() const override;
};

// "Cuboid": a rectangle whose corners are rounded by quadratic Bezier arcs
// of ten segments each; a square corner adds one point. Starts at corner 2
// and runs through corners 4, 3 and 1.
class PanRoundCornerRectangleShape : public PanShapePolicy
{
public:
    PanRoundCornerRectangleShape();
    void Reset() override;
    // Empties out first.
    int GenerateOutline(const PanShapeData& dims, std::vector<Vec2>& out) override;
    std::unique_ptr<PanShapePolicy> Clone() const override;
    // Appends a, then b when it differs from a in either coordinate.
    virtual void AppendSegmentEnds(const Vec2& a, const Vec2& b, std::vector<Vec2>& out);

private:
    void AppendCorner(const Vec2& a, const Vec2& b, std::vector<Vec2>& out);
};

} // namespace Tessaro
