#include "scenegraph/rendershape/shape.h"

#include "scenegraph/value/littleendian.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"

#include <algorithm>
#include <bit>

namespace Tessaro {

namespace {
// Source layout and data type of a position source.
constexpr std::int32_t kSourceFloat3 = 3;
constexpr std::int32_t kDataTypePosition = 0;
constexpr std::int32_t kPrimitiveTriangles = 4;

void AppendFloat(std::vector<char>& bytes, float value)
{
    std::uint8_t le[4];
    WriteU32LE(le, std::bit_cast<std::uint32_t>(value));
    bytes.insert(bytes.end(), le, le + 4);
}

void AppendU32(std::vector<char>& bytes, std::uint32_t value)
{
    std::uint8_t le[4];
    WriteU32LE(le, value);
    bytes.insert(bytes.end(), le, le + 4);
}

std::uint32_t U32At(const std::vector<char>& bytes, std::size_t offset)
{
    return ReadU32LE(reinterpret_cast<const std::uint8_t*>(bytes.data() + offset));
}
} // namespace

Shape::Shape()
    : uiShapeCurrentGradingIndex(0)
{
}

Shape::~Shape() = default;

void Shape::SetGeometry(const std::vector<Vec3>& newPositions, const std::vector<std::uint32_t>& newTriangleIndices)
{
    positions = newPositions;
    triangleIndices.clear();
    const std::size_t count = positions.size();
    for (std::size_t t = 0; t + 2 < newTriangleIndices.size(); t += 3) {
        if (newTriangleIndices[t] < count && newTriangleIndices[t + 1] < count && newTriangleIndices[t + 2] < count) {
            triangleIndices.insert(triangleIndices.end(), newTriangleIndices.begin() + static_cast<std::ptrdiff_t>(t),
                newTriangleIndices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
    }
}

void Shape::CopyFrom(const Shape& other)
{
    positions = other.positions;
    triangleIndices = other.triangleIndices;
    uiShapeCurrentGradingIndex = other.uiShapeCurrentGradingIndex;
}

bool Shape::GetBounds(Vec3& minimum, Vec3& maximum) const
{
    if (positions.empty()) {
        return false;
    }
    minimum = positions.front();
    maximum = positions.front();
    for (const Vec3& p : positions) {
        minimum = Vec3(std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z));
        maximum = Vec3(std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z));
    }
    return true;
}

void Shape::UpdateGeometry(bool /*force*/)
{
    // Normals and vertex buffers are derived data of the full geometry code.
}

void Shape::Save(TsMap& map)
{
    TsVariantList sources;
    if (!positions.empty()) {
        TsMap source;
        source.Set("enType", TsVariant(kSourceFloat3));
        source.Set("enPurpose", TsVariant(std::int32_t(0)));
        source.Set("uiCount", TsVariant(static_cast<std::uint32_t>(positions.size())));
        source.Set("enDataType", TsVariant(kDataTypePosition));
        std::vector<char> bytes;
        bytes.reserve(positions.size() * 12);
        for (const Vec3& p : positions) {
            AppendFloat(bytes, p.x);
            AppendFloat(bytes, p.y);
            AppendFloat(bytes, p.z);
        }
        source.Set("baArray", TsVariant(bytes));
        sources.Append(TsVariant(source));
    }
    map.Set("listSource", TsVariant(sources));
    map.Set("iPositionSourceIndex", TsVariant(std::int32_t(positions.empty() ? -1 : 0)));
    map.Set("iNormalSourceIndex", TsVariant(std::int32_t(-1)));
    map.Set("iColorSourceIndex", TsVariant(std::int32_t(-1)));
    TsVariantList meshes;
    if (!triangleIndices.empty()) {
        TsMap mesh;
        mesh.Set("enType", TsVariant(kPrimitiveTriangles));
        mesh.Set("bReferedNormalIndex", TsVariant(true));
        mesh.Set("bReferedColorIndex", TsVariant(true));
        mesh.Set("bReferedTexCoordIndex", TsVariant(true));
        mesh.Set("uiIndexCount", TsVariant(static_cast<std::uint32_t>(triangleIndices.size())));
        std::vector<char> bytes;
        bytes.reserve(triangleIndices.size() * 4);
        for (std::uint32_t index : triangleIndices) {
            AppendU32(bytes, index);
        }
        mesh.Set("baPositionIndex", TsVariant(bytes));
        meshes.Append(TsVariant(mesh));
    }
    map.Set("listIndexedMesh", TsVariant(meshes));
    map.Set("uiShapeCurrentGradingIndex", TsVariant(uiShapeCurrentGradingIndex));
}

void Shape::LoadGeometry(const TsMap& map, const PatternList& /*patterns*/)
{
    std::vector<Vec3> loadedPositions;
    TsVariantList sources;
    if (map.GetList("listSource", sources)) {
        for (const TsVariant& entry : sources) {
            TsMap source;
            if (!entry.toMap(source)) {
                continue;
            }
            std::int32_t type = 0;
            std::int32_t dataType = -1;
            std::uint32_t count = 0;
            std::vector<char> bytes;
            source.GetInt("enType", type);
            source.GetInt("enDataType", dataType);
            source.GetUInt("uiCount", count);
            if (type != kSourceFloat3 || dataType != kDataTypePosition || !source.GetByteArray("baArray", bytes)) {
                continue;
            }
            const std::size_t available = std::min<std::size_t>(count, bytes.size() / 12);
            loadedPositions.clear();
            loadedPositions.reserve(available);
            for (std::size_t i = 0; i < available; ++i) {
                loadedPositions.emplace_back(std::bit_cast<float>(U32At(bytes, 12 * i)),
                    std::bit_cast<float>(U32At(bytes, 12 * i + 4)), std::bit_cast<float>(U32At(bytes, 12 * i + 8)));
            }
        }
    }
    std::vector<std::uint32_t> loadedIndices;
    TsVariantList meshes;
    if (map.GetList("listIndexedMesh", meshes)) {
        for (const TsVariant& entry : meshes) {
            TsMap mesh;
            std::int32_t type = kPrimitiveTriangles;
            std::uint32_t count = 0;
            std::vector<char> bytes;
            if (!entry.toMap(mesh)) {
                continue;
            }
            mesh.GetInt("enType", type);
            mesh.GetUInt("uiIndexCount", count);
            if (type != kPrimitiveTriangles || !mesh.GetByteArray("baPositionIndex", bytes)) {
                continue;
            }
            const std::size_t available = std::min<std::size_t>(count, bytes.size() / 4);
            for (std::size_t i = 0; i < available; ++i) {
                loadedIndices.push_back(U32At(bytes, 4 * i));
            }
            break;
        }
    }
    SetGeometry(loadedPositions, loadedIndices);
    map.GetUInt("uiShapeCurrentGradingIndex", uiShapeCurrentGradingIndex);
}

} // namespace Tessaro
