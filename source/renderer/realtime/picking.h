#pragma once

namespace Tessaro {

// Makes id the current pick id: the GL name while the GL selection mode is
// on; outside it nothing changes.
void PickingLoadName(unsigned int id);

} // namespace Tessaro
