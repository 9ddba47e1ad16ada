#pragma once

#include "interface/editor/elementgroup.h"
#include "interface/editor/patternblockmanager.h"
#include "interface/tsshowflags.h"
#include "scenegraph/editor2d.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tessaro {

class DisplayState2D;

class Binding;
class ClothJoint;
class Element;
class TrimMatMesh;
class TsProperty;
class UnReFunction;
class Zipper;

// The garment's 2D document: it holds the patterns and the garment's items,
// offers the garment-wide operations and keeps the undo history.
class PatternEditor : public Editor2D, public IPatternEditor
{
public:
    PatternEditor();
    PatternEditor(const PatternEditor&) = delete;
    PatternEditor& operator=(const PatternEditor&) = delete;
    ~PatternEditor() override;

    // Undo history. A push wraps the record in a new step titled with the
    // record's title, drops the redo tail, appends the step and synchronises
    // at the step's level; a step whose synchronisation fails is undone and
    // dropped at once. Then the object browser refreshes when the step asks
    // for it (NeedsRefreshAfterPush).
    void PushUndoOperation(std::unique_ptr<UnReFunction> record, bool skipAutoSave, bool commit) override;
    void Undo() override;
    // Refused while the Library is busy.
    void Redo() override;
    // One step's undo or redo with everything the editor does around it: the
    // records, the pivot swap of a garment record that is a step by itself,
    // the property panel, the synchronisation and the refreshes.
    void UndoStep(UnReFunction* step);
    void RedoStep(UnReFunction* step);
    // What undo and redo share once the step has run: panels, the
    // synchronisation with its commit flag, the views and colourways.
    void FinishHistoryStep(const UnReFunction& step, int level, bool commit);
    // Marks the current step as a synchronisation boundary when commit is
    // set and takes the step's level (raised to the pending level in commit
    // mode); without commit the level is kept as pending. Above level 2, or
    // when forced, the step first raises its objects' levels and the garment
    // is synchronised: 1 when that succeeded, 2 when it failed. Otherwise
    // 0.
    int Synchronize(bool commit, bool force);
    // The step's RaiseModifiedLevels (when index >= 0), then GetStepLevel.
    int PrepareStepLevel(bool commit, int index);
    // 0 below index 0, else the step's GetUpdateType, raised to the pending
    // level when commit is set.
    int GetStepLevel(bool commit, int index) const;
    int GetPendingLevel() const { return m_pendingLevel; }
    // Hands the current step's changed panels to the main frame; with
    // afterPush only when the step asks for it.
    void RefreshChangedElementTypes(bool afterPush);
    // Asks the 2D window to repaint; nothing without one.
    void UpdateView2D();

    PatternList& GetPatternList() override { return m_patternList; }
    const PatternList& GetPatternList() const override { return m_patternList; }

    // The garment's sewing: its seam-line pair groups, in order.
    SeamLinePairGroupList& GetSeamLinePairGroupList() override { return m_seamLinePairGroupList; }
    const SeamLinePairGroupList& GetSeamLinePairGroupList() const override
    {
        return m_seamLinePairGroupList;
    }

    // The garment's modular template.
    PatternBlockManager& GetPatternBlockManager() { return m_patternBlockManager; }
    const PatternBlockManager& GetPatternBlockManager() const { return m_patternBlockManager; }
    void CollectSewingBetweenPatterns(const PatternList& patterns, SeamLinePairGroupList& groups) const override;

    // The lists the parametric-line readers walk: the modular template's
    // blocks, and as the second list the patterns of the block file that the
    // template is loading.
    PatternBlockList& GetPatternBlockList() override { return m_patternBlockManager.GetPatternBlockList(); }
    const PatternBlockList& GetPatternBlockList() const override
    {
        return m_patternBlockManager.GetPatternBlockList();
    }
    PatternList& GetSecondPatternList() override { return m_patternBlockManager.GetBlockFilePatterns(); }
    const PatternList& GetSecondPatternList() const override
    {
        return m_patternBlockManager.GetBlockFilePatterns();
    }
    // Each pattern's child index becomes its position in the pattern list;
    // every pattern, inner shape and block renumbers its points and lines.
    void ReindexChildren() override;

