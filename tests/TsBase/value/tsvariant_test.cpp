#include "scenegraph/value/tsvariant.h"

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "TsBase/value/valuetestsupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::Bytes;
using Test::BytesOf;

TsVariant RawValue(std::uint8_t type, const Bytes& bytes)
{
    TsVariant value(static_cast<TsVariant::TsVariantType>(type));
    value.SetData(bytes.data(), bytes.size());
    return value;
}

enum class Colour
{
    Red = 3,
    Green = 7
};

TEST(TsVariantTest, KindConstructorsStoreLittleEndianBytes)
{
    struct Case
    {
        const char* name;
        TsVariant value;
        std::uint8_t type;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"true", TsVariant(true), 1, {0x01}},
        {"false", TsVariant(false), 1, {0x00}},
        {"signed char", TsVariant(static_cast<signed char>(-2)), 2, {0xFE}},
        {"char", TsVariant('A'), 2, {0x41}},
        {"unsigned char", TsVariant(static_cast<unsigned char>(200)), 3, {0xC8}},
        {"int", TsVariant(std::int32_t(-2)), 4, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"enum", TsVariant(Colour::Green), 4, {0x07, 0x00, 0x00, 0x00}},
        {"uint", TsVariant(std::uint32_t(0x01020304)), 5, {0x04, 0x03, 0x02, 0x01}},
        {"float", TsVariant(1.0f), 6, {0x00, 0x00, 0x80, 0x3F}},
        {"double", TsVariant(-2.0), 7, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {"string", TsVariant(std::string("ab")), 8, {0x61, 0x62}},
        {"c string", TsVariant("xyz"), 8, {0x78, 0x79, 0x7A}},
        {"wide string", TsVariant(std::u16string(u"a\u00e9")), 9, {0x61, 0x00, 0xE9, 0x00}},
        {"vec2", TsVariant(Vec2(1.0f, 0.0f)), 10, {0, 0, 0x80, 0x3F, 0, 0, 0, 0}},
        {"byte array", TsVariant("\x01\x00\x02", 3), 15, {0x01, 0x00, 0x02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.Type(), c.type);
        EXPECT_EQ(c.value.Size(), c.bytes.size());
        EXPECT_EQ(BytesOf(c.value), c.bytes);
        EXPECT_TRUE(c.value.IsValid());
    }
    EXPECT_EQ(TsVariant(Vec3()).Size(), 12u);
    EXPECT_EQ(TsVariant(Vec4()).Size(), 16u);
    EXPECT_EQ(TsVariant(Mat3()).Size(), 36u);
    EXPECT_EQ(TsVariant(Mat4()).Size(), 64u);
    EXPECT_EQ(TsVariant(Mat3()).Type(), 13);
    EXPECT_EQ(TsVariant(Mat4()).Type(), 14);
}

TEST(TsVariantTest, FixedSizeKinds)
{
    for (int tag = 0; tag <= 25; ++tag) {
        const bool variable = tag == 8 || tag == 9 || tag == 20 || tag == 21 || tag == 22;
        EXPECT_EQ(TsVariant::IsFixedSizeType(static_cast<std::uint8_t>(tag)), !variable) << tag;
    }
}

TEST(TsVariantTest, EmptyValueConvertsToNothingSilently)
{
    const TsVariant empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty.IsFixedSize());
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(empty.Data(), nullptr);

    testing::internal::CaptureStdout();
    bool b = true;
    std::int32_t i = 5;
    std::string s = "keep";
    Mat4 m;
    TsMap map;
    TsVariantList list;
    EXPECT_FALSE(empty.toBool(b));
    EXPECT_FALSE(empty.toInt(i));
    EXPECT_FALSE(empty.toString(s));
    EXPECT_FALSE(empty.toMat4(m));
    EXPECT_FALSE(empty.toMap(map));
    EXPECT_FALSE(empty.toList(list));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(s, "keep");
}

