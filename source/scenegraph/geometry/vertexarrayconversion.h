#pragma once

#include <vector>

namespace Tessaro {

struct Vec3;
struct Vec4;

// Bulk conversions between 3- and 4-component vertex arrays, split evenly
// among worker threads when the build has OpenMP. Nothing for count < 1.

// out[i] = (in[i].x, in[i].y, in[i].z)
void ConvertVec4ToVec3Parallel(Vec3* out, const Vec4* in, int count);
// out[i] = (in[i].x, in[i].y, in[i].z, 1)
void ConvertVec3ToVec4Parallel(Vec4* out, const Vec3* in, int count);
// The same over the whole list; out must have room for in.size() elements.
void ConvertVec3ListToVec4Parallel(Vec4* out, const std::vector<Vec3>& in);

} // namespace Tessaro
