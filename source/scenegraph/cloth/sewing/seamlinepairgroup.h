#pragma once

#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"
#include "scenegraph/cloth/sewing/seamlinepair.h"
#include "scenegraph/cloth/stitch/seamlinestitch/seamlinestitch.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/property/seamlinepairproperty.h"
#include "scenegraph/sceneobject/element.h"

#include <memory>
#include <vector>

namespace Tessaro {

class SeamlineNormalMapProperty;
class Shape2D;
class ThickParametricLine;
class TsMap;

// One sewing instruction of the garment: sew side 0 to side 1. Each side is
// an ordered chain of thick parametric lines on pattern outlines; the group
// carries the sewing options that apply to all of it.
class SeamLinePairGroup : public Symmetry, public Element, public SeamLinePairProperty
{
public:
    // Element type code 58, name "SeamLinePairGroup_<id>".
    SeamLinePairGroup();
    ~SeamLinePairGroup() override;

    // Side 0 or 1; a side of 2 or more gives side 0.
    ParametricLineGroup& GetLineGroup(int side);
    const ParametricLineGroup& GetLineGroup(int side) const;
    // Appends the line to side 0 or 1 and points the line back at this group
    // (when a shared pointer owns the group); other sides change nothing.
    void AddLine(const std::shared_ptr<ThickParametricLine>& line, int side);

    // Appends two vectors: the shapes of the side-0 lines in order, then those
    // of the side-1 lines (an expired shape is left out).
    void GetSideShapes(std::vector<std::vector<std::shared_ptr<Shape2D>>>& shapes) const;

    // The fold angle in whole degrees (180 = flat) is stored as
    // sin((angle - 180) / 360 x pi).
    void SetFoldAngle(int angle);

    // The seam's relief; a new group has one with its defaults. May be null.
    const std::shared_ptr<SeamlineNormalMapProperty>& GetSeamlineNormalMapProperty() const { return m_normalMap; }
    void SetSeamlineNormalMapProperty(std::shared_ptr<SeamlineNormalMapProperty> property);

    // Writes the element under "mapElement", the sewing options under
    // "mapSeamLinePairProperty" and, when the group has one, the relief
    // under "mapSeamLineNormalMapProperty".
    void Save(TsMap& map) override;
    void Load(const TsMap& map) override;
    // As Load; the relief's image files are resolved against `folder`. The
    // relief is always made anew: a missing key leaves it at its defaults.
    void Load(const TsMap& map, const QString& folder);

    // ===== Pairs of the group and turning one pair into a group =====
    // (seamlinepairgrouppairs.cpp)

    // The group owns the pairs of both lists. The main list as it stands:
    // deriving it from the sides is the pair builder's part.
    SeamLinePairList& GetSeamLinePairs() { return m_pairs; }
    bool HasUnfilteredSeamLinePairs() const { return !m_unfilteredPairs.empty(); }
    // Deletes every pair of both lists and empties them; they are derived
    // anew when next needed.
    void ClearSeamLinePairs();
    const Vec3& GetColor() const { return m_color; }
    // The colour of the group and of the lines of both sides.
    void SetColor(const Vec3& color);
    // The group takes the pair's options, one new line per side copied from
    // the pair's seam lines, and the pair itself as its only pair.
    void AdoptSeamLinePair(SeamLinePair* pair);
    // AdoptSeamLinePair, then the user flag, the colour of the pair's first
    // seam line and a fresh relief. makePartner asks for the half-symmetric
    // partner group, which the partner-group code makes; until it exists the
    // flag changes nothing.
    void SetSeamLinePair(SeamLinePair* pair, bool makePartner, bool addedByUser);

    // --- Stitches across the group: topstitch pairs and puckering pairs.
    SeamLineStitchPairList& GetSeamLineStitchPairs() { return m_stitchPairs; }
    const SeamLineStitchPairList& GetSeamLineStitchPairs() const { return m_stitchPairs; }
    SeamLineStitchPairList& GetSeamLinePuckeringPairs() { return m_puckeringPairs; }
    const SeamLineStitchPairList& GetSeamLinePuckeringPairs() const { return m_puckeringPairs; }

private:
    SeamLineStitchPairList m_stitchPairs;
    SeamLineStitchPairList m_puckeringPairs;

private:
    SeamLinePairList m_pairs;
    SeamLinePairList m_unfilteredPairs;
    Vec3 m_color;

private:
    ParametricLineGroup m_sides[2];
    std::shared_ptr<SeamlineNormalMapProperty> m_normalMap;
};

} // namespace Tessaro
