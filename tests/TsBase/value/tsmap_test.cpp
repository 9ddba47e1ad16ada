#include "scenegraph/value/tsmap.h"

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "TsBase/value/valuetestsupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::Bytes;
using Test::BytesOf;

TsMap SampleMap()
{
    TsMap map;
    map.Set("b", true);
    map.Set("a", std::int32_t(7));
    return map;
}

const Bytes kSampleBytes = {0x02, 0x01, 0x01, 0x04, 0x01, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x61, 0x07,
    0x00, 0x00, 0x00, 0x62, 0x01};

TEST(TsMapTest, ByteFormPutsHeaderArraysBeforeTheData)
{
    const TsVariant value(SampleMap());
    EXPECT_EQ(value.Type(), 22);
    EXPECT_EQ(BytesOf(value), kSampleBytes);

    TsMap back;
    ASSERT_TRUE(value.toMap(back));
    EXPECT_EQ(back, SampleMap());

    std::vector<char> bytes;
    ASSERT_TRUE(SampleMap().ToByteArray(bytes));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), kSampleBytes);

    std::uint8_t* raw = nullptr;
    std::uint32_t length = 0;
    ASSERT_TRUE(SampleMap().ToRawBuffer(raw, length));
    EXPECT_EQ(Bytes(raw, raw + length), kSampleBytes);
    std::free(raw);
}

TEST(TsMapTest, SetKeepsTheFirstValue)
{
    TsMap map;
    map.Set("fValue", 1.0f);
    map.Set("fValue", 2.0f);
    float f = 0.0f;
    EXPECT_TRUE(map.GetFloat("fValue", f));
    EXPECT_EQ(f, 1.0f);

    map.Set("", 3.0f);
    map.Set("iEmpty", TsVariant());
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_FALSE(map.Contains("iEmpty"));

    EXPECT_TRUE(map.Remove("fValue"));
    EXPECT_FALSE(map.Remove("fValue"));
    map.Set("fValue", 2.0f);
    EXPECT_TRUE(map.GetFloat("fValue", f));
    EXPECT_EQ(f, 2.0f);
}

TEST(TsMapTest, AbsentKeyIsSilentAndLeavesTheDefault)
{
    const TsMap map = SampleMap();
    EXPECT_EQ(map.Value("missing").Type(), 0);
    testing::internal::CaptureStdout();
    std::int32_t i = 11;
    EXPECT_FALSE(map.GetInt("missing", i));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(i, 11);

    // A wrong kind prints the conversion's line and keeps the default too.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(map.GetInt("b", i));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toInt() \n");
    EXPECT_EQ(i, 11);
}

TEST(TsMapTest, StoredEnumReadsTheIntKindOnly)
{
    TsMap map;
    map.Set("enKind", std::int32_t(3));
    map.Set("fKind", 2.5f);
    std::int32_t value = -1;
    EXPECT_TRUE(map.GetStoredEnum("enKind", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.GetStoredEnum("missing", value));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(map.GetStoredEnum("fKind", value));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toEnum() \n");
    EXPECT_EQ(value, 3);
}

TEST(TsMapTest, KeysSortByUnsignedBytes)
{
    TsMap map;
    for (const char* key : {"ab", "a", "\xC3\xA9", "Z", "b"}) {
        map.Set(key, true);
    }
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string> {"Z", "a", "ab", "b", "\xC3\xA9"}));
}

TEST(TsMapTest, EmptyMapIsTheSingleByteZero)
{
    const TsVariant value {TsMap()};
    EXPECT_EQ(BytesOf(value), Bytes {0});
    TsMap back;
    EXPECT_TRUE(value.toMap(back));
    EXPECT_TRUE(back.IsEmpty());
}

