#include "utility/opensift/kdtree.h"

#include "utility/opensift/featurewarning.h"
#include "utility/opensift/imgfeatures.h"
#include "utility/opensift/minpq.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Tessaro {

namespace {

// Kept in a feature's scratch pointer while a search looks at it.
struct distance_record
{
    double distance;
    void* previous_scratch;
};

kdtree_node* NewNode(image_feature* features, int count)
{
    auto* node = static_cast<kdtree_node*>(std::calloc(1, sizeof(kdtree_node)));
    if (node) {
        node->key_index = -1;
        node->key_value = 0;
        node->leaf = 0;
        node->features = features;
        node->count = count;
    }
    return node;
}

int ClampedLength(int length)
{
    return std::clamp(length, 0, kFeatureMaxDescriptorLength);
}

// Orders NaN after every number so that the selection below stays a strict
// weak ordering on damaged descriptors.
bool ValueBefore(double a, double b)
{
    return a < b || (!std::isnan(a) && std::isnan(b));
}

// The dimension of the largest variance (the lower one on ties, 0 when all
// are 0) and the median of the node's values in it: the value of rank
// (count − 1) / 2.
void ChooseKey(kdtree_node* node, std::vector<double>& values)
{
    const image_feature* features = node->features;
    const int n = node->count;
    const int length = ClampedLength(features[0].descriptor_length);
    int keyIndex = 0;
    double largestVariance = 0;
    for (int j = 0; j < length; ++j) {
        double mean = 0;
        for (int i = 0; i < n; ++i) {
            mean += features[i].descriptor[j];
        }
        mean /= n;
        double variance = 0;
        for (int i = 0; i < n; ++i) {
            const double deviation = features[i].descriptor[j] - mean;
            variance += deviation * deviation;
        }
        variance /= n;
        if (j == 0 || variance > largestVariance) {
            largestVariance = variance;
            keyIndex = j;
        }
    }

    values.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        values[static_cast<size_t>(i)] = features[i].descriptor[keyIndex];
    }
    const auto rank = values.begin() + (n - 1) / 2;
    std::nth_element(values.begin(), rank, values.end(), ValueBefore);
    node->key_index = keyIndex;
    node->key_value = *rank;
}

void SwapFeatures(image_feature* features, int a, int b)
{
    if (a != b) {
        std::swap(features[a], features[b]);
    }
}

// Moves the features whose key value is at most the node's to the front, with
// one holding the key value last among them. Returns the size of the front part.
int Partition(kdtree_node* node)
{
    image_feature* features = node->features;
    const int keyIndex = node->key_index;
    const double keyValue = node->key_value;
    int last = -1;
    int equal = -1;
    for (int i = 0; i < node->count; ++i) {
        if (features[i].descriptor[keyIndex] <= keyValue) {
            ++last;
            SwapFeatures(features, last, i);
            if (features[last].descriptor[keyIndex] == keyValue) {
                equal = last;
            }
        }
    }
    if (equal >= 0) {
        SwapFeatures(features, equal, last);
    }
    return last + 1;
}

// Queue keys are the distance to the split, truncated to an integer.
int QueueKey(double difference)
{
    const double magnitude = std::abs(difference);
    if (!(magnitude < static_cast<double>(INT_MAX))) {
        return INT_MAX;
    }
    return static_cast<int>(magnitude);
}

void RestoreScratch(image_feature* feature)
{
    auto* record = static_cast<distance_record*>(feature->scratch);
    feature->scratch = record->previous_scratch;
    std::free(record);
}

double RecordDistance(const image_feature* feature)
{
    return static_cast<const distance_record*>(feature->scratch)->distance;
}

// Inserts into the neighbour array kept in ascending order of distance. A
// feature that does not fit gets its scratch back at once.
void InsertNeighbour(image_feature* feature, image_feature** neighbours, int& n, int k)
{
    if (n == 0) {
        neighbours[0] = feature;
        n = 1;
        return;
    }
    const double distance = RecordDistance(feature);
    if (!(distance < RecordDistance(neighbours[n - 1]))) {
        if (n == k) {
            RestoreScratch(feature);
        } else {
            neighbours[n++] = feature;
        }
        return;
    }
    const int original = n;
    if (n < k) {
        neighbours[n] = neighbours[n - 1];
        ++n;
    } else {
        RestoreScratch(neighbours[n - 1]);
    }
    // The new one goes after every kept neighbour whose distance is not
    // greater than its own.
    int i = original - 2;
    while (i >= 0 && RecordDistance(neighbours[i]) > distance) {
        neighbours[i + 1] = neighbours[i];
        --i;
    }
    neighbours[i + 1] = feature;
}

} // namespace

