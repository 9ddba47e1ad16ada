#pragma once

#include "scenegraph/sceneobject/transformer3d.h"

namespace Tessaro {

// A joint of an avatar's skeleton (type code 4).
class Joint : public Transformer3D
{
public:
    Joint();
    ~Joint() override;

    // The node's keys, then "bPinTranslation" and "bPinRotation".
    void Save(TsMap& map) override;
    void LoadFromMap(const TsMap& map, ControllerTable* controllers, NodeTable* nodes, ShapeTable* shapes,
        const PatternList& patterns, int patternIndexOffset, const QString& folder) override;

    bool IsPinTranslation() const { return bPinTranslation; }
    void SetPinTranslation(bool pin) { bPinTranslation = pin; }
    bool IsPinRotation() const { return bPinRotation; }
    void SetPinRotation(bool pin) { bPinRotation = pin; }

protected:
    bool bPinTranslation;
    bool bPinRotation;
};

} // namespace Tessaro
