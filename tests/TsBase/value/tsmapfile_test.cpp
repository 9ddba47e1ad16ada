#include "scenegraph/value/tsmap.h"

#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace Tessaro {
namespace {

using Test::ReadFile;

QByteArray StoredBytesOf(const TsVariant& value)
{
    return QByteArray(reinterpret_cast<const char*>(value.Data()), static_cast<int>(value.Size()));
}

std::string ReadStream(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

TsMap RecordMap()
{
    TsMap inner;
    inner.Set("iIndex", std::int32_t(4));
    TsMap map;
    map.Set("bVisible", true);
    map.Set("mapElement", inner);
    map.SetQString("qsName", QStringLiteral("Shirt"));
    map.Set("dValue", 2.5);
    return map;
}

class TsMapFileTest : public testing::Test
{
protected:
    QString FilePath(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_folder;
};

TEST_F(TsMapFileTest, SavedFileIsTheBareByteForm)
{
    const TsMap map = RecordMap();
    const QString path = FilePath("record.map");
    ASSERT_TRUE(map.SaveFile(path));
    EXPECT_EQ(ReadFile(path), StoredBytesOf(TsVariant(map)));

    TsMap back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(back, map);

    // Saving replaces the whole file.
    TsMap smaller;
    smaller.Set("b", true);
    ASSERT_TRUE(smaller.SaveFile(path));
    EXPECT_EQ(ReadFile(path), StoredBytesOf(TsVariant(smaller)));
}

TEST_F(TsMapFileTest, EmptyMapGivesAnEmptyFileThatDoesNotLoad)
{
    const QString path = FilePath("empty.map");
    ASSERT_TRUE(TsMap().SaveFile(path));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
    TsMap target = RecordMap();
    EXPECT_FALSE(target.LoadFile(path));
    EXPECT_EQ(target, RecordMap());
    EXPECT_FALSE(target.LoadFile(FilePath("missing.map")));
}

TEST_F(TsMapFileTest, DamagedFileLeavesTargetUntouched)
{
    const QString path = FilePath("damaged.map");
    QByteArray bytes = StoredBytesOf(TsVariant(RecordMap()));
    bytes.chop(1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    TsMap target;
    target.Set("iKeep", std::int32_t(1));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(target.LoadFile(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(target.Count(), 1u);
}

TEST_F(TsMapFileTest, MapsInOneStreamAreReadByLength)
{
    TsMap first;
    first.Set("a", std::int32_t(1));
    const TsMap second = RecordMap();
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(first.Write(file));
    const long secondStart = std::ftell(file);
    ASSERT_TRUE(second.Write(file));
    // An empty map writes nothing and leaves the stream usable.
    ASSERT_TRUE(TsMap().Write(file));
    EXPECT_EQ(std::fputc('!', file), '!');
    const long end = std::ftell(file);

    std::rewind(file);
    TsMap firstBack;
    ASSERT_TRUE(firstBack.ReadFileAt(file, static_cast<std::uint64_t>(secondStart)));
    EXPECT_EQ(firstBack, first);
    TsMap secondBack;
    ASSERT_TRUE(secondBack.ReadFileAt(file, static_cast<std::uint64_t>(end - 1 - secondStart)));
    EXPECT_EQ(secondBack, second);

    // A length beyond the end of the stream is refused before any reading.
    std::fseek(file, secondStart, SEEK_SET);
    TsMap target;
    EXPECT_FALSE(target.ReadFileAt(file, 1u << 30));
    EXPECT_FALSE(target.ReadFileAt(file, 0));
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(std::ftell(file), secondStart);

    // From the current position to the end: the second map and the "!",
    // one byte more than a map.
    EXPECT_FALSE(target.ReadFile(file, true));
    std::fclose(file);
}

TEST_F(TsMapFileTest, ReadFileTakesTheWholeStream)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    TsMap target;
    EXPECT_FALSE(target.ReadFile(file));
    EXPECT_FALSE(target.ReadFile(nullptr));
    ASSERT_TRUE(RecordMap().Write(file));
    // The position does not matter without the current-position flag.
    ASSERT_TRUE(target.ReadFile(file));
    EXPECT_EQ(target, RecordMap());
    std::fseek(file, 0, SEEK_SET);
    TsMap again;
    ASSERT_TRUE(again.ReadFile(file, true));
    EXPECT_EQ(again, RecordMap());
    std::fclose(file);
}

TEST_F(TsMapFileTest, WriteReportsFailure)
{
    EXPECT_FALSE(RecordMap().Write(nullptr));
    const QByteArray path = FilePath("read-only.map").toLocal8Bit();
    std::FILE* create = std::fopen(path.constData(), "wb");
    ASSERT_NE(create, nullptr);
    std::fclose(create);
    std::FILE* file = std::fopen(path.constData(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(RecordMap().Write(file));
    std::fclose(file);

    EXPECT_FALSE(RecordMap().SaveFile(FilePath("no/such/folder/x.map")));
}

TEST_F(TsMapFileTest, DumpListsKeysInDescendingOrder)
{
    TsMap inner;
    inner.Set("x", true);
    TsMap map;
    map.Set("a", true);
    map.Set("b", inner);
    map.Set("c", std::int32_t(1));
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    map.Dump(file, 0);
    const std::string indent(25, ' ');
    EXPECT_EQ(ReadStream(file), "\"c\" \n\"b\" \n" + indent + "\"x\" \n\"a\" \n");
    std::fclose(file);
}

TEST_F(TsMapFileTest, DumpOfAListShowsItsFirstMapOnly)
{
    TsMap first;
    first.Set("k1", true);
    TsMap second;
    second.Set("k2", true);
    TsVariantList list;
    list.Append(TsVariant(first));
    list.Append(TsVariant(second));
    TsMap map;
    map.Set("listItem", TsVariant(list));
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    map.Dump(file, 2);
    EXPECT_EQ(ReadStream(file),
        "  \"listItem\" \n" + std::string(27, ' ') + "<tsmap>\n" + std::string(34, ' ') + "\"k1\" \n");
    std::fclose(file);
}

TEST_F(TsMapFileTest, SizeReportOfOneBool)
{
    TsMap map;
    map.Set("bFlag", true);
    testing::internal::CaptureStdout();
    map.PrintSizes();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "header size: 7\n"
        "key    size: 5\n"
        "value  size: 1\n"
        "total  size: 13\n"
        "# of keys  : 1\n"
        "# of maps  : 1\n"
        "# of lists : 0\n"
        "# of arrays: 0\n");
}

TEST_F(TsMapFileTest, SizeReportTotalsTheByteForm)
{
    TsVariantList list;
    list.Append(TsVariant(RecordMap()));
    list.Append(TsVariant(RecordMap()));
    TsVariantArray array;
    array.Append(1.0f);
    TsMap map = RecordMap();
    map.Set("listRecord", TsVariant(list));
    map.Set("arrValue", TsVariant(array));
    std::uint64_t header = 0, key = 0, value = 0, keys = 0, maps = 0, lists = 0, arrays = 0;
    const TsVariant form(map);
    form.AccumulateSizes(header, key, value, keys, maps, lists, arrays);
    EXPECT_EQ(header + key + value, form.Size());
    // The top map and its "mapElement", two records with a "mapElement" each.
    EXPECT_EQ(maps, 6u);
    EXPECT_EQ(lists, 1u);
    EXPECT_EQ(arrays, 1u);
}

} // namespace
} // namespace Tessaro
