#include "scenegraph/cloth/arrangement/panshapepolicy.h"

#include <cmath>

namespace Tessaro {

namespace {
constexpr float kPanShapeEpsilon = 1.1920929e-7f;
constexpr int kPanElipseSegments = 50;
constexpr int kPanCornerSteps = 10;
} // namespace

const char* PanShapeData::Key(int index)
{
    static const char* const keys[kCount] = {"fDiameterX", "fDiameterZ", "fCorner1X", "fCorner1Y", "fCorner2X",
        "fCorner2Y", "fCorner3X", "fCorner3Y", "fCorner4X", "fCorner4Y"};
    return (index >= 0 && index < kCount) ? keys[index] : "";
}

PanShapePolicy::~PanShapePolicy() = default;

std::unique_ptr<PanShapePolicy> PanShapePolicy::Create(std::int32_t type)
{
    if (type == kElipse) {
        return std::make_unique<PanElipseShape>();
    }
    if (type == kRoundCornerRectangle) {
        return std::make_unique<PanRoundCornerRectangleShape>();
    }
    return nullptr;
}

PanElipseShape::PanElipseShape()
{
    PanElipseShape::Reset();
}

void PanElipseShape::Reset()
{
    m_name = QStringLiteral("Cylinder");
    enShapePolicyType = kElipse;
}

int PanElipseShape::GenerateOutline(const PanShapeData& dims, std::vector<Vec2>& out)
{
    const float halfX = dims.DiameterX() / 2.0f;
    const float halfZ = dims.DiameterZ() / 2.0f;
    // The angle is accumulated in single precision, step by step, so that
    // the samples stay where saved arrangements expect them.
    float angle = 1.5707964f;
    const float step = 0.12566371f;
    for (int k = 0; k < kPanElipseSegments; ++k) {
        out.emplace_back(std::cos(angle) * halfX, std::sin(angle) * halfZ);
        angle += step;
    }
    out.emplace_back(0.0f, halfZ);
    return kPanElipseSegments;
}

std::unique_ptr<PanShapePolicy> PanElipseShape::Clone() const
{
    return std::make_unique<PanElipseShape>();
}

PanRoundCornerRectangleShape::PanRoundCornerRectangleShape()
{
    PanRoundCornerRectangleShape::Reset();
}

void PanRoundCornerRectangleShape::Reset()
{
    m_name = QStringLiteral("Cuboid");
    enShapePolicyType = kRoundCornerRectangle;
}

void PanRoundCornerRectangleShape::AppendSegmentEnds(const Vec2& a, const Vec2& b, std::vector<Vec2>& out)
{
    out.push_back(a);
    if (b.x != a.x || b.y != a.y) {
        out.push_back(b);
    }
}

void PanRoundCornerRectangleShape::AppendCorner(const Vec2& a, const Vec2& b, std::vector<Vec2>& out)
{
    if (std::fabs(a.x - b.x) < kPanShapeEpsilon && std::fabs(a.y - b.y) < kPanShapeEpsilon) {
        out.push_back(b);
        return;
    }
    // The control point is the rectangle's own corner.
    const Vec2 c(std::fabs(a.x) > std::fabs(b.x) ? a.x : b.x, std::fabs(a.y) > std::fabs(b.y) ? a.y : b.y);
    for (int i = 0; i <= kPanCornerSteps; ++i) {
        const float t = static_cast<float>(i) / kPanCornerSteps;
        const float u = 1.0f - t;
        out.emplace_back(u * u * a.x + 2.0f * t * u * c.x + t * t * b.x, u * u * a.y + 2.0f * t * u * c.y + t * t * b.y);
    }
}

int PanRoundCornerRectangleShape::GenerateOutline(const PanShapeData& dims, std::vector<Vec2>& out)
{
    out.clear();
    const float b = dims.DiameterX() / 2.0f;
    const float a = dims.DiameterZ() / 2.0f;
    AppendCorner(Vec2(b - dims.Corner(2, 0), -a), Vec2(b, -a + dims.Corner(2, 1)), out);
    AppendCorner(Vec2(b, a - dims.Corner(4, 1)), Vec2(b - dims.Corner(4, 0), a), out);
    AppendCorner(Vec2(-b + dims.Corner(3, 0), a), Vec2(-b, a - dims.Corner(3, 1)), out);
    AppendCorner(Vec2(-b, -a + dims.Corner(1, 1)), Vec2(-b + dims.Corner(1, 0), -a), out);
    const Vec2 first = out.front();
    out.push_back(first);
    return static_cast<int>(out.size()) - 1;
}

std::unique_ptr<PanShapePolicy> PanRoundCornerRectangleShape::Clone() const
{
    return std::make_unique<PanRoundCornerRectangleShape>();
}

} // namespace Tessaro