// Every conversion asked of a value of another kind prints its own line and
// leaves the output alone.
TEST(TsVariantTest, WrongKindPrintsConversionMessage)
{
    const TsVariant intValue(std::int32_t(7));
    const TsVariant floatValue(1.5f);
    struct Case
    {
        const char* message;
        std::function<bool(const TsVariant&)> convert;
    };
    bool b = false;
    signed char c = 0;
    unsigned char uc = 0;
    std::int32_t i = 0;
    Colour e = Colour::Red;
    std::uint32_t ui = 42;
    float f = 0.0f;
    double d = 0.0;
    std::string s;
    std::u16string ws;
    std::vector<char> ba;
    std::vector<unsigned char> uca;
    Vec2 v2;
    Vec3 v3;
    Vec4 v4;
    Mat3 m3;
    Mat4 m4;
    TsVariantArray array;
    TsVariantList list;
    TsMap map;
    const std::vector<Case> cases = {
        {"Wrong type-conversion : toBool() \n", [&](const TsVariant& v) { return v.toBool(b); }},
        {"Wrong type-conversion : toChar() \n", [&](const TsVariant& v) { return v.toChar(c); }},
        {"Wrong type-conversion : toUChar() \n", [&](const TsVariant& v) { return v.toUChar(uc); }},
        {"Wrong type-conversion : toInt() \n", [&](const TsVariant& v) { return v.toInt(i); }},
        {"Wrong type-conversion : toEnum() \n", [&](const TsVariant& v) { return v.toEnum(e); }},
        {"Wrong type-conversion : toUInt() \n", [&](const TsVariant& v) { return v.toUInt(ui); }},
        {"Wrong type-conversion : toFloat() \n", [&](const TsVariant& v) { return v.toFloat(f); }},
        {"Wrong type-conversion : toDouble() \n", [&](const TsVariant& v) { return v.toDouble(d); }},
        {"Wrong type-conversion : toString() \n", [&](const TsVariant& v) { return v.toString(s); }},
        {"Wrong type-conversion : toWString() \n", [&](const TsVariant& v) { return v.toWString(ws); }},
        {"Wrong type-conversion : toByteArray() \n", [&](const TsVariant& v) { return v.toByteArray(ba); }},
        {"Wrong type-conversion : toUCharArray() \n", [&](const TsVariant& v) { return v.toUCharArray(uca); }},
        {"Wrong type-conversion : toVec2() \n", [&](const TsVariant& v) { return v.toVec2(v2); }},
        {"Wrong type-conversion : toVec3() \n", [&](const TsVariant& v) { return v.toVec3(v3); }},
        {"Wrong type-conversion : toVec4() \n", [&](const TsVariant& v) { return v.toVec4(v4); }},
        {"Wrong type-conversion : toMat3() \n", [&](const TsVariant& v) { return v.toMat3(m3); }},
        {"Wrong type-conversion : toMat4() \n", [&](const TsVariant& v) { return v.toMat4(m4); }},
        {"Wrong type-conversion : toArray() \n", [&](const TsVariant& v) { return v.toArray(array); }},
        {"Wrong type-conversion : toList() \n", [&](const TsVariant& v) { return v.toList(list); }},
        {"Wrong type-conversion : toMap() \n", [&](const TsVariant& v) { return v.toMap(map); }},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.message);
        // The int conversions take the float value, the others the int value.
        const bool takesInt = std::strstr(kase.message, "toInt()") || std::strstr(kase.message, "toEnum()");
        const TsVariant& value = takesInt ? floatValue : intValue;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(kase.convert(value));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), kase.message);
    }
    EXPECT_EQ(ui, 42u);
    EXPECT_EQ(e, Colour::Red);
}

