#include "utility/opensift/featureutils.h"
#include "utility/opensift/minpq.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

namespace Tessaro {
namespace {

TEST(MinQueueTest, GrowsBeyondItsFirstCapacityAndPopsInKeyOrder)
{
    min_queue* queue = min_queue_create();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->capacity, 512);
    EXPECT_EQ(queue->count, 0);

    std::mt19937 generator(1);
    std::uniform_int_distribution<int> keys(-1000, 1000);
    std::vector<int> data(2000);
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = keys(generator);
        ASSERT_EQ(min_queue_push(queue, &data[i], data[i]), 0);
    }
    EXPECT_EQ(queue->count, 2000);
    EXPECT_GE(queue->capacity, 2000);

    int previous = INT_MIN;
    for (size_t i = 0; i < data.size(); ++i) {
        auto* peeked = static_cast<int*>(min_queue_peek(queue));
        auto* popped = static_cast<int*>(min_queue_pop(queue));
        ASSERT_NE(popped, nullptr);
        EXPECT_EQ(peeked, popped);
        EXPECT_GE(*popped, previous);
        previous = *popped;
    }
    min_queue_free(&queue);
    EXPECT_EQ(queue, nullptr);
}

TEST(MinQueueTest, EmptyQueueAndNullPointersWarn)
{
    min_queue* queue = min_queue_create();
    testing::internal::CaptureStderr();
    EXPECT_EQ(min_queue_pop(queue), nullptr);
    EXPECT_EQ(min_queue_peek(queue), nullptr);
    min_queue_free(nullptr);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Warning: PQ empty, minpq.cpp line "), std::string::npos) << messages;
    EXPECT_NE(messages.find("Warning: NULL pointer error, minpq.cpp line "), std::string::npos) << messages;
    min_queue_free(&queue);
}

TEST(ArrayDoubleTest, DoublesOrFailsWithoutWrappingAround)
{
    void* array = std::malloc(4 * sizeof(int));
    static_cast<int*>(array)[3] = 42;
    EXPECT_EQ(array_double(&array, 4, sizeof(int)), 8);
    EXPECT_EQ(static_cast<int*>(array)[3], 42);

    // 2n does not fit an int: the old array is freed and the pointer cleared.
    testing::internal::CaptureStderr();
    EXPECT_EQ(array_double(&array, INT_MAX / 2 + 1, 1), 0);
    EXPECT_EQ(array, nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: unable to allocate memory in array_double()"),
              std::string::npos);
}

} // namespace
} // namespace Tessaro
