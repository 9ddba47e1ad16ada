#pragma once

#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class IPatternEditor;
class Pattern;
class SeamLinePairGroup;
class Shape2D;
class ThickParametricLine;
class TsMap;

// A parametric line group that is also a saved, selectable element: the base
// of bindings and pipings, and each tape of a zipper. It carries the item's
// flags, which end of its path is picked, and the seam-line pair groups that
// belong to the item (a piping is sewn into its seam through them). Always
// owned through a shared pointer.
class ParametricLineGroupElement : public ParametricLineGroup, public Element
{
public:
    // Named "ParametricLineGroupElement"; owners rename it.
    ParametricLineGroupElement();
    // Removes the item's seam-line pair groups from the garment first.
    ~ParametricLineGroupElement() override;

    // Resets the name and the fields as construction does; the garment's
    // list of seam-line pair groups is not touched.
    void Initialize();

    // False for a zipper tape (element type 68).
    bool UsesSewingPartners() const override;
    // Hooks for the items that generate patterns; nothing here.
    virtual void SetFreeze(bool freeze);
    virtual void SetActive(bool active);
    virtual void SetHide(bool hide);

    // Both leave no end of the path picked.
    void Select() override;
    void Deselect() override;

    bool GetHide() const { return bHide; }
    bool IsPositionInitialized() const { return bPositionInitialized; }
    void SetPositionInitialized(bool value) { bPositionInitialized = value; }
    // False after a member line failed to load; owners drop such items.
    bool IsLoaded() const { return bLoaded; }
    // 0 none, 1 the start end is picked, 2 the end end, 3 the item but no end.
    std::int32_t GetSelectState() const { return iSelectState; }
    void SetSelectState(std::int32_t state) { iSelectState = state; }

    // Own shared pointer; empty (logged) while no shared pointer owns it.
    std::shared_ptr<ParametricLineGroupElement> GetSharedFromThis();

    SeamLinePairGroupList& GetPipingSeamLinePairGroups() { return arrPipingSeamLinePairGroup; }
    const SeamLinePairGroupList& GetPipingSeamLinePairGroups() const { return arrPipingSeamLinePairGroup; }
    // True when the item has groups and each is still in the garment's list
    // (or there is no garment to ask).
    bool IsValidPipingSeamLinePairGroups() const;
    // Takes the item's groups out of the garment's list and empties the
    // item's list.
    void ClearPipingSeamLinePairGroups();
    // Inserts the shapes of every line of both sides of the item's groups.
    void GetConnectedShapes(std::set<std::shared_ptr<Shape2D>>& shapes) const;

    // Moves the item onto a copy of oldPattern: copies of the members go to
    // outLines, then the item's groups follow. context, group and option are
    // handed to the groups unchanged.
    bool CopyToPattern(const std::shared_ptr<Pattern>& oldPattern, const std::shared_ptr<Pattern>& newPattern,
        const std::shared_ptr<Element>& context, const std::shared_ptr<SeamLinePairGroup>& group,
        std::vector<std::shared_ptr<ThickParametricLine>>& outLines, bool option);

    // The item's record inside its owner's record. renumber first gives every
    // group of the garment its position as self index.
    void Save(TsMap& map, bool renumber);
    // shapeOffset and groupOffset are the numbers of patterns and seam-line
    // pair groups the editor held before the garment being read was appended.
    void Load(const TsMap& map, std::uint32_t shapeOffset, const std::shared_ptr<IPatternEditor>& root,
        bool useSecondList, std::int32_t groupOffset);
    using Element::Load;
    using Element::Save;

protected:
    // A new thick member from one parametric line record; empty when the
    // record does not resolve.
    static std::shared_ptr<ThickParametricLine> LoadMember(const TsMap& record, std::uint32_t shapeOffset,
        const std::shared_ptr<IPatternEditor>& root, bool useSecondList);

    bool bHide = false;
    bool bPositionInitialized = false;
    bool bLoaded = true;
    std::int32_t iSelectState = 0;
    SeamLinePairGroupList arrPipingSeamLinePairGroup;
};

} // namespace Tessaro
