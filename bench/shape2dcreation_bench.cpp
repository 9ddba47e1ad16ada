// Building a shape from 1,000 positions of mixed point kinds (straight
// corners, Bezier handles and interpolating curve points) with
// Shape2D::Create, then refreshing its outline. Reports the time per
// shape; items per second is points per second.
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Tessaro::Vec2;

// Points on a wavy circle; every fifth group is a straight corner, then a
// Bezier run (two handles) or an interpolating run (one to three points).
void MakeMixedOutline(std::size_t count, std::vector<Vec2>& positions, std::vector<std::int32_t>& kinds)
{
    positions.clear();
    kinds.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float radius = 500.0f + 20.0f * std::sin(37.0f * angle);
        positions.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    std::size_t i = 0;
    std::size_t group = 0;
    while (i < count) {
        kinds.push_back(0);
        ++i;
        const std::size_t pattern = group++ % 4;
        const std::size_t run = pattern == 1 ? 2 : (pattern == 3 ? 1 + group % 3 : 0);
        const std::int32_t kind = pattern == 1 ? 3 : 2;
        for (std::size_t k = 0; k < run && i + 1 < count; ++k, ++i) {
            kinds.push_back(kind);
        }
    }
}

void BM_Shape2DCreateAndRefresh(benchmark::State& state)
{
    std::vector<Vec2> positions;
    std::vector<std::int32_t> kinds;
    MakeMixedOutline(static_cast<std::size_t>(state.range(0)), positions, kinds);
    for (auto _ : state) {
        auto shape = Tessaro::MakeSharedObject<Tessaro::Shape2D>();
        shape->Create(positions, kinds, nullptr, true, false, true);
        shape->RefreshLinkedShapes(true, false);
        benchmark::DoNotOptimize(shape->GetLineList().GetOutlineLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_Shape2DCreateAndRefresh)->Arg(1000)->Unit(benchmark::kMillisecond);
