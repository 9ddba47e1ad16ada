#include "scenegraph/library.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/uidelement.h"
#include "scenegraph/value/tsmap.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace Tessaro {
namespace {

// A temporary stream that closes itself.
struct TempStream
{
    TempStream() : file(std::tmpfile()) {}
    ~TempStream()
    {
        if (file) {
            std::fclose(file);
        }
    }
    void Write(const void* data, std::size_t size) { std::fwrite(data, 1, size, file); }
    void WriteU32(std::uint32_t value)
    {
        const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                        static_cast<unsigned char>(value >> 16),
                                        static_cast<unsigned char>(value >> 24)};
        Write(bytes, 4);
    }
    void Rewind() { std::rewind(file); }
    long Position() const { return std::ftell(file); }
    std::FILE* file;
};

TEST(ElementTest, NewElementHasTheDocumentedDefaults)
{
    const auto element = MakeSharedObject<Element>();
    EXPECT_TRUE(element->GetQStringName().isEmpty());
    EXPECT_EQ(element->GetItemNo(), QStringLiteral("None"));
    EXPECT_TRUE(element->IsVisible());
    EXPECT_TRUE(element->IsEditable());
    EXPECT_TRUE(element->IsSelectable());
    EXPECT_TRUE(element->IsAttached());
    EXPECT_FALSE(element->IsSelected());
    EXPECT_FALSE(element->IsHideFromSelectionList());
    EXPECT_EQ(element->GetTextRecord().GetPatternGID(), 0u);
    EXPECT_TRUE(element->GetTextRecord().IsMakeQOR());
}

TEST(ElementTest, SaveAndLoadIntoAnotherElementRestoresFieldsButKeepsTheTargetsId)
{
    const auto source = MakeSharedObject<Element>();
    source->SetName(QStringLiteral("  Front \t  Panel  "));
    source->SetItemNo(QStringLiteral("Ä-12"));
    source->SetVisible(false);
    source->SetEditable(false);
    TsMap saved;
    source->Save(saved);

    // Through the stored byte form, as files and undo snapshots carry it.
    QByteArray bytes;
    ASSERT_TRUE(saved.ToByteArray(bytes));
    TsMap loaded;
    ASSERT_TRUE(loaded.FromByteArray(bytes));

    const auto target = MakeSharedObject<Element>();
    const std::uint32_t targetId = target->GetID();
    target->Load(loaded);
    EXPECT_EQ(target->GetQStringName(), QStringLiteral("Front Panel"));
    EXPECT_EQ(target->GetItemNo(), QStringLiteral("Ä-12"));
    EXPECT_FALSE(target->IsVisible());
    EXPECT_FALSE(target->IsEditable());
    EXPECT_EQ(target->GetID(), targetId);
    EXPECT_NE(target->GetID(), source->GetID());

    std::uint32_t storedId = 0;
    ASSERT_TRUE(loaded.GetUInt("uiID", storedId));
    EXPECT_EQ(storedId, source->GetID());
}

TEST(ElementTest, LoadingAMapWithoutKeysEmptiesTheNameAndKeepsTheRest)
{
    const auto target = MakeSharedObject<Element>();
    target->SetName(QStringLiteral("Back"));
    target->SetItemNo(QStringLiteral("7"));
    target->SetVisible(false);
    target->SetEditable(false);

    target->Load(TsMap());
    EXPECT_TRUE(target->GetQStringName().isEmpty());
    EXPECT_EQ(target->GetItemNo(), QStringLiteral("7"));
    EXPECT_FALSE(target->IsVisible());
    EXPECT_FALSE(target->IsEditable());
}

TEST(ElementTest, EntriesWithoutReadableDataAreSkipped)
{
    TsMap map;
    map.SetQString("qsName", QStringLiteral("Yoke"));
    map.Set("qsItemNo", TsVariant(std::int32_t(12)));
    map.Set("bVisible", TsVariant(std::int32_t(0)));
    map.Set("bEditable", TsVariant(1.0f));

    const auto target = MakeSharedObject<Element>();
    target->SetItemNo(QStringLiteral("B-3"));
    target->Load(map);
    EXPECT_EQ(target->GetQStringName(), QStringLiteral("Yoke"));
    EXPECT_EQ(target->GetItemNo(), QStringLiteral("B-3"));
    EXPECT_TRUE(target->IsVisible());
    EXPECT_TRUE(target->IsEditable());

    TsMap unreadableName;
    unreadableName.Set("qsName", TsVariant(2.5));
    target->Load(unreadableName);
    EXPECT_EQ(target->GetQStringName(), QStringLiteral("Yoke"));
}

