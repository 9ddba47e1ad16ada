#include "interface/editor/patterneditor.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/sceneutility/view2dbase.h"
#include "scenegraph/undo/unremultipleoperations.h"

#include <algorithm>

namespace Tessaro {

PatternEditor::PatternEditor()
{
    m_showFlags.SetAllFromLibrary();
    // Mesh, curve points, line colours, grain lines, the own-style and spare
    // passes, sewing, stitches, puckering, monochrome, grading view, lengths,
    // measures, guides, names, previews, back-side and thumbnail marks and
    // random colours start hidden.
    for (std::uint64_t index : {1, 3, 5, 8, 19, 20, 22, 21, 23, 24, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43,
                                44, 45, 46}) {
        m_showFlags.Off(index);
    }
}

void PatternEditor::SetShowFlag(bool on, const TsShowFlags& mask)
{
    if (on) {
        m_showFlags |= mask;
    } else {
        m_showFlags &= ~mask;
    }
}

PatternEditor::~PatternEditor()
{
    // The records go while the document they name is still whole.
    DestroyHistory();
}

void PatternEditor::PushUndoOperation(std::unique_ptr<UnReFunction> record, bool skipAutoSave, bool commit)
{
    if (!record) {
        return;
    }
    const std::shared_ptr<Editor2D> self = GetSharedEditor2D();
    auto step = std::make_unique<UnReMultipleOperations>(self, record->GetTitle());
    step->AddOperation(std::move(record));
    // The post-push fix-ups of trims, bindings, button groups and quad meshes
    // join the step here once those items exist.
    AppendHistoryEntry(std::move(step));

    if (Synchronize(commit, false) == 2) {
        Undo();
        DiscardRedo();
        return;
    }
    // The automatic save (skipAutoSave false, level above 3) joins here with
    // the document writer.
    (void)skipAutoSave;
    RefreshChangedElementTypes(true);
}

void PatternEditor::Undo()
{
    UnReFunction* step = GetCurrentStep();
    if (!step) {
        return;
    }
    UndoStep(step);
    SetHistoryIndex(GetHistoryIndex() - 1);
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
        mainFrame->MarkHistoryListEntries(GetHistoryIndex() + 1, GetHistoryIndex());
    }
}

void PatternEditor::Redo()
{
    if (Library::GetInstance()->IsBusy()) {
        return;
    }
    UnReFunction* step = GetHistoryStep(GetHistoryIndex() + 1);
    if (!step) {
        return;
    }
    SetHistoryIndex(GetHistoryIndex() + 1);
    RedoStep(step);
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
        mainFrame->MarkHistoryListEntries(GetHistoryIndex() - 1, GetHistoryIndex());
    }
}

void PatternEditor::UndoStep(UnReFunction* step)
{
    if (!step) {
        return;
    }
    const std::shared_ptr<Editor2D> self = GetSharedEditor2D();
    step->Undo(self);
    const int level = step->GetUpdateType();
    if (auto* cloth = dynamic_cast<UnReFunctionCloth*>(step)) {
        cloth->SwapViewPivot(self);
    }
    if (step->IsUpdatePropertyPanel()) {
        ReshowPropertyPanels();
    }
    Synchronize(IsUndoCommit(GetHistoryIndex()), false);
    UpdateView2D();
    Library* library = Library::GetInstance();
    MainFrameBase* mainFrame = library->GetMainFrame();
    if (mainFrame && level > 3 && library->GetApplicationState() == 4) {
        mainFrame->RebuildColorwayList();
    }
    RefreshChangedElementTypes(false);
}

