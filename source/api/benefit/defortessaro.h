#pragma once

#include "api/benefit/deforspring.h"
#include "api/benefit/defortessaroproperty.h"
#include "scenegraph/geometry/vec3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Tessaro {

// The implicit cloth solver. It derives from its settings record, so every
// step reads its own copy; the cloth controller of the garment is itself a
// solver. So far it holds the parts that the settings and the document reach:
// the ground plane and the number of parallel threads.
class DeforTessaro : public DeforTessaroProperty
{
public:
    DeforTessaro();
    ~DeforTessaro() override;
    DeforTessaro(const DeforTessaro&) = delete;
    DeforTessaro& operator=(const DeforTessaro&) = delete;

    // Stores the height and moves the ground plane to it.
    void SetGroundHeight(float height) override;

    // The number of threads the parallel loops use: the OpenMP thread count
    // is set to count and the resulting maximum is kept.
    virtual void SetThreadCount(std::uint32_t count);
    // -1 until a thread count was set.
    std::int32_t GetThreadCount() const { return threadCount; }

    // Resets the solver's own state to empty.
    void Initialize();
    // Full reset: solver state emptied, settings back to their defaults.
    void Clear();

    // Three corners of the ground triangle: (0, h, 0), (1, h, 0), (0, h, -1).
    const std::array<Vec3, 3>& GetGroundCorners() const { return groundCorners; }

    // The springs of the simulated cloth, addressed by index.
    std::vector<DeforSpring>& GetSprings() { return springs; }
    const std::vector<DeforSpring>& GetSprings() const { return springs; }

protected:
    std::int32_t threadCount = -1;
    std::vector<DeforSpring> springs;
    std::array<Vec3, 3> groundCorners{};
};

} // namespace Tessaro
