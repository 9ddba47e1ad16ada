#include "scenegraph/avatar/joint.h"

#include "scenegraph/property/tsproperty.h"
#include "scenegraph/value/tsmap.h"

namespace Tessaro {

Joint::Joint()
    : bPinTranslation(false)
    , bPinRotation(false)
{
    enElementType = ToCode(ElementTypeCode::Joint);
}

Joint::~Joint() = default;

void Joint::Save(TsMap& map)
{
    Transformer3D::Save(map);
    map.Set("bPinTranslation", TsVariant(bPinTranslation));
    map.Set("bPinRotation", TsVariant(bPinRotation));
}

void Joint::LoadFromMap(const TsMap& map, ControllerTable* controllers, NodeTable* nodes, ShapeTable* shapes,
    const PatternList& patterns, int patternIndexOffset, const QString& folder)
{
    map.GetBool("bPinTranslation", bPinTranslation);
    map.GetBool("bPinRotation", bPinRotation);
    Transformer3D::LoadFromMap(map, controllers, nodes, shapes, patterns, patternIndexOffset, folder);
}

} // namespace Tessaro
