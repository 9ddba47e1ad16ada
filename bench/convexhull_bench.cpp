#include "utility/convexhull/hullsolver.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

template <typename T>
std::vector<Tessaro::HullPoint<T>> RandomPoints(size_t count, bool onSphere)
{
    std::mt19937 generator(42);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<Tessaro::HullPoint<T>> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const double x = normal(generator), y = normal(generator), z = normal(generator);
        const double radius = (onSphere ? 1.0 : std::cbrt(uniform(generator))) / std::sqrt(x * x + y * y + z * z);
        points.push_back({T(x * radius), T(y * radius), T(z * radius)});
    }
    return points;
}

// 100k points inside a ball: most points are dropped early.
template <typename T>
void BM_HullOfBall(benchmark::State& state)
{
    const auto points = RandomPoints<T>(size_t(state.range(0)), false);
    for (auto _ : state) {
        Tessaro::HullSolver<T> solver;
        auto mesh = solver.GetHullEdgeMesh(&points[0].x, points.size(), T(0.0001));
        benchmark::DoNotOptimize(mesh.faces.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// 100k points on a sphere: nearly every point is a hull vertex.
template <typename T>
void BM_HullOfSphere(benchmark::State& state)
{
    const auto points = RandomPoints<T>(size_t(state.range(0)), true);
    for (auto _ : state) {
        Tessaro::HullSolver<T> solver;
        auto mesh = solver.GetHullEdgeMesh(&points[0].x, points.size(), T(0.0001));
        benchmark::DoNotOptimize(mesh.faces.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK_TEMPLATE(BM_HullOfBall, float)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HullOfBall, double)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HullOfSphere, float)->Arg(100000)->Unit(benchmark::kMillisecond);
