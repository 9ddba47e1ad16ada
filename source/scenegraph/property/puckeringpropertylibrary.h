#pragma once

#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"

namespace Tessaro {

// The garment's library of puckering styles. Besides the entries it finds
// out which styles the garment's lines wear: bReferenced for the styles of
// the parent library that a line wears, bInUse for the styles of this list.
class PuckeringPropertyLibrary : public ElementSharedPointerLibrary<PuckeringProperty>
{
public:
    explicit PuckeringPropertyLibrary(ElementSharedPointerLibrary<PuckeringProperty>* parent = nullptr);
    ~PuckeringPropertyLibrary() override;

    // Without a parent library nothing changes. Otherwise every style of the
    // parent library loses bReferenced, and the styles worn by the lines of
    // the garment's sewing and of its patterns' shapes get it.
    void MarkReferencedStyles() override;
    // Clears bInUse of every style of the list, then marks the styles worn
    // by the garment's sewing and the outer puckering lines of its patterns.
    void RecomputeUsage() override;
};

} // namespace Tessaro
