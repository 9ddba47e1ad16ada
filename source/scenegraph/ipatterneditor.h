#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Tessaro {

class Binding;
class ClothJoint;
class Element;
class PatternBlockList;
class PatternList;
class SeamLinePairGroupList;
class TrimMatMesh;
class TsProperty;
class Zipper;

// What the data model asks of the garment's pattern editor. The editor
// (interface/editor/PatternEditor) implements it and the main window hands
// it to the Library, so that scene objects reach the garment's patterns and
// sewing without depending on the editor's layer.
class IPatternEditor
{
public:
    virtual ~IPatternEditor() = default;

    virtual PatternList& GetPatternList() = 0;
    virtual const PatternList& GetPatternList() const = 0;
    // The garment's sewing: its seam-line pair groups, in order.
    virtual SeamLinePairGroupList& GetSeamLinePairGroupList() = 0;
    virtual const SeamLinePairGroupList& GetSeamLinePairGroupList() const = 0;

    // The sewing between the given patterns as the garment's modular
    // template sees it (PatternBlockManager::CollectSewingBetweenPatterns).
    virtual void CollectSewingBetweenPatterns(const PatternList& patterns, SeamLinePairGroupList& groups) const = 0;

    // Appends the elements of the shapes of every pattern (each pattern, then
    // its inner shapes): their points, their outline lines, their decorative
    // stitches and their outer puckering lines.
    virtual void CollectShapeElements(std::vector<std::shared_ptr<Element>>& elements) const = 0;

    // A name that no object of the garment bears yet, made from name (the
    // extra names count as taken; the current name of exclude does not).
    virtual QString MakeUniqueName(const QString& name, const QStringList& extraNames,
                                   const std::shared_ptr<Element>& exclude) const = 0;

    // The first binding of the garment that is or owns the object.
    virtual std::shared_ptr<Binding> FindBindingOf(const std::shared_ptr<TsProperty>& object) const = 0;
    // The first zipper of the garment that contains the object.
    virtual std::shared_ptr<Zipper> FindZipperOf(const std::shared_ptr<TsProperty>& object) const = 0;
    // The trim render mesh of the garment's trims that is the object.
    virtual std::shared_ptr<TrimMatMesh> FindTrimMatMesh(const std::shared_ptr<TsProperty>& object) const = 0;

    // The garment's joints released from avatars; an empty pointer is not
    // added.
    virtual void AddClothJoint(const std::shared_ptr<ClothJoint>& clothJoint) = 0;

    // What the parametric-line readers walk. The blocks of the garment's
    // modular template.
    virtual PatternBlockList& GetPatternBlockList() = 0;
    virtual const PatternBlockList& GetPatternBlockList() const = 0;
    // The patterns that came with the block file being loaded; the readers
    // use this list in place of the pattern list when asked.
    virtual PatternList& GetSecondPatternList() = 0;
    virtual const PatternList& GetSecondPatternList() const = 0;
    // Numbers the garment's tree: each pattern's child index becomes its
    // position in the pattern list, and every shape (inner shapes and
    // blocks too) renumbers its points and lines.
    virtual void ReindexChildren() = 0;
    // One of the garment's element groups holds the element.
    virtual bool IsInElementGroup(const std::shared_ptr<Element>& element) const = 0;
};

} // namespace Tessaro
