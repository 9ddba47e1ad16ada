#pragma once

#include "scenegraph/geometry/vec3.h"

namespace Tessaro {

// The wind settings that the solver's external-force stage reads. The scene's
// wind controller derives from it and keeps the two current fields up to date
// every frame from the user fields.
class WindProperty
{
public:
    WindProperty();
    virtual ~WindProperty() = default;

    WindProperty(const WindProperty&) = default;
    WindProperty& operator=(const WindProperty&) = default;

    // Back to the values of a new record.
    void ResetWindProperty();

    bool IsWindActivated = false;
    // true: wind along CurrentWindDirection; false: radially from WindPosition.
    bool IsWindPlanar = true;
    Vec3 WindPosition{-700.0f, 1000.0f, 300.0f};
    Vec3 WindDirection{1.0f, 0.0f, -1.0f};
    float WindStrength = 1000.0f;
    float WindDecay = 0.0f;
    float WindFrequency = 0.0f;
    float WindTurbulence = 30.0f;
    Vec3 CurrentWindDirection{1.0f, 0.0f, -1.0f};
    float CurrentWindStrength = 1000.0f;
};

} // namespace Tessaro