TEST(ElementTest, NamesAreWhitespaceSimplified)
{
    struct Case
    {
        QString given;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("Sleeve"), QStringLiteral("Sleeve")},
        {QStringLiteral("  Sleeve  "), QStringLiteral("Sleeve")},
        {QStringLiteral("Left \t\n  Sleeve"), QStringLiteral("Left Sleeve")},
        {QStringLiteral(" \t "), QString()},
    };
    const auto element = MakeSharedObject<Element>();
    for (const Case& c : cases) {
        element->SetName(c.given);
        EXPECT_EQ(element->GetQStringName(), c.stored) << c.given.toStdString();
        element->Rename(c.given);
        EXPECT_EQ(element->GetQStringName(), c.stored) << c.given.toStdString();
    }
}

TEST(ElementTest, SetTypeAndNameSetsTheCodeBeforeTheName)
{
    const auto element = MakeSharedObject<Element>();
    element->SetTypeAndName(42, QStringLiteral(" Topstitch  1 "));
    EXPECT_EQ(element->GetElementType(), 42);
    EXPECT_EQ(element->GetQStringName(), QStringLiteral("Topstitch 1"));
}

TEST(ElementTest, UniqueNameNeedsAPatternEditor)
{
    Library::GetInstance()->SetPatternEditor(nullptr);
    const auto element = MakeSharedObject<Element>();
    element->SetName(QStringLiteral("Body"));
    element->SetUniqueName(QStringLiteral("Collar"));
    EXPECT_EQ(element->GetQStringName(), QStringLiteral("Body"));
}

TEST(ElementTest, RegistryFindsALiveElementAndDropsItOnDestruction)
{
    UIDElement* registry = UIDElement::GetInstance();
    auto element = MakeSharedObject<Element>();
    const std::uint32_t id = element->GetID();
    EXPECT_EQ(registry->FindElement(id), element);

    element.reset();
    EXPECT_EQ(registry->FindElement(id), nullptr);
    EXPECT_FALSE(registry->Contains(id));
}

TEST(ElementTest, AnElementWithoutOwnerIsNeverRegistered)
{
    const std::size_t before = UIDElement::GetInstance()->GetEntryCount();
    {
        Element onStack;
        onStack.PostCreate();
        EXPECT_FALSE(UIDElement::GetInstance()->Contains(onStack.GetID()));
    }
    EXPECT_EQ(UIDElement::GetInstance()->GetEntryCount(), before);
}

TEST(ElementTest, CopySharesTheIdAndDestroyingTheSourceLeavesTheCopysEntry)
{
    UIDElement* registry = UIDElement::GetInstance();
    auto source = MakeSharedObject<Element>();
    source->SetName(QStringLiteral("Cuff"));
    source->SetTypeAndName(15, QStringLiteral("Cuff"));
    auto copy = MakeSharedObject<Element>(*source);
    const std::uint32_t id = source->GetID();

    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetQStringName(), QStringLiteral("Cuff"));
    EXPECT_EQ(copy->GetElementType(), 15);
    EXPECT_EQ(registry->FindElement(id), copy);

    // The entry belongs to the live copy; the source's destruction keeps it.
    source.reset();
    EXPECT_EQ(registry->FindElement(id), copy);

    copy.reset();
    EXPECT_FALSE(registry->Contains(id));
}

TEST(ElementTest, DestroyingTheCopyDropsItsEntry)
{
    UIDElement* registry = UIDElement::GetInstance();
    const auto source = MakeSharedObject<Element>();
    auto copy = MakeSharedObject<Element>(*source);
    copy.reset();
    EXPECT_FALSE(registry->Contains(source->GetID()));
}

TEST(ElementTest, UnregisterLeavesAnEntryThatBelongsToAnotherElement)
{
    UIDElement* registry = UIDElement::GetInstance();
    const auto source = MakeSharedObject<Element>();
    const auto copy = MakeSharedObject<Element>(*source);
    source->Unregister();
    EXPECT_EQ(registry->FindElement(source->GetID()), copy);
    copy->Unregister();
    EXPECT_FALSE(registry->Contains(source->GetID()));
}

TEST(ElementTest, CopyFromTakesStyleAndSelectionFlagsButNotSavedFields)
{
    const auto source = MakeSharedObject<Element>();
    source->SetTypeAndName(62, QStringLiteral("Puckering"));
    source->SetSelectable(false);
    source->SetEditable(false);
    source->SetReferenced(true);
    source->SetInUse(true);
    source->SetAttached(false);
    source->SetStateFlag1();
    source->SetVisible(false);
    source->SetItemNo(QStringLiteral("X1"));
    source->SetTechPack(true);

    const auto target = MakeSharedObject<Element>();
    target->SetStateValue(5);
    const std::uint32_t targetId = target->GetID();
    target->CopyFrom(source);

    EXPECT_EQ(target->GetQStringName(), QStringLiteral("Puckering"));
    EXPECT_EQ(target->GetElementType(), 62);
    EXPECT_FALSE(target->IsSelectable());
    EXPECT_FALSE(target->IsEditable());
    EXPECT_TRUE(target->IsReferenced());
    EXPECT_TRUE(target->IsInUse());
    EXPECT_FALSE(target->IsAttached());
    EXPECT_TRUE(target->IsStateFlag1());
    EXPECT_EQ(target->GetStateValue(), 0);
    EXPECT_EQ(target->GetID(), targetId);
    EXPECT_TRUE(target->IsVisible());
    EXPECT_EQ(target->GetItemNo(), QStringLiteral("None"));
    EXPECT_FALSE(target->IsTechPack());
}