    // Appends the elements of the shapes of every pattern (each pattern, then
    // its inner shapes): their points, their outline lines, their decorative
    // stitches and their outer puckering lines.
    void CollectShapeElements(std::vector<std::shared_ptr<Element>>& elements) const override;

    // A name that no object of the garment bears yet, made from name: the
    // name itself when it is free, else the name with its trailing number
    // raised (keeping its zero padding) until the result is free; a name
    // without trailing digits gets "_" and a number from 1. The extra names
    // count as taken; the current name of exclude does not.
    QString MakeUniqueName(const QString& name, const QStringList& extraNames,
                           const std::shared_ptr<Element>& exclude) const override;
    QString MakeUniqueName(const QString& name, const QStringList& extraNames) const;
    QString MakeUniqueName(const QString& name) const;

    // The names in use in the garment, the extra names added and
    // excludeName (when given) removed.
    void CollectUsedNames(std::set<QString>& names, const QStringList& extraNames,
                          const std::wstring* excludeName) const;
    // The length of name without its trailing ASCII digits.
    static int FindNumericSuffixStart(const QString& name);
    // The numeric suffixes of the names whose prefix is base, base + "_", or
    // base without its final "_".
    static void CollectNumericSuffixes(const QString& base, const std::set<QString>& names,
                                       std::set<QString>& suffixes);

    // The first binding of the garment that is or owns the object; empty when
    // none.
    std::shared_ptr<Binding> FindBindingOf(const std::shared_ptr<TsProperty>& object) const override;
    // The first zipper of the garment that contains the object; empty when
    // none.
    std::shared_ptr<Zipper> FindZipperOf(const std::shared_ptr<TsProperty>& object) const override;
    // The trim render mesh of the garment's trims that is the object; empty
    // when none.
    std::shared_ptr<TrimMatMesh> FindTrimMatMesh(const std::shared_ptr<TsProperty>& object) const override;

    // The garment's joints released from avatars; an empty pointer is not
    // added.
    void AddClothJoint(const std::shared_ptr<ClothJoint>& clothJoint) override;
    const std::vector<std::shared_ptr<ClothJoint>>& GetClothJoints() const { return m_clothJoints; }

    // The 2D window's current show flags. A new editor shows every available
    // flag except those that start hidden.
    const TsShowFlags& GetShowFlags() const { return m_showFlags; }
    // True when the current set and the mask have a flag in common.
    bool IsShowFlagSet(const TsShowFlags& mask) const { return m_showFlags.Intersects(mask); }
    // Shows (or-s in) or hides (and-s out) the flags of the mask.
    void SetShowFlag(bool on, const TsShowFlags& mask);

    // Copies what the scene graph's line drawing reads of the layers above
    // into the display state: the view's show flags, this editor's mode and
    // show flags and the theme's line entries (patterneditordisplaystate.cpp).
    void FillDisplayState2D(DisplayState2D& state, const TsShowFlags& viewFlags) const;
    // The garment's element groups, in order.
    ElementGroupList& GetElementGroupList() { return m_elementGroupList; }
    const ElementGroupList& GetElementGroupList() const { return m_elementGroupList; }
    bool IsInElementGroup(const std::shared_ptr<Element>& element) const override
    {
        return m_elementGroupList.IsInAnyGroup(element);
    }

protected:
    // The 2D-to-3D synchronisation at a level of 3 to 8; false when it
    // failed. The cloth's own subsystems build it; until then there is
    // nothing to rebuild and it succeeds.
    virtual bool SynchronizeGarment(int level);
    // Re-shows the panels of the first selected element after a step that
    // carries updatePropertyPanel: the main frame's property panel.
    virtual void ReshowPropertyPanels();

private:
    // Whether undoing the step at the position synchronises in commit mode.
    bool IsUndoCommit(int position) const;

    int m_pendingLevel = 0;
    PatternList m_patternList;
    SeamLinePairGroupList m_seamLinePairGroupList;
    PatternBlockManager m_patternBlockManager;
    std::vector<std::shared_ptr<ClothJoint>> m_clothJoints;
    TsShowFlags m_showFlags;
    ElementGroupList m_elementGroupList;
};

} // namespace Tessaro
