#pragma once

#include "scenegraph/sceneutility/supersharedpointervector.h"

namespace Tessaro {

// The shared-pointer vector of Element-derived items.
template <class T>
class ElementSharedPointerVector : public SuperSharedPointerVector<T>
{
public:
    ~ElementSharedPointerVector() override = default;
    void Clear() override { SuperSharedPointerVector<T>::Clear(); }
};

} // namespace Tessaro
