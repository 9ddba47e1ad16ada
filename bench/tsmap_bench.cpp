// Building and parsing a record of a few thousand map entries of mixed kinds.
// Every value must be built with a single allocation of its final size
// (nested forms included); the counters report allocations per value built
// and per entry parsed, counted by the replaced global operator new below.
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long long> g_allocations {0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace Tessaro {
namespace {

constexpr int kPoints = 600; // 600 point maps of 6 entries plus the header keys

// One point record: six entries of different kinds, keys as the savers
// write them.
TsMap MakePoint(int i)
{
    TsMap point;
    point.Set("v2Position", Vec2(static_cast<float>(i), 0.5f * static_cast<float>(i)));
    point.Set("iPointType", i % 3);
    point.Set("bSelected", (i % 2) == 0);
    point.Set("fCurvature", 0.25f * static_cast<float>(i));
    point.Set("uiIndex", static_cast<std::uint32_t>(i));
    point.Set("dWeight", 1.0 / (1.0 + i));
    return point;
}

TsMap MakeRecord()
{
    TsVariantList points;
    points.Reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        points.Append(TsVariant(MakePoint(i)));
    }
    TsVariantArray indices;
    indices.Reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        indices.Append(static_cast<std::uint32_t>(i));
    }
    TsMap element;
    element.SetQString("qsName", QStringLiteral("Front"));
    element.Set("uiItemNumber", 7u);
    TsMap record;
    record.Set("mapElement", element);
    record.Set("listPoint", TsVariant(points));
    record.Set("arrIndex", TsVariant(indices));
    record.Set("m4Matrix", Mat4());
    record.Set("uiVersion", 3u);
    return record;
}

// Scalar and vector values: exactly one allocation each.
void BM_BuildScalarValues(benchmark::State& state)
{
    long long values = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            TsVariant a(i);
            TsVariant b(0.5f * static_cast<float>(i));
            TsVariant c(Vec3(1.0f, 2.0f, static_cast<float>(i)));
            TsVariant d(Mat4 {});
            benchmark::DoNotOptimize(a.Data());
            benchmark::DoNotOptimize(b.Data());
            benchmark::DoNotOptimize(c.Data());
            benchmark::DoNotOptimize(d.Data());
            values += 4;
        }
    }
    state.counters["allocs_per_value"]
        = static_cast<double>(g_allocations.load() - before) / static_cast<double>(values);
    state.SetItemsProcessed(values);
}
BENCHMARK(BM_BuildScalarValues);

// The byte forms of finished maps and lists: one allocation per form, its
// nested forms included.
void BM_BuildMapForm(benchmark::State& state)
{
    const TsMap record = MakeRecord();
    TsVariantList points;
    for (int i = 0; i < kPoints; ++i) {
        points.Append(TsVariant(MakePoint(i)));
    }
    long long values = 0;
    std::uint64_t bytes = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        TsVariant form(record);
        TsVariant list(points);
        benchmark::DoNotOptimize(form.Data());
        benchmark::DoNotOptimize(list.Data());
        values += 2;
        bytes += form.Size();
    }
    state.counters["allocs_per_value"]
        = static_cast<double>(g_allocations.load() - before) / static_cast<double>(values);
    state.counters["form_bytes"] = static_cast<double>(TsVariant(record).Size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_BuildMapForm);

// The whole record from scratch: every entry set, every nested form built.
void BM_BuildRecord(benchmark::State& state)
{
    std::uint64_t entries = 0;
    for (auto _ : state) {
        TsVariant form(MakeRecord());
        benchmark::DoNotOptimize(form.Data());
        entries += 6 * kPoints + 7;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(entries));
}
BENCHMARK(BM_BuildRecord);

// Parsing the record back, nested maps included: per entry one map node and
// one value buffer (keys fit the short-string buffer).
void BM_ParseRecord(benchmark::State& state)
{
    const TsVariant form(MakeRecord());
    long long entries = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        TsMap record;
        form.toMap(record);
        TsVariantList points;
        record.GetList("listPoint", points);
        entries += static_cast<long long>(record.Count());
        for (const TsVariant& value : points) {
            TsMap point;
            value.toMap(point);
            entries += static_cast<long long>(point.Count());
        }
        TsVariantArray indices;
        record.GetArray("arrIndex", indices);
        entries += static_cast<long long>(indices.Count());
    }
    state.counters["allocs_per_entry"]
        = static_cast<double>(g_allocations.load() - before) / static_cast<double>(entries);
    state.SetItemsProcessed(entries);
}
BENCHMARK(BM_ParseRecord);

} // namespace
} // namespace Tessaro
