#include "utility/mapbytes.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

QByteArray Words(int first, int second)
{
    QByteArray bytes;
    for (int word : {first, second}) {
        for (int i = 0; i < 4; ++i) {
            bytes.append(static_cast<char>((unsigned(word) >> (8 * i)) & 0xff));
        }
    }
    return bytes;
}

TEST(TryParseMapBytesTest, GateLeavesTheMapUntouched)
{
    TsMap map;
    map.Set("iKept", TsVariant(std::int32_t(7)));
    const TsMap before = map;
    EXPECT_FALSE(TryParseMapBytes(QByteArray(7, '\x7f'), map));
    EXPECT_FALSE(TryParseMapBytes(Words(1000, 3) + QByteArray(64, '\0'), map));
    EXPECT_FALSE(TryParseMapBytes(Words(999, 0) + QByteArray(64, '\0'), map));
    EXPECT_FALSE(TryParseMapBytes(Words(-5, 0) + QByteArray(64, '\0'), map));
    EXPECT_EQ(map, before);
}

TEST(TryParseMapBytesTest, ParsesAMapBlob)
{
    TsMap source;
    source.Set("iWidth", TsVariant(std::int32_t(640)));
    source.Set("fScale", TsVariant(2.5f));
    QByteArray bytes;
    ASSERT_TRUE(source.ToByteArray(bytes));
    ASSERT_GE(bytes.size(), 8);
    // This blob passes the layout test (its first word is large).
    TsMap parsed;
    EXPECT_TRUE(TryParseMapBytes(bytes, parsed));
    EXPECT_EQ(parsed, source);

    // Damaged bytes that pass the layout test fail in the parse.
    TsMap damaged;
    EXPECT_FALSE(TryParseMapBytes(Words(0x7fffffff, 0x7fffffff), damaged));
}

} // namespace
} // namespace Tessaro
