// The outline part of older pattern streams: the line count and the lines in
// their binary and text forms. The first byte picks the file version.
#include "fuzzsupport.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    // A version from each stretch of the stream form.
    static const std::uint32_t versions[] = {30, 40, 63, 71, 84, 100, 150, 213, 230, 241, 250, 255, 257, 258, 260, 266};
    if (size < 1) {
        return 0;
    }
    const std::uint32_t version = versions[data[0] % (sizeof(versions) / sizeof(versions[0]))];
    std::FILE* file = Fuzz::InputStream(data + 1, size - 1);
    if (!file) {
        return 0;
    }
    PointList points;
    for (int i = 0; i < 3; ++i) {
        auto point = MakeSharedObject<Point>();
        point->Initialize(Vec2(static_cast<float>(10 * i), static_cast<float>(i % 2)), false, 0);
        points.push_back(point);
    }
    points.UpdatePointIndices();
    LineList lines;
    const std::int32_t owner = 1;
    lines.ReadLegacy(file, version, points, &owner);
    for (const auto& line : lines) {
        line->Update();
    }
    std::fclose(file);
    return 0;
}
