// Sampling a garment's worth of outline lines: 10,000 lines of mixed kinds
// (straight, interpolating, Bezier, arc) rebuilt with Line::Update. Reports
// the time per line (items per second is lines per second).
#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using Tessaro::Line;
using Tessaro::MakeSharedObject;
using Tessaro::Point;
using Tessaro::Vec2;

std::shared_ptr<Point> BenchPoint(const Vec2& position, std::int32_t kind)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(position, false, kind);
    return point;
}

// Lines of 20 to 400 mm in random directions; a quarter of each kind.
std::vector<std::shared_ptr<Line>> MakeMixedLines(std::size_t count)
{
    std::mt19937 generator(17);
    std::uniform_real_distribution<float> coordinate(-500.0f, 500.0f);
    std::uniform_real_distribution<float> length(20.0f, 400.0f);
    std::uniform_real_distribution<float> bulge(-0.4f, 0.4f);
    std::vector<std::shared_ptr<Line>> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 start(coordinate(generator), coordinate(generator));
        Vec2 direction(coordinate(generator), coordinate(generator));
        Tessaro::NormalizeVec2(direction);
        const float size = length(generator);
        const Vec2 end = start + direction * size;
        const Vec2 normal(-direction.y, direction.x);
        const auto along = [&](float t, float b) { return start + direction * (size * t) + normal * (size * b); };
        auto line = MakeSharedObject<Line>();
        line->SetStartPoint(BenchPoint(start, 0));
        line->SetEndPoint(BenchPoint(end, 0));
        switch (i % 4) {
        case 1:
            for (float t : {0.25f, 0.5f, 0.75f}) {
                line->GetControlPointList().push_back(BenchPoint(along(t, bulge(generator)), 2));
            }
            break;
        case 2:
            line->GetControlPointList().push_back(BenchPoint(along(0.3f, bulge(generator)), 3));
            line->GetControlPointList().push_back(BenchPoint(along(0.7f, bulge(generator)), 3));
            break;
        case 3:
            line->GetControlPointList().push_back(BenchPoint(along(0.5f, 0.1f + std::abs(bulge(generator))), 4));
            break;
        default:
            break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_LineUpdateMixed(benchmark::State& state)
{
    const auto lines = MakeMixedLines(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (const auto& line : lines) {
            line->Update();
        }
        benchmark::DoNotOptimize(lines.back()->GetCurvePoints().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::size_t samples = 0;
    for (const auto& line : lines) {
        samples += line->GetCurvePoints().size();
    }
    state.counters["samples_per_line"] = static_cast<double>(samples) / static_cast<double>(state.range(0));
    state.counters["time_per_line"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
// Several rounds: after the first, every update also releases the samples
// it replaces, as edits do.
BENCHMARK(BM_LineUpdateMixed)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
