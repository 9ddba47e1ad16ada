#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/library.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

TEST(GIDInfoTest, RecordRoundTripsAndReadsOnlyPresentKeys)
{
    GIDInfo info(QStringLiteral("/tmp/\u00e9l\u00e8ve.dxf"), 12, 34, true, false);
    TsMap map;
    info.Save(map, GIDKind::Line, true);
    GIDInfo loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.GetFilePath(), info.GetFilePath());
    EXPECT_EQ(loaded.GetPatternGID(), 12u);
    EXPECT_EQ(loaded.GetLineGID(), 34u);
    EXPECT_TRUE(loaded.IsMirrorLine());
    EXPECT_FALSE(loaded.IsMakeQOR());

    TsMap partial;
    partial.Set("uiLineGID", TsVariant(std::uint32_t(7)));
    partial.Set("uiPatternGID", TsVariant(std::int32_t(9)));
    loaded.Load(partial);
    EXPECT_EQ(loaded.GetLineGID(), 7u);
    EXPECT_EQ(loaded.GetPatternGID(), 12u) << "a value of another kind is not read";
    EXPECT_TRUE(loaded.IsMirrorLine());
}

TEST(GIDInfoTest, RecordsForPartnerFilesTakeTheNextDocumentGID)
{
    Library* library = Library::GetInstance();
    const std::uint32_t before = library->NextGID();

    GIDInfo info;
    info.SetMakeQOR(true);
    TsMap map;
    info.Save(map, GIDKind::Pattern, false);
    EXPECT_EQ(info.GetPatternGID(), 0u) << "only with assign";
    TsMap assigned;
    info.Save(assigned, GIDKind::Pattern, true);
    EXPECT_EQ(info.GetPatternGID(), before + 1);
    std::uint32_t saved = 0;
    ASSERT_TRUE(assigned.GetUInt("uiPatternGID", saved));
    EXPECT_EQ(saved, before + 1);
    info.AssignGIDIfNeeded(GIDKind::Pattern);
    EXPECT_EQ(info.GetPatternGID(), before + 1) << "a set id stays";
    info.AssignGIDIfNeeded(GIDKind::Line);
    EXPECT_EQ(info.GetLineGID(), before + 2);

    GIDInfo foreign;
    foreign.SetMakeQOR(false);
    foreign.AssignGIDIfNeeded(GIDKind::Line);
    EXPECT_EQ(foreign.GetLineGID(), 0u);
}

} // namespace
} // namespace Tessaro
