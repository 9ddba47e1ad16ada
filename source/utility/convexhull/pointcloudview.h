#pragma once

#include <cstdint>
#include <type_traits>

namespace Tessaro {

// One point of a hull's input or output: three consecutive coordinates, the
// layout of Vec3 for single precision.
template <typename T>
struct HullPoint
{
    T x;
    T y;
    T z;
};

static_assert(sizeof(HullPoint<float>) == 3 * sizeof(float) && std::is_standard_layout_v<HullPoint<float>>);
static_assert(sizeof(HullPoint<double>) == 3 * sizeof(double) && std::is_standard_layout_v<HullPoint<double>>);

// Non-owning view of a point cloud: the caller's points must outlive it.
template <typename T>
struct PointCloudView
{
    const HullPoint<T>* points = nullptr;
    uint64_t count = 0;

    PointCloudView() = default;
    PointCloudView(const HullPoint<T>* first, uint64_t pointCount)
        : points(first)
        , count(pointCount)
    {
    }
    // Packed x, y, z values, three per point.
    PointCloudView(const T* xyz, uint64_t pointCount)
        : points(reinterpret_cast<const HullPoint<T>*>(xyz))
        , count(pointCount)
    {
    }

    const HullPoint<T>& operator[](uint64_t index) const { return points[index]; }
};

} // namespace Tessaro
