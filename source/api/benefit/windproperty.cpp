#include "api/benefit/windproperty.h"

namespace Tessaro {

WindProperty::WindProperty()
{
    ResetWindProperty();
}

void WindProperty::ResetWindProperty()
{
    IsWindActivated = false;
    IsWindPlanar = true;
    WindPosition = Vec3{-700.0f, 1000.0f, 300.0f};
    WindDirection = Vec3{1.0f, 0.0f, -1.0f};
    NormalizeVec3(WindDirection);
    WindStrength = 1000.0f;
    WindDecay = 0.0f;
    WindFrequency = 0.0f;
    WindTurbulence = 30.0f;
    CurrentWindDirection = WindDirection;
    CurrentWindStrength = 1000.0f;
}

} // namespace Tessaro
