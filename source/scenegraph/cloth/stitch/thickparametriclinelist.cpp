#include "scenegraph/cloth/stitch/thickparametriclinelist.h"

#include "scenegraph/cloth/stitch/thickparametricline.h"

namespace Tessaro {

ThickParametricLineList::~ThickParametricLineList() = default;

} // namespace Tessaro
