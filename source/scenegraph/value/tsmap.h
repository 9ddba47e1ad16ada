#pragma once

#include "scenegraph/value/tsvariant.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QByteArray;
class QImage;
class QString;

namespace Tessaro {

struct Mat3;
struct Mat4;
struct Vec2;
struct Vec3;
struct Vec4;
class TsVariantArray;
class TsVariantList;

// The typed key/value record in which every object saves and loads. Keys are
// byte strings ordered by plain byte comparison; the leading letters of a key
// name the kind stored under it ("uiVersion", "v3Position", "listPoint",
// "mapElement"). The byte form (a TsVariant of kind 22) is
//   N (1 byte), N key lengths (1 byte each), N kinds (1 byte each),
//   N value sizes (u32 LE each), then each key's bytes and value's bytes,
// all in key order; so a map holds at most 255 entries with keys of at most
// 255 bytes and values below 4 GiB.
//
// Set never overwrites: the first value stored under a key stays until the
// key is removed or the map cleared. Getters leave their output untouched
// when the key is absent, so a loader that sets its defaults first keeps
// them for keys that older data lacks.
class TsMap
{
public:
    using Entries = std::map<std::string, TsVariant, std::less<>>;

    static constexpr std::size_t kMaxEntries = 255;
    static constexpr std::size_t kMaxKeyLength = 255;

    TsMap() = default;

    // Stores the value under the key unless the value is empty, the key is
    // empty or the key is already present.
    void Set(std::string_view key, TsVariant value);
    // The stored value, or an empty value for an absent key.
    const TsVariant& Value(std::string_view key) const;
    bool Contains(std::string_view key) const;
    // True when the key was present.
    bool Remove(std::string_view key);
    void Clear() { m_entries.clear(); }
    std::size_t Count() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    const Entries& GetEntries() const { return m_entries; }
    Entries::const_iterator begin() const { return m_entries.begin(); }
    Entries::const_iterator end() const { return m_entries.end(); }

    // Entry for entry.
    bool operator==(const TsMap& other) const { return m_entries == other.m_entries; }
    bool operator!=(const TsMap& other) const { return !(*this == other); }

