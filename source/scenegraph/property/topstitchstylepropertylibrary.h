#pragma once

#include "scenegraph/property/topstitchstyleproperty.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"

namespace Tessaro {

// The garment's library of topstitch styles. Besides the element library's
// naming and presets it finds out which styles the garment's lines wear.
class TopStitchStylePropertyLibrary : public ElementSharedPointerLibrary<TopStitchStyleProperty>
{
public:
    explicit TopStitchStylePropertyLibrary(ElementSharedPointerLibrary<TopStitchStyleProperty>* parent = nullptr);
    ~TopStitchStylePropertyLibrary() override;

    // Sets bReferenced of the parent library's styles that a seam line of the
    // garment's sewing or a thick line of a pattern wears (the others are
    // cleared). Nothing without a parent library.
    void MarkReferencedStyles() override;
    // Sets bInUse of exactly the styles of this library that the garment's
    // sewing lines or the decorative stitches of its patterns wear.
    void RecomputeUsage() override;
};

} // namespace Tessaro