void PatternEditor::RedoStep(UnReFunction* step)
{
    if (!step) {
        return;
    }
    const std::shared_ptr<Editor2D> self = GetSharedEditor2D();
    step->Redo(self);
    const int level = step->GetUpdateType();
    if (auto* cloth = dynamic_cast<UnReFunctionCloth*>(step)) {
        cloth->SwapViewPivotOnRedo(self);
    }
    if (step->IsUpdatePropertyPanel()) {
        ReshowPropertyPanels();
    }
    Synchronize(step->IsSyncBoundary(), false);
    UpdateView2D();
    Library* library = Library::GetInstance();
    MainFrameBase* mainFrame = library->GetMainFrame();
    if (mainFrame && level > 3 && library->GetApplicationState() == 4) {
        mainFrame->RebuildColorwayList();
    }
    RefreshChangedElementTypes(false);
}

bool PatternEditor::IsUndoCommit(int position) const
{
    if (position <= 0) {
        return true;
    }
    if (GetHistoryStep(position - 1)->IsSyncBoundary()) {
        return true;
    }
    // No step since the last boundary below may have recreated the cloth.
    for (int i = position - 1; i >= 0; --i) {
        UnReFunction* below = GetHistoryStep(i);
        if (below->IsSyncBoundary()) {
            break;
        }
        if (below->GetUpdateType() == 8) {
            return false;
        }
    }
    return true;
}

int PatternEditor::Synchronize(bool commit, bool force)
{
    constexpr int kRecreateClothLevel = 8;
    UnReFunction* step = GetCurrentStep();
    if (commit && step) {
        step->SetSyncBoundary(true);
    }
    // The patterns' own modification levels join the step's level once
    // shapes keep one.
    int level = force ? kRecreateClothLevel : GetStepLevel(commit, GetHistoryIndex());
    if (!commit) {
        m_pendingLevel = std::max(m_pendingLevel, level);
    }
    if (!force && level <= 2) {
        // Levels 1 and 2 only let the patterns refresh themselves.
        return 0;
    }
    if (!force) {
        level = std::max(level, PrepareStepLevel(commit, GetHistoryIndex()));
    }
    const bool ok = SynchronizeGarment(level);
    if (commit) {
        m_pendingLevel = 0;
    }
    return ok ? 1 : 2;
}

int PatternEditor::PrepareStepLevel(bool commit, int index)
{
    if (UnReFunction* step = GetHistoryStep(index)) {
        step->RaiseModifiedLevels();
    }
    return GetStepLevel(commit, index);
}

int PatternEditor::GetStepLevel(bool commit, int index) const
{
    UnReFunction* step = GetHistoryStep(index);
    if (!step) {
        return 0;
    }
    const int level = step->GetUpdateType();
    return commit ? std::max(level, m_pendingLevel) : level;
}

void PatternEditor::RefreshChangedElementTypes(bool afterPush)
{
    MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame();
    UnReFunction* step = GetCurrentStep();
    if (!mainFrame || !step) {
        return;
    }
    if (afterPush && !step->NeedsRefreshAfterPush()) {
        return;
    }
    mainFrame->RefreshChangedElementTypes(step->GetChangedElementTypes());
}

void PatternEditor::UpdateView2D()
{
    if (View2DBase* view = Library::GetInstance()->GetView2D()) {
        view->Update();
    }
}

bool PatternEditor::SynchronizeGarment(int /*level*/)
{
    return true;
}

void PatternEditor::ReshowPropertyPanels()
{
    if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrame()) {
        mainFrame->RebuildPropertyPanel();
    }
}

QString PatternEditor::MakeUniqueName(const QString& name) const
{
    return MakeUniqueName(name, QStringList(), nullptr);
}

QString PatternEditor::MakeUniqueName(const QString& name, const QStringList& extraNames) const
{
    return MakeUniqueName(name, extraNames, nullptr);
}

