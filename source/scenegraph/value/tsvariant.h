#pragma once

#include "scenegraph/value/tsvariantbuffer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QByteArray;
class QString;

namespace Tessaro {

struct Mat3;
struct Mat4;
struct Vec2;
struct Vec3;
struct Vec4;
class TsMap;
class TsVariantArray;
class TsVariantList;

// A stored value seen in place inside another value's bytes: its kind, where
// its bytes start and how many there are. Walkers of nested values use it so
// that no level copies the bytes below it; it is valid only while the bytes
// it points into live.
struct TsValueView
{
    std::uint8_t type = 0;
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
};

// A typed value: a one-byte kind tag, a byte count and an owned buffer that
// already holds the value in its stored form (little-endian numbers, IEEE
// floats, vectors and matrices as their float layout, nested lists, arrays
// and maps as their byte forms). Writing a value is a copy of its bytes;
// reading is a tag test and a copy out of the buffer.
//
// Diagnostics (a conversion asked for the wrong kind, a failed allocation)
// are single lines on standard output. No exception leaves a TsVariant.
class TsVariant
{
public:
    enum TsVariantType : std::uint8_t
    {
        TypeEmpty = 0,
        TypeBool = 1,
        TypeChar = 2,
        TypeUChar = 3,
        TypeInt = 4,
        TypeUInt = 5,
        TypeFloat = 6,
        TypeDouble = 7,
        TypeString = 8,
        TypeWString = 9,
        TypeVec2 = 10,
        TypeVec3 = 11,
        TypeVec4 = 12,
        TypeMat3 = 13,
        TypeMat4 = 14,
        TypeByteArray = 15,
        TypeList = 20,
        TypeArray = 21,
        TypeMap = 22,
    };

    TsVariant() = default;
    // A value of the given kind with size 0 and no buffer.
    explicit TsVariant(TsVariantType type);
    TsVariant(bool value);
    TsVariant(char value); // stored as a signed byte (kind char)
    TsVariant(signed char value);
    TsVariant(unsigned char value);
    TsVariant(std::int32_t value);
    TsVariant(std::uint32_t value);
    TsVariant(float value);
    TsVariant(double value);
    // Enumerations are stored as int.
    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    TsVariant(E value)
        : TsVariant(static_cast<std::int32_t>(value))
    {
    }
    // Byte string (kind 8); a null pointer is the empty string.
    TsVariant(const char* text);
    TsVariant(const std::string& text);
    // Wide string (kind 9), stored as UTF-16 little-endian code units.
    TsVariant(const std::u16string& text);
    TsVariant(const Vec2& value);
    TsVariant(const Vec3& value);
    TsVariant(const Vec4& value);
    TsVariant(const Mat3& value);
    TsVariant(const Mat4& value);
    // Byte array (kind 15); count 0 (or a null pointer) gives size 0, no buffer.
    TsVariant(const void* data, std::uint64_t count);
    explicit TsVariant(const std::vector<char>& bytes);
    explicit TsVariant(const std::vector<unsigned char>& bytes);
    explicit TsVariant(const QByteArray& bytes);
    // The list, array and map forms (kinds 20, 21, 22); empty when the form
    // cannot be built (a count or size that does not fit its stored field,
    // array elements of unequal size, or a failed allocation).
    TsVariant(const TsVariantList& list);
    TsVariant(const TsVariantArray& array);
    TsVariant(const TsMap& map);
    // A copy of the viewed bytes under the viewed kind.
    explicit TsVariant(const TsValueView& view);
    // Other pointers would silently become bool.
    template <typename T> TsVariant(const T*) = delete;

    TsVariant(const TsVariant& other);
    TsVariant(TsVariant&& other) noexcept;
    TsVariant& operator=(const TsVariant& other);
    TsVariant& operator=(TsVariant&& other) noexcept;
    ~TsVariant() = default;

    // Same kind, size and bytes.
    bool operator==(const TsVariant& other) const;
    bool operator!=(const TsVariant& other) const { return !(*this == other); }

    std::uint8_t Type() const { return m_type; }
    std::uint64_t Size() const { return m_size; }
    // The buffer, or null when the value has none.
    std::uint8_t* Data() { return m_buffer.empty() ? nullptr : m_buffer.data(); }
    const std::uint8_t* Data() const { return m_buffer.empty() ? nullptr : m_buffer.data(); }
    bool IsValid() const { return m_type != TypeEmpty; }
    // The value's kind and bytes in place.
    TsValueView View() const { return {m_type, Data(), m_buffer.size()}; }
    // False for the variable-size kinds 8, 9, 20, 21 and 22.
    bool IsFixedSize() const { return IsFixedSizeType(m_type); }
    static bool IsFixedSizeType(std::uint8_t type);

    // Resizes the buffer, keeping its bytes and zero-filling new ones; kind
    // and size stay. False (with a line on standard output) when the memory
    // cannot be had.
    bool Allocate(std::uint64_t length);
    // Keeps the kind; size = length and the bytes copied. False for a null
    // pointer or an empty vector.
    bool SetData(const void* data, std::uint64_t length);
    bool SetData(const std::vector<char>& bytes);

    // Reads from the current position (fromCurrent) or from 0 to the end of
    // the stream into the buffer; the kind stays. False, with the value
    // unchanged, for no stream, nothing to read or a short read.
    bool ReadFile(std::FILE* stream, bool fromCurrent);
    // Reads length bytes from the current position. False, with the value
    // unchanged, for no stream, a length of 0, a length beyond the end of the
    // stream or a short read.
    bool ReadFileAt(std::FILE* stream, std::uint64_t length);
    // Writes the bytes only (no kind, no size). False for no stream or a
    // short write.
    bool Write(std::FILE* stream) const;

