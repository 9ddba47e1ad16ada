#include "support/hostileimages.h"

#include <zlib.h>

#include <atomic>
#include <cstddef>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime has this hook; GCC ships no header declaring it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
    void (*freeHook)(const volatile void*));
#endif

namespace Tessaro::Test {
namespace {

std::atomic<std::size_t> g_largestAllocation {0};

#if defined(__SANITIZE_ADDRESS__)
void HostileImagesMallocHook(const volatile void*, std::size_t size)
{
    std::size_t seen = g_largestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !g_largestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void HostileImagesFreeHook(const volatile void*) {}

void HostileImagesInstallHooks()
{
    static std::once_flag once;
    std::call_once(once, [] { __sanitizer_install_malloc_and_free_hooks(HostileImagesMallocHook, HostileImagesFreeHook); });
}
#endif

void HostileImagesAppendBe32(QByteArray& out, unsigned value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xff));
    }
}

void HostileImagesAppendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    HostileImagesAppendBe32(out, static_cast<unsigned>(data.size()));
    QByteArray typed(type, 4);
    typed.append(data);
    out.append(typed);
    HostileImagesAppendBe32(out, static_cast<unsigned>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size()))));
}

} // namespace

QByteArray DeclaringPngBytes(unsigned width, unsigned height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    HostileImagesAppendBe32(header, width);
    HostileImagesAppendBe32(header, height);
    header.append("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
    HostileImagesAppendChunk(png, "IHDR", header);
    // The zlib stream of a few zero bytes: far less than one row.
    HostileImagesAppendChunk(png, "IDAT", QByteArray("\x78\x9c\x63\x60\x00\x02\x00\x00\x05\x00\x01", 11));
    HostileImagesAppendChunk(png, "IEND", QByteArray());
    return png;
}

QByteArray DeclaringGifBytes(unsigned width, unsigned height)
{
    QByteArray gif("GIF89a", 6);
    gif.append(static_cast<char>(width & 0xff)).append(static_cast<char>(width >> 8));
    gif.append(static_cast<char>(height & 0xff)).append(static_cast<char>(height >> 8));
    // Global table of two colours, then one 1 x 1 image and the trailer.
    gif.append("\x80\x00\x00", 3);
    gif.append("\x00\x00\x00\xff\xff\xff", 6);
    gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
    gif.append("\x02\x02\x44\x01\x00\x3b", 6);
    return gif;
}

bool LargestAllocation::Available()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

void LargestAllocation::Reset()
{
#if defined(__SANITIZE_ADDRESS__)
    HostileImagesInstallHooks();
#endif
    g_largestAllocation.store(0);
}

std::size_t LargestAllocation::Bytes()
{
    return g_largestAllocation.load();
}

} // namespace Tessaro::Test
