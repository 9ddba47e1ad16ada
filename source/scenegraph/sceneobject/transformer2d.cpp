#include "scenegraph/sceneobject/transformer2d.h"

#include "scenegraph/geometry/geometry2d.h"
#include "scenegraph/geometry/mathconstants.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/value/littleendian.h"
#include "scenegraph/value/tsmap.h"
#include "utility/cstreamscanner.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <string>

namespace Tessaro {

namespace {

Mat3 Translation(const Vec2& offset)
{
    Mat3 m;
    m.m[6] = offset.x;
    m.m[7] = offset.y;
    return m;
}

Mat3 Rotation(float degrees)
{
    const float theta = degrees * kPi / 180.0f;
    Mat3 m;
    m.m[0] = std::cos(theta);
    m.m[1] = std::sin(theta);
    m.m[3] = -std::sin(theta);
    m.m[4] = std::cos(theta);
    return m;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

Transformer2D::Transformer2D() = default;

Transformer2D::Transformer2D(const Transformer2D& other)
    : MultipleInheritableEnableSharedFromThis()
    , Transformer(other)
    , m3Matrix(other.m3Matrix)
{
}

Transformer2D::~Transformer2D() = default;

void Transformer2D::Save(TsMap& map)
{
    map.Set("m3Matrix", TsVariant(m3Matrix));
}

void Transformer2D::Reserved2DHook() { }

void Transformer2D::Rotate(float angle)
{
    const Mat3 global = GetGlobalMatrix();
    const Vec2 origin(global.m[6], global.m[7]);
    ApplyGlobalEdit(Translation(origin).Multiply(Rotation(angle)).Multiply(Translation(-origin)));
}

void Transformer2D::RotateAround(float angle, const Vec2& centre)
{
    ApplyGlobalEdit(Translation(centre).Multiply(Rotation(angle)).Multiply(Translation(-centre)));
}

void Transformer2D::ForEachChild(std::shared_ptr<Element> element)
{
    const TransformerList children = listChildren;
    for (const std::shared_ptr<Transformer>& child : children) {
        if (auto* node = dynamic_cast<Transformer2D*>(child.get())) {
            node->ForEachChild(element);
        }
    }
}

void Transformer2D::ForEachChildWithArg(int value, std::shared_ptr<Element> element)
{
    const TransformerList children = listChildren;
    for (const std::shared_ptr<Transformer>& child : children) {
        if (auto* node = dynamic_cast<Transformer2D*>(child.get())) {
            node->ForEachChildWithArg(value, element);
        }
    }
}

Mat3 Transformer2D::GetGlobalMatrix() const
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (const auto* node = dynamic_cast<const Transformer2D*>(holder.get())) {
        return node->GetGlobalMatrix().Multiply(m3Matrix);
    }
    return m3Matrix;
}

Mat3 Transformer2D::AffineInverse(const Mat3& g)
{
    const float a = g.m[0];
    const float b = g.m[1];
    const float c = g.m[3];
    const float d = g.m[4];
    const float tx = g.m[6];
    const float ty = g.m[7];
    const float det = a * d - b * c;
    Mat3 out;
    out.m[0] = d / det;
    out.m[1] = -b / det;
    out.m[3] = -c / det;
    out.m[4] = a / det;
    out.m[6] = -(out.m[3] * ty + out.m[0] * tx);
    out.m[7] = -(out.m[4] * ty + out.m[1] * tx);
    out.m[2] = 0.0f;
    out.m[5] = 0.0f;
    out.m[8] = 1.0f;
    return out;
}

Mat3 Transformer2D::GetGlobalInverseMatrix() const
{
    return AffineInverse(GetGlobalMatrix());
}

Mat3 Transformer2D::GetParentGlobalInverseMatrix() const
{
    const std::shared_ptr<Transformer> holder = parent.lock();
    if (const auto* node = dynamic_cast<const Transformer2D*>(holder.get())) {
        return AffineInverse(node->GetGlobalMatrix());
    }
    return Mat3::Identity();
}

float Transformer2D::GetGlobalRotation() const
{
    // The direction of the turned y axis, measured from +x.
    const Mat3 global = GetGlobalMatrix();
    return AngleFromCosine(global.m[3], global.m[4]) - 90.0f;
}

Mat3 Transformer2D::GetGlobalRotationMatrix() const
{
    return GetGlobalMatrix().Affine2DToQuaternion().ToMat3();
}

Mat3 Transformer2D::GetGlobalRotationInverseMatrix() const
{
    return GetGlobalRotationMatrix().Inverse();
}

void Transformer2D::ResetLocalMatrix()
{
    m3Matrix = Mat3::Identity();
}

void Transformer2D::MoveGlobal(const Vec2& offset)
{
    ApplyGlobalEdit(Translation(offset));
}

void Transformer2D::ScaleAround(const Vec2& factors, const Vec2& centre)
{
    Mat3 scale;
    scale.m[0] = factors.x;
    scale.m[4] = factors.y;
    ApplyGlobalEdit(Translation(centre).Multiply(scale).Multiply(Translation(-centre)));
}

void Transformer2D::ApplyGlobalEdit(const Mat3& edit)
{
    const Mat3 global = GetGlobalMatrix();
    const Mat3 parentInverse = GetParentGlobalInverseMatrix();
    m3Matrix = parentInverse.Multiply(edit).Multiply(global);
}

void Transformer2D::LoadMatrix(const TsMap& map)
{
    Mat3 matrix = m3Matrix;
    if (map.GetMat3("m3Matrix", matrix)) {
        m3Matrix = matrix;
    }
}

void Transformer2D::ReadLegacyMatrix(std::FILE* file, std::uint32_t version)
{
    if (!file) {
        return;
    }
    if (version > 49) {
        for (float& element : m3Matrix.m) {
            std::uint8_t bytes[4];
            if (std::fread(bytes, 1, sizeof(bytes), file) != sizeof(bytes)) {
                return;
            }
            element = std::bit_cast<float>(ReadU32LE(bytes));
        }
        return;
    }
    m3Matrix = Mat3::Identity();
    std::string line;
    if (!CStreamScanner(file).ReadLine(line)) {
        return;
    }
    // "Transformer: a c tx b d ty": the first row, then the second row.
    static constexpr const char kPrefix[] = "Transformer:";
    static constexpr int kTargets[6] = {0, 3, 6, 1, 4, 7};
    const char* p = line.data();
    const char* end = line.data() + line.size();
    if (line.compare(0, sizeof(kPrefix) - 1, kPrefix) != 0) {
        return;
    }
    p += sizeof(kPrefix) - 1;
    for (int target : kTargets) {
        while (p < end && IsBlank(*p)) {
            ++p;
        }
        if (p < end && *p == '+') {
            ++p;
        }
        float value = 0.0f;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc()) {
            return;
        }
        m3Matrix.m[target] = value;
        p = next;
    }
}

} // namespace Tessaro
