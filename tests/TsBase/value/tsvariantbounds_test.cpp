// Hostile list, array and map forms: element counts, memory per element and
// deep nesting.
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include "TsBase/value/valuetestsupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::Bytes;
using Test::NestedMapForm;
using Test::PutU32;

TsVariant StoredForm(TsVariant::TsVariantType type, const Bytes& bytes)
{
    TsVariant value(type);
    value.SetData(bytes.data(), bytes.size());
    return value;
}

// An array form of count elements of elementSize bytes under kind.
Bytes ArrayForm(std::uint8_t kind, std::uint32_t count, std::size_t elementSize)
{
    Bytes bytes(5 + count * elementSize, 1);
    PutU32(bytes, 0, count);
    bytes[4] = kind;
    return bytes;
}

// A list form of count elements of no bytes under kind.
Bytes EmptyElementListForm(std::uint8_t kind, std::uint32_t count)
{
    Bytes bytes(5 + 4 * std::size_t(count), 0);
    PutU32(bytes, 0, count);
    bytes[4] = kind;
    return bytes;
}

bool LiesInside(const void* pointer, const void* object, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(pointer);
    const auto* o = static_cast<const std::uint8_t*>(object);
    return p >= o && p < o + size;
}

TEST(TsVariantBoundsTest, ReadElementsOwnNoHeapBlockOfTheirOwn)
{
    // A long array of one-byte elements: every element is one value object
    // with its byte inside it, so reading costs sizeof(TsVariant) per byte
    // stored and no allocation per element.
    const std::uint32_t count = 3'000'000;
    const TsVariant stored = StoredForm(TsVariant::TypeArray, ArrayForm(TsVariant::TypeChar, count, 1));
    TsVariantArray array;
    ASSERT_TRUE(stored.toArray(array));
    ASSERT_EQ(array.Count(), count);
    for (std::size_t i : {std::size_t(0), std::size_t(count / 2), std::size_t(count - 1)}) {
        const TsVariant& element = array.At(i);
        EXPECT_TRUE(LiesInside(element.Data(), &element, sizeof(TsVariant))) << i;
    }
    EXPECT_LE(sizeof(TsVariant), 48u);

    // Vectors too; a matrix has a block of exactly its size.
    const TsVariant vectors = StoredForm(TsVariant::TypeArray, ArrayForm(TsVariant::TypeVec4, 4, 16));
    ASSERT_TRUE(vectors.toArray(array));
    EXPECT_TRUE(LiesInside(array.At(3).Data(), &array.At(3), sizeof(TsVariant)));
}

TEST(TsVariantBoundsTest, CountsBeyondTheReadBoundAreRefused)
{
    const std::uint32_t tooMany = static_cast<std::uint32_t>(TsVariant::kMaxReadElements) + 1;
    testing::internal::CaptureStdout();
    TsVariantArray array;
    array.Append(TsVariant(7));
    EXPECT_FALSE(StoredForm(TsVariant::TypeArray, ArrayForm(TsVariant::TypeChar, tooMany, 1)).toArray(array));
    EXPECT_TRUE(array.IsEmpty());

    TsVariantList list;
    list.Append(TsVariant(7));
    EXPECT_FALSE(StoredForm(TsVariant::TypeList, EmptyElementListForm(TsVariant::TypeInt, tooMany)).toList(list));
    EXPECT_EQ(list.Count(), 1u);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("too many elements in array"), std::string::npos) << output;
    EXPECT_NE(output.find("too many elements in list"), std::string::npos) << output;

    // At the bound a list still reads.
    const std::uint32_t atBound = static_cast<std::uint32_t>(TsVariant::kMaxReadElements);
    ASSERT_TRUE(StoredForm(TsVariant::TypeList, EmptyElementListForm(TsVariant::TypeInt, atBound)).toList(list));
    EXPECT_EQ(list.Count(), atBound);
}

TEST(TsVariantBoundsTest, FixedSizeKindsMustComeInTheirSize)
{
    struct Case
    {
        std::uint8_t kind;
        std::size_t elementSize;
        bool reads;
    };
    const Case cases[] = {
        {TsVariant::TypeBool, 1, true},
        {TsVariant::TypeInt, 4, true},
        {TsVariant::TypeInt, 1, false}, // 12 one-byte "ints" in 12 bytes
        {TsVariant::TypeDouble, 4, false},
        {TsVariant::TypeVec3, 12, true},
        {TsVariant::TypeVec3, 4, false},
        {TsVariant::TypeMat4, 64, true},
        {TsVariant::TypeMat4, 16, false},
        {TsVariant::TypeByteArray, 3, true}, // byte arrays have any size
    };
    for (const Case& c : cases) {
        const std::uint32_t count = 12;
        TsVariantArray array;
        EXPECT_EQ(StoredForm(TsVariant::TypeArray, ArrayForm(c.kind, count, c.elementSize)).toArray(array), c.reads)
            << int(c.kind) << " x " << c.elementSize;
        EXPECT_EQ(array.Count(), c.reads ? count : 0u);
    }
}

