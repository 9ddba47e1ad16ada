#include "scenegraph/sceneutility/seamvaultidjsonhelper.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(SeamvaultIDJsonHelperTest, WritesSortedMembers)
{
    SeamvaultIDJsonHelper helper;
    EXPECT_EQ(helper.toJson(), QByteArray("{\n\n}"));
    helper.addSeamvaultId(QStringLiteral("G1"));
    helper.addSeamvaultId(QStringLiteral("G2"));
    EXPECT_EQ(helper.toJson(), QByteArray("{\n\"seamvaultIdList\" : [ \"G1\", \"G2\" ]\n}"));
}

TEST(SeamvaultIDJsonHelperTest, ReadsEveryList)
{
    const QString text = QStringLiteral(
        "{\"fabricList\" : [ {\"seamvaultId\" : \"F1\"}, 7, {} ],"
        " \"avatarList\" : [ {\"seamvaultId\" : \"A1\"} ],"
        " \"zipperList\" : [ {\"seamvaultIdPuller\" : \"P\", \"seamvaultIdSlider\" : \"S\","
        " \"seamvaultIdBottomStopper\" : \"B\"} ],"
        " \"seamvaultIdList\" : [ \"G1\", \"G2\" ], \"other\" : 1}");
    SeamvaultIDJsonHelper helper;
    ASSERT_TRUE(helper.fromJson(text));
    EXPECT_EQ(helper.getFabricIdList(), (QList<QString>{QStringLiteral("F1"), QString(), QString()}));
    EXPECT_EQ(helper.getAvatarIdList(), QList<QString>{QStringLiteral("A1")});
    EXPECT_EQ(helper.getSeamvaultIdList().last(), QStringLiteral("G2"));
    ASSERT_EQ(helper.getZipperIdList().size(), 1);
    EXPECT_EQ(helper.getZipperIdList().first().pullerId, QStringLiteral("P"));
    EXPECT_TRUE(helper.getZipperIdList().first().topStopperId.isEmpty());
    EXPECT_EQ(helper.getZipperIdList().first().bottomStopperId, QStringLiteral("B"));

    // Written back, members stand in key order; the zipper's bottom stopper first.
    const QByteArray written = helper.toJson();
    EXPECT_LT(written.indexOf("\"avatarList\""), written.indexOf("\"fabricList\""));
    EXPECT_LT(written.indexOf("\"fabricList\""), written.indexOf("\"seamvaultIdList\""));
    EXPECT_LT(written.indexOf("\"seamvaultIdBottomStopper\""), written.indexOf("\"seamvaultIdPuller\""));
    EXPECT_TRUE(written.contains("\"fabricList\" : [ {\n\"seamvaultId\" : \"F1\"\n}, {\n\"seamvaultId\" : \"\"\n}"));

    EXPECT_FALSE(helper.fromJson(QStringLiteral("{")));
    EXPECT_TRUE(helper.getSeamvaultIdList().isEmpty());
    EXPECT_TRUE(helper.fromJson(QString()));
    EXPECT_TRUE(helper.getFabricIdList().isEmpty());
}

TEST(SeamvaultIDJsonHelperTest, DocumentWithoutGarmentHasNoIds)
{
    SeamvaultIDJsonHelper helper;
    helper.addSeamvaultId(QStringLiteral("old"));
    EXPECT_EQ(helper.createJsonFromDocument(), QByteArray("{\n\n}"));
}

} // namespace
} // namespace Tessaro
