#include "utility/opensift/minpq.h"

#include "utility/opensift/featurewarning.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace Tessaro {

namespace {

constexpr int kInitialCapacity = 512;

int Parent(int i)
{
    return (i - 1) / 2;
}

void Swap(min_queue_entry* entries, int a, int b)
{
    const min_queue_entry held = entries[a];
    entries[a] = entries[b];
    entries[b] = held;
}

void DecreaseKey(min_queue_entry* entries, int i, int key)
{
    if (key > entries[i].key) {
        return;
    }
    entries[i].key = key;
    while (i > 0 && entries[i].key < entries[Parent(i)].key) {
        Swap(entries, i, Parent(i));
        i = Parent(i);
    }
}

void RestoreHeap(min_queue_entry* entries, int count, int i)
{
    for (;;) {
        const int left = 2 * i + 1;
        const int right = 2 * i + 2;
        int smallest = i;
        if (left < count && entries[left].key < entries[smallest].key) {
            smallest = left;
        }
        if (right < count && entries[right].key < entries[smallest].key) {
            smallest = right;
        }
        if (smallest == i) {
            return;
        }
        Swap(entries, i, smallest);
        i = smallest;
    }
}

} // namespace

min_queue* min_queue_create()
{
    auto* queue = static_cast<min_queue*>(std::malloc(sizeof(min_queue)));
    if (!queue) {
        return nullptr;
    }
    queue->entries = static_cast<min_queue_entry*>(std::calloc(kInitialCapacity, sizeof(min_queue_entry)));
    if (!queue->entries) {
        std::free(queue);
        return nullptr;
    }
    queue->capacity = kInitialCapacity;
    queue->count = 0;
    return queue;
}

int min_queue_push(min_queue* queue, void* data, int key)
{
    if (queue->count == queue->capacity) {
        // Grown here rather than with array_double, which frees the old array
        // on failure: a queue that cannot grow keeps what it holds.
        void* grown = queue->capacity <= INT_MAX / 2
                          ? std::realloc(queue->entries, 2 * static_cast<size_t>(queue->capacity) * sizeof(min_queue_entry))
                          : nullptr;
        if (!grown) {
            std::fprintf(stderr, "Warning: unable to allocate memory, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
            return 1;
        }
        queue->entries = static_cast<min_queue_entry*>(grown);
        queue->capacity *= 2;
    }
    const int i = queue->count;
    queue->entries[i].data = data;
    queue->entries[i].key = INT_MAX;
    DecreaseKey(queue->entries, i, key);
    ++queue->count;
    return 0;
}

void* min_queue_pop(min_queue* queue)
{
    if (queue->count < 1) {
        std::fprintf(stderr, "Warning: PQ empty, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
    void* data = queue->entries[0].data;
    --queue->count;
    queue->entries[0] = queue->entries[queue->count];
    RestoreHeap(queue->entries, queue->count, 0);
    return data;
}

void* min_queue_peek(min_queue* queue)
{
    if (queue->count < 1) {
        std::fprintf(stderr, "Warning: PQ empty, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
    return queue->entries[0].data;
}

void min_queue_free(min_queue** queue)
{
    if (!queue) {
        std::fprintf(stderr, "Warning: NULL pointer error, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return;
    }
    if (*queue) {
        std::free((*queue)->entries);
        std::free(*queue);
    }
    *queue = nullptr;
}

} // namespace Tessaro
