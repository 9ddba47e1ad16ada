#pragma once

#include "scenegraph/sceneobject/transformersharedpointervector.h"

namespace Tessaro {

class Pattern;

// The ordered set of garment patterns; shares ownership of its patterns.
class PatternList : public TransformerSharedPointerVector<Pattern>
{
public:
    ~PatternList() override;

    // Sets bInUse of every topstitch style that a decorative stitch of a
    // pattern or of one of its inner shapes wears.
    void MarkTopstitchStylesInUse() const;
    // Sets bInUse of every puckering style that an outer puckering line
    // (kind 7) of a pattern or of one of its inner shapes wears.
    void MarkPuckeringStylesInUse() const;
};

} // namespace Tessaro
