#include "scenegraph/library.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneobject/elementsharedpointerlibrary.h"
#include "scenegraph/sceneobject/stylelibraryhandle.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tessaro {
namespace {

// A minimal style: a preset file is "readable" when it exists.
class TestStyle : public Element
{
public:
    TestStyle()
    {
        qsDefaultName = QStringLiteral("Default Topstitch");
        qsNamePrefix = QStringLiteral("Topstitch");
        SetElementType(42);
    }
    void Initialize(const QString& name) { SetName(name); }
    void CopyFrom(const std::shared_ptr<TestStyle>& other)
    {
        if (other) {
            value = other->value;
        }
    }
    bool IsEqual(const std::shared_ptr<TestStyle>& other) const { return other && other->value == value; }
    bool LoadPresetFile(const QString& path) { return QFile::exists(path); }
    void Reset() { value = 0; }
    int value = 0;
};

using TestLibrary = ElementSharedPointerLibrary<TestStyle>;

std::shared_ptr<TestStyle> Named(const QString& name, bool attached = true)
{
    auto style = MakeSharedObject<TestStyle>();
    style->SetName(name);
    style->SetAttached(attached);
    return style;
}

TEST(ElementSharedPointerLibraryTest, UniqueNamesFollowTheCopyRule)
{
    TestLibrary library;
    library.Add(Named(QStringLiteral("Stitch Copy 1")));
    library.Add(Named(QStringLiteral("Stitch Copy 2")));
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("Stitch")), QStringLiteral("Stitch Copy 3"));
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("Stitch Copy 2")), QStringLiteral("Stitch Copy 3"));
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("Stitch 5")), QStringLiteral("Stitch 5 Copy 1"));
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("stitch copy 4")), QStringLiteral("stitch copy 1"));
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("Stitch COPY 9")), QStringLiteral("Stitch COPY 1"));
    // A single number is a name of its own, not a copy number.
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("7")), QStringLiteral("7 Copy 1"));
}

TEST(ElementSharedPointerLibraryTest, DetachedEntriesTakeNoPartInNumbering)
{
    TestLibrary library;
    library.Add(Named(QStringLiteral("Stitch Copy 7"), false));
    library.Add(Named(QStringLiteral("Stitch Copy 1")));
    EXPECT_EQ(library.GetUniqueName(QStringLiteral("Stitch")), QStringLiteral("Stitch Copy 2"));
}

TEST(ElementSharedPointerLibraryTest, EmptyBaseGivesDefaultNameOrNextPrefixNumber)
{
    TestLibrary library;
    EXPECT_EQ(library.GetUniqueName(QString()), QStringLiteral("Default Topstitch"));
    library.Add(Named(QStringLiteral("Topstitch 1")));
    library.Add(Named(QStringLiteral("Topstitch 4")));
    library.Add(Named(QStringLiteral("Other 9")));
    EXPECT_EQ(library.GetUniqueName(QString()), QStringLiteral("Topstitch 5"));
    EXPECT_EQ(library.CreateNew()->GetQStringName(), QStringLiteral("Topstitch 5"));
    EXPECT_EQ(library.size(), 3u);
}

TEST(ElementSharedPointerLibraryTest, AddGoesToTheParentFirstAndGetAtChecksTheRange)
{
    TestLibrary parent;
    TestLibrary library(&parent);
    library.Add(nullptr);
    auto style = Named(QStringLiteral("A"));
    library.Add(style);
    ASSERT_EQ(parent.size(), 1u);
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(parent[0], style);
    EXPECT_EQ(library.GetAt(0), style);
    EXPECT_EQ(library.GetAt(1), nullptr);
    EXPECT_EQ(library.GetAt(-1), nullptr);
    EXPECT_EQ(library.IndexOf(style), 0);
    auto equal = Named(QStringLiteral("B"));
    EXPECT_EQ(library.IndexOf(equal), -1);
    EXPECT_EQ(library.IndexOfEqual(equal), 0);
}

