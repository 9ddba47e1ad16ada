#include "scenegraph/cloth/pattern/shape2dlist.h"

#include "scenegraph/cloth/shape2d/shape2d.h"

namespace Tessaro {

Shape2DList::~Shape2DList() = default;

} // namespace Tessaro
