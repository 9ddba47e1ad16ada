#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/shape2d/shape2d.h"

namespace Tessaro {

ParametricLine::ParametricLine() = default;

ParametricLine::~ParametricLine() = default;

} // namespace Tessaro
