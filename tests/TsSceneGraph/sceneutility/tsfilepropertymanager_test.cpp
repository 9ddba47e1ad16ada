#include "scenegraph/sceneutility/tsfilepropertymanager.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <set>

namespace Tessaro {
namespace {

using Types = TsFilePropertyManager;

QByteArray SignatureBytes(int type)
{
    Types::Signature signature;
    Types::GetSignature(type, signature);
    return QByteArray(reinterpret_cast<const char*>(signature.data()), 16);
}

TEST(TsFilePropertyManagerTest, Signatures)
{
    EXPECT_EQ(SignatureBytes(Types::ZEZI), QByteArray(" ZEZI       QOR "));
    EXPECT_EQ(SignatureBytes(Types::ZREST), QByteArray(" ZREST      QOR "));
    EXPECT_EQ(SignatureBytes(Types::ZBLC), QByteArray("\x20\x5A\x42\x4C\x43\x09\x09\x20\x51\x4F\x52\x20\x00\x00\x00\x00", 16));
    EXPECT_EQ(SignatureBytes(Types::ZCMR).left(12), QByteArray(" ZCMR\t\t QOR "));
    EXPECT_EQ(SignatureBytes(Types::PRT), QByteArray(" PRT       QOR \0", 16));

    Types::Signature none;
    EXPECT_FALSE(Types::GetSignature(Types::kNoFileType, none));
    EXPECT_EQ(none[0], 0);
}

TEST(TsFilePropertyManagerTest, EveryTypeIdentifiesItselfOnly)
{
    std::set<QByteArray> seen;
    for (int type = 0; type < Types::kTypeCount; ++type) {
        const QByteArray bytes = SignatureBytes(type);
        EXPECT_TRUE(seen.insert(bytes.left(12)).second) << type;
        EXPECT_EQ(Types::IdentifySignature(reinterpret_cast<const std::uint8_t*>(bytes.constData())), type);
    }
    const QByteArray unknown(" ZZZZ       QOR ");
    EXPECT_EQ(Types::IdentifySignature(reinterpret_cast<const std::uint8_t*>(unknown.constData())), -1);
}

TEST(TsFilePropertyManagerTest, PictureRulesAndRenderValues)
{
    int marks = 0;
    int previews = 0;
    for (int type = 0; type < Types::kTypeCount; ++type) {
        marks += Types::HasThumbnailMark(type) ? 1 : 0;
        previews += Types::HasPreviewImages(type) ? 1 : 0;
    }
    EXPECT_EQ(marks, 23);
    EXPECT_EQ(previews, 7);
    EXPECT_FALSE(Types::HasThumbnailMark(Types::kNoFileType));
    EXPECT_EQ(Types::GetFileTypeIdOfType(Types::ZEZI), 34);
    EXPECT_EQ(Types::GetFileTypeIdOfType(Types::PAN), 9);
    EXPECT_EQ(Types::GetFileTypeIdOfType(Types::kNoFileType), 93);
    EXPECT_EQ(Types::GetFramingMode(Types::ZPL), 4);
    EXPECT_EQ(Types::GetPreviewDisplayOptions(Types::TRM), 4093);
    EXPECT_EQ(Types::GetPreviewDisplayOptions(Types::POS), 3552);
}

} // namespace
} // namespace Tessaro
