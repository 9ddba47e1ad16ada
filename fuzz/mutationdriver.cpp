// A plain mutation loop in place of libFuzzer, for builds without clang:
// reads the seed files of the folders and files given, then feeds the
// harness mutated copies (bit flips, special bytes, large length fields,
// truncation, insertion and splicing) until -max_total_time seconds have
// passed. A sanitizer report ends the process as with libFuzzer; the input
// is written first to -artifact_prefix + "crash-current". Prints libFuzzer's
// final figures (executed units, peak RSS) so that scripts/fuzz reads both.
#include "fuzzsupport.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Input = std::vector<std::uint8_t>;

std::string g_artifactPrefix = "./";
Input g_current;

void WriteCurrent(const char* kind)
{
    std::ofstream(g_artifactPrefix + kind, std::ios::binary)
        .write(reinterpret_cast<const char*>(g_current.data()), static_cast<std::streamsize>(g_current.size()));
}

void OnAlarm(int)
{
    WriteCurrent("timeout-current");
    static const char message[] = "mutation driver: timeout\n";
    (void)!write(2, message, sizeof message - 1);
    _exit(70);
}

void Mutate(Input& input, const std::vector<Input>& seeds, std::mt19937_64& random)
{
    const auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    static const std::uint8_t kSpecial[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xfe, 0x20, 0x0a};
    switch (random() % 7) {
    case 0:
        if (!input.empty()) {
            input[pick(input.size())] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        break;
    case 1:
        if (!input.empty()) {
            input[pick(input.size())] = kSpecial[pick(sizeof kSpecial)];
        }
        break;
    case 2:
        if (input.size() >= 4) {
            const std::size_t at = pick(input.size() - 3);
            const std::uint32_t value = random() % 2 ? 0xffffffffu : static_cast<std::uint32_t>(random() >> 33);
            std::memcpy(&input[at], &value, 4);
        }
        break;
    case 3:
        input.resize(pick(input.size() + 1));
        break;
    case 4:
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size() + 1)), pick(16) + 1,
            static_cast<std::uint8_t>(random()));
        break;
    case 5:
        if (!seeds.empty()) {
            const Input& other = seeds[pick(seeds.size())];
            const std::size_t from = pick(other.size() + 1);
            input.resize(pick(input.size() + 1));
            input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        }
        break;
    default:
        if (input.size() >= 2) {
            const std::size_t a = pick(input.size());
            const std::size_t b = pick(input.size());
            std::swap(input[a], input[b]);
        }
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    long seconds = 60;
    unsigned timeout = 10;
    std::vector<Input> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("-max_total_time=", 0) == 0) {
            seconds = std::atol(argument.c_str() + 16);
        } else if (argument.rfind("-timeout=", 0) == 0) {
            timeout = static_cast<unsigned>(std::atoi(argument.c_str() + 9));
        } else if (argument.rfind("-artifact_prefix=", 0) == 0) {
            g_artifactPrefix = argument.substr(17);
        } else if (argument.rfind('-', 0) == 0) {
            continue;
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                std::ifstream file(entry.path(), std::ios::binary);
                seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
        } else {
            std::ifstream file(argument, std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    LLVMFuzzerInitialize(&argc, &argv);
    std::signal(SIGALRM, OnAlarm);
    std::mt19937_64 random(std::random_device {}());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::uint64_t executed = 0;
    while (std::chrono::steady_clock::now() < end) {
        g_current = seeds[random() % seeds.size()];
        for (int steps = 1 + static_cast<int>(random() % 4); steps > 0; --steps) {
            Mutate(g_current, seeds, random);
        }
        WriteCurrent("crash-current");
        alarm(timeout);
        LLVMFuzzerTestOneInput(g_current.data(), g_current.size());
        alarm(0);
        ++executed;
    }
    std::remove((g_artifactPrefix + "crash-current").c_str());
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "stat::number_of_executed_units: %llu\nstat::peak_rss_mb: %ld\n",
        static_cast<unsigned long long>(executed), usage.ru_maxrss / 1024);
    return 0;
}
