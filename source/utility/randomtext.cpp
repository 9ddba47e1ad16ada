#include "utility/randomtext.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace Tessaro {

namespace {
std::atomic<uint32_t> g_RandomCallCounter {0};
} // namespace

std::string RandomAlphanumeric(int n)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (n <= 0) {
        return std::string();
    }
    const uint64_t now = static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
    const uint32_t seed = static_cast<uint32_t>(now + g_RandomCallCounter.fetch_add(1));
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pick(0, 61);
    std::string result;
    result.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        result.push_back(alphabet[pick(generator)]);
    }
    return result;
}

QString RandomName12()
{
    return QString::fromStdString(RandomAlphanumeric(12));
}

} // namespace Tessaro
