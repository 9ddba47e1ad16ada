#include "scenegraph/cloth/stitch/thickparametricline.h"


namespace Tessaro {

namespace {
// Element type code of a freshly constructed or reset thick line.
constexpr std::int32_t kResetElementType = ToCode(ElementTypeCode::ThickParametricLine);
} // namespace

ThickParametricLine::ThickParametricLine()
{
    SetElementType(kResetElementType);
}

ThickParametricLine::~ThickParametricLine()
{
    topStitchStyle.reset();
    puckeringProperty.reset();
}

void ThickParametricLine::SetTopStitchStyle(const std::shared_ptr<TopStitchStyleProperty>& style)
{
    ClearTopStitchStyle();
    ClearPuckeringProperty();
    topStitchStyle = style;
}

void ThickParametricLine::SetPuckeringProperty(const std::shared_ptr<PuckeringProperty>& property)
{
    ClearTopStitchStyle();
    ClearPuckeringProperty();
    puckeringProperty = property;
}

void ThickParametricLine::ClearTopStitchStyle()
{
    topStitchStyle.reset();
}

void ThickParametricLine::ClearPuckeringProperty()
{
    puckeringProperty.reset();
}

} // namespace Tessaro
