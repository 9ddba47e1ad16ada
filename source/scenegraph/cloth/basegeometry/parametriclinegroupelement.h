#pragma once

#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"
#include "scenegraph/sceneutility/mergedgraph/mergedgraph.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class Camera;
class IPatternEditor;
class Line;
class LineList;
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

    // --- Picking the ends, 2D drawing and the merged-graph path
    // (parametriclinegroupelementpicking.cpp).

    // Half the side of the square round a projected end that picks it, in
    // pixels.
    static constexpr float kEndPickPixels = 6.0f;
    // The pick code from the ends' screen positions and their distances from
    // the eye: 1 the start, 2 the end, 3 neither. When both ends are in their
    // squares the nearer one wins, the start on a tie.
    static std::int32_t ChoosePickedEnd(const Vec2& startScreen, float startDistance, const Vec2& endScreen,
        float endDistance, const Vec2& mouse);
    // The 3D ends of the path: the start of the first member, the end of the
    // last; untouched for an empty group.
    void Get3DEndPositions(Vec3& outStart, Vec3& outEnd) const;
    // 0 without a camera, else ChoosePickedEnd for the mouse in widget pixels
    // (origin top left).
    std::int32_t GetPickedEnd(const std::shared_ptr<Camera>& camera, const Vec2& mouse) const;
    // Selects the item and remembers which end the mouse picked.
    void SelectWithPick(const std::shared_ptr<Camera>& camera, const Vec2& mouse);

    // The merged-graph keys of the path's two ends; untouched for an empty
    // group or without a cloth controller.
    void GetBoundaryNodes(PLIndex& outStart, PLIndex& outEnd) const;
    // The path as graph edges, member by member in the direction of travel.
    // True with an empty path when there is no graph or cloth controller;
    // false when no edge was found, or (after telling the user) when a member
    // has no mesh points at an end or the walk does not end.
    bool ConvertToMergedGraphPath(MergedGraphPath& path) const;
    // Moves one mesh point along the outline from entry index of lineRef:
    // returns the next entry, stepping onto the neighbouring line (lineRef and
    // index then name the shared corner on it). -1 at the end of an open
    // outline, or when the neighbouring line has fewer than two mesh points.
    static std::int32_t stepMeshPoint(
        std::shared_ptr<Line>& lineRef, std::int32_t& index, bool forward, const LineList& lineList);
    // The chain entry of the line whose parameter lies nearest to ratio; -1
    // without mesh points.
    static std::int32_t GetNearestMeshPoint(const Line& line, float ratio);

    // The theme values of the 2D editing drawing.
    struct EditingTheme
    {
        Vec3 pointColour;
        float pointSize = 1.0f;
        Vec3 lineColour;
        float lineWidth = 1.0f;
        Vec3 selectedColour;
        Vec3 selectingColour;
    };
    // How RenderEditing2D draws each member.
    struct EditingStyle
    {
        Vec3 startColour;
        Vec3 endColour;
        float startSize = 0.0f;
        float endSize = 0.0f;
        Vec3 lineColour;
        float lineWidth = 0.0f;
        bool drawStart = false;
        bool drawEnd = false;
    };
    static EditingStyle GetEditingStyle(std::int32_t state, bool selecting, const EditingTheme& theme);
    // Every member in the pattern window: a wide halo first while selected.
    void Render2D() const;
    // Every member with the picked parts highlighted.
    void RenderEditing2D(std::int32_t state, bool selecting, const EditingTheme& theme) const;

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
