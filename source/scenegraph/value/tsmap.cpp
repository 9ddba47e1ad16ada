#include "scenegraph/value/tsmap.h"

#include "utility/archivenametable.h"
#include "scenegraph/value/littleendian.h"
#include "utility/textcodec.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace Tessaro {

namespace {


std::string Utf8Key(std::string_view key)
{
    std::string twin(key);
    twin += "UTF8";
    return twin;
}

const QString& EmptyText()
{
    static const QString empty(QLatin1String(""));
    return empty;
}

} // namespace

// ---------------------------------------------------------------------------
// Entries

void TsMap::Set(std::string_view key, TsVariant value)
{
    if (key.empty() || !value.IsValid()) {
        return;
    }
    const auto it = m_entries.lower_bound(key);
    if (it != m_entries.end() && it->first == key) {
        return;
    }
    m_entries.emplace_hint(it, std::string(key), std::move(value));
}

const TsVariant* TsMap::Find(std::string_view key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

const TsVariant& TsMap::Value(std::string_view key) const
{
    const TsVariant* value = Find(key);
    return value ? *value : m_empty;
}

bool TsMap::Contains(std::string_view key) const
{
    return Find(key) != nullptr;
}

bool TsMap::Remove(std::string_view key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        return false;
    }
    m_entries.erase(it);
    return true;
}

// ---------------------------------------------------------------------------
// Typed getters

bool TsMap::GetBool(std::string_view key, bool& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toBool(out);
}

bool TsMap::GetChar(std::string_view key, signed char& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toChar(out);
}

bool TsMap::GetUChar(std::string_view key, unsigned char& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toUChar(out);
}

bool TsMap::GetInt(std::string_view key, std::int32_t& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toInt(out);
}

bool TsMap::GetUInt(std::string_view key, std::uint32_t& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toUInt(out);
}

bool TsMap::GetFloat(std::string_view key, float& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toFloat(out);
}

bool TsMap::GetDouble(std::string_view key, double& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toDouble(out);
}

bool TsMap::GetString(std::string_view key, std::string& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toString(out);
}

bool TsMap::GetWString(std::string_view key, std::u16string& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toWString(out);
}

bool TsMap::GetByteArray(std::string_view key, std::vector<char>& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toByteArray(out);
}

bool TsMap::GetBytes(std::string_view key, void* buffer, std::uint64_t capacity) const
{
    const TsVariant* value = Find(key);
    return value && value->toByteArray(buffer, capacity);
}

bool TsMap::GetUCharArray(std::string_view key, std::vector<unsigned char>& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toUCharArray(out);
}

bool TsMap::GetVec2(std::string_view key, Vec2& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toVec2(out);
}

bool TsMap::GetVec3(std::string_view key, Vec3& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toVec3(out);
}

bool TsMap::GetVec4(std::string_view key, Vec4& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toVec4(out);
}

bool TsMap::GetMat3(std::string_view key, Mat3& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toMat3(out);
}

bool TsMap::GetMat4(std::string_view key, Mat4& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toMat4(out);
}

bool TsMap::GetArray(std::string_view key, TsVariantArray& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toArray(out);
}

bool TsMap::GetList(std::string_view key, TsVariantList& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toList(out);
}

bool TsMap::GetMap(std::string_view key, TsMap& out) const
{
    const TsVariant* value = Find(key);
    return value && value->toMap(out);
}

// ---------------------------------------------------------------------------
// Texts

void TsMap::SetQString(std::string_view key, const QString& text)
{
    Set(key, TsVariant(TextCodec::ToLocal8Bit(text)));
    Set(Utf8Key(key), TsVariant(text.toUtf8()));
}

void TsMap::GetQString(std::string_view key, QString& text) const
{
    const TsVariant* value = Find(key);
    if (!value) {
        return;
    }
    if (Contains(Utf8Key(key))) {
        GetUtf8QString(key, text);
    } else {
        value->ToQStringLocal8Bit(text);
    }
}

void TsMap::GetUtf8QString(std::string_view key, QString& text) const
{
    const TsVariant* value = Find(Utf8Key(key));
    if (value) {
        value->ToQStringUtf8(text);
    } else {
        text = EmptyText();
    }
}

void TsMap::GetLocal8BitQString(std::string_view key, QString& text) const
{
    const TsVariant* value = Find(key);
    if (value) {
        value->ToQStringLocal8Bit(text);
    } else {
        text = EmptyText();
    }
}

void TsMap::SetFilePath(std::string_view key, const QString& path)
{
    SetQString(key, ArchiveNameTable::GetArchiveName(path));
}

void TsMap::GetFilePath(std::string_view key, QString& path) const
{
    if (!Contains(key)) {
        return;
    }
    QString name;
    GetQString(key, name);
    path = ArchiveNameTable::GetSourceName(name);
}

// ---------------------------------------------------------------------------
// Byte form

bool TsMap::ByteFormSize(std::uint64_t& total) const
{
    // The count and the key lengths are single bytes and the value sizes
    // 32-bit: a map beyond these limits has no byte form.
    const std::uint64_t count = m_entries.size();
    if (count > kMaxEntries) {
        return false;
    }
    std::uint64_t sum = 1 + 6 * count;
    for (const auto& [key, value] : m_entries) {
        if (key.size() > kMaxKeyLength || value.Size() > kMaxU32) {
            return false;
        }
        sum += key.size() + value.Size(); // at most 255 · (255 + 2^32): no overflow
    }
    total = sum;
    return true;
}

