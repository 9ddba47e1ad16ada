#include "scenegraph/cloth/sewing/seamlinepairgroup.h"

#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/property/seamlinenormalmapproperty.h"
#include "scenegraph/value/tsmap.h"

#include <QString>

#include <cmath>
#include <numbers>

namespace Tessaro {

namespace {
constexpr std::int32_t kSeamLinePairGroupType = ToCode(ElementTypeCode::SeamLinePairGroup);
} // namespace

SeamLinePairGroup::SeamLinePairGroup()
{
    SetElementType(kSeamLinePairGroupType);
    SetName(QStringLiteral("SeamLinePairGroup_%1").arg(GetID()));
    m_normalMap = std::make_shared<SeamlineNormalMapProperty>();
}

SeamLinePairGroup::~SeamLinePairGroup()
{
    ClearSeamLinePairs();
}

void SeamLinePairGroup::SetSeamlineNormalMapProperty(std::shared_ptr<SeamlineNormalMapProperty> property)
{
    m_normalMap = std::move(property);
}

void SeamLinePairGroup::Save(TsMap& map)
{
    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    TsMap options;
    SeamLinePairProperty::Save(options);
    map.Set("mapSeamLinePairProperty", TsVariant(options));
    if (m_normalMap) {
        TsMap relief;
        m_normalMap->Save(relief);
        map.Set("mapSeamLineNormalMapProperty", TsVariant(relief));
    }
}

void SeamLinePairGroup::Load(const TsMap& map)
{
    Load(map, QString());
}

void SeamLinePairGroup::Load(const TsMap& map, const QString& folder)
{
    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    TsMap options;
    if (map.GetMap("mapSeamLinePairProperty", options)) {
        SeamLinePairProperty::Load(options);
    }
    TsMap relief;
    map.GetMap("mapSeamLineNormalMapProperty", relief);
    m_normalMap = std::make_shared<SeamlineNormalMapProperty>();
    m_normalMap->Load(relief, folder);
}

ParametricLineGroup& SeamLinePairGroup::GetLineGroup(int side)
{
    return m_sides[side == 1 ? 1 : 0];
}

const ParametricLineGroup& SeamLinePairGroup::GetLineGroup(int side) const
{
    return m_sides[side == 1 ? 1 : 0];
}

void SeamLinePairGroup::AddLine(const std::shared_ptr<ThickParametricLine>& line, int side)
{
    if (!line || side < 0 || side > 1) {
        return;
    }
    m_sides[side].AddParametricLine(line);
    if (auto self = std::dynamic_pointer_cast<SeamLinePairGroup>(weak_from_this().lock())) {
        line->SetSeamLinePairGroup(self);
    }
}

void SeamLinePairGroup::GetSideShapes(std::vector<std::vector<std::shared_ptr<Shape2D>>>& shapes) const
{
    for (const ParametricLineGroup& side : m_sides) {
        std::vector<std::shared_ptr<Shape2D>> sideShapes;
        for (const std::shared_ptr<ThickParametricLine>& line : side.GetLines()) {
            if (line && line->GetShape()) {
                sideShapes.push_back(line->GetShape());
            }
        }
        shapes.push_back(std::move(sideShapes));
    }
}

void SeamLinePairGroup::SetFoldAngle(int angle)
{
    fRestSineAngle = static_cast<float>(std::sin((angle - 180) / 360.0 * std::numbers::pi));
}

} // namespace Tessaro
