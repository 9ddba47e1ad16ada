#pragma once

#include "scenegraph/sceneobject/sceneobjectsharedpointervector.h"

namespace Tessaro {

// The shared-pointer vector of transform nodes (patterns, shapes and the
// other lists of the 2D tree).
template <class T>
class TransformerSharedPointerVector : public SceneObjectSharedPointerVector<T>
{
public:
    ~TransformerSharedPointerVector() override = default;
    void Clear() override { SceneObjectSharedPointerVector<T>::Clear(); }
};

} // namespace Tessaro