kdtree_node* kdtree_build(image_feature* features, int n)
{
    if (!features || n <= 0) {
        std::fprintf(stderr, "Warning: kdtree_build(): no features, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
    kdtree_node* root = NewNode(features, n);
    if (!root) {
        return nullptr;
    }
    // Expanded with an explicit stack: many equal values make deep trees.
    std::vector<kdtree_node*> pending{root};
    std::vector<double> values;
    while (!pending.empty()) {
        kdtree_node* node = pending.back();
        pending.pop_back();
        if (node->count <= 1) {
            node->leaf = 1;
            continue;
        }
        ChooseKey(node, values);
        const int front = Partition(node);
        // All on one side (the front part is only empty for a key of NaN).
        if (front == node->count || front == 0) {
            node->leaf = 1;
            continue;
        }
        node->left = NewNode(node->features, front);
        node->right = NewNode(node->features + front, node->count - front);
        if (!node->left || !node->right) {
            kdtree_free(root);
            return nullptr;
        }
        pending.push_back(node->right);
        pending.push_back(node->left);
    }
    return root;
}

void kdtree_free(kdtree_node* root)
{
    std::vector<kdtree_node*> pending;
    if (root) {
        pending.push_back(root);
    }
    while (!pending.empty()) {
        kdtree_node* node = pending.back();
        pending.pop_back();
        if (node->left) {
            pending.push_back(node->left);
        }
        if (node->right) {
            pending.push_back(node->right);
        }
        std::free(node);
    }
}

int kdtree_nearest(kdtree_node* root, image_feature* feature, int k, image_feature*** neighbours, int max_checks)
{
    if (!root || !feature || !neighbours) {
        std::fprintf(stderr, "Warning: NULL pointer error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    auto** found =
        static_cast<image_feature**>(std::calloc(static_cast<size_t>(std::max(k, 1)), sizeof(image_feature*)));
    min_queue* queue = found ? min_queue_create() : nullptr;
    if (!found || !queue) {
        std::fprintf(stderr, "Warning: unable to allocate memory, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        std::free(found);
        if (queue) {
            min_queue_free(&queue);
        }
        *neighbours = nullptr;
        return -1;
    }

    int n = 0;
    auto fail = [&]() {
        min_queue_free(&queue);
        for (int i = 0; i < n; ++i) {
            RestoreScratch(found[i]);
        }
        std::free(found);
        *neighbours = nullptr;
        return -1;
    };

    // No room asked for: nothing to find.
    if (k < 1) {
        min_queue_free(&queue);
        *neighbours = found;
        return 0;
    }
    if (min_queue_push(queue, root, 0) != 0) {
        std::fprintf(stderr, "Warning: unable to insert into PQ, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return fail();
    }

    int checks = 0;
    while (queue->count > 0 && checks < max_checks) {
        auto* node = static_cast<kdtree_node*>(min_queue_pop(queue));
        // Down to a leaf, queueing the other side of every split.
        while (node && !node->leaf) {
            const int keyIndex = node->key_index;
            if (keyIndex < 0 || keyIndex >= feature->descriptor_length || keyIndex >= kFeatureMaxDescriptorLength) {
                std::fprintf(stderr, "Warning: comparing imcompatible descriptors, %s line %d\n", TS_FEATURE_SOURCE,
                             __LINE__);
                return fail();
            }
            const double value = feature->descriptor[keyIndex];
            const int queueKey = QueueKey(node->key_value - value);
            kdtree_node* other = nullptr;
            if (value <= node->key_value) {
                other = node->right;
                node = node->left;
            } else {
                other = node->left;
                node = node->right;
            }
            if (min_queue_push(queue, other, queueKey) != 0) {
                std::fprintf(stderr, "Warning: unable to insert into PQ, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
                return fail();
            }
        }
        if (!node) {
            std::fprintf(stderr, "Warning: PQ unexpectedly empty, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
            return fail();
        }

        for (int i = 0; i < node->count; ++i) {
            image_feature* candidate = node->features + i;
            auto* record = static_cast<distance_record*>(std::malloc(sizeof(distance_record)));
            if (!record) {
                std::fprintf(stderr, "Warning: unable to allocate memory, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
                return fail();
            }
            record->distance = descriptor_distance_sq(feature, candidate);
            record->previous_scratch = candidate->scratch;
            candidate->scratch = record;
            InsertNeighbour(candidate, found, n, k);
        }
        ++checks;
    }

    min_queue_free(&queue);
    for (int i = 0; i < n; ++i) {
        RestoreScratch(found[i]);
    }
    *neighbours = found;
    return n;
}

int kdtree_nearest_in_rect(kdtree_node* root, image_feature* feature, int k, image_feature*** neighbours,
                           int max_checks, feature_rect rect, int use_model_point)
{
    if (!neighbours) {
        std::fprintf(stderr, "Warning: NULL pointer error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    auto** kept = static_cast<image_feature**>(std::calloc(static_cast<size_t>(std::max(k, 1)), sizeof(image_feature*)));
    if (!kept) {
        std::fprintf(stderr, "Warning: unable to allocate memory, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    image_feature** all = nullptr;
    const int n = kdtree_nearest(root, feature, max_checks, &all, max_checks);
    // Edges count as inside; the far edges are summed wide so that no
    // rectangle overflows.
    const double left = rect.x;
    const double top = rect.y;
    const double right = static_cast<double>(rect.x) + rect.width;
    const double bottom = static_cast<double>(rect.y) + rect.height;
    int count = 0;
    for (int i = 0; i < n && count < k; ++i) {
        const feature_point& p = use_model_point ? all[i]->model_point : all[i]->image_point;
        if (p.x >= left && p.x <= right && p.y >= top && p.y <= bottom) {
            kept[count++] = all[i];
        }
    }
    std::free(all);
    *neighbours = kept;
    return count;
}

} // namespace Tessaro