TEST(ElementSharedPointerLibraryTest, RemoveUnreferencedKeepsEntriesHeldElsewhere)
{
    TestLibrary library;
    auto heldByUndo = Named(QStringLiteral("Held"));
    library.Add(heldByUndo);
    library.Add(Named(QStringLiteral("Lonely")));
    library.push_back(nullptr);
    library.RemoveUnreferenced();
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library[0], heldByUndo);
    EXPECT_EQ(library[1], nullptr);
}

TEST(ElementSharedPointerLibraryTest, CollectSelectedTakesAttachedSelectedEntries)
{
    TestLibrary library;
    auto a = Named(QStringLiteral("A"));
    auto b = Named(QStringLiteral("B"), false);
    auto c = Named(QStringLiteral("C"));
    for (const auto& style : {a, b, c}) {
        library.Add(style);
        style->Select();
    }
    std::vector<std::shared_ptr<TestStyle>> selected;
    library.CollectSelected(selected);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], a);
    EXPECT_EQ(selected[1], c);
    for (const auto& style : {a, b, c}) {
        style->Deselect();
    }
}

TEST(ElementSharedPointerLibraryTest, LoadPresetsLeavesTheLibraryAlone)
{
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString path = folder.filePath(QStringLiteral("p%1.sst").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        paths << path;
    }
    paths << folder.filePath(QStringLiteral("missing.sst"));
    TestLibrary library;
    library.Add(Named(QStringLiteral("Topstitch 2")));
    std::vector<std::shared_ptr<TestStyle>> loaded;
    EXPECT_EQ(library.LoadPresets(paths, loaded), 4);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(library.size(), 1u);
    for (const auto& style : loaded) {
        EXPECT_EQ(style->GetQStringName(), QStringLiteral("Topstitch 3"));
    }
}

TEST(ElementSharedPointerLibraryTest, CloneAndResetResetsOnlyListedEntries)
{
    TestLibrary library;
    auto a = Named(QStringLiteral("A"));
    auto b = Named(QStringLiteral("B"));
    a->value = 4;
    b->value = 5;
    library.Add(a);
    library.Add(b);
    std::vector<std::shared_ptr<TestStyle>> clones;
    std::vector<std::shared_ptr<TestStyle>> entries;
    EXPECT_EQ(library.CloneAndReset({1}, clones, entries), 2);
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_EQ(clones[0]->value, 4);
    EXPECT_EQ(clones[1]->value, 5);
    EXPECT_EQ(a->value, 4);
    EXPECT_EQ(b->value, 0);
    EXPECT_EQ(entries[1], b);
}

TEST(ElementSharedPointerLibraryTest, LibraryStyleListsFollowUndoAndPurge)
{
    Library* document = Library::GetInstance();
    auto library = std::make_shared<TestLibrary>();
    document->SetStyleLibrary(42, std::make_shared<ElementLibraryHandle<TestStyle>>(library.get()));
    auto kept = Named(QStringLiteral("Kept"));
    auto dropped = Named(QStringLiteral("Dropped"));
    library->Add(kept);
    library->Add(dropped);

    std::vector<Element*> entries{kept.get()};
    {
        StyleLibraryUndoAdapter adapter(42);
        adapter.Write(entries);
        EXPECT_TRUE(kept->IsAttached());
        EXPECT_FALSE(dropped->IsAttached());
        std::vector<Element*> read{dropped.get()};
        adapter.Read(read);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0], kept.get());
    }
    // The adapter purged on destruction: the detached entry is still held here.
    EXPECT_EQ(library->size(), 2u);
    const Element* raw = dropped.get();
    dropped.reset();
    PurgeLibrary(42);
    ASSERT_EQ(library->size(), 1u);
    EXPECT_NE(library->GetAt(0).get(), raw);

    std::vector<Element*> untouched{kept.get()};
    GetLibraryEntries(7, untouched);
    EXPECT_EQ(untouched.size(), 1u);

    document->SetStyleLibrary(42, nullptr);
    document->GetLiveStyles(42)->clear();
}

} // namespace
} // namespace Tessaro
