#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include "scenegraph/value/tsmap.h"
#include "TsBase/value/valuetestsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::Bytes;
using Test::BytesOf;

TsVariant RawValue(TsVariant::TsVariantType type, const Bytes& bytes)
{
    TsVariant value(type);
    value.SetData(bytes.data(), bytes.size());
    return value;
}

TEST(TsVariantListTest, EmptySequencesAreFourZeroBytes)
{
    const TsVariant list {TsVariantList()};
    const TsVariant array {TsVariantArray()};
    EXPECT_EQ(list.Type(), 20);
    EXPECT_EQ(array.Type(), 21);
    EXPECT_EQ(BytesOf(list), (Bytes {0, 0, 0, 0}));
    EXPECT_EQ(BytesOf(array), (Bytes {0, 0, 0, 0}));

    TsVariantList listBack;
    TsVariantArray arrayBack;
    EXPECT_TRUE(list.toList(listBack));
    EXPECT_TRUE(array.toArray(arrayBack));
    EXPECT_TRUE(listBack.IsEmpty());
    EXPECT_TRUE(arrayBack.IsEmpty());
}

TEST(TsVariantListTest, ListStoresEverySizeAndTheFirstKind)
{
    TsVariantList list;
    list.Append(TsVariant("abc", 3));
    list.Append(TsVariant("", 0));
    const TsVariant value(list);
    EXPECT_EQ(value.Size(), 16u);
    EXPECT_EQ(BytesOf(value), (Bytes {2, 0, 0, 0, 15, 3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}));

    TsVariantList back;
    ASSERT_TRUE(value.toList(back));
    ASSERT_EQ(back.Count(), 2u);
    EXPECT_EQ(back[0], TsVariant("abc", 3));
    EXPECT_EQ(back[1].Type(), 15);
    EXPECT_EQ(back[1].Size(), 0u);
    EXPECT_EQ(back[1].Data(), nullptr);
}

TEST(TsVariantListTest, ListOfMapsRoundTrips)
{
    TsVariantList list;
    for (int i = 0; i < 3; ++i) {
        TsMap point;
        point.Set("iIndex", i);
        point.Set("fWeight", 0.5f * static_cast<float>(i));
        list.Append(TsVariant(point));
    }
    TsMap record;
    record.Set("listPoint", TsVariant(list));
    TsMap parsed;
    ASSERT_TRUE(TsVariant(record).toMap(parsed));
    TsVariantList back;
    ASSERT_TRUE(parsed.GetList("listPoint", back));
    ASSERT_EQ(back.Count(), 3u);
    TsMap third;
    ASSERT_TRUE(back[2].toMap(third));
    std::int32_t index = 0;
    EXPECT_TRUE(third.GetInt("iIndex", index));
    EXPECT_EQ(index, 2);
}

TEST(TsVariantListTest, ArrayStoresOneKindByteAndNoSizes)
{
    TsVariantArray array;
    array.Append(1.0f);
    array.Append(2.0f);
    array.Append(3.0f);
    const TsVariant value(array);
    EXPECT_EQ(value.Size(), 17u);
    ASSERT_NE(value.Data(), nullptr);
    EXPECT_EQ(value.Data()[0], 3);
    EXPECT_EQ(value.Data()[4], 6);

    TsVariantArray back;
    ASSERT_TRUE(value.toArray(back));
    ASSERT_EQ(back.Count(), 3u);
    float third = 0.0f;
    EXPECT_TRUE(back[2].toFloat(third));
    EXPECT_EQ(third, 3.0f);
}

TEST(TsVariantListTest, AppendIgnoresEmptyAndArrayRefusesVariableSize)
{
    testing::internal::CaptureStdout();
    TsVariantList list;
    TsVariantArray array;
    list.Append(TsVariant());
    array.Append(TsVariant());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(array.IsEmpty());

    array.Append(std::int32_t(1));
    for (const TsVariant& variable :
        {TsVariant("text"), TsVariant(std::u16string(u"w")), TsVariant(TsVariantList()), TsVariant(TsMap())}) {
        testing::internal::CaptureStdout();
        array.Append(variable);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "TsVariantArray exception : only fixed size data allowed in array\n");
    }
    EXPECT_EQ(array.Count(), 1u);
}

