#include "scenegraph/value/tsvariant.h"

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "utility/archivenametable.h"
#include "scenegraph/value/littleendian.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/textcodec.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace Tessaro {

namespace {


// acc += value; false when the sum does not fit 64 bits.
bool AddChecked(std::uint64_t& acc, std::uint64_t value)
{
    return !__builtin_add_overflow(acc, value, &acc);
}

// Runs a buffer operation that may throw and turns a failure into false with
// the allocation message.
template <typename F> bool TryAllocate(F&& operation)
{
    try {
        operation();
        return true;
    } catch (const std::length_error&) {
        std::puts("TsVariant exception : failed in length_error");
    } catch (const std::bad_alloc&) {
        std::puts("TsVariant exception : failed in bad_allocation");
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

TsVariant::TsVariant(TsVariantType type)
    : m_type(type)
{
}

TsVariant::TsVariant(std::uint8_t type, const void* data, std::uint64_t size)
{
    SetFixed(type, data, size);
}

void TsVariant::SetFixed(std::uint8_t type, const void* data, std::uint64_t size)
{
    m_type = type;
    m_size = size;
    if (size == 0) {
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!bytes || !TryAllocate([&] { m_buffer.assign(bytes, bytes + size); })) {
        MakeEmpty();
    }
}

void TsVariant::MakeEmpty()
{
    m_type = TypeEmpty;
    m_size = 0;
    m_buffer.clear();
}

TsVariant::TsVariant(bool value)
{
    const std::uint8_t byte = value ? 1 : 0;
    SetFixed(TypeBool, &byte, 1);
}

TsVariant::TsVariant(char value)
{
    SetFixed(TypeChar, &value, 1);
}

TsVariant::TsVariant(signed char value)
{
    SetFixed(TypeChar, &value, 1);
}

TsVariant::TsVariant(unsigned char value)
{
    SetFixed(TypeUChar, &value, 1);
}

TsVariant::TsVariant(std::int32_t value)
{
    SetFixed(TypeInt, &value, sizeof(value));
}

TsVariant::TsVariant(std::uint32_t value)
{
    SetFixed(TypeUInt, &value, sizeof(value));
}

TsVariant::TsVariant(float value)
{
    SetFixed(TypeFloat, &value, sizeof(value));
}

TsVariant::TsVariant(double value)
{
    SetFixed(TypeDouble, &value, sizeof(value));
}

TsVariant::TsVariant(const char* text)
{
    SetFixed(TypeString, text, text ? std::strlen(text) : 0);
}

TsVariant::TsVariant(const std::string& text)
{
    SetFixed(TypeString, text.data(), text.size());
}

TsVariant::TsVariant(const std::u16string& text)
{
    m_type = TypeWString;
    m_size = 2 * static_cast<std::uint64_t>(text.size());
    if (m_size == 0) {
        return;
    }
    if (!Allocate(m_size)) {
        MakeEmpty();
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        m_buffer[2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
        m_buffer[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

TsVariant::TsVariant(const Vec2& value)
{
    SetFixed(TypeVec2, &value, sizeof(value));
}

TsVariant::TsVariant(const Vec3& value)
{
    SetFixed(TypeVec3, &value, sizeof(value));
}

TsVariant::TsVariant(const Vec4& value)
{
    SetFixed(TypeVec4, &value, sizeof(value));
}

TsVariant::TsVariant(const Mat3& value)
{
    SetFixed(TypeMat3, value.m, sizeof(value.m));
}

TsVariant::TsVariant(const Mat4& value)
{
    SetFixed(TypeMat4, value.m, sizeof(value.m));
}

TsVariant::TsVariant(const void* data, std::uint64_t count)
{
    SetFixed(TypeByteArray, data, data ? count : 0);
}

TsVariant::TsVariant(const std::vector<char>& bytes)
{
    SetFixed(TypeByteArray, bytes.data(), bytes.size());
}

TsVariant::TsVariant(const std::vector<unsigned char>& bytes)
{
    SetFixed(TypeByteArray, bytes.data(), bytes.size());
}

TsVariant::TsVariant(const QByteArray& bytes)
{
    SetFixed(TypeByteArray, bytes.constData(), static_cast<std::uint64_t>(bytes.size()));
}

TsVariant::TsVariant(const TsVariantList& list)
{
    // Every size is summed in 64 bits and checked against its stored field
    // (u32 count and u32 element sizes) before anything is written.
    const std::uint64_t count = list.Count();
    if (count > kMaxU32) {
        return;
    }
    std::uint64_t total = 4;
    if (count > 0) {
        total = 5 + 4 * count;
        for (const TsVariant& element : list) {
            if (element.Size() > kMaxU32 || !AddChecked(total, element.Size())) {
                return;
            }
        }
    }
    m_type = TypeList;
    m_size = total;
    if (!Allocate(total)) {
        MakeEmpty();
        return;
    }
    std::uint8_t* out = m_buffer.data();
    WriteU32LE(out, static_cast<std::uint32_t>(count));
    if (count == 0) {
        return;
    }
    out[4] = list.At(0).Type();
    std::uint8_t* sizes = out + 5;
    std::uint8_t* bytes = out + 5 + 4 * count;
    for (const TsVariant& element : list) {
        WriteU32LE(sizes, static_cast<std::uint32_t>(element.Size()));
        sizes += 4;
        if (element.Size() > 0) {
            std::memcpy(bytes, element.Data(), element.Size());
            bytes += element.Size();
        }
    }
}

TsVariant::TsVariant(const TsVariantArray& array)
{
    // Only the first element's kind and size are stored: elements of another
    // size have no faithful form, and every size is checked in 64 bits.
    const std::uint64_t count = array.Count();
    if (count > kMaxU32) {
        return;
    }
    std::uint64_t total = 4;
    if (count > 0) {
        const std::uint64_t elementSize = array.At(0).Size();
        for (const TsVariant& element : array) {
            if (element.Size() != elementSize) {
                return;
            }
        }
        std::uint64_t data = 0;
        if (__builtin_mul_overflow(count, elementSize, &data)) {
            return;
        }
        total = 5;
        if (!AddChecked(total, data)) {
            return;
        }
    }
    m_type = TypeArray;
    m_size = total;
    if (!Allocate(total)) {
        MakeEmpty();
        return;
    }
    std::uint8_t* out = m_buffer.data();
    WriteU32LE(out, static_cast<std::uint32_t>(count));
    if (count == 0) {
        return;
    }
    out[4] = array.At(0).Type();
    std::uint8_t* bytes = out + 5;
    for (const TsVariant& element : array) {
        if (element.Size() > 0) {
            std::memcpy(bytes, element.Data(), element.Size());
            bytes += element.Size();
        }
    }
}

TsVariant::TsVariant(const TsMap& map)
{
    std::uint64_t total = 0;
    if (!map.ByteFormSize(total)) {
        return;
    }
    m_type = TypeMap;
    m_size = total;
    if (!Allocate(total)) {
        MakeEmpty();
        return;
    }
    map.WriteByteForm(m_buffer.data());
}

TsVariant::TsVariant(const TsValueView& view)
{
    SetFixed(view.type, view.data, view.data ? view.size : 0);
}

TsVariant::TsVariant(const TsVariant& other)
    : m_type(other.m_type)
    , m_size(other.m_size)
{
    if (!other.m_buffer.empty()
        && !TryAllocate([&] { m_buffer.assign(other.m_buffer.begin(), other.m_buffer.end()); })) {
        MakeEmpty();
    }
}

TsVariant::TsVariant(TsVariant&& other) noexcept
    : m_type(other.m_type)
    , m_size(other.m_size)
    , m_buffer(std::move(other.m_buffer))
{
    other.m_type = TypeEmpty;
    other.m_size = 0;
    other.m_buffer.clear();
}

TsVariant& TsVariant::operator=(const TsVariant& other)
{
    if (this != &other) {
        TsVariant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TsVariant& TsVariant::operator=(TsVariant&& other) noexcept
{
    if (this != &other) {
        m_type = other.m_type;
        m_size = other.m_size;
        m_buffer = std::move(other.m_buffer);
        other.m_type = TypeEmpty;
        other.m_size = 0;
        other.m_buffer.clear();
    }
    return *this;
}

bool TsVariant::operator==(const TsVariant& other) const
{
    return m_type == other.m_type && m_size == other.m_size && m_buffer == other.m_buffer;
}

bool TsVariant::IsFixedSizeType(std::uint8_t type)
{
    switch (type) {
    case TypeString:
    case TypeWString:
    case TypeList:
    case TypeArray:
    case TypeMap:
        return false;
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------
// Buffer and stream operations

bool TsVariant::Allocate(std::uint64_t length)
{
    if (length == 0) {
        m_buffer.clear();
        return true;
    }
    // The limit of a vector of bytes: beyond it std::vector threw
    // length_error; the buffer is never asked for more.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        std::puts("TsVariant exception : failed in length_error");
        return false;
    }
    return TryAllocate([&] { m_buffer.resize(static_cast<std::size_t>(length)); });
}

bool TsVariant::SetData(const void* data, std::uint64_t length)
{
    if (!data) {
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    TsVariantBuffer buffer;
    if (length > 0 && !TryAllocate([&] { buffer.assign(bytes, bytes + length); })) {
        return false;
    }
    m_size = length;
    m_buffer = std::move(buffer);
    return true;
}

bool TsVariant::SetData(const std::vector<char>& bytes)
{
    if (bytes.empty()) {
        return false;
    }
    return SetData(bytes.data(), bytes.size());
}

bool TsVariant::ReadFile(std::FILE* stream, bool fromCurrent)
{
    if (!stream) {
        return false;
    }
    const off_t start = fromCurrent ? ftello(stream) : 0;
    if (start < 0 || fseeko(stream, 0, SEEK_END) != 0) {
        return false;
    }
    const off_t end = ftello(stream);
    if (end <= start) {
        return false;
    }
    const auto length = static_cast<std::uint64_t>(end - start);
    TsVariantBuffer buffer;
    if (!TryAllocate([&] { buffer.resize(static_cast<std::size_t>(length)); })) {
        return false;
    }
    if (fseeko(stream, start, SEEK_SET) != 0 || std::fread(buffer.data(), 1, buffer.size(), stream) != length) {
        return false;
    }
    m_size = length;
    m_buffer = std::move(buffer);
    return true;
}

bool TsVariant::ReadFileAt(std::FILE* stream, std::uint64_t length)
{
    if (!stream || length == 0) {
        return false;
    }
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0) {
        return false;
    }
    const off_t end = ftello(stream);
    if (fseeko(stream, position, SEEK_SET) != 0 || end < position
        || length > static_cast<std::uint64_t>(end - position)) {
        return false;
    }
    TsVariantBuffer buffer;
    if (!TryAllocate([&] { buffer.resize(static_cast<std::size_t>(length)); })) {
        return false;
    }
    if (std::fread(buffer.data(), 1, buffer.size(), stream) != length) {
        return false;
    }
    m_size = length;
    m_buffer = std::move(buffer);
    return true;
}

bool TsVariant::Write(std::FILE* stream) const
{
    if (!stream) {
        return false;
    }
    if (m_buffer.empty()) {
        return true;
    }
    return std::fwrite(m_buffer.data(), 1, m_buffer.size(), stream) == m_buffer.size();
}

// ---------------------------------------------------------------------------
// Conversions

bool TsVariant::CheckType(std::uint8_t type, const char* message) const
{
    if (m_type == TypeEmpty) {
        return false;
    }
    if (m_type != type) {
        std::puts(message);
        return false;
    }
    return true;
}

bool TsVariant::CopyFixed(std::uint8_t type, void* out, std::uint64_t size, const char* message) const
{
    if (!CheckType(type, message)) {
        return false;
    }
    // A value read from damaged data may carry a size other than its kind's;
    // it is not read.
    if (m_buffer.size() != size) {
        return false;
    }
    std::memcpy(out, m_buffer.data(), size);
    return true;
}

bool TsVariant::toBool(bool& out) const
{
    std::uint8_t byte = 0;
    if (!CopyFixed(TypeBool, &byte, 1, "Wrong type-conversion : toBool() ")) {
        return false;
    }
    out = byte != 0;
    return true;
}

bool TsVariant::toChar(signed char& out) const
{
    return CopyFixed(TypeChar, &out, 1, "Wrong type-conversion : toChar() ");
}

bool TsVariant::toUChar(unsigned char& out) const
{
    return CopyFixed(TypeUChar, &out, 1, "Wrong type-conversion : toUChar() ");
}

bool TsVariant::toInt(std::int32_t& out) const
{
    return CopyFixed(TypeInt, &out, sizeof(out), "Wrong type-conversion : toInt() ");
}

bool TsVariant::toUInt(std::uint32_t& out) const
{
    return CopyFixed(TypeUInt, &out, sizeof(out), "Wrong type-conversion : toUInt() ");
}

bool TsVariant::toFloat(float& out) const
{
    return CopyFixed(TypeFloat, &out, sizeof(out), "Wrong type-conversion : toFloat() ");
}

bool TsVariant::toDouble(double& out) const
{
    return CopyFixed(TypeDouble, &out, sizeof(out), "Wrong type-conversion : toDouble() ");
}

bool TsVariant::toString(std::string& out) const
{
    if (!CheckType(TypeString, "Wrong type-conversion : toString() ") || m_buffer.empty()) {
        return false;
    }
    return TryAllocate([&] { out.assign(reinterpret_cast<const char*>(m_buffer.data()), m_buffer.size()); });
}

bool TsVariant::toWString(std::u16string& out) const
{
    if (!CheckType(TypeWString, "Wrong type-conversion : toWString() ") || m_buffer.empty()) {
        return false;
    }
    std::u16string text;
    if (!TryAllocate([&] { text.resize(m_buffer.size() / 2); })) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(m_buffer[2 * i] | (m_buffer[2 * i + 1] << 8));
    }
    out = std::move(text);
    return true;
}

bool TsVariant::toByteArray(std::vector<char>& out) const
{
    if (!CheckType(TypeByteArray, "Wrong type-conversion : toByteArray() ") || m_buffer.empty()) {
        return false;
    }
    return TryAllocate([&] { out.assign(m_buffer.begin(), m_buffer.end()); });
}

bool TsVariant::toByteArray(void* buffer, std::uint64_t capacity) const
{
    if (!CheckType(TypeByteArray, "Wrong type-conversion : toByteArray() ") || m_buffer.empty()) {
        return true;
    }
    if (!buffer || m_buffer.size() > capacity) {
        return false;
    }
    std::memcpy(buffer, m_buffer.data(), m_buffer.size());
    return true;
}

bool TsVariant::toUCharArray(std::vector<unsigned char>& out) const
{
    if (!CheckType(TypeByteArray, "Wrong type-conversion : toUCharArray() ") || m_buffer.empty()) {
        return false;
    }
    return TryAllocate([&] { out.assign(m_buffer.begin(), m_buffer.end()); });
}

bool TsVariant::toVec2(Vec2& out) const
{
    return CopyFixed(TypeVec2, &out, sizeof(out), "Wrong type-conversion : toVec2() ");
}

bool TsVariant::toVec3(Vec3& out) const
{
    return CopyFixed(TypeVec3, &out, sizeof(out), "Wrong type-conversion : toVec3() ");
}

bool TsVariant::toVec4(Vec4& out) const
{
    return CopyFixed(TypeVec4, &out, sizeof(out), "Wrong type-conversion : toVec4() ");
}

bool TsVariant::toMat3(Mat3& out) const
{
    return CopyFixed(TypeMat3, out.m, sizeof(out.m), "Wrong type-conversion : toMat3() ");
}

bool TsVariant::toMat4(Mat4& out) const
{
    return CopyFixed(TypeMat4, out.m, sizeof(out.m), "Wrong type-conversion : toMat4() ");
}

bool TsVariant::ListElements(const TsValueView& list, std::vector<TsValueView>& elements)
{
    elements.clear();
    if (list.type != TypeList || !list.data || list.size < 4) {
        return false;
    }
    const std::uint8_t* data = list.data;
    const std::uint64_t size = list.size;
    const std::uint64_t count = ReadU32LE(data);
    if (count == 0) {
        return true;
    }
    // The header and every element must lie inside the value; all of it is
    // checked before anything is handed out. Every element takes four bytes
    // of header, so the count is bounded by the stored bytes.
    const std::uint64_t header = 5 + 4 * count;
    if (size < header) {
        return false;
    }
    if (count > kMaxReadElements) {
        std::puts("TsVariant exception : too many elements in list");
        return false;
    }
    std::uint64_t end = header;
    for (std::uint64_t i = 0; i < count; ++i) {
        end += ReadU32LE(data + 5 + 4 * i);
        if (end > size) {
            return false;
        }
    }
    const std::uint8_t type = data[4];
    if (type == TypeEmpty) {
        return true;
    }
    if (!TryAllocate([&] { elements.reserve(static_cast<std::size_t>(count)); })) {
        return false;
    }
    std::uint64_t offset = header;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t elementSize = ReadU32LE(data + 5 + 4 * i);
        elements.push_back({type, data + offset, elementSize});
        offset += elementSize;
    }
    return true;
}

namespace {

// A stored map: a count byte, then count key lengths (u8), count types
// (u8), count value sizes (u32 LE), then each key followed by its value.
struct StoredMapHeader
{
    std::uint64_t count = 0;
    const std::uint8_t* keyLengths = nullptr;
    const std::uint8_t* types = nullptr;
    const std::uint8_t* sizes = nullptr;
};

// False when the header arrays or the keys and values they declare do not
// fill exactly size bytes.
bool ReadStoredMapHeader(const std::uint8_t* data, std::uint64_t size, StoredMapHeader& header)
{
    if (!data || size == 0) {
        return false;
    }
    const std::uint64_t count = data[0];
    if (size < 1 + 6 * count) {
        return false;
    }
    header.count = count;
    header.keyLengths = data + 1;
    header.types = data + 1 + count;
    header.sizes = data + 1 + 2 * count;
    std::uint64_t total = 1 + 6 * count;
    for (std::uint64_t i = 0; i < count; ++i) {
        total += header.keyLengths[i];
        total += ReadU32LE(header.sizes + 4 * i);
    }
    return total == size;
}

// Hands visit(type, key, value, valueSize) every entry in stored order,
// leaving out entries without a type or without a key.
template <typename Visit>
void ForEachStoredMapEntry(const std::uint8_t* data, const StoredMapHeader& header, Visit visit)
{
    std::uint64_t offset = 1 + 6 * header.count;
    for (std::uint64_t i = 0; i < header.count; ++i) {
        const std::uint64_t keyLength = header.keyLengths[i];
        const std::uint64_t valueSize = ReadU32LE(header.sizes + 4 * i);
        const std::string_view key(reinterpret_cast<const char*>(data + offset), keyLength);
        offset += keyLength;
        if (header.types[i] != TsVariant::TypeEmpty && keyLength > 0) {
            visit(header.types[i], key, data + offset, valueSize);
        }
        offset += valueSize;
    }
}


// The stored size of a kind whose size is fixed by the kind alone; 0 for
// the kinds of any size (byte arrays among the fixed-size kinds).
std::uint64_t KindElementSize(std::uint8_t type)
{
    switch (type) {
    case TsVariant::TypeBool:
    case TsVariant::TypeChar:
    case TsVariant::TypeUChar:
        return 1;
    case TsVariant::TypeInt:
    case TsVariant::TypeUInt:
    case TsVariant::TypeFloat:
        return 4;
    case TsVariant::TypeDouble:
    case TsVariant::TypeVec2:
        return 8;
    case TsVariant::TypeVec3:
        return 12;
    case TsVariant::TypeVec4:
        return 16;
    case TsVariant::TypeMat3:
        return 36;
    case TsVariant::TypeMat4:
        return 64;
    default:
        return 0;
    }
}

} // namespace

bool TsVariant::ArrayElements(const TsValueView& array, std::vector<TsValueView>& elements)
{
    elements.clear();
    if (array.type != TypeArray || !array.data || array.size < 4) {
        return false;
    }
    const std::uint8_t* data = array.data;
    const std::uint64_t size = array.size;
    const std::uint64_t count = ReadU32LE(data);
    if (count == 0) {
        return true;
    }
    if (size < 5) {
        return false;
    }
    const std::uint8_t type = data[4];
    const std::uint64_t dataBytes = size - 5;
    if (dataBytes % count != 0) {
        return false;
    }
    // A zero element size would turn a five-byte value into billions of
    // elements; variable-size kinds have no array form, and a kind of fixed
    // size must come in elements of that size.
    const std::uint64_t elementSize = dataBytes / count;
    if (elementSize == 0 || !IsFixedSizeType(type)) {
        return false;
    }
    if (count > kMaxReadElements) {
        std::puts("TsVariant exception : too many elements in array");
        return false;
    }
    if (const std::uint64_t fixed = KindElementSize(type); fixed != 0 && elementSize != fixed) {
        return false;
    }
    if (type == TypeEmpty) {
        return true;
    }
    if (!TryAllocate([&] { elements.reserve(static_cast<std::size_t>(count)); })) {
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        elements.push_back({type, data + 5 + i * elementSize, elementSize});
    }
    return true;
}

bool TsVariant::MapEntries(const TsValueView& map, std::vector<MapEntryView>& entries)
{
    entries.clear();
    if (map.type != TypeMap) {
        return false;
    }
    StoredMapHeader header;
    if (!ReadStoredMapHeader(map.data, map.size, header)) {
        return false;
    }
    entries.reserve(static_cast<std::size_t>(header.count));
    ForEachStoredMapEntry(map.data, header, [&entries](std::uint8_t type, std::string_view key,
                                                 const std::uint8_t* value, std::uint64_t valueSize) {
        entries.push_back({key, TsValueView {type, value, valueSize}});
    });
    // Key order, the first of equal keys kept (as toMap keeps it).
    std::stable_sort(entries.begin(), entries.end(),
        [](const MapEntryView& a, const MapEntryView& b) { return a.first < b.first; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                      [](const MapEntryView& a, const MapEntryView& b) { return a.first == b.first; }),
        entries.end());
    return true;
}

bool TsVariant::toList(TsVariantList& out) const
{
    if (!CheckType(TypeList, "Wrong type-conversion : toList() ") || m_buffer.empty()) {
        return false;
    }
    std::vector<TsValueView> elements;
    if (!ListElements(View(), elements)) {
        return false;
    }
    if (ReadU32LE(m_buffer.data()) == 0) {
        return true;
    }
    TsVariantList list;
    if (!TryAllocate([&] { list.Reserve(elements.size()); })) {
        return false;
    }
    for (const TsValueView& element : elements) {
        list.Append(TsVariant(element));
    }
    out = std::move(list);
    return true;
}

bool TsVariant::toArray(TsVariantArray& out) const
{
    if (!CheckType(TypeArray, "Wrong type-conversion : toArray() ") || m_buffer.empty()) {
        return false;
    }
    if (m_buffer.size() < 4) {
        return false;
    }
    if (ReadU32LE(m_buffer.data()) == 0) {
        return true;
    }
    if (m_buffer.size() < 5) {
        return false;
    }
    out.Clear();
    std::vector<TsValueView> elements;
    if (!ArrayElements(View(), elements)) {
        return false;
    }
    if (!TryAllocate([&] { out.Reserve(elements.size()); })) {
        return false;
    }
    for (const TsValueView& element : elements) {
        out.Append(TsVariant(element));
    }
    return true;
}

bool TsVariant::toMap(TsMap& target) const
{
    if (!CheckType(TypeMap, "Wrong type-conversion : toMap() ") || m_buffer.empty()) {
        return false;
    }
    return ParseMap(m_buffer.data(), m_buffer.size(), target);
}

bool TsVariant::ParseMap(const std::uint8_t* data, std::uint64_t size, TsMap& target)
{
    StoredMapHeader header;
    if (!ReadStoredMapHeader(data, size, header)) {
        return false;
    }
    if (header.count == 0) {
        return true;
    }
    target.Clear();
    ForEachStoredMapEntry(data, header, [&target](std::uint8_t type, std::string_view key,
                                            const std::uint8_t* value, std::uint64_t valueSize) {
        if (target.m_entries.find(key) == target.m_entries.end()) {
            TsVariant parsed(type, value, valueSize);
            if (parsed.IsValid()) {
                target.m_entries.emplace(std::string(key), std::move(parsed));
            }
        }
    });
    return true;
}

// ---------------------------------------------------------------------------
// Texts

void TsVariant::ToQStringLocal8Bit(QString& text) const
{
    if (m_type == TypeEmpty) {
        return;
    }
    if (CheckType(TypeByteArray, "Wrong type-conversion : toByteArray() ") && !m_buffer.empty()) {
        text = TextCodec::FromLocal8Bit(
            reinterpret_cast<const char*>(m_buffer.data()), static_cast<qsizetype>(m_buffer.size()));
    } else {
        text = QString(QLatin1String(""));
    }
}

void TsVariant::ToQStringUtf8(QString& text) const
{
    if (m_type == TypeEmpty) {
        return;
    }
    if (CheckType(TypeByteArray, "Wrong type-conversion : toByteArray() ") && !m_buffer.empty()
        && m_buffer.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(m_buffer.data()), static_cast<int>(m_buffer.size()));
    } else {
        text = QString(QLatin1String(""));
    }
}

void TsVariant::ToFilePath(QString& path) const
{
    if (m_type == TypeEmpty) {
        return;
    }
    QString name;
    ToQStringLocal8Bit(name);
    path = ArchiveNameTable::GetSourceName(name);
}

// ---------------------------------------------------------------------------
// Debugging aids

namespace {

void DumpView(const TsValueView& value, std::FILE* stream, int indent, int depth)
{
    if (depth > TsVariant::kMaxWalkDepth) {
        return;
    }
    const std::string indentation(indent > 0 ? static_cast<std::size_t>(indent) : 0, ' ');
    if (value.type == TsVariant::TypeMap) {
        std::vector<TsVariant::MapEntryView> entries;
        if (!TsVariant::MapEntries(value, entries)) {
            return;
        }
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            std::fputs(indentation.c_str(), stream);
            std::fputc('"', stream);
            std::fwrite(it->first.data(), 1, it->first.size(), stream);
            std::fputs("\" \n", stream);
            DumpView(it->second, stream, indent + 25, depth + 1);
        }
    } else if (value.type == TsVariant::TypeList) {
        std::vector<TsValueView> elements;
        if (!TsVariant::ListElements(value, elements) || elements.empty()
            || elements.front().type != TsVariant::TypeMap) {
            return;
        }
        std::fprintf(stream, "%s%-1s\n", indentation.c_str(), "<tsmap>");
        DumpView(elements.front(), stream, indent + 7, depth + 1);
    }
}

struct WalkSizes
{
    std::uint64_t& headerBytes;
    std::uint64_t& keyBytes;
    std::uint64_t& valueBytes;
    std::uint64_t& keys;
    std::uint64_t& maps;
    std::uint64_t& lists;
    std::uint64_t& arrays;
};

void AccumulateViewSizes(const TsValueView& value, WalkSizes& sizes, int depth)
{
    if (depth > TsVariant::kMaxWalkDepth) {
        return;
    }
    if (value.type >= TsVariant::TypeBool && value.type <= TsVariant::TypeByteArray) {
        sizes.valueBytes += value.size;
    } else if (value.type == TsVariant::TypeList) {
        const std::uint64_t count = value.size >= 4 ? ReadU32LE(value.data) : 0;
        sizes.headerBytes += count == 0 ? 4 : 5 + 4 * count;
        ++sizes.lists;
        std::vector<TsValueView> elements;
        if (TsVariant::ListElements(value, elements)) {
            for (const TsValueView& element : elements) {
                AccumulateViewSizes(element, sizes, depth + 1);
            }
        }
    } else if (value.type == TsVariant::TypeArray) {
        const std::uint64_t count = value.size >= 4 ? ReadU32LE(value.data) : 0;
        sizes.headerBytes += count == 0 ? 4 : 5;
        ++sizes.arrays;
        std::vector<TsValueView> elements;
        if (TsVariant::ArrayElements(value, elements)) {
            for (const TsValueView& element : elements) {
                AccumulateViewSizes(element, sizes, depth + 1);
            }
        }
    } else if (value.type == TsVariant::TypeMap) {
        const std::uint64_t count = value.size == 0 ? 0 : value.data[0];
        sizes.headerBytes += 1 + 6 * count;
        ++sizes.maps;
        std::vector<TsVariant::MapEntryView> entries;
        if (TsVariant::MapEntries(value, entries)) {
            for (const auto& [key, entry] : entries) {
                ++sizes.keys;
                sizes.keyBytes += key.size();
                AccumulateViewSizes(entry, sizes, depth + 1);
            }
        }
    }
}

} // namespace

void TsVariant::Dump(std::FILE* stream, int indent) const
{
    if (stream) {
        DumpView(View(), stream, indent, 0);
    }
}

void TsVariant::AccumulateSizes(std::uint64_t& headerBytes, std::uint64_t& keyBytes, std::uint64_t& valueBytes,
    std::uint64_t& keys, std::uint64_t& maps, std::uint64_t& lists, std::uint64_t& arrays) const
{
    WalkSizes sizes {headerBytes, keyBytes, valueBytes, keys, maps, lists, arrays};
    AccumulateViewSizes(View(), sizes, 0);
}

} // namespace Tessaro
