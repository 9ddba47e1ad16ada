#include "scenegraph/cloth/stitch/thickparametricline.h"

#include <QString>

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

// --- Kind hooks

namespace {

// Element type codes of the thick-line kinds beyond the plain one.
constexpr std::int32_t kThickLineHemElementType = ToCode(ElementTypeCode::ThickLineHem);
constexpr std::int32_t kThickLineSeamAllowanceElementType = ToCode(ElementTypeCode::ThickLineSeamAllowance);
constexpr std::int32_t kThickLineOuterPuckeringElementType = ToCode(ElementTypeCode::ThickLineOuterPuckering);
constexpr std::int32_t kThickLineSeamPuckeringElementType = ToCode(ElementTypeCode::ThickLineSeamPuckering);
constexpr std::int32_t kThickLineOuterSeamAllowanceElementType = ToCode(ElementTypeCode::ThickLineOuterSeamAllowance);

// The name pattern of a kind ("%1" the id); empty for kinds that keep
// their name.
QString ThickLineNamePattern(std::int32_t kind)
{
    switch (kind) {
    case ThickLineType::Hem:
        return QStringLiteral("Hem_%1");
    case ThickLineType::DecorStitch:
        return QStringLiteral("Stitch_%1");
    case ThickLineType::SeamLine:
        return QStringLiteral("Seam Allowance%1");
    case ThickLineType::SeamLineStitch:
        return QStringLiteral("SeamLine Stitch_%1");
    case ThickLineType::OuterPuckering:
        return QStringLiteral("Outerline Puckering_%1");
    case ThickLineType::SeamLinePuckering:
        return QStringLiteral("Seamline Puckering_%1");
    case ThickLineType::SeamLineTopStitchPuckering:
        return QStringLiteral("Seamline Topstitch Puckering_%1");
    case ThickLineType::OuterSeamAllowance:
        return QStringLiteral("Outer Seam Allowance_%1");
    case 15:
        return QStringLiteral("Temp_%1");
    default:
        return {};
    }
}

} // namespace

void ThickParametricLine::SetType(std::int32_t kind)
{
    enThickLineType = kind;
    UpdateName();
    UpdateElementType();
}

void ThickParametricLine::UpdateName()
{
    const QString pattern = ThickLineNamePattern(enThickLineType);
    if (!pattern.isEmpty()) {
        SetName(pattern.arg(GetID()));
    }
}

void ThickParametricLine::UpdateElementType()
{
    switch (enThickLineType) {
    case ThickLineType::Hem:
        SetElementType(kThickLineHemElementType);
        break;
    case ThickLineType::DecorStitch:
    case ThickLineType::SeamLineStitch:
    case 6:
        SetElementType(kResetElementType);
        break;
    case ThickLineType::SeamLine:
    case 15:
        SetElementType(kThickLineSeamAllowanceElementType);
        break;
    case ThickLineType::OuterPuckering:
    case 10:
        SetElementType(kThickLineOuterPuckeringElementType);
        break;
    case ThickLineType::SeamLinePuckering:
    case ThickLineType::SeamLineTopStitchPuckering:
        SetElementType(kThickLineSeamPuckeringElementType);
        break;
    case ThickLineType::OuterSeamAllowance:
        SetElementType(kThickLineOuterSeamAllowanceElementType);
        break;
    default:
        break;
    }
}

void ThickParametricLine::Reinitialize(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start,
    const std::shared_ptr<Line>& end, float ratioStart, float ratioEnd, bool direction)
{
    ParametricLine::Reinitialize(owner, start, end, ratioStart, ratioEnd, direction);
    // The parametric reset named it "ParamLine_<id>": the kind names it again.
    UpdateName();
    UpdateElementType();
}

bool ThickParametricLine::LinkAfterLoadClearingStyles(const std::vector<std::shared_ptr<Shape2D>>& sourceShapes,
    const std::shared_ptr<ParametricLine>& source, const std::shared_ptr<Element>& context,
    const std::vector<std::shared_ptr<Shape2D>>& targetShapes)
{
    const bool linked = LinkAfterLoad(sourceShapes, source, context, targetShapes);
    ClearTopStitchStyle();
    ClearPuckeringProperty();
    return linked;
}

bool ThickParametricLine::LinkAfterLoadInPatternClearingStyles(
    const std::vector<std::shared_ptr<Pattern>>& sourcePatterns, const std::shared_ptr<ParametricLine>& source,
    const std::vector<std::shared_ptr<Pattern>>& targetPatterns)
{
    const bool linked = LinkAfterLoadInPattern(sourcePatterns, source, targetPatterns);
    ClearTopStitchStyle();
    ClearPuckeringProperty();
    return linked;
}

} // namespace Tessaro