TEST(TsVariantTest, RightKindConvertsBack)
{
    std::int32_t i = 0;
    EXPECT_TRUE(TsVariant(std::int32_t(-123456)).toInt(i));
    EXPECT_EQ(i, -123456);
    Colour e = Colour::Red;
    EXPECT_TRUE(TsVariant(Colour::Green).toEnum(e));
    EXPECT_EQ(e, Colour::Green);
    bool b = false;
    EXPECT_TRUE(TsVariant(true).toBool(b));
    EXPECT_TRUE(b);
    double d = 0.0;
    EXPECT_TRUE(TsVariant(0.1).toDouble(d));
    EXPECT_EQ(d, 0.1);
    Vec3 v;
    EXPECT_TRUE(TsVariant(Vec3(1.0f, -2.0f, 3.5f)).toVec3(v));
    EXPECT_EQ(v, Vec3(1.0f, -2.0f, 3.5f));
    std::string s;
    EXPECT_TRUE(TsVariant(std::string("a\0b", 3)).toString(s));
    EXPECT_EQ(s, std::string("a\0b", 3));
}

TEST(TsVariantTest, EmptyVariableSizeValuesConvertToNothing)
{
    const TsVariant emptyString {std::string()};
    EXPECT_EQ(emptyString.Type(), 8);
    EXPECT_EQ(emptyString.Size(), 0u);
    std::string s = "old";
    EXPECT_FALSE(emptyString.toString(s));
    EXPECT_EQ(s, "old");

    const TsVariant noBytes(static_cast<const void*>(nullptr), 0);
    const TsVariant zeroCount("abc", 0);
    for (const TsVariant* value : {&noBytes, &zeroCount}) {
        EXPECT_EQ(value->Type(), 15);
        EXPECT_EQ(value->Size(), 0u);
        EXPECT_EQ(value->Data(), nullptr);
        std::vector<char> bytes = {'x'};
        EXPECT_FALSE(value->toByteArray(bytes));
        EXPECT_EQ(bytes, std::vector<char> {'x'});
    }
}

