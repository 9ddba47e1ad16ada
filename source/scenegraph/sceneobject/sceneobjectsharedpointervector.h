#pragma once

#include "scenegraph/sceneobject/elementsharedpointervector.h"

namespace Tessaro {

// The shared-pointer vector of scene objects.
template <class T>
class SceneObjectSharedPointerVector : public ElementSharedPointerVector<T>
{
public:
    ~SceneObjectSharedPointerVector() override = default;
    void Clear() override { ElementSharedPointerVector<T>::Clear(); }
};

} // namespace Tessaro
