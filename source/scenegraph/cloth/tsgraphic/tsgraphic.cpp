#include "scenegraph/cloth/tsgraphic/tsgraphic.h"

namespace Tessaro {

TsGraphic::TsGraphic() = default;

TsGraphic::~TsGraphic() = default;

} // namespace Tessaro
