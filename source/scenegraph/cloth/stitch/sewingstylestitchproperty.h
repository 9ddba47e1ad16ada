#pragma once

#include "scenegraph/cloth/stitch/stitchproperty.h"
#include "scenegraph/sceneobject/element.h"

#include <memory>

namespace Tessaro {

// The stitch property that sewing styles and multi-stitch lines carry; an
// Element too, so that it can be named and found by id. Create it with
// MakeSharedObject.
class SewingStyleStitchProperty : public StitchProperty, public Element
{
public:
    static constexpr std::int32_t kElementType = ToCode(ElementTypeCode::SewingStyleStitch);

    // A default stitch named "Stitch_<id>".
    SewingStyleStitchProperty();
    ~SewingStyleStitchProperty() override;

    // Own shared pointer; empty (logged) while no shared pointer owns it.
    std::shared_ptr<SewingStyleStitchProperty> GetSharedPointer();

    // The stitch's key/value form, not the Element's.
    using StitchProperty::Load;
    using StitchProperty::Save;
};

} // namespace Tessaro
