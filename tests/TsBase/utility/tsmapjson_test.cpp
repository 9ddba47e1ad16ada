#include "utility/tsmapjson.h"
#include "utility/textencoding.h"

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/variantjson.h"

#include "TsBase/value/valuetestsupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace Tessaro {
namespace {

TsMap RoundTrip(const TsMap& map)
{
    TsMap back;
    ParseJsonToTsMap(back, QString::fromUtf8(SerializeTsMapJson(map)));
    return back;
}

TEST(TsMapJsonTest, TypedScalarsRoundTrip)
{
    TsMap map;
    map.Set("uiVersion", TsVariant(std::uint32_t(100)));
    map.Set("fWeight", TsVariant(1.5f));
    EXPECT_EQ(SerializeTsMapJson(map), QByteArray("{\n\"fWeight\" : 1.5,\n\"uiVersion\" : 100\n}"));

    bool ok = false;
    EXPECT_EQ(SerializeTsVariantJsonValue(TsVariant(map), ok), SerializeTsMapJson(map));
    EXPECT_TRUE(ok);

    const TsMap back = RoundTrip(map);
    EXPECT_EQ(back.Value("fWeight").Type(), TsVariant::TypeFloat);
    EXPECT_EQ(back.Value("uiVersion").Type(), TsVariant::TypeUInt);
    float weight = 0.0f;
    std::uint32_t version = 0;
    EXPECT_TRUE(back.GetFloat("fWeight", weight));
    EXPECT_TRUE(back.GetUInt("uiVersion", version));
    EXPECT_FLOAT_EQ(weight, 1.5f);
    EXPECT_EQ(version, 100u);
}

TEST(TsMapJsonTest, KindsFollowTheKeyPrefix)
{
    TsMap map;
    map.Set("fTwo", TsVariant(2.0f));
    map.Set("dTwo", TsVariant(2.0f));
    map.Set("count", TsVariant(std::uint32_t(7)));
    map.Set("dThird", TsVariant(1.0 / 3.0));
    map.Set("bFlag", TsVariant(true));
    map.Set("iNeg", TsVariant(std::int32_t(-4)));
    map.Set("fBig", TsVariant(1000000.0f));
    EXPECT_EQ(SerializeTsVariantJson(TsVariant(map)).count("2.0"), 2);

    const TsMap back = RoundTrip(map);
    EXPECT_EQ(back.Value("fTwo").Type(), TsVariant::TypeFloat);
    EXPECT_EQ(back.Value("dTwo").Type(), TsVariant::TypeDouble);
    EXPECT_EQ(back.Value("count").Type(), TsVariant::TypeInt);
    EXPECT_EQ(back.Value("bFlag").Type(), TsVariant::TypeBool);
    EXPECT_EQ(back.Value("iNeg").Type(), TsVariant::TypeInt);
    double third = 0.0;
    EXPECT_TRUE(back.GetDouble("dThird", third));
    EXPECT_DOUBLE_EQ(third, 0.333333);
    // 1e+06 has no full stop and still comes back as a number.
    float big = 0.0f;
    EXPECT_TRUE(back.GetFloat("fBig", big));
    EXPECT_EQ(big, 1000000.0f);
}

TEST(TsMapJsonTest, VectorsAndMatrices)
{
    TsMap map;
    map.Set("v3Position", TsVariant(Vec3(1.0f, 2.0f, 3.0f)));
    map.Set("position", TsVariant(Vec3(1.0f, 2.0f, 3.0f)));
    Mat3 matrix;
    for (int i = 0; i < 9; ++i) {
        matrix.m[i] = static_cast<float>(i);
    }
    map.Set("m3Transform", TsVariant(matrix));

    const QByteArray text = SerializeTsMapJson(map);
    EXPECT_TRUE(text.contains("\"v3Position\" : [1.0,2.0,3.0]"));
    EXPECT_TRUE(text.contains("\"m3Transform\" : [\n[0.0,3.0,6.0],[1.0,4.0,7.0],[2.0,5.0,8.0]\n]"));

    const TsMap back = RoundTrip(map);
    Vec3 position;
    EXPECT_TRUE(back.GetVec3("v3Position", position));
    EXPECT_EQ(position.z, 3.0f);
    EXPECT_FALSE(back.Contains("position"));
    Mat3 restored = Mat3::Zero();
    EXPECT_TRUE(back.GetMat3("m3Transform", restored));
    EXPECT_EQ(restored, matrix);
}

TEST(TsMapJsonTest, TextsAndBytes)
{
    TsMap map;
    map.Set("qsName", TsVariant("abc"));
    map.Set("wsName", TsVariant(std::u16string(u"\u00e9t\u00e9")));
    map.Set("cLetter", TsVariant(char(65)));
    const QByteArray text = SerializeTsMapJson(map);
    EXPECT_TRUE(text.contains("\"cLetter\" : \"A\""));
    EXPECT_TRUE(text.contains("\"qsName\" : \"abc\""));
    // Wide strings are converted without any registered interface.
    EXPECT_TRUE(text.contains("\"wsName\" : \"\xC3\xA9t\xC3\xA9\""));

    const TsMap back = RoundTrip(map);
    EXPECT_EQ(back.Value("qsName").Type(), TsVariant::TypeByteArray);
    EXPECT_EQ(back.Value("qsName").Size(), 3u);

    bool ok = false;
    EXPECT_EQ(SerializeTsVariantJsonValue(TsVariant(), ok), QByteArray("\"\""));
    EXPECT_TRUE(ok);
    const TsVariant empty = VariantToTsVariant(QStringLiteral("x"), QVariant(QString()));
    EXPECT_EQ(empty.Type(), TsVariant::TypeByteArray);
    EXPECT_EQ(empty.Size(), 0u);
}

TEST(TsMapJsonTest, ListsArraysAndEmptyContainers)
{
    TsMap element;
    element.Set("iIndex", TsVariant(std::int32_t(3)));
    TsVariantList list;
    list.Append(TsVariant(element));
    list.Append(TsVariant(element));
    TsVariantArray array;
    array.Append(TsVariant(std::int32_t(1)));
    array.Append(TsVariant(std::int32_t(2)));
    TsMap map;
    map.Set("listElement", TsVariant(list));
    map.Set("arrIndex", TsVariant(array));
    map.Set("listEmpty", TsVariant(TsVariantList()));
    EXPECT_TRUE(SerializeTsMapJson(map).contains("\"arrIndex\" : [ 1, 2 ]"));

    const TsMap back = RoundTrip(map);
    TsVariantList listBack;
    ASSERT_TRUE(back.GetList("listElement", listBack));
    EXPECT_EQ(listBack.Count(), 2u);
    TsVariantArray arrayBack;
    ASSERT_TRUE(back.GetArray("arrIndex", arrayBack));
    EXPECT_EQ(arrayBack, array);
    EXPECT_FALSE(back.Contains("listEmpty"));

    bool ok = false;
    EXPECT_EQ(SerializeTsVariantJsonValue(TsVariant(TsVariantList()), ok), QByteArray("[  ]"));

    // Maps under a key without a list, array or vector prefix are dropped.
    TsMap other;
    ParseJsonToTsMap(other, QStringLiteral("{\"elements\" : [ {\"a\" : 1} ], \"arrMaps\" : [ {\"a\" : 1} ]}"));
    EXPECT_FALSE(other.Contains("elements"));
    TsVariantArray maps;
    EXPECT_TRUE(!other.GetArray("arrMaps", maps) || maps.IsEmpty());
}

TEST(TsMapJsonTest, FailuresAndMalformedText)
{
    TsMap map;
    map.Set("a", TsVariant(std::int32_t(1)));
    map.Set("fBad", TsVariant(std::numeric_limits<float>::infinity()));
    bool ok = true;
    EXPECT_TRUE(SerializeTsVariantJsonValue(TsVariant(map), ok).isNull());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(SerializeTsMapJson(map).isNull());

    TsMap target;
    ParseJsonToTsMap(target, QStringLiteral("{\"a\" : 1, \"b\" : "));
    EXPECT_TRUE(target.IsEmpty());
    ParseJsonToTsMap(target, QStringLiteral("[1, 2]"));
    EXPECT_TRUE(target.IsEmpty());
    ParseJsonToTsMap(target, QString(100000, QLatin1Char('{')));
    EXPECT_TRUE(target.IsEmpty());
}

TEST(TsMapJsonTest, RealsInExponentFormComeBackAsNumbers)
{
    // The writer gives 1,000,000 and 0.00001 as "1e+06" and "1e-05"; they
    // once came back as text and the value was lost.
    TsMap map;
    map.Set("fBig", TsVariant(1000000.0f));
    map.Set("fSmall", TsVariant(0.00001f));
    map.Set("fNegative", TsVariant(-2.5e-7f));
    const QByteArray text = SerializeTsMapJson(map);
    ASSERT_TRUE(text.contains("1e+06")) << text.toStdString();
    const TsMap back = RoundTrip(map);
    for (const char* key : {"fBig", "fSmall", "fNegative"}) {
        float expected = 0.0f;
        float value = 0.0f;
        map.GetFloat(key, expected);
        EXPECT_TRUE(back.GetFloat(key, value)) << key;
        EXPECT_EQ(value, expected) << key;
    }
}

TEST(TsMapJsonTest, ObjectsNoMapCanHoldAreRefused)
{
    const auto objectText = [](int members, int keyLength) {
        QString text = QStringLiteral("{");
        for (int i = 0; i < members; ++i) {
            QString key = QStringLiteral("i%1").arg(i, 3, 10, QLatin1Char('0'));
            key += QString(std::max(0, keyLength - int(key.size())), QLatin1Char('k'));
            text += QStringLiteral("\"%1\" : %2,").arg(key).arg(i);
        }
        return text + QLatin1Char('}');
    };
    const struct
    {
        QString text;
        bool accepted;
        const char* reason;
    } cases[] = {
        {objectText(255, 4), true, ""},
        {objectText(256, 4), false, "256 members"},
        {objectText(3, 255), true, ""},
        {objectText(3, 256), false, "256 bytes"},
        {QStringLiteral("{\"listItems\" : [ ") + objectText(300, 4) + QStringLiteral(" ]}"), false, "300 members"},
        {QStringLiteral("{\"mapInner\" : ") + objectText(1, 300) + QLatin1Char('}'), false, "300 bytes"},
        {QStringLiteral("{\"a\" : 1, \"b\" : "), false, "malformed"},
    };
    for (const auto& c : cases) {
        TsMap map;
        QString error;
        EXPECT_EQ(ParseJsonToTsMap(map, c.text, error), c.accepted) << c.reason;
        if (c.accepted) {
            EXPECT_FALSE(map.IsEmpty());
            QByteArray bytes;
            EXPECT_TRUE(map.ToByteArray(bytes));
        } else {
            EXPECT_TRUE(map.IsEmpty()) << c.reason;
            EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        }
    }
}

TEST(TsMapJsonTest, NestedMapsAreWrittenToTheDepthBound)
{
    const auto mapOfDepth = [](int depth) {
        const ::Tessaro::Test::Bytes form = ::Tessaro::Test::NestedMapForm(depth);
        TsMap map;
        EXPECT_TRUE(map.FromBytes(form.data(), form.size()));
        return map;
    };
    const QByteArray text = SerializeTsMapJson(mapOfDepth(kMaxJsonDepth - 2));
    ASSERT_FALSE(text.isNull());
    EXPECT_EQ(text.count("\"iLevel\" : "), kMaxJsonDepth - 1);
    EXPECT_TRUE(text.contains("\"iLevel\" : " + QByteArray::number(kMaxJsonDepth - 2)));
    EXPECT_TRUE(SerializeTsMapJson(mapOfDepth(10000)).isNull());
}

TEST(TsMapJsonTest, MapToJsonText)
{
    TsMap map;
    map.Set("uiVersion", TsVariant(std::uint32_t(100)));
    EXPECT_EQ(MapToJsonText(map), QStringLiteral("{\n\"uiVersion\" : 100\n}"));
    map.Set("fBad", TsVariant(std::numeric_limits<float>::quiet_NaN()));
    bool ok = true;
    EXPECT_TRUE(MapToJsonText(map, ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST(TsMapJsonTest, FormatJsonReal)
{
    EXPECT_EQ(FormatJsonReal(2.0f), QByteArray("2.0"));
    EXPECT_EQ(FormatJsonReal(0.1f), QByteArray("0.1"));
    EXPECT_EQ(FormatJsonReal(1000000.0f), QByteArray("1e+06"));
    EXPECT_EQ(FormatJsonReal(-0.25f), QByteArray("-0.25"));
}

} // namespace
} // namespace Tessaro
