#include "scenegraph/cloth/clothitems/pin/pinlist.h"

#include "scenegraph/cloth/clothitems/pin/pin.h"

namespace Tessaro {

PinList::~PinList() = default;

} // namespace Tessaro