TEST(TsVariantListTest, CountedArrayStartsWithEmptyValues)
{
    bool ok = false;
    TsVariantArray array(3, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(array.Count(), 3u);
    EXPECT_FALSE(array[1].IsValid());
    array[0] = TsVariant(1u);
    array[1] = TsVariant(2u);
    array[2] = TsVariant(3u);
    TsVariantArray back;
    ASSERT_TRUE(TsVariant(array).toArray(back));
    EXPECT_EQ(back, array);
}

// Elements of unequal size have no array form: only the first size would be
// stored, and reading would cut the data at the wrong places.
TEST(TsVariantListTest, ArrayOfUnequalSizesHasNoForm)
{
    TsVariantArray array;
    array.Append(std::int32_t(1));
    array.Append(2.0);
    EXPECT_FALSE(TsVariant(array).IsValid());
}

TEST(TsVariantListTest, UnevenArrayGivesFalseAndEmptyOutput)
{
    // Count 2, kind float, 7 data bytes.
    const TsVariant value = RawValue(TsVariant::TypeArray, {2, 0, 0, 0, 6, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(value.Size(), 12u);
    TsVariantArray out;
    out.Append(5.0f);
    EXPECT_FALSE(value.toArray(out));
    EXPECT_TRUE(out.IsEmpty());
}

// A five-byte array claiming 0xFFFFFFFF elements passes the whole-multiple
// test with an element size of 0; it must not become billions of elements.
TEST(TsVariantListTest, ArrayWithZeroElementSizeIsRefused)
{
    for (std::uint8_t tag : {std::uint8_t(6), std::uint8_t(15), std::uint8_t(0)}) {
        SCOPED_TRACE(static_cast<int>(tag));
        const TsVariant value = RawValue(TsVariant::TypeArray, {0xFF, 0xFF, 0xFF, 0xFF, tag});
        TsVariantArray out;
        EXPECT_FALSE(value.toArray(out));
        EXPECT_TRUE(out.IsEmpty());
    }
}

TEST(TsVariantListTest, ArrayOfVariableSizeKindIsRefused)
{
    const TsVariant value = RawValue(TsVariant::TypeArray, {2, 0, 0, 0, 8, 'a', 'b'});
    TsVariantArray out;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(value.toArray(out));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(out.IsEmpty());
}

// Damaged list and array headers: the readers stay inside the value and
// leave the output as it was (run under the sanitizer build).
TEST(TsVariantListTest, DamagedHeadersAreNeverReadPastTheValue)
{
    struct Case
    {
        const char* name;
        TsVariant::TsVariantType type;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"list shorter than its count", TsVariant::TypeList, {0, 0}},
        {"list count without kind", TsVariant::TypeList, {1, 0, 0, 0}},
        {"list sizes cut short", TsVariant::TypeList, {2, 0, 0, 0, 15, 1, 0, 0, 0}},
        {"list huge count", TsVariant::TypeList, {0xFF, 0xFF, 0xFF, 0xFF, 15, 0, 0, 0, 0}},
        {"list element beyond the end", TsVariant::TypeList, {1, 0, 0, 0, 15, 5, 0, 0, 0, 'a', 'b'}},
        {"list sizes that wrap 32 bits", TsVariant::TypeList,
            {2, 0, 0, 0, 15, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'a'}},
        {"array shorter than its count", TsVariant::TypeArray, {3, 0}},
        {"array count without kind", TsVariant::TypeArray, {3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TsVariant value = RawValue(c.type, c.bytes);
        ASSERT_EQ(value.Size(), c.bytes.size());
        if (c.type == TsVariant::TypeList) {
            TsVariantList out;
            out.Append(std::int32_t(1));
            EXPECT_FALSE(value.toList(out));
            EXPECT_EQ(out.Count(), 1u);
        } else {
            TsVariantArray out;
            out.Append(std::int32_t(1));
            EXPECT_FALSE(value.toArray(out));
            EXPECT_EQ(out.Count(), 1u);
        }
    }
}

TEST(TsVariantListTest, ZeroCountLeavesOutputAlone)
{
    TsVariantList out;
    out.Append(std::int32_t(1));
    EXPECT_TRUE(TsVariant(TsVariantList()).toList(out));
    EXPECT_EQ(out.Count(), 1u);
}

} // namespace
} // namespace Tessaro