TEST(ElementTest, LegacyNameRecordReadsOnlyItsOwnBytes)
{
    struct Case
    {
        std::uint32_t version;
        long bytesRead;
    };
    // Version 52: a 128-byte field holding "Yoke" and zero padding; 54: count 5, "Cuffs".
    for (const Case& c : {Case{50, 0}, Case{52, 128}, Case{54, 9}}) {
        TempStream stream;
        if (c.version == 52) {
            std::string field(128, '\0');
            field.replace(0, 4, "Yoke");
            field[10] = 'x'; // after the zero byte: not part of the name
            stream.Write(field.data(), field.size());
        } else if (c.version == 54) {
            stream.WriteU32(5);
            stream.Write("Cuffs", 5);
        }
        stream.Write("TAIL", 4);
        stream.Rewind();

        const auto element = MakeSharedObject<Element>();
        element->SetName(QStringLiteral("Before"));
        EXPECT_TRUE(element->ReadNameFromFile(stream.file, c.version));
        EXPECT_EQ(stream.Position(), c.bytesRead) << c.version;
        const QString expected = c.version == 50 ? QStringLiteral("Before")
                                                 : (c.version == 52 ? QStringLiteral("Yoke") : QStringLiteral("Cuffs"));
        EXPECT_EQ(element->GetQStringName(), expected) << c.version;
    }
}

TEST(ElementTest, FixedNameFieldWithoutZeroByteIsTakenWhole)
{
    TempStream stream;
    const std::string field(128, 'a');
    stream.Write(field.data(), field.size());
    stream.Rewind();
    const auto element = MakeSharedObject<Element>();
    EXPECT_TRUE(element->ReadNameFromFile(stream.file, 53));
    EXPECT_EQ(element->GetQStringName(), QString(128, QLatin1Char('a')));
}

TEST(ElementTest, DamagedNameRecordsFailAndKeepTheName)
{
    const auto element = MakeSharedObject<Element>();
    element->SetName(QStringLiteral("Kept"));
    {
        TempStream shortField;
        shortField.Write("abc", 3);
        shortField.Rewind();
        EXPECT_FALSE(element->ReadNameFromFile(shortField.file, 51));
    }
    {
        TempStream hugeCount;
        hugeCount.WriteU32(0xFFFFFFF0u);
        hugeCount.Write("abc", 3);
        hugeCount.Rewind();
        EXPECT_FALSE(element->ReadNameFromFile(hugeCount.file, 60));
    }
    EXPECT_FALSE(element->ReadNameFromFile(nullptr, 54));
    EXPECT_EQ(element->GetQStringName(), QStringLiteral("Kept"));
}

TEST(ElementTest, WrittenNameRecordReadsBack)
{
    TempStream stream;
    const auto source = MakeSharedObject<Element>();
    source->SetName(QStringLiteral("Hood Lining"));
    ASSERT_TRUE(source->WriteNameToFile(stream.file));
    stream.Rewind();
    const auto target = MakeSharedObject<Element>();
    EXPECT_TRUE(target->ReadNameFromFile(stream.file, 54));
    EXPECT_EQ(target->GetQStringName(), QStringLiteral("Hood Lining"));
}

TEST(ElementTest, DebugTextPutsTheTypeCodeBeforeTheName)
{
    const auto element = MakeSharedObject<Element>();
    element->SetTypeAndName(17, QStringLiteral("Pocket"));
    EXPECT_EQ(element->GetDebugText(), QStringLiteral("Element Type: 17, Element Name: Pocket"));
}

TEST(ElementTest, ElementsAliveAtShutdownAreReportedAsLeaks)
{
    const auto leaked = MakeSharedObject<Element>();
    leaked->SetTypeAndName(15, QStringLiteral("Never Released"));
    {
        Tessaro::Test::DebugMessageCapture capture;
        Library::DestroyInstance();
        EXPECT_TRUE(capture.Contains(QStringLiteral("Memory Leak Log : Element Type: 15, Element Name: Never Released")));
    }
    // The registry is gone; the element's destruction must not need it.
    EXPECT_EQ(UIDElement::GetExistingInstance(), nullptr);
}

} // namespace
} // namespace Tessaro