    // Typed getters: false without a message for an absent key; otherwise the
    // result of the value's conversion (with its message for another kind).
    bool GetBool(std::string_view key, bool& out) const;
    bool GetChar(std::string_view key, signed char& out) const;
    bool GetUChar(std::string_view key, unsigned char& out) const;
    bool GetInt(std::string_view key, std::int32_t& out) const;
    template <typename E> bool GetEnum(std::string_view key, E& out) const
    {
        const TsVariant* value = Find(key);
        return value && value->toEnum(out);
    }
    // A record field that holds an enumeration value as a plain int. The
    // value is stored with the int tag; another kind is reported as a wrong
    // enum conversion and leaves out unchanged.
    bool GetStoredEnum(std::string_view key, std::int32_t& out) const
    {
        enum class StoredEnumValue : std::int32_t {};
        StoredEnumValue value {};
        if (!GetEnum(key, value)) {
            return false;
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }
    bool GetUInt(std::string_view key, std::uint32_t& out) const;
    bool GetFloat(std::string_view key, float& out) const;
    bool GetDouble(std::string_view key, double& out) const;
    bool GetString(std::string_view key, std::string& out) const;
    bool GetWString(std::string_view key, std::u16string& out) const;
    bool GetByteArray(std::string_view key, std::vector<char>& out) const;
    // Copies a byte array into a caller's buffer of capacity bytes. False for
    // an absent key or a value that does not fit; true otherwise (also when
    // nothing was copied).
    bool GetBytes(std::string_view key, void* buffer, std::uint64_t capacity) const;
    bool GetUCharArray(std::string_view key, std::vector<unsigned char>& out) const;
    bool GetVec2(std::string_view key, Vec2& out) const;
    bool GetVec3(std::string_view key, Vec3& out) const;
    bool GetVec4(std::string_view key, Vec4& out) const;
    bool GetMat3(std::string_view key, Mat3& out) const;
    bool GetMat4(std::string_view key, Mat4& out) const;
    bool GetArray(std::string_view key, TsVariantArray& out) const;
    bool GetList(std::string_view key, TsVariantList& out) const;
    bool GetMap(std::string_view key, TsMap& out) const;

    // Texts are stored twice: under the key as a byte array of the local
    // 8-bit bytes, and under the key + "UTF8" as a byte array of the UTF-8
    // bytes. Readers prefer the "UTF8" entry.
    void SetQString(std::string_view key, const QString& text);
    // Absent key: text untouched (even when only key + "UTF8" is present).
    void GetQString(std::string_view key, QString& text) const;
    // The UTF-8 entry alone; the empty text when it is absent or empty.
    void GetUtf8QString(std::string_view key, QString& text) const;
    // The local 8-bit entry alone; the empty text when it is absent.
    void GetLocal8BitQString(std::string_view key, QString& text) const;
    // Stores the name the ArchiveNameTable keeps the file under, not the path.
    void SetFilePath(std::string_view key, const QString& path);
    // Absent key: path untouched; otherwise the stored name turned back into
    // the path the ArchiveNameTable remembers for it (the name itself when none).
    void GetFilePath(std::string_view key, QString& path) const;

    // The byte form into bytes (cleared first); false when the form cannot be
    // built (more than 255 entries, a key over 255 bytes, a value of 4 GiB
    // or more, or a failed allocation).
    bool ToByteArray(std::vector<char>& bytes) const;
    bool ToByteArray(QByteArray& bytes) const;
    // The byte form in a block from std::malloc that the caller releases with
    // std::free; false with nothing handed over when the form cannot be built.
    bool ToRawBuffer(std::uint8_t*& data, std::uint32_t& length) const;
    // Parses a byte form into this map (the checks of TsVariant::toMap).
    bool FromBytes(const void* data, std::uint64_t length);
    bool FromByteArray(const std::vector<char>& bytes);
    bool FromByteArray(const QByteArray& bytes);

    // Map files: the bare byte form, no signature or length prefix.
    // Reads the whole stream from position 0.
    bool ReadFile(std::FILE* stream);
    // Reads from the current position (fromCurrent) or from 0 to the end.
    bool ReadFile(std::FILE* stream, bool fromCurrent);
    // Reads length bytes from the current position.
    bool ReadFileAt(std::FILE* stream, std::uint64_t length);
    // Reads a whole file; false when it cannot be opened, is empty or does
    // not parse.
    bool LoadFile(const QString& path);
    // Writes the byte form at the stream's position; an empty map writes
    // nothing. The stream stays open. False for no stream, a map without a
    // byte form or a short write.
    bool Write(std::FILE* stream) const;
    // Writes the byte form to a file (replaced as a whole, through a
    // temporary file); an empty map gives an empty file.
    bool SaveFile(const QString& path) const;

    // Image blobs: "baImageBits" (the pixel bytes), "iImageByteCount",
    // "iImageFormat", "iImageWidth" and "iImageHeight". With rawFormat the
    // format entry holds Qt's format number, otherwise a stored code (6
    // ARGB32, 5 RGB32; other formats cannot be stored that way). Writer and
    // reader of one blob use the same flag. Defined in the image utilities.
    static void SetImage(TsMap& map, const QImage& image, bool rawFormat);
    // False, with image untouched, for a missing entry, a non-positive number,
    // an unknown format, or a byte string that does not hold exactly the
    // count of bytes, at least as many as the picture needs.
    static bool GetImage(const TsMap& map, QImage& image, bool rawFormat);
    // The complete bytes of an image file as "ucaImagedata" with FreeImage's
    // file type as "enFIT"; false for an empty or unreadable file.
    static bool LoadImageFile(const QString& path, TsMap& map);

    // Prints the key tree (descending key order) to the stream.
    void Dump(std::FILE* stream, int indent) const;
    // Prints how the byte form divides into header, key and value bytes.
    void PrintSizes() const;

private:
    const TsVariant* Find(std::string_view key) const;
    // Whether the byte form can be built, and its size.
    bool ByteFormSize(std::uint64_t& total) const;
    // Writes the byte form into exactly total bytes at out.
    void WriteByteForm(std::uint8_t* out) const;

    friend class TsVariant;

    Entries m_entries;
    TsVariant m_empty;
};

} // namespace Tessaro
