#include "scenegraph/cloth/clothitems/pin/pin.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace Tessaro {
namespace {

// The older binary pin record, with the group index when group is set.
QByteArray PinTestRecord(bool withGroup, std::uint32_t group)
{
    QByteArray bytes;
    const auto put
        = [&bytes](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    put(0.5f);
    put(1.0f);
    put(2.0f);
    put(std::uint32_t(17));
    bytes.append(char(1));
    put(std::uint32_t(2));
    put(std::uint32_t(3));
    put(0.25f);
    put(0.25f);
    put(0.5f);
    put(std::uint32_t(100));
    put(std::uint32_t(60));
    if (withGroup) {
        put(group);
    }
    return bytes;
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> PinTestFile(const QByteArray& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (file) {
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file.get());
        std::rewind(file.get());
    }
    return file;
}

TEST(PinTest, RecordRoundTripsAndRaisesTheGroupCounter)
{
    auto pin = MakeSharedObject<Pin>(0.25f, Vec2(3, 4), 9u, 6u, 77u);
    pin->AttachToCollisionMesh(1, 2, Vec3(0.2f, 0.3f, 0.5f), 40, 30);
    TsMap map;
    pin->Save(map);

    std::uint32_t counter = 2;
    const auto loaded = MakeSharedObject<Pin>(map, 300u, counter, 88u);
    EXPECT_EQ(counter, 7u);
    EXPECT_EQ(loaded->GetGroupIndex(), 6u);
    EXPECT_EQ(loaded->GetPatternId(), 88u);
    EXPECT_FLOAT_EQ(loaded->GetAlpha(), 0.25f);
    EXPECT_EQ(loaded->GetPositionInPatternCoordinate(), Vec2(3, 4));
    EXPECT_EQ(loaded->GetLocalPointIndex(), 9u);
    EXPECT_TRUE(loaded->IsAttachedToCollisionMesh());
    EXPECT_EQ(loaded->GetABC(), Vec3(0.2f, 0.3f, 0.5f));
    EXPECT_EQ(loaded->GetColMeshTriangleCount(), 40u);
    EXPECT_TRUE(loaded->IsActivated());

    // A lower group leaves the counter; no group leaves group 0.
    counter = 10;
    MakeSharedObject<Pin>(map, 300u, counter, 1u);
    EXPECT_EQ(counter, 10u);
    map.Remove("uiGroupIndex");
    EXPECT_EQ(MakeSharedObject<Pin>(map, 300u, counter, 1u)->GetGroupIndex(), 0u);
    EXPECT_EQ(counter, 10u);

    const auto copy = MakeSharedObject<Pin>(*loaded);
    EXPECT_EQ(copy->GetColMeshVertexCount(), 30u);
    EXPECT_EQ(copy->GetQStringName(), QStringLiteral("Pin"));
}

TEST(PinTest, OlderBinaryRecordsByVersion)
{
    std::uint32_t counter = 4;
    auto file = PinTestFile(PinTestRecord(false, 0));
    ASSERT_TRUE(file);
    bool ok = false;
    const auto old = MakeSharedObject<Pin>(file.get(), 208u, counter, 5u, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(old->GetGroupIndex(), 4u);
    EXPECT_EQ(counter, 5u);
    EXPECT_EQ(old->GetLocalPointIndex(), 17u);
    EXPECT_EQ(old->GetColMeshVertexCount(), 60u);

    auto grouped = PinTestFile(PinTestRecord(true, 9));
    const auto recent = MakeSharedObject<Pin>(grouped.get(), 209u, counter, 5u, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(recent->GetGroupIndex(), 9u);
    EXPECT_EQ(counter, 10u);

    auto cut = PinTestFile(PinTestRecord(false, 0));
    MakeSharedObject<Pin>(cut.get(), 209u, counter, 5u, &ok);
    EXPECT_FALSE(ok) << "the group index is missing";
}

} // namespace
} // namespace Tessaro
