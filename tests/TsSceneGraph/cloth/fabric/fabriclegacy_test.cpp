#include "scenegraph/cloth/fabric/fabric.h"

#include "TsSceneGraph/cloth/legacystreamtestsupport.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using Test::LegacyTestBytes;
using Test::LegacyTestStream;

// One fabric record of a garment stream of the version, with the fields
// that version has; the buckling pairs differ so that a single value shows.
QByteArray FabricLegacyTestRecord(std::uint32_t version)
{
    LegacyTestBytes out;
    if (version >= 202) {
        out.String("Denim");
        out.U8(1);
        if (version >= 220) {
            out.U8(0);
        }
    }
    out.String("Heavy");
    out.I32(3).F32(0.0004f).F32(1000).F32(2000).F32(3000).F32(40).F32(60).F32(0.2f);
    out.F32(0.9f);
    if (version > 224) {
        out.F32(0.7f);
    }
    out.F32(0.05f);
    out.F32(0.3f);
    if (version > 224) {
        out.F32(0.5f);
    }
    if (version < 207) {
        out.F32(123.0f);
    }
    if (version > 265) {
        out.F32(2.5f);
    }
    if (version >= 206 && version <= 216) {
        out.F32(1).F32(1).F32(45);
    }
    return out.bytes;
}

TEST(FabricLegacyTest, EveryVersionReadsItsRecordExactly)
{
    struct Case
    {
        std::uint32_t version;
        bool named;
        float bucklingRatioV;
        float bucklingStiffnessV;
        float thickness;
    };
    const float defaultThickness = PatternPhysicalProperty().fThickness;
    const Case cases[] = {
        // Before 202 no name; up to 206 a pressure value follows.
        {201, false, 0.9f, 0.3f, defaultThickness},
        {206, true, 0.9f, 0.3f, defaultThickness},
        // 206 to 216 end with the texture scale and angle.
        {216, true, 0.9f, 0.3f, defaultThickness},
        {219, true, 0.9f, 0.3f, defaultThickness},
        // One buckling ratio and stiffness up to 224, pairs from 225.
        {224, true, 0.9f, 0.3f, defaultThickness},
        {225, true, 0.7f, 0.5f, defaultThickness},
        {266, true, 0.7f, 0.5f, 2.5f},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = FabricLegacyTestRecord(c.version);
        LegacyTestStream stream(bytes);
        Fabric fabric;
        const QString defaultName = fabric.GetQStringName();
        fabric.GetPhysicalProperty().fSuK = 5.0f;
        ASSERT_TRUE(fabric.LoadBinary(stream.file, QString(), c.version)) << c.version;
        EXPECT_EQ(stream.Position(), bytes.size()) << c.version;
        EXPECT_EQ(fabric.GetQStringName(), c.named ? QStringLiteral("Denim") : defaultName) << c.version;
        const PatternPhysicalProperty& p = fabric.GetPhysicalProperty();
        EXPECT_EQ(p.GetName(), QStringLiteral("Heavy"));
        EXPECT_EQ(p.enFabricType, 3);
        EXPECT_FLOAT_EQ(p.fDensity, 0.0004f);
        EXPECT_FLOAT_EQ(p.fSuK, 1000.0f);
        EXPECT_FLOAT_EQ(p.fHK, 3000.0f);
        EXPECT_FLOAT_EQ(p.fBhK, 50.0f);
        EXPECT_FLOAT_EQ(p.fIDS, 0.2f);
        EXPECT_FLOAT_EQ(p.fBuLR, 0.9f);
        EXPECT_FLOAT_EQ(p.fBvLR, c.bucklingRatioV) << c.version;
        EXPECT_FLOAT_EQ(p.fBhLR, (0.9f + c.bucklingRatioV) / 2) << c.version;
        EXPECT_FLOAT_EQ(p.fFriction, 0.05f);
        EXPECT_FLOAT_EQ(p.fBucklingStiffnessV, c.bucklingStiffnessV) << c.version;
        EXPECT_FLOAT_EQ(p.fThickness, c.thickness) << c.version;
    }
}

TEST(FabricLegacyTest, ShortRecordsFail)
{
    const QByteArray whole = FabricLegacyTestRecord(216);
    for (int length = 0; length < whole.size(); ++length) {
        LegacyTestStream stream(whole.left(length));
        Fabric fabric;
        EXPECT_FALSE(fabric.LoadBinary(stream.file, QString(), 216)) << length;
        EXPECT_LE(stream.Position(), length);
    }
    // A name longer than the stream is refused without reading on.
    LegacyTestBytes huge;
    huge.U32(0x7FFFFFFFu).Text("abc");
    LegacyTestStream stream(huge.bytes);
    Fabric fabric;
    EXPECT_FALSE(fabric.LoadBinary(stream.file, QString(), 230));
}

} // namespace
} // namespace Tessaro