    // Conversions: false without a message for an empty value; a line
    // "Wrong type-conversion : toX() " for another kind; otherwise the output
    // receives the value. The output is never changed on false.
    bool toBool(bool& out) const;
    bool toChar(signed char& out) const;
    bool toUChar(unsigned char& out) const;
    bool toInt(std::int32_t& out) const;
    template <typename E> bool toEnum(E& out) const
    {
        static_assert(std::is_enum_v<E>, "toEnum reads enumerations");
        std::int32_t value = 0;
        if (!CopyFixed(TypeInt, &value, sizeof(value), "Wrong type-conversion : toEnum() ")) {
            return false;
        }
        out = static_cast<E>(value);
        return true;
    }
    bool toUInt(std::uint32_t& out) const;
    bool toFloat(float& out) const;
    bool toDouble(double& out) const;
    // The variable-size conversions also return false for size 0.
    bool toString(std::string& out) const;
    bool toWString(std::u16string& out) const;
    bool toByteArray(std::vector<char>& out) const;
    // Copies the bytes into a caller's buffer of capacity bytes. True also
    // when there is nothing to copy (empty value, other kind, size 0); false
    // only when the value does not fit the buffer, which then stays untouched.
    bool toByteArray(void* buffer, std::uint64_t capacity) const;
    bool toUCharArray(std::vector<unsigned char>& out) const;
    bool toVec2(Vec2& out) const;
    bool toVec3(Vec3& out) const;
    bool toVec4(Vec4& out) const;
    bool toMat3(Mat3& out) const;
    bool toMat4(Mat4& out) const;
    // The list form back into a list; a damaged form (or one of more than
    // kMaxReadElements elements) gives false and leaves the output untouched.
    bool toList(TsVariantList& out) const;
    // The array form back into an array; the output is emptied before the
    // element size is checked, so a form whose data is not a whole number of
    // non-empty elements gives false and an empty output, as does a kind of
    // fixed size (bool to double, vectors, matrices) in elements of another
    // size, or more than kMaxReadElements elements.
    bool toArray(TsVariantArray& out) const;
    // The map form into target; a blob that fails any check gives false and
    // leaves target untouched, one that passes replaces its contents.
    bool toMap(TsMap& target) const;

    // The parts of a list, array or map form, each seen in place, after the
    // checks of toList, toArray and toMap; false, with the output emptied,
    // for a form that fails them or a view of another kind. Map entries come
    // in key order, without the entries toMap leaves out (empty kind, empty
    // key, a repeated key after its first).
    using MapEntryView = std::pair<std::string_view, TsValueView>;
    static bool ListElements(const TsValueView& list, std::vector<TsValueView>& elements);
    static bool ArrayElements(const TsValueView& array, std::vector<TsValueView>& elements);
    static bool MapEntries(const TsValueView& map, std::vector<MapEntryView>& entries);

    // Lists and arrays of more elements than this are refused with a line on
    // standard output (by the conversions above and toList and toArray):
    // every element read costs one value object of sizeof(TsVariant) bytes,
    // however few bytes it has in the file. Real files stay far below.
    static constexpr std::uint64_t kMaxReadElements = std::uint64_t(1) << 23;

    // Dump and AccumulateSizes walk nested values in place and go no deeper
    // than this (files nest a few dozen levels); a deeper value is left out.
    static constexpr int kMaxWalkDepth = 512;

    // Texts stored as byte arrays (kind 15). A set value replaces text (the
    // empty text for no bytes or another kind); an unset value leaves it.
    void ToQStringLocal8Bit(QString& text) const;
    void ToQStringUtf8(QString& text) const;
    // The local 8-bit text as a stored file name, turned back into the path
    // the ArchiveNameTable remembers for it.
    void ToFilePath(QString& path) const;

    // Prints the key tree of a map value (keys in descending order, nested
    // values 25 columns further in; for a list of maps, "<tsmap>" and the
    // keys of its first map 7 columns in). Other kinds print nothing.
    void Dump(std::FILE* stream, int indent) const;
    // Adds this value's header, key and value bytes and its counts of keys,
    // maps, lists and arrays to running totals (nested values included).
    void AccumulateSizes(std::uint64_t& headerBytes, std::uint64_t& keyBytes, std::uint64_t& valueBytes,
        std::uint64_t& keys, std::uint64_t& maps, std::uint64_t& lists, std::uint64_t& arrays) const;

private:
    friend class TsMap;

    // A value of the given kind holding a copy of size stored bytes.
    TsVariant(std::uint8_t type, const void* data, std::uint64_t size);

    void SetFixed(std::uint8_t type, const void* data, std::uint64_t size);
    void MakeEmpty();
    bool CopyFixed(std::uint8_t type, void* out, std::uint64_t size, const char* message) const;
    // False (with the message for another kind) unless the value is of type.
    bool CheckType(std::uint8_t type, const char* message) const;

    // Parses a map blob into target; the checks of toMap.
    static bool ParseMap(const std::uint8_t* data, std::uint64_t size, TsMap& target);

    std::uint8_t m_type = TypeEmpty;
    std::uint64_t m_size = 0;
    TsVariantBuffer m_buffer;
};

} // namespace Tessaro
