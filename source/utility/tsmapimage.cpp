// Image blobs and image-file records in a TsMap.

#include "scenegraph/value/tsmap.h"

#include "utility/fileutility.h"
#include "utility/freeimagefile.h"
#include "utility/tsassert.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace Tessaro {
namespace {

constexpr char kImageBitsKey[] = "baImageBits";
constexpr char kImageByteCountKey[] = "iImageByteCount";
constexpr char kImageFormatKey[] = "iImageFormat";
constexpr char kImageWidthKey[] = "iImageWidth";
constexpr char kImageHeightKey[] = "iImageHeight";

// Stored format codes: Qt's number plus one.
constexpr std::int32_t kStoredArgb32 = 6;
constexpr std::int32_t kStoredRgb32 = 5;

// The largest file LoadImageFile takes whole into a map value.
constexpr long long kMaxImageFileBytes = std::numeric_limits<std::uint32_t>::max();

// The Qt format a blob's format entry names; Format_Invalid when unknown.
QImage::Format BlobFormat(std::int32_t stored, bool rawFormat)
{
    if (rawFormat) {
        if (stored <= QImage::Format_Invalid || stored >= QImage::NImageFormats) {
            return QImage::Format_Invalid;
        }
        return static_cast<QImage::Format>(stored);
    }
    switch (stored) {
    case kStoredArgb32:
        return QImage::Format_ARGB32;
    case kStoredRgb32:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

} // namespace

void TsMap::SetImage(TsMap& map, const QImage& image, bool rawFormat)
{
    const qsizetype count = image.sizeInBytes();
    // The count is stored as an int; a picture of 2 GiB or more cannot be.
    TS_ASSERT_RECOVER(count >= 0 && count <= std::numeric_limits<std::int32_t>::max(), return);
    std::int32_t format = -1;
    if (rawFormat) {
        format = static_cast<std::int32_t>(image.format());
    } else if (image.format() == QImage::Format_ARGB32) {
        format = kStoredArgb32;
    } else if (image.format() == QImage::Format_RGB32) {
        format = kStoredRgb32;
    } else {
        // Only 32-bit pictures have a stored code; callers convert first. A
        // picture without one would not read back, so none is stored.
        tsAssertRecovered("32-bit image format", __FILE__, __LINE__);
        return;
    }
    map.Set(kImageBitsKey, TsVariant(image.constBits(), static_cast<std::uint64_t>(count)));
    map.Set(kImageByteCountKey, static_cast<std::int32_t>(count));
    map.Set(kImageFormatKey, format);
    map.Set(kImageWidthKey, static_cast<std::int32_t>(image.width()));
    map.Set(kImageHeightKey, static_cast<std::int32_t>(image.height()));
}

bool TsMap::GetImage(const TsMap& map, QImage& image, bool rawFormat)
{
    std::int32_t count = 0;
    std::int32_t stored = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!map.GetInt(kImageByteCountKey, count) || !map.GetInt(kImageFormatKey, stored)
        || !map.GetInt(kImageWidthKey, width) || !map.GetInt(kImageHeightKey, height)) {
        return false;
    }
    if (count <= 0 || width <= 0 || height <= 0 || stored == -1) {
        return false;
    }
    // A stored code comes from a file: an unknown one is refused, not fatal.
    const QImage::Format format = BlobFormat(stored, rawFormat);
    if (format == QImage::Format_Invalid) {
        return false;
    }
    // Everything is checked against the bytes present before any copy: the
    // byte string must hold exactly the count, and the count must cover
    // every row of the picture (rows padded to 4 bytes as QImage keeps them).
    const TsVariant& bits = map.Value(kImageBitsKey);
    if (bits.Type() != TsVariant::TypeByteArray || bits.Size() != static_cast<std::uint64_t>(count) || !bits.Data()) {
        return false;
    }
    const std::uint64_t depth = static_cast<std::uint64_t>(QImage::toPixelFormat(format).bitsPerPixel());
    const std::uint64_t bytesPerLine = (static_cast<std::uint64_t>(width) * depth + 31) / 32 * 4;
    if (depth == 0 || bytesPerLine > static_cast<std::uint64_t>(count)
        || bytesPerLine * static_cast<std::uint64_t>(height) > static_cast<std::uint64_t>(count)) {
        return false;
    }
    const QImage view(bits.Data(), width, height, static_cast<qsizetype>(bytesPerLine), format);
    QImage copy = view.copy();
    if (copy.isNull()) {
        return false;
    }
    image = std::move(copy);
    return true;
}

bool TsMap::LoadImageFile(const QString& path, TsMap& map)
{
    std::FILE* file = OpenFileUtf8(path, "rb");
    if (!file) {
        std::fputs("File error", stderr);
        return false;
    }
    long long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        size = std::ftell(file);
    }
    if (size < 0 || size > kMaxImageFileBytes || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fputs("Reading error", stderr);
        std::fclose(file);
        return false;
    }
    if (size == 0) {
        std::fclose(file);
        return false;
    }
    std::vector<unsigned char> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        std::fputs("Memory error", stderr);
        std::fclose(file);
        return false;
    }
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read != bytes.size()) {
        std::fputs("Reading error", stderr);
        return false;
    }
    map.Set("ucaImagedata", TsVariant(bytes));
    map.Set("enFIT", static_cast<std::int32_t>(GetFreeImageFileType(path)));
    return true;
}

} // namespace Tessaro