QString PatternEditor::MakeUniqueName(const QString& name, const QStringList& extraNames,
                                      const std::shared_ptr<Element>& exclude) const
{
    std::set<QString> used;
    const std::wstring excludeName = exclude ? exclude->GetName() : std::wstring();
    CollectUsedNames(used, extraNames, exclude ? &excludeName : nullptr);
    if (used.find(name) == used.end()) {
        return name;
    }

    const int suffixStart = FindNumericSuffixStart(name);
    QString prefix = name.left(suffixStart);
    const QString suffix = name.mid(suffixStart);
    std::set<QString> usedSuffixes;
    CollectNumericSuffixes(prefix, used, usedSuffixes);

    QString candidate = suffix;
    do {
        bool isNumber = false;
        const qulonglong number = candidate.toULongLong(&isNumber);
        candidate = isNumber ? QString::number(number + 1).rightJustified(candidate.size(), QLatin1Char('0'))
                             : QStringLiteral("1");
    } while (usedSuffixes.find(candidate) != usedSuffixes.end());

    if (suffix.isEmpty() && !prefix.endsWith(QLatin1Char('_'))) {
        prefix += QLatin1Char('_');
    }
    return prefix + candidate;
}

void PatternEditor::CollectUsedNames(std::set<QString>& names, const QStringList& extraNames,
                                     const std::wstring* excludeName) const
{
    names.clear();
    for (const std::shared_ptr<Pattern>& pattern : m_patternList) {
        if (pattern) {
            names.insert(pattern->GetQStringName());
        }
    }
    // Inner and dummy shapes, graphics and the scene's named nodes join the
    // set as those lists come to the editor.
    for (const QString& extra : extraNames) {
        names.insert(extra);
    }
    if (excludeName) {
        names.erase(QString::fromStdWString(*excludeName));
    }
}

int PatternEditor::FindNumericSuffixStart(const QString& name)
{
    for (int i = name.size() - 1; i >= 0; --i) {
        const char16_t c = name.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return i + 1;
        }
    }
    return 0;
}

void PatternEditor::CollectNumericSuffixes(const QString& base, const std::set<QString>& names,
                                           std::set<QString>& suffixes)
{
    const QString underscore = QStringLiteral("_");
    for (const QString& name : names) {
        const int start = FindNumericSuffixStart(name);
        const QString prefix = name.left(start);
        if (prefix == base || prefix == base + underscore || base == prefix + underscore) {
            suffixes.insert(name.mid(start));
        }
    }
}

std::shared_ptr<Binding> PatternEditor::FindBindingOf(const std::shared_ptr<TsProperty>& /*object*/) const
{
    // The garment's binding list comes to the editor with the bindings.
    return {};
}

std::shared_ptr<Zipper> PatternEditor::FindZipperOf(const std::shared_ptr<TsProperty>& /*object*/) const
{
    // The garment's zipper list comes to the editor with the zippers.
    return {};
}

std::shared_ptr<TrimMatMesh> PatternEditor::FindTrimMatMesh(const std::shared_ptr<TsProperty>& /*object*/) const
{
    // The garment's trim objects come to the editor with the trims.
    return {};
}

void PatternEditor::AddClothJoint(const std::shared_ptr<ClothJoint>& clothJoint)
{
    if (clothJoint) {
        m_clothJoints.push_back(clothJoint);
    }
}

void PatternEditor::CollectShapeElements(std::vector<std::shared_ptr<Element>>& elements) const
{
    const auto append = [&elements](const auto& list) {
        for (const auto& element : list) {
            if (element) {
                elements.push_back(element);
            }
        }
    };
    for (const std::shared_ptr<Pattern>& pattern : m_patternList) {
        if (!pattern) {
            continue;
        }
        Shape2DList shapes;
        pattern->CollectShapes(shapes);
        for (const std::shared_ptr<Shape2D>& shape : shapes) {
            if (!shape) {
                continue;
            }
            append(shape->GetPointList());
            append(shape->GetLineList());
            append(shape->GetDecorStitchList());
            append(shape->GetOuterPuckeringList());
        }
    }
}

void PatternEditor::CollectSewingBetweenPatterns(const PatternList& patterns, SeamLinePairGroupList& groups) const
{
    m_patternBlockManager.CollectSewingBetweenPatterns(patterns, groups);
}

} // namespace Tessaro