TEST(TsMapTest, NestedValuesRoundTrip)
{
    TsMap inner;
    inner.Set("v3Position", Vec3(1.0f, 2.0f, 3.0f));
    TsVariantArray indices;
    for (std::uint32_t i = 0; i < 5; ++i) {
        indices.Append(i);
    }
    TsMap outer;
    outer.Set("mapElement", inner);
    outer.Set("arrIndex", TsVariant(indices));
    outer.Set("m3Matrix", Mat3());
    outer.Set("sFilePath", "a/b.txt");

    TsMap back;
    ASSERT_TRUE(TsVariant(outer).toMap(back));
    EXPECT_EQ(back, outer);
    TsMap innerBack;
    ASSERT_TRUE(back.GetMap("mapElement", innerBack));
    Vec3 position;
    EXPECT_TRUE(innerBack.GetVec3("v3Position", position));
    EXPECT_EQ(position, Vec3(1.0f, 2.0f, 3.0f));
    TsVariantArray indicesBack;
    ASSERT_TRUE(back.GetArray("arrIndex", indicesBack));
    EXPECT_EQ(indicesBack, indices);
}

// A blob that fails any check leaves the target exactly as it was.
TEST(TsMapTest, MalformedBlobsAreRefusedWithTargetUntouched)
{
    Bytes oneLong = kSampleBytes;
    oneLong.push_back(0);
    const Bytes oneShort(kSampleBytes.begin(), kSampleBytes.end() - 1);
    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"one byte short", oneShort},
        {"one byte long", oneLong},
        {"fewer than 1 + N bytes", {0x05, 0x01}},
        {"key lengths but no kinds", {0x02, 0x01, 0x01, 0x04}},
        {"kinds but sizes cut", {0x01, 0x01, 0x04, 0x04, 0x00}},
        {"size field that wraps 32 bits",
            {0x02, 0x01, 0x01, 0x04, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'a', 'b', 1, 0}},
        {"empty map with a trailing byte", {0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TsMap target;
        target.Set("iKeep", std::int32_t(3));
        const TsMap before = target;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(target.FromBytes(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(target, before);
    }
    TsMap target;
    EXPECT_FALSE(target.FromBytes(nullptr, 3));
    EXPECT_FALSE(target.FromByteArray(std::vector<char>()));
    EXPECT_FALSE(target.FromByteArray(QByteArray()));
}

TEST(TsMapTest, PassingBlobReplacesTheTarget)
{
    TsMap target;
    target.Set("iOld", std::int32_t(3));
    ASSERT_TRUE(target.FromBytes(kSampleBytes.data(), kSampleBytes.size()));
    EXPECT_EQ(target, SampleMap());
}

TEST(TsMapTest, EntriesWithoutKindOrKeyAreSkipped)
{
    // Four entries: "a" of kind 0, an empty key of kind 1, "c" of kind 1;
    // then "c" again, whose second value is dropped.
    const Bytes bytes = {0x04, // count
        0x01, 0x00, 0x01, 0x01, // key lengths
        0x00, 0x01, 0x01, 0x01, // kinds
        0x01, 0x00, 0x00, 0x00, // sizes
        0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 'a', 0x09, // "a" -> kind 0
        0x01, // "" -> true
        'c', 0x01, // "c" -> true
        'c', 0x00}; // "c" -> false (dropped)
    TsMap map;
    ASSERT_TRUE(map.FromBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(map.Count(), 1u);
    bool c = false;
    EXPECT_TRUE(map.GetBool("c", c));
    EXPECT_TRUE(c);
}

// The count and key lengths are single bytes and value sizes 32-bit: a map
// beyond them has no byte form, and nothing is written for it.
TEST(TsMapTest, MapBeyondTheByteFormLimitsHasNoForm)
{
    TsMap full;
    for (int i = 0; i < 255; ++i) {
        full.Set("i" + std::to_string(i), std::int32_t(i));
    }
    EXPECT_TRUE(TsVariant(full).IsValid());
    TsMap tooMany = full;
    tooMany.Set("iExtra", std::int32_t(1));
    EXPECT_FALSE(TsVariant(tooMany).IsValid());
    std::vector<char> bytes = {'x'};
    EXPECT_FALSE(tooMany.ToByteArray(bytes));
    EXPECT_TRUE(bytes.empty());
    std::uint8_t* raw = nullptr;
    std::uint32_t length = 0;
    EXPECT_FALSE(tooMany.ToRawBuffer(raw, length));
    EXPECT_EQ(raw, nullptr);

    TsMap longKey;
    longKey.Set(std::string(255, 'k'), true);
    TsMap back;
    ASSERT_TRUE(TsVariant(longKey).toMap(back));
    EXPECT_EQ(back, longKey);
    longKey.Set(std::string(256, 'k'), true);
    EXPECT_FALSE(TsVariant(longKey).IsValid());
}

TEST(TsMapTest, TextIsStoredAsAPair)
{
    TsMap map;
    const QString text = QStringLiteral("Bl\u00e4tter \u6f22");
    map.SetQString("qsName", text);
    ASSERT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.Value("qsName").Type(), 15);
    EXPECT_EQ(map.Value("qsNameUTF8").Type(), 15);
    const QByteArray utf8 = text.toUtf8();
    EXPECT_EQ(BytesOf(map.Value("qsNameUTF8")), Bytes(utf8.begin(), utf8.end()));

    QString back;
    map.GetQString("qsName", back);
    EXPECT_EQ(back, text);

    // Older data with only the plain entry still reads.
    TsMap older;
    older.Set("qsName", TsVariant(QByteArray("plain")));
    older.GetQString("qsName", back);
    EXPECT_EQ(back, QStringLiteral("plain"));

    // The twin alone is not enough for GetQString.
    TsMap twinOnly;
    twinOnly.Set("qsNameUTF8", TsVariant(QByteArray("twin")));
    back = QStringLiteral("unchanged");
    twinOnly.GetQString("qsName", back);
    EXPECT_EQ(back, QStringLiteral("unchanged"));
    twinOnly.GetUtf8QString("qsName", back);
    EXPECT_EQ(back, QStringLiteral("twin"));
    twinOnly.GetLocal8BitQString("qsName", back);
    EXPECT_TRUE(back.isEmpty());
}

TEST(TsMapTest, EmptyTextIsStoredAndReadsAsEmptyNotNull)
{
    TsMap map;
    map.SetQString("qsName", QString());
    ASSERT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.Value("qsName").Type(), 15);
    EXPECT_EQ(map.Value("qsName").Size(), 0u);
    TsMap back;
    ASSERT_TRUE(TsVariant(map).toMap(back));
    QString text = QStringLiteral("old");
    back.GetQString("qsName", text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(text.isNull());

    text = QStringLiteral("old");
    back.GetQString("qsMissing", text);
    EXPECT_EQ(text, QStringLiteral("old"));
}

TEST(TsMapTest, TextUnderAnotherKindReadsAsEmpty)
{
    TsMap map;
    map.Set("qsName", std::int32_t(5));
    QString text = QStringLiteral("old");
    testing::internal::CaptureStdout();
    map.GetQString("qsName", text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toByteArray() \n");
    EXPECT_TRUE(text.isEmpty());
}

TEST(TsMapTest, TextListAppendsByteArrays)
{
    TsVariantList list;
    list.AppendQString(QStringLiteral("one"));
    list.AppendUtf8QString(QStringLiteral("\u00e9"));
    ASSERT_EQ(list.Count(), 2u);
    QString text;
    list[0].ToQStringLocal8Bit(text);
    EXPECT_EQ(text, QStringLiteral("one"));
    list[1].ToQStringUtf8(text);
    EXPECT_EQ(text, QStringLiteral("\u00e9"));
    EXPECT_EQ(list[1].Size(), 2u);

    text = QStringLiteral("unchanged");
    TsVariant().ToQStringUtf8(text);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
}

} // namespace
} // namespace Tessaro
