#include "interface/tsshowflags.h"

#include "interface/editor/patterneditor.h"

#include <gtest/gtest.h>

#include <set>

namespace Tessaro {
namespace {

// Makes the given flag unavailable for one test.
class UnavailableShowFlag
{
public:
    explicit UnavailableShowFlag(std::uint64_t flag)
    {
        TsShowFlags::SetAvailabilityRule([flag](std::uint64_t index) { return index != flag; });
    }
    ~UnavailableShowFlag() { TsShowFlags::SetAvailabilityRule(nullptr); }
};

TEST(TsShowFlagsTest, ComplementStaysWithinTheFortyEightFlags)
{
    EXPECT_EQ((~TsShowFlags()).GetBits(), TsShowFlags::kAllFlags);
    EXPECT_EQ((~TsShowFlags(0, 47, false)).GetBits(), TsShowFlags::kAllFlags & ~((1ull << 47) | 1ull));
    EXPECT_FALSE(TsShowFlags().Intersects(~TsShowFlags()));
    EXPECT_TRUE(TsShowFlags(2, 12, 9, 13, false).Intersects(TsShowFlags(13, false)));
}

TEST(TsShowFlagsTest, UnavailableFlagsStayClearWhereAvailabilityIsAsked)
{
    UnavailableShowFlag unavailable(22);
    EXPECT_FALSE(TsShowFlags(22, true).IsOn(22));
    EXPECT_TRUE(TsShowFlags(22, false).IsOn(22));

    TsShowFlags flags;
    flags.Toggle(22);
    EXPECT_FALSE(flags.IsOn(22)) << "toggling a clear, unavailable flag leaves it clear";
    flags = TsShowFlags(22, false);
    flags.Toggle(22);
    EXPECT_FALSE(flags.IsOn(22)) << "toggling a set flag clears it even when unavailable";
    EXPECT_FALSE(TsShowFlags().With(22).IsOn(22));
}

TEST(TsShowFlagsTest, IndexesBeyondTheSetAreRefusedWithoutChange)
{
    TsShowFlags flags(3, false);
    EXPECT_FALSE(flags.IsOn(48));
    flags.Off(48).Set(64, false).Toggle(100);
    EXPECT_EQ(flags.GetBits(), 1ull << 3);
}

TEST(TsShowFlagsTest, NewEditorShowsTheDefaultFlags)
{
    PatternEditor editor;
    const std::set<std::uint64_t> shown {
        0, 2, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 26, 27, 28, 29, 31, 42, 47};
    for (std::uint64_t i = 0; i < TsShowFlags::kFlagCount; ++i) {
        EXPECT_EQ(editor.GetShowFlags().IsOn(i), shown.count(i) == 1) << "flag " << i;
    }
}

TEST(TsShowFlagsTest, EditorMasksFollowAvailability)
{
    PatternEditor editor;
    editor.SetShowFlag(true, TsShowFlags(22, false));
    {
        UnavailableShowFlag unavailable(22);
        EXPECT_FALSE(editor.IsShowFlagSet(TsShowFlags(22, true)))
            << "a mask built for an unavailable flag matches nothing";
        const TsShowFlags before = editor.GetShowFlags();
        editor.SetShowFlag(true, TsShowFlags(21, 22, true));
        EXPECT_EQ(editor.GetShowFlags(), before.With(21));
    }
    EXPECT_TRUE(editor.IsShowFlagSet(TsShowFlags(22, true)));
    editor.SetShowFlag(false, TsShowFlags(21, 22, false));
    EXPECT_FALSE(editor.IsShowFlagSet(TsShowFlags(21, 22, false)));
    EXPECT_TRUE(editor.IsShowFlagSet(TsShowFlags(2, false)));
}

} // namespace
} // namespace Tessaro
