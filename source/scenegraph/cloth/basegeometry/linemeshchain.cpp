#include "scenegraph/cloth/basegeometry/line.h"

#include "api/benefit/deforspring.h"
#include "scenegraph/avatar/measure.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"

#include <algorithm>

namespace Tessaro {

void Line::AppendMeshPointIndices(TsVariantArray& out) const
{
    for (std::uint32_t index : m_meshPointIndices) {
        out.Append(TsVariant(index));
    }
}

void Line::AppendMeshEdgeFlags(TsVariantArray& out) const
{
    for (bool flag : m_meshEdgeFlags) {
        out.Append(TsVariant(flag));
    }
}

void Line::PrintMeshPointIndices(std::FILE* file) const
{
    if (!file) {
        return;
    }
    std::fprintf(file, "%d ", static_cast<int>(m_meshPointIndices.size()));
    for (std::uint32_t index : m_meshPointIndices) {
        std::fprintf(file, "%d ", static_cast<int>(index));
    }
}

float Line::SetRubberBandRatioByLength(float targetLength, const Mat3& matrix)
{
    const float length = GetArcLength(matrix);
    m_fRubberBandRatio = targetLength / std::max(1e-5f, length);
    return length;
}

bool Line::ClampSpringsToRubberBand(const std::vector<Vec2>& positions, std::uint32_t edge, float ratio,
                                    std::vector<DeforSpring>* springs) const
{
    if (!springs) {
        return false;
    }
    // The chain and the spring indices come from the garment file: every
    // index is checked before it addresses an array.
    if (static_cast<std::size_t>(edge) + 1 >= m_meshPointIndices.size() || edge >= m_springIndices.size()) {
        return false;
    }
    const std::uint32_t a = m_meshPointIndices[edge];
    const std::uint32_t b = m_meshPointIndices[edge + 1];
    const std::uint32_t spring = m_springIndices[edge];
    if (a >= positions.size() || b >= positions.size() || spring >= springs->size()) {
        return false;
    }
    const float cap = (positions[b] - positions[a]).Length() * ratio;
    float& rest = (*springs)[spring].restLength;
    rest = std::min(rest, cap);
    return true;
}

void Line::SetAvatarTape(std::int32_t index, std::uint32_t vertexCount)
{
    m_iAvatarTapeIndex = index;
    m_uiAvatarTapeVertexCount = vertexCount;
}

bool Line::IsValidAvatarTape(const std::vector<std::shared_ptr<Measure>>& tapes) const
{
    if (m_iAvatarTapeIndex < 0 || static_cast<std::size_t>(m_iAvatarTapeIndex) >= tapes.size()) {
        return false;
    }
    const std::shared_ptr<Measure>& tape = tapes[static_cast<std::size_t>(m_iAvatarTapeIndex)];
    return tape && tape->CountDistinctPoints() == m_uiAvatarTapeVertexCount;
}

} // namespace Tessaro
