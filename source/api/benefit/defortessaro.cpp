#include "api/benefit/defortessaro.h"

#include <omp.h>

namespace Tessaro {

DeforTessaro::DeforTessaro()
{
    DeforTessaro::SetGroundHeight(fGroundHeight);
    Initialize();
}

DeforTessaro::~DeforTessaro() = default;

void DeforTessaro::SetGroundHeight(float height)
{
    DeforTessaroProperty::SetGroundHeight(height);
    groundCorners = {Vec3(0.0f, height, 0.0f), Vec3(1.0f, height, 0.0f), Vec3(0.0f, height, -1.0f)};
}

void DeforTessaro::SetThreadCount(std::uint32_t count)
{
    omp_set_num_threads(static_cast<int>(count == 0 ? 1 : count));
    threadCount = omp_get_max_threads();
}

void DeforTessaro::Initialize()
{
    threadCount = -1;
    springs.clear();
}

void DeforTessaro::Clear()
{
    SetDefaults();
    DeforTessaro::SetGroundHeight(fGroundHeight);
    Initialize();
}

} // namespace Tessaro
