#pragma once

#include "scenegraph/sceneobject/transformersharedpointervector.h"

#include <memory>

namespace Tessaro {

class GIDInfo;
class Pattern;
class Shape2D;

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

    // The first pattern whose tag (its GID record) is the same GID as tag;
    // failing that, the first inner shape of a pattern, patterns and inner
    // shapes in order, with that GID; empty when none. The file path of the
    // records does not count.
    std::shared_ptr<Shape2D> FindShapeByTag(const GIDInfo& tag) const;
};

} // namespace Tessaro