void TsMap::WriteByteForm(std::uint8_t* out) const
{
    const std::size_t count = m_entries.size();
    out[0] = static_cast<std::uint8_t>(count);
    std::uint8_t* keyLengths = out + 1;
    std::uint8_t* types = out + 1 + count;
    std::uint8_t* sizes = out + 1 + 2 * count;
    std::uint8_t* bytes = out + 1 + 6 * count;
    for (const auto& [key, value] : m_entries) {
        *keyLengths++ = static_cast<std::uint8_t>(key.size());
        *types++ = value.Type();
        WriteU32LE(sizes, static_cast<std::uint32_t>(value.Size()));
        sizes += 4;
        std::memcpy(bytes, key.data(), key.size());
        bytes += key.size();
        if (value.Size() > 0) {
            std::memcpy(bytes, value.Data(), value.Size());
            bytes += value.Size();
        }
    }
}

bool TsMap::ToByteArray(std::vector<char>& bytes) const
{
    bytes.clear();
    std::uint64_t total = 0;
    if (!ByteFormSize(total)) {
        return false;
    }
    try {
        bytes.resize(static_cast<std::size_t>(total));
    } catch (const std::exception&) {
        std::puts("TsVariant exception : failed in bad_allocation");
        return false;
    }
    WriteByteForm(reinterpret_cast<std::uint8_t*>(bytes.data()));
    return true;
}

bool TsMap::ToByteArray(QByteArray& bytes) const
{
    bytes.clear();
    std::uint64_t total = 0;
    if (!ByteFormSize(total) || total > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    try {
        bytes.resize(static_cast<int>(total));
    } catch (const std::exception&) {
        std::puts("TsVariant exception : failed in bad_allocation");
        return false;
    }
    WriteByteForm(reinterpret_cast<std::uint8_t*>(bytes.data()));
    return true;
}

bool TsMap::ToRawBuffer(std::uint8_t*& data, std::uint32_t& length) const
{
    std::uint64_t total = 0;
    if (!ByteFormSize(total) || total > kMaxU32) {
        return false;
    }
    auto* block = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(total)));
    if (!block) {
        std::puts("TsVariant exception : failed in bad_allocation");
        return false;
    }
    WriteByteForm(block);
    data = block;
    length = static_cast<std::uint32_t>(total);
    return true;
}

bool TsMap::FromBytes(const void* data, std::uint64_t length)
{
    if (!data) {
        return false;
    }
    return TsVariant::ParseMap(static_cast<const std::uint8_t*>(data), length, *this);
}

bool TsMap::FromByteArray(const std::vector<char>& bytes)
{
    if (bytes.empty()) {
        return false;
    }
    return FromBytes(bytes.data(), bytes.size());
}

bool TsMap::FromByteArray(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return false;
    }
    return FromBytes(bytes.constData(), static_cast<std::uint64_t>(bytes.size()));
}

// ---------------------------------------------------------------------------
// Map files

bool TsMap::ReadFile(std::FILE* stream)
{
    return ReadFile(stream, false);
}

bool TsMap::ReadFile(std::FILE* stream, bool fromCurrent)
{
    TsVariant value(TsVariant::TypeMap);
    return value.ReadFile(stream, fromCurrent) && value.toMap(*this);
}

bool TsMap::ReadFileAt(std::FILE* stream, std::uint64_t length)
{
    TsVariant value(TsVariant::TypeMap);
    return value.ReadFileAt(stream, length) && value.toMap(*this);
}

bool TsMap::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 expected = file.size();
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes.size() != expected) {
        return false;
    }
    return FromByteArray(bytes);
}

bool TsMap::Write(std::FILE* stream) const
{
    if (!stream) {
        return false;
    }
    if (m_entries.empty()) {
        return true;
    }
    std::uint64_t total = 0;
    if (!ByteFormSize(total)) {
        return false;
    }
    // The header arrays (at most 1 + 6 · 255 bytes), then the entries.
    const std::size_t count = m_entries.size();
    std::uint8_t header[1 + 6 * kMaxEntries];
    const std::size_t headerSize = 1 + 6 * count;
    header[0] = static_cast<std::uint8_t>(count);
    std::size_t i = 0;
    for (const auto& [key, value] : m_entries) {
        header[1 + i] = static_cast<std::uint8_t>(key.size());
        header[1 + count + i] = value.Type();
        WriteU32LE(header + 1 + 2 * count + 4 * i, static_cast<std::uint32_t>(value.Size()));
        ++i;
    }
    if (std::fwrite(header, 1, headerSize, stream) != headerSize) {
        return false;
    }
    for (const auto& [key, value] : m_entries) {
        if (std::fwrite(key.data(), 1, key.size(), stream) != key.size() || !value.Write(stream)) {
            return false;
        }
    }
    return true;
}

bool TsMap::SaveFile(const QString& path) const
{
    QByteArray bytes;
    if (!m_entries.empty() && !ToByteArray(bytes)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---------------------------------------------------------------------------
// Debugging aids

void TsMap::Dump(std::FILE* stream, int indent) const
{
    TsVariant(*this).Dump(stream, indent);
}

void TsMap::PrintSizes() const
{
    std::uint64_t headerBytes = 0, keyBytes = 0, valueBytes = 0, keys = 0, maps = 0, lists = 0, arrays = 0;
    TsVariant(*this).AccumulateSizes(headerBytes, keyBytes, valueBytes, keys, maps, lists, arrays);
    const auto print = [](const char* label, std::uint64_t number) {
        std::printf("%s%llu\n", label, static_cast<unsigned long long>(number));
    };
    print("header size: ", headerBytes);
    print("key    size: ", keyBytes);
    print("value  size: ", valueBytes);
    print("total  size: ", headerBytes + keyBytes + valueBytes);
    print("# of keys  : ", keys);
    print("# of maps  : ", maps);
    print("# of lists : ", lists);
    print("# of arrays: ", arrays);
}

} // namespace Tessaro
