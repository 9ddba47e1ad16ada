#include "scenegraph/cloth/basegeometry/point.h"

namespace Tessaro {

Point::Point()
{
    enElementType = ToCode(ElementTypeCode::Point2D);
}

Point::~Point() = default;

} // namespace Tessaro
