#pragma once

namespace Tessaro {

struct min_queue_entry
{
    void* data;
    int key;
};

// Minimum priority queue on integer keys: a binary heap in which entry i has
// the children 2i + 1 and 2i + 2 and no child has a smaller key than its parent.
struct min_queue
{
    min_queue_entry* entries;
    int capacity; // entries allocated
    int count;    // entries in use
};

// A new empty queue with room for 512 entries; null when memory runs out.
min_queue* min_queue_create();
// 0, or 1 when the queue cannot grow (the queue then keeps its entries).
int min_queue_push(min_queue* queue, void* data, int key);
// The data of the entry with the smallest key, removed; null when empty.
void* min_queue_pop(min_queue* queue);
// As min_queue_pop without removing the entry.
void* min_queue_peek(min_queue* queue);
// Frees the queue and sets *queue to null.
void min_queue_free(min_queue** queue);

} // namespace Tessaro
