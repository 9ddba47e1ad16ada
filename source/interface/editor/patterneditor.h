#pragma once

#include "interface/editor/patternblockmanager.h"
#include "interface/tsshowflags.h"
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

class Binding;
class ClothJoint;
class Element;
class TrimMatMesh;
class TsProperty;
class Zipper;

// The garment's 2D document: it holds the patterns and the garment's items
// and offers the garment-wide operations.
class PatternEditor : public IPatternEditor
{
public:
    PatternEditor();
    PatternEditor(const PatternEditor&) = delete;
    PatternEditor& operator=(const PatternEditor&) = delete;
    ~PatternEditor() override;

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

private:
    PatternList m_patternList;
    SeamLinePairGroupList m_seamLinePairGroupList;
    PatternBlockManager m_patternBlockManager;
    std::vector<std::shared_ptr<ClothJoint>> m_clothJoints;
    TsShowFlags m_showFlags;
};

} // namespace Tessaro
