#pragma once

#include <cstdint>
#include <vector>

namespace Tessaro {

// A 2D cell hash: cells of a square size counted from an origin, each cell
// mapped to one of a prime number of buckets, several cells possibly sharing
// one. A bucket lists the indices of the entries (triangles, edges) whose
// boxes cover one of its cells. What the entries are is the business of the
// classes built on it.
class Voxel
{
public:
    Voxel();
    virtual ~Voxel();

    // Empties the hash and sizes its table to the largest prime not above
    // requestedSize (at least 2); each bucket grows in steps of chunk
    // entries (at least 1).
    void Initialize(std::uint32_t requestedSize, std::uint32_t chunk);
    // Frees every bucket (the table keeps its size) and marks the hash unbuilt.
    void Clear();

    float GetCellSize() const { return m_cellSize; }
    void SetCellSize(float cellSize) { m_cellSize = cellSize; }
    float GetOriginX() const { return m_originX; }
    float GetOriginY() const { return m_originY; }
    void SetOrigin(float x, float y)
    {
        m_originX = x;
        m_originY = y;
    }
    bool IsBuilt() const { return m_built; }
    std::uint32_t GetChunk() const { return m_chunk; }
    std::size_t GetBucketCount() const { return m_buckets.size(); }

    // The cell of a point: ((x - origin x) / cell size, (y - origin y) /
    // cell size), truncated.
    void GetCell(float x, float y, std::int32_t& column, std::int32_t& row) const;
    // The bucket of a cell: (33 column + 5859909 + row) modulo the bucket
    // count, in unsigned 32-bit arithmetic.
    std::uint32_t GetBucketIndex(std::int32_t column, std::int32_t row) const;
    // The entries listed for the cell's bucket; empty without a table.
    const std::vector<std::uint32_t>& GetBucket(std::int32_t column, std::int32_t row) const;

    // The largest prime not above n; 2 for n below 3.
    static std::uint32_t LargestPrimeNotAbove(std::uint32_t n);

protected:
    // Lists the entry in the bucket of the cell, growing the bucket by the chunk.
    void AddToCell(std::int32_t column, std::int32_t row, std::uint32_t entry);
    void SetBuilt(bool built) { m_built = built; }

private:
    std::vector<std::vector<std::uint32_t>> m_buckets;
    float m_originX = 0.0f;
    float m_originY = 0.0f;
    float m_cellSize = 1.0f;
    std::uint32_t m_chunk = 1;
    bool m_built = false;
};

} // namespace Tessaro
