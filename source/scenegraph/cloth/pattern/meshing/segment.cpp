#include "scenegraph/cloth/pattern/meshing/segment.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "utility/tsassert.h"

namespace Tessaro {

Segment::Segment(float start, float end, const std::shared_ptr<Line>& owner, bool orientation,
    const std::shared_ptr<Pattern>& ownerPattern, const std::shared_ptr<Shape2D>& ownerShape)
    : fStartAlpha(start)
    , fEndAlpha(end)
    , bOrientation(orientation)
    , line(owner)
    , pattern(ownerPattern)
    , shape(ownerShape)
{
    TS_ASSERT_RECOVER(end > start, (void)0);
}

Segment::~Segment() = default;

float Segment::GetStartAlpha(bool useUBP) const
{
    if (!useUBP) {
        return fStartAlpha;
    }
    TS_ASSERT_RECOVER(points.size() >= 2 && points.front(), return fStartAlpha);
    return points.front()->GetAlpha();
}

float Segment::GetEndAlpha(bool useUBP) const
{
    if (!useUBP) {
        return fEndAlpha;
    }
    TS_ASSERT_RECOVER(points.size() >= 2 && points.back(), return fEndAlpha);
    return points.back()->GetAlpha();
}

void Segment::SetStartAlpha(float value, bool useUBP)
{
    if (!useUBP) {
        fStartAlpha = value;
    }
}

void Segment::SetEndAlpha(float value, bool useUBP)
{
    if (!useUBP) {
        fEndAlpha = value;
    }
}

void SegmentList::Clear(bool deleteElements)
{
    if (deleteElements || m_bAutoDelete) {
        for (Segment*& entry : *this) {
            delete entry;
            entry = nullptr;
        }
    }
    clear();
}

} // namespace Tessaro
