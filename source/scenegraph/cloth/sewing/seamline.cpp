#include "scenegraph/cloth/sewing/seamline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/shape2d/shape2d.h"

namespace Tessaro {

SeamLine::SeamLine()
{
    ResetState();
}

SeamLine::~SeamLine() = default;

void SeamLine::ResetState()
{
    ClearTopStitchStyle();
    ClearPuckeringProperty();
    m_bMarked = false;
    m_bSharedPoints = false;
    SetType(ThickLineType::SeamLine);
}

void SeamLine::Initialize(std::shared_ptr<Shape2D> owner, const Vec3& color, std::shared_ptr<Line> start,
    std::shared_ptr<Line> end, float ratioStart, float ratioEnd, bool direction)
{
    ResetState();
    Set(owner, start, end, ratioStart, ratioEnd, direction, false, false);
    v3Color = color;
}

void SeamLine::CopyFrom(const std::shared_ptr<SeamLine>& source, bool copyThick)
{
    if (!source || source.get() == this) {
        return;
    }
    const std::shared_ptr<ParametricLine> self = ParametricLine::shared_from_this();
    ParametricLine::CopyFrom(self, source);
    if (copyThick) {
        SetType(source->GetType());
        topStitchStyle = source->topStitchStyle;
        puckeringProperty = source->puckeringProperty;
    }
    m_boundarySegments = source->m_boundarySegments;
    m_meshPointIndices = source->m_meshPointIndices;
    m_bMarked = source->m_bMarked;
    m_bSharedPoints = source->m_bSharedPoints;
}

} // namespace Tessaro
