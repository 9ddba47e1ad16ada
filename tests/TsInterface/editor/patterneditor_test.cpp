#include "interface/editor/patterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tessaro {
namespace {

std::shared_ptr<Pattern> AddPattern(PatternEditor& editor, const QString& name)
{
    auto pattern = MakeSharedObject<Pattern>();
    pattern->SetName(name);
    editor.GetPatternList().push_back(pattern);
    return pattern;
}

TEST(PatternEditorTest, UniqueNamesRaiseOrAppendTheNumericSuffix)
{
    struct Case
    {
        QStringList taken;
        QString wanted;
        QString expected;
    };
    const Case cases[] = {
        {{}, QStringLiteral("Body"), QStringLiteral("Body")},
        {{QStringLiteral("Pattern")}, QStringLiteral("Pattern"), QStringLiteral("Pattern_1")},
        {{QStringLiteral("Pattern"), QStringLiteral("Pattern_1")}, QStringLiteral("Pattern"),
         QStringLiteral("Pattern_2")},
        {{QStringLiteral("Sleeve007")}, QStringLiteral("Sleeve007"), QStringLiteral("Sleeve008")},
        {{QStringLiteral("Sleeve007"), QStringLiteral("Sleeve008")}, QStringLiteral("Sleeve007"),
         QStringLiteral("Sleeve009")},
        {{QStringLiteral("Pattern_")}, QStringLiteral("Pattern_"), QStringLiteral("Pattern_1")},
        {{QStringLiteral("12")}, QStringLiteral("12"), QStringLiteral("13")},
        {{QStringLiteral("Body"), QStringLiteral("Body2")}, QStringLiteral("Body"), QStringLiteral("Body_1")},
        {{QStringLiteral("Body"), QStringLiteral("Body_1"), QStringLiteral("Body2")}, QStringLiteral("Body"),
         QStringLiteral("Body_3")},
        {{QStringLiteral("Cuff9")}, QStringLiteral("Cuff9"), QStringLiteral("Cuff10")},
        {{QStringLiteral("A99999999999999999999999")}, QStringLiteral("A99999999999999999999999"),
         QStringLiteral("A1")},
    };
    const PatternEditor editor;
    for (const Case& c : cases) {
        EXPECT_EQ(editor.MakeUniqueName(c.wanted, c.taken), c.expected) << c.wanted.toStdString();
    }
}

TEST(PatternEditorTest, PatternNamesAreTakenExceptTheAskingElements)
{
    PatternEditor editor;
    const auto front = AddPattern(editor, QStringLiteral("Front"));
    AddPattern(editor, QStringLiteral("Back"));
    EXPECT_EQ(editor.MakeUniqueName(QStringLiteral("Front")), QStringLiteral("Front_1"));
    EXPECT_EQ(editor.MakeUniqueName(QStringLiteral("Front"), {}, front), QStringLiteral("Front"));
    EXPECT_EQ(editor.MakeUniqueName(QStringLiteral("Yoke")), QStringLiteral("Yoke"));
}

TEST(PatternEditorTest, NumericSuffixes)
{
    EXPECT_EQ(PatternEditor::FindNumericSuffixStart(QStringLiteral("Body_12")), 5);
    EXPECT_EQ(PatternEditor::FindNumericSuffixStart(QStringLiteral("Body")), 4);
    EXPECT_EQ(PatternEditor::FindNumericSuffixStart(QStringLiteral("123")), 0);
    EXPECT_EQ(PatternEditor::FindNumericSuffixStart(QString()), 0);

    const std::set<QString> names{QStringLiteral("Body"), QStringLiteral("Body_1"), QStringLiteral("Body_3"),
                                  QStringLiteral("Bodyx2"), QStringLiteral("Body2")};
    for (const QString& base : {QStringLiteral("Body"), QStringLiteral("Body_")}) {
        std::set<QString> suffixes;
        PatternEditor::CollectNumericSuffixes(base, names, suffixes);
        EXPECT_EQ(suffixes, (std::set<QString>{QString(), QStringLiteral("1"), QStringLiteral("2"),
                                               QStringLiteral("3")}))
            << base.toStdString();
    }
}

TEST(PatternEditorTest, ElementsTakeUniqueNamesThroughTheLibrarysEditor)
{
    const auto editor = std::make_shared<PatternEditor>();
    AddPattern(*editor, QStringLiteral("Collar"));
    Library::GetInstance()->SetPatternEditor(editor);

    const auto pattern = AddPattern(*editor, QStringLiteral("Cuff"));
    pattern->SetUniqueName(QStringLiteral("Collar"));
    EXPECT_EQ(pattern->GetQStringName(), QStringLiteral("Collar_1"));
    // Its own current name does not count as taken.
    pattern->SetUniqueName(QStringLiteral("Collar_1"));
    EXPECT_EQ(pattern->GetQStringName(), QStringLiteral("Collar_1"));

    Library::GetInstance()->SetPatternEditor(nullptr);
}

} // namespace
} // namespace Tessaro
