#include "utility/variantjson.h"

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tessaro {
namespace {

QVariant Parse(const char* text, bool& ok)
{
    return ParseJson(QString::fromUtf8(text), ok);
}

TEST(VariantJsonReadTest, EmptyTextAndWhitespace)
{
    bool ok = false;
    EXPECT_FALSE(ParseJson(QString(), ok).isValid());
    EXPECT_TRUE(ok);
    EXPECT_FALSE(Parse(" \t\r\n", ok).isValid());
    EXPECT_FALSE(ok);
}

TEST(VariantJsonReadTest, UnfinishedContainersFailWithEmptyContainers)
{
    bool ok = true;
    QVariant value = Parse("{", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(value.userType(), QMetaType::QVariantMap);
    EXPECT_TRUE(value.toMap().isEmpty());

    value = Parse("[1,", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(value.userType(), QMetaType::QVariantList);
    EXPECT_TRUE(value.toList().isEmpty());

    // A failure deep inside leaves nothing of the outer levels.
    value = Parse("{\"a\" : [1, 2, {\"b\" : }]}", ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(value.toMap().isEmpty());
}

TEST(VariantJsonReadTest, CommasAreOptional)
{
    bool ok = false;
    const QVariantList list = Parse("[,1,,2,]", ok).toList();
    EXPECT_TRUE(ok);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).toUInt(), 1u);
    EXPECT_EQ(list.at(1).toUInt(), 2u);

    const QVariantMap map = Parse("{\"a\":1 \"b\":2}", ok).toMap();
    EXPECT_TRUE(ok);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value("b").toUInt(), 2u);
}

TEST(VariantJsonReadTest, RepeatedKeyKeepsLastValue)
{
    bool ok = false;
    const QVariantMap map = Parse("{\"a\":1,\"a\":\"x\"}", ok).toMap();
    EXPECT_TRUE(ok);
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.value("a").toString(), QStringLiteral("x"));
}

TEST(VariantJsonReadTest, TrailingTextAndKeywords)
{
    bool ok = false;
    QVariant value = Parse("{} garbage", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value.userType(), QMetaType::QVariantMap);
    EXPECT_TRUE(value.toMap().isEmpty());

    value = Parse("nullx", ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(value.isValid());

    value = Parse("[nullx]", ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(value.toList().isEmpty());

    value = Parse("[true, false, null]", ok);
    EXPECT_TRUE(ok);
    const QVariantList list = value.toList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).userType(), QMetaType::Bool);
    EXPECT_TRUE(list.at(0).toBool());
    EXPECT_FALSE(list.at(1).toBool());
    EXPECT_FALSE(list.at(2).isValid());
}

TEST(VariantJsonReadTest, KeyOpeningCharacterIsTakenAsQuote)
{
    bool ok = false;
    const QVariantMap map = Parse("{1bc\":1}", ok).toMap();
    EXPECT_TRUE(ok);
    EXPECT_EQ(map.keys(), QStringList{QStringLiteral("bc")});
    // A character that starts no token ends the object with a failure.
    Parse("{abc\":1}", ok);
    EXPECT_FALSE(ok);
}

TEST(VariantJsonReadTest, StringEscapes)
{
    bool ok = false;
    EXPECT_EQ(Parse("\"a\\qb\"", ok).toString(), QStringLiteral("ab"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Parse("\"\\u00e9\"", ok).toString(), QString(QChar(0xE9)));
    EXPECT_EQ(Parse("\"\\ud83d\\ude00\"", ok).toString(), QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(Parse("\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", ok).toString(), QString::fromUtf8("\"\\/\b\f\n\r\t"));
    EXPECT_EQ(Parse("\"\\uzzzz\"", ok).toString(), QString(QChar(0)));

    Parse("\"ab\\u00e", ok);
    EXPECT_FALSE(ok);
    Parse("\"ab", ok);
    EXPECT_FALSE(ok);
    Parse("\"ab\\", ok);
    EXPECT_FALSE(ok);
}

TEST(VariantJsonReadTest, NumbersByTheirText)
{
    const struct
    {
        const char* text;
        int type;
        const char* asText;
    } cases[] = {
        {"42", QMetaType::UInt, "42"},
        {"-1", QMetaType::Int, "-1"},
        {"4294967296", QMetaType::ULongLong, "4294967296"},
        {"-2147483649", QMetaType::LongLong, "-2147483649"},
        {"1.5", QMetaType::Double, "1.5"},
        // Exponent notation, as the writer gives large and small reals.
        {"1e5", QMetaType::Double, "100000"},
        {"1e+06", QMetaType::Double, "1e+06"},
        {"-1E-05", QMetaType::Double, "-1e-05"},
        // Runs that read as no number stay text, as before.
        {"1e", QMetaType::QString, "1e"},
        {"1e999", QMetaType::QString, "1e999"},
        {"1+2", QMetaType::QString, "1+2"},
        {"1.2.3", QMetaType::Double, "0"},
        {"99999999999999999999999", QMetaType::QString, "99999999999999999999999"},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const QVariant value = Parse(c.text, ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(value.userType(), c.type) << c.text;
        EXPECT_EQ(value.toString(), QString::fromLatin1(c.asText)) << c.text;
    }
}

TEST(VariantJsonReadTest, NumbersIgnoreTheUserLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    bool ok = false;
    const QVariant value = Parse("[2.5]", ok);
    QLocale::setDefault(saved);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(value.toList().value(0).toDouble(), 2.5);
}

TEST(VariantJsonReadTest, DeepNestingStopsWithFailure)
{
    bool ok = true;
    const QVariant value = ParseJson(QString(200000, QLatin1Char('[')), ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(value.toList().isEmpty());

    // At the limit itself a document still reads.
    const QString atLimit = QString(kMaxJsonDepth, QLatin1Char('[')) + QString(kMaxJsonDepth, QLatin1Char(']'));
    ParseJson(atLimit, ok);
    EXPECT_TRUE(ok);
    const QString overLimit = QLatin1Char('[') + atLimit + QLatin1Char(']');
    ParseJson(overLimit, ok);
    EXPECT_FALSE(ok);

    QString objects;
    for (int i = 0; i < 100000; ++i) {
        objects += QLatin1String("{\"a\":");
    }
    ParseJson(objects, ok);
    EXPECT_FALSE(ok);
}

TEST(VariantJsonWriteTest, ObjectAndArrayLayout)
{
    QVariantMap map;
    map.insert(QStringLiteral("b"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
    map.insert(QStringLiteral("a"), 1);
    bool ok = false;
    EXPECT_EQ(SerializeJsonValue(map, ok), QByteArray("{\n\"a\" : 1,\n\"b\" : [ \"x\", \"y\" ]\n}"));
    EXPECT_TRUE(ok);

    EXPECT_EQ(SerializeJson(QVariantList()), QByteArray("[  ]"));
    EXPECT_EQ(SerializeJson(QVariantMap()), QByteArray("{\n\n}"));

    // Nested objects are not indented.
    QVariantMap outer;
    outer.insert(QStringLiteral("o"), QVariantMap{{QStringLiteral("k"), true}});
    EXPECT_EQ(SerializeJson(outer), QByteArray("{\n\"o\" : {\n\"k\" : true\n}\n}"));

    QVariantHash hash;
    hash.insert(QStringLiteral("h"), QVariant());
    EXPECT_EQ(SerializeJson(hash), QByteArray("{\n\"h\" : null\n}"));
}

TEST(VariantJsonWriteTest, Numbers)
{
    const struct
    {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(1.0), "1.0"},
        {QVariant(0.5), "0.5"},
        {QVariant(1000000.0), "1e+06"},
        {QVariant(1.0f), "1"},
        {QVariant(0.1f), "0.1"},
        {QVariant(-7), "-7"},
        {QVariant(7u), "7"},
        {QVariant(qulonglong(18446744073709551615ull)), "18446744073709551615"},
        {QVariant(qlonglong(-5000000000ll)), "-5000000000"},
        {QVariant(true), "true"},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(SerializeJsonValue(c.value, ok), QByteArray(c.text)) << c.text;
        EXPECT_TRUE(ok);
    }
}

TEST(VariantJsonWriteTest, NumbersIgnoreTheUserLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray text = SerializeJson(QVariant(2.5));
    QLocale::setDefault(saved);
    EXPECT_EQ(text, QByteArray("2.5"));
}

TEST(VariantJsonWriteTest, NonFiniteFailsTheWholeWrite)
{
    for (const QVariant& bad : {QVariant(std::numeric_limits<double>::infinity()),
                                QVariant(std::numeric_limits<double>::quiet_NaN()),
                                QVariant(std::numeric_limits<float>::infinity())}) {
        QVariantMap map;
        map.insert(QStringLiteral("a"), 1);
        map.insert(QStringLiteral("b"), QVariantList{2, bad});
        bool ok = true;
        const QByteArray text = SerializeJsonValue(map, ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(text.isNull());
        EXPECT_TRUE(SerializeJsonToString(map).isEmpty());
    }
}

TEST(VariantJsonWriteTest, StringEscaping)
{
    EXPECT_EQ(EscapeJsonString(QStringLiteral("a\t\"/b")), QStringLiteral("\"a\\t\\\"/b\""));
    EXPECT_EQ(SerializeJson(QString::fromUtf8("\\\b\f\n\r\xC3\xA9")), QByteArray("\"\\\\\\b\\f\\n\\r\xC3\xA9\""));
    EXPECT_EQ(SerializeJson(QByteArray("raw")), QByteArray("\"raw\""));
}

TEST(VariantJsonWriteTest, ReadingBackWrittenOutput)
{
    QVariantMap map;
    map.insert(QStringLiteral("big"), 1000000.0);
    map.insert(QStringLiteral("single"), 1.0f);
    map.insert(QStringLiteral("text"), QString::fromUtf8("\xC3\xA9\t\""));
    bool ok = false;
    const QVariantMap back = ParseJson(SerializeJsonToString(map), ok).toMap();
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.value("big").userType(), QMetaType::Double);
    EXPECT_EQ(back.value("big").toDouble(), 1000000.0);
    EXPECT_EQ(back.value("single").userType(), QMetaType::UInt);
    EXPECT_EQ(back.value("text").toString(), map.value("text").toString());
}

TEST(VariantJsonWriteTest, ZeroCharactersAreEscapedAndKept)
{
    // A raw zero once cut the text short: the rest of the document was lost
    // and what remained did not parse.
    QVariantMap map;
    map.insert(QStringLiteral("name"), QString::fromUtf8("a\0b", 3));
    map.insert(QStringLiteral("z"), 7);
    EXPECT_EQ(EscapeJsonString(QString::fromUtf8("a\0b", 3)), QStringLiteral("\"a\\u0000b\""));
    for (bool withSuccess : {false, true}) {
        bool written = true;
        const QString text = withSuccess ? SerializeJsonToString(map, written) : SerializeJsonToString(map);
        EXPECT_TRUE(written);
        bool ok = false;
        const QVariantMap back = ParseJson(text, ok).toMap();
        EXPECT_TRUE(ok) << text.toStdString();
        EXPECT_EQ(back, map);
    }
}

TEST(VariantJsonWriteTest, JoinByteArrays)
{
    EXPECT_EQ(JoinByteArrays({}, ", "), QByteArray(""));
    EXPECT_EQ(JoinByteArrays({"a"}, ", "), QByteArray("a"));
    EXPECT_EQ(JoinByteArrays({"a", "b", "c"}, "-"), QByteArray("a-b-c"));
}

} // namespace
} // namespace Tessaro