TEST(TsVariantTest, WideStringKeepsUtf16CodeUnits)
{
    // A surrogate pair stays two code units.
    const std::u16string text = u"x\U0001F600";
    const TsVariant value(text);
    EXPECT_EQ(value.Size(), 6u);
    EXPECT_EQ(BytesOf(value), (Bytes {0x78, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    std::u16string back;
    EXPECT_TRUE(value.toWString(back));
    EXPECT_EQ(back, text);
}

TEST(TsVariantTest, Mat4RoundTripIsBitIdentical)
{
    Mat4 m;
    m.m[0] = -0.0f;
    m.m[5] = std::numeric_limits<float>::quiet_NaN();
    m.m[12] = std::numeric_limits<float>::infinity();
    m.m[13] = 1e-40f; // subnormal
    Mat4 back = Mat4::Zero();
    ASSERT_TRUE(TsVariant(m).toMat4(back));
    EXPECT_EQ(std::memcmp(m.m, back.m, sizeof(m.m)), 0);
}

TEST(TsVariantTest, CopyOwnsItsBuffer)
{
    const TsVariant original(std::string("abc"));
    TsVariant copy = original;
    copy.Data()[0] = 'z';
    std::string text;
    ASSERT_TRUE(original.toString(text));
    EXPECT_EQ(text, "abc");
    EXPECT_NE(copy, original);

    TsVariant moved = std::move(copy);
    EXPECT_FALSE(copy.IsValid()); // NOLINT(bugprone-use-after-move): the source is left empty
    EXPECT_EQ(copy.Size(), 0u);
    EXPECT_EQ(moved.Size(), 3u);
}

// A value whose stored size does not match its kind (damaged data) is never
// read beyond its buffer.
TEST(TsVariantTest, DamagedFixedValueIsNotRead)
{
    testing::internal::CaptureStdout();
    std::int32_t i = 9;
    EXPECT_FALSE(RawValue(4, {0x01, 0x02}).toInt(i));
    Mat4 m;
    EXPECT_FALSE(RawValue(14, Bytes(10, 0)).toMat4(m));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(i, 9);
    EXPECT_EQ(m, Mat4());
}

TEST(TsVariantTest, RawBufferCopyRespectsCapacity)
{
    const TsVariant value("abcd", 4);
    char small[3] = {'-', '-', '-'};
    EXPECT_FALSE(value.toByteArray(small, sizeof(small)));
    EXPECT_EQ(std::string(small, 3), "---");
    char room[4] = {};
    EXPECT_TRUE(value.toByteArray(room, sizeof(room)));
    EXPECT_EQ(std::string(room, 4), "abcd");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(TsVariant(1.0f).toByteArray(room, sizeof(room)));
    EXPECT_TRUE(TsVariant().toByteArray(room, sizeof(room)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toByteArray() \n");
}

TEST(TsVariantTest, SetDataAndAllocate)
{
    TsVariant value(TsVariant::TypeByteArray);
    EXPECT_FALSE(value.SetData(nullptr, 3));
    EXPECT_FALSE(value.SetData(std::vector<char>()));
    EXPECT_TRUE(value.SetData(std::vector<char> {'a', 'b'}));
    EXPECT_EQ(value.Type(), 15);
    EXPECT_EQ(value.Size(), 2u);

    // Growing keeps the bytes and zero-fills; kind and size stay.
    ASSERT_TRUE(value.Allocate(4));
    EXPECT_EQ(value.Data()[0], 'a');
    EXPECT_EQ(value.Data()[3], 0);
    EXPECT_EQ(value.Size(), 2u);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(value.Allocate(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "TsVariant exception : failed in length_error\n");
}

class TsVariantStreamTest : public testing::Test
{
protected:
    std::FILE* OpenWith(const Bytes& bytes)
    {
        std::FILE* file = std::tmpfile();
        if (file && !bytes.empty()) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        }
        return file;
    }
};

TEST_F(TsVariantStreamTest, ReadFileTakesTheRestOfTheStream)
{
    std::FILE* file = OpenWith({1, 2, 3, 4, 5});
    ASSERT_NE(file, nullptr);
    TsVariant value(TsVariant::TypeByteArray);
    std::fseek(file, 2, SEEK_SET);
    ASSERT_TRUE(value.ReadFile(file, true));
    EXPECT_EQ(BytesOf(value), (Bytes {3, 4, 5}));
    EXPECT_EQ(value.Type(), 15);
    std::fseek(file, 2, SEEK_SET);
    ASSERT_TRUE(value.ReadFile(file, false));
    EXPECT_EQ(BytesOf(value), (Bytes {1, 2, 3, 4, 5}));
    // At the end there is nothing to read.
    std::fseek(file, 0, SEEK_END);
    EXPECT_FALSE(value.ReadFile(file, true));
    EXPECT_EQ(value.Size(), 5u);
    EXPECT_FALSE(value.ReadFile(nullptr, false));
    std::fclose(file);
}

TEST_F(TsVariantStreamTest, ReadFileAtRefusesLengthBeyondTheEnd)
{
    std::FILE* file = OpenWith({1, 2, 3, 4, 5});
    ASSERT_NE(file, nullptr);
    TsVariant value("kept", 4);
    std::fseek(file, 1, SEEK_SET);
    EXPECT_FALSE(value.ReadFileAt(file, 5));
    EXPECT_FALSE(value.ReadFileAt(file, 0));
    EXPECT_EQ(BytesOf(value), (Bytes {'k', 'e', 'p', 't'}));
    EXPECT_EQ(std::ftell(file), 1);
    ASSERT_TRUE(value.ReadFileAt(file, 3));
    EXPECT_EQ(BytesOf(value), (Bytes {2, 3, 4}));
    EXPECT_EQ(std::ftell(file), 4);
    std::fclose(file);
}

TEST_F(TsVariantStreamTest, WriteReportsShortWrite)
{
    const TsVariant value("abc", 3);
    EXPECT_FALSE(value.Write(nullptr));
    // A stream opened for reading takes no bytes.
    QTemporaryDir folder;
    const QByteArray path = folder.filePath("read-only.bin").toLocal8Bit();
    std::FILE* create = std::fopen(path.constData(), "wb");
    ASSERT_NE(create, nullptr);
    std::fclose(create);
    std::FILE* file = std::fopen(path.constData(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(value.Write(file));
    std::fclose(file);

    std::FILE* good = OpenWith({});
    EXPECT_TRUE(value.Write(good));
    EXPECT_EQ(std::ftell(good), 3);
    std::fclose(good);
}

} // namespace
} // namespace Tessaro
