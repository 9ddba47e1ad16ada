#pragma once

#include "scenegraph/sceneobject/elementsharedpointervector.h"

namespace Tessaro {

class SeamLinePairGroup;

// The ordered list of seam-line pair groups: the garment's sewing, and the
// working lists of the sewing operations.
class SeamLinePairGroupList : public ElementSharedPointerVector<SeamLinePairGroup>
{
public:
    ~SeamLinePairGroupList() override;

    // Sets bInUse of every topstitch style that a line of either side of a
    // group wears.
    void MarkTopstitchStylesInUse() const;
    // Sets bInUse of every puckering style that a line of either side of a
    // group wears.
    void MarkPuckeringStylesInUse() const;
};

} // namespace Tessaro