TEST(TsVariantBoundsTest, DeepNestingIsWalkedToABoundedDepth)
{
    // 10,000 levels overflowed the stack of the dump and the size count.
    const Bytes form = NestedMapForm(10000);
    TsMap map;
    ASSERT_TRUE(map.FromBytes(form.data(), form.size()));
    std::int32_t level = -1;
    ASSERT_TRUE(map.GetInt("iLevel", level));
    EXPECT_EQ(level, 0);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(stream);
    map.Dump(stream.get(), 0);
    const long dumped = std::ftell(stream.get());
    // Every printed level has its two keys, 25 columns further in each time:
    // the dump stops at the walk bound.
    EXPECT_GT(dumped, 0);
    std::rewind(stream.get());
    std::string text(static_cast<std::size_t>(dumped), '\0');
    ASSERT_EQ(std::fread(text.data(), 1, text.size(), stream.get()), text.size());
    std::size_t printedLevels = 0;
    for (std::size_t at = text.find("\"iLevel\""); at != std::string::npos; at = text.find("\"iLevel\"", at + 1)) {
        ++printedLevels;
    }
    EXPECT_EQ(printedLevels, std::size_t(TsVariant::kMaxWalkDepth) + 1);

    testing::internal::CaptureStdout();
    map.PrintSizes();
    const std::string sizes = testing::internal::GetCapturedStdout();
    EXPECT_NE(sizes.find("# of maps  : " + std::to_string(TsVariant::kMaxWalkDepth + 1) + "\n"), std::string::npos)
        << sizes;

    // A shallow tree is counted whole.
    const Bytes shallow = NestedMapForm(3);
    TsMap small;
    ASSERT_TRUE(small.FromBytes(shallow.data(), shallow.size()));
    testing::internal::CaptureStdout();
    small.PrintSizes();
    const std::string smallSizes = testing::internal::GetCapturedStdout();
    EXPECT_NE(smallSizes.find("# of maps  : 4\n"), std::string::npos) << smallSizes;
    EXPECT_NE(smallSizes.find("# of keys  : 7\n"), std::string::npos) << smallSizes;
    EXPECT_NE(smallSizes.find("total  size: " + std::to_string(shallow.size()) + "\n"), std::string::npos)
        << smallSizes;
}

TEST(TsVariantBoundsTest, MapEntryViewsFollowTheMapReading)
{
    // Keys out of order, a repeated key and an empty key: the views come in
    // key order with the first of equal keys, as toMap reads them.
    TsMap expected;
    Bytes form = {4, 1, 1, 1, 0, TsVariant::TypeInt, TsVariant::TypeInt, TsVariant::TypeInt, TsVariant::TypeInt};
    form.resize(form.size() + 16);
    for (int i = 0; i < 4; ++i) {
        PutU32(form, 9 + 4 * i, 4);
    }
    const char keys[] = {'b', 'a', 'b'};
    for (int i = 0; i < 4; ++i) {
        if (i < 3) {
            form.push_back(static_cast<std::uint8_t>(keys[i]));
        }
        for (int b = 0; b < 4; ++b) {
            form.push_back(b == 0 ? static_cast<std::uint8_t>(i + 1) : 0);
        }
    }
    const TsVariant stored = StoredForm(TsVariant::TypeMap, form);
    TsMap map;
    ASSERT_TRUE(stored.toMap(map));
    std::vector<TsVariant::MapEntryView> entries;
    ASSERT_TRUE(TsVariant::MapEntries(stored.View(), entries));
    ASSERT_EQ(entries.size(), map.Count());
    auto it = map.begin();
    for (const auto& [key, view] : entries) {
        EXPECT_EQ(key, it->first);
        EXPECT_EQ(TsVariant(view), it->second) << key;
        ++it;
    }
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TsVariant(entries[1].second), TsVariant(1));

    // A form whose sizes do not add up gives nothing.
    form.pop_back();
    EXPECT_FALSE(TsVariant::MapEntries(StoredForm(TsVariant::TypeMap, form).View(), entries));
    EXPECT_TRUE(entries.empty());
}

} // namespace
} // namespace Tessaro
