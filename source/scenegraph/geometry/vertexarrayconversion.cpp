#include "scenegraph/geometry/vertexarrayconversion.h"

#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"

namespace Tessaro {

void ConvertVec4ToVec3Parallel(Vec3* out, const Vec4* in, int count)
{
#ifdef _OPENMP
#pragma omp parallel for schedule(static)
#endif
    for (int i = 0; i < count; ++i) {
        out[i] = Vec3(in[i].x, in[i].y, in[i].z);
    }
}

void ConvertVec3ToVec4Parallel(Vec4* out, const Vec3* in, int count)
{
#ifdef _OPENMP
#pragma omp parallel for schedule(static)
#endif
    for (int i = 0; i < count; ++i) {
        out[i] = Vec4(in[i].x, in[i].y, in[i].z, 1.0f);
    }
}

void ConvertVec3ListToVec4Parallel(Vec4* out, const std::vector<Vec3>& in)
{
    ConvertVec3ToVec4Parallel(out, in.data(), static_cast<int>(in.size()));
}

} // namespace Tessaro
