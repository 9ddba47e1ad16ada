#include "api/benefit/voxel.h"

#include <cmath>

namespace Tessaro {

Voxel::Voxel() = default;

Voxel::~Voxel() = default;

std::uint32_t Voxel::LargestPrimeNotAbove(std::uint32_t n)
{
    for (std::uint32_t candidate = n; candidate >= 3; --candidate) {
        bool prime = candidate % 2 != 0;
        for (std::uint32_t d = 3; prime && static_cast<std::uint64_t>(d) * d <= candidate; d += 2) {
            prime = candidate % d != 0;
        }
        if (prime) {
            return candidate;
        }
    }
    return 2;
}

void Voxel::Initialize(std::uint32_t requestedSize, std::uint32_t chunk)
{
    Clear();
    m_chunk = chunk > 0 ? chunk : 1;
    m_buckets.assign(LargestPrimeNotAbove(requestedSize), {});
    m_originX = 0.0f;
    m_originY = 0.0f;
}

void Voxel::Clear()
{
    for (std::vector<std::uint32_t>& bucket : m_buckets) {
        std::vector<std::uint32_t>().swap(bucket);
    }
    m_built = false;
}

void Voxel::GetCell(float x, float y, std::int32_t& column, std::int32_t& row) const
{
    column = static_cast<std::int32_t>((x - m_originX) / m_cellSize);
    row = static_cast<std::int32_t>((y - m_originY) / m_cellSize);
}

std::uint32_t Voxel::GetBucketIndex(std::int32_t column, std::int32_t row) const
{
    if (m_buckets.empty()) {
        return 0;
    }
    const std::uint32_t key =
        33u * static_cast<std::uint32_t>(column) + 5859909u + static_cast<std::uint32_t>(row);
    return key % static_cast<std::uint32_t>(m_buckets.size());
}

const std::vector<std::uint32_t>& Voxel::GetBucket(std::int32_t column, std::int32_t row) const
{
    static const std::vector<std::uint32_t> kVoxelEmptyBucket;
    if (m_buckets.empty()) {
        return kVoxelEmptyBucket;
    }
    return m_buckets[GetBucketIndex(column, row)];
}

void Voxel::AddToCell(std::int32_t column, std::int32_t row, std::uint32_t entry)
{
    if (m_buckets.empty()) {
        return;
    }
    std::vector<std::uint32_t>& bucket = m_buckets[GetBucketIndex(column, row)];
    if (bucket.size() == bucket.capacity()) {
        bucket.reserve(bucket.size() + m_chunk);
    }
    bucket.push_back(entry);
}

} // namespace Tessaro
