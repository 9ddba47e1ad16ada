#pragma once

#include "scenegraph/cloth/basegeometry/parametricline.h"
#include "scenegraph/cloth/symmetry/instance.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class PuckeringProperty;
class TopStitchStyleProperty;

// Kinds of thick parametric lines (enThickLineType) that code tests.
namespace ThickLineType {
constexpr std::int32_t None = 0;
constexpr std::int32_t Hem = 1;
constexpr std::int32_t DecorStitch = 3;
constexpr std::int32_t SeamLine = 4;
constexpr std::int32_t SeamLineStitch = 5;
constexpr std::int32_t OuterPuckering = 7;
constexpr std::int32_t SeamLinePuckering = 8;
constexpr std::int32_t SeamLineTopStitchPuckering = 9;
constexpr std::int32_t OuterSeamAllowance = 13;
constexpr std::int32_t InstructionLine = 14;
} // namespace ThickLineType

// A parametric line that carries a band of material along its section: a
// topstitch, a seam line, a puckering strip, a seam allowance. It wears at
// most one style: a topstitch style or a puckering style.
class ThickParametricLine : public ParametricLine, public Instance
{
public:
    ThickParametricLine();
    // Releases both style links.
    ~ThickParametricLine() override;

    std::int32_t GetType() const { return enThickLineType; }

    std::shared_ptr<TopStitchStyleProperty> GetTopStitchStyle() const { return topStitchStyle; }
    std::shared_ptr<PuckeringProperty> GetPuckeringProperty() const { return puckeringProperty; }

    // Links a style: both links are cleared first, so a line never wears a
    // topstitch style and a puckering style at once.
    virtual void SetTopStitchStyle(const std::shared_ptr<TopStitchStyleProperty>& style);
    virtual void SetPuckeringProperty(const std::shared_ptr<PuckeringProperty>& property);
    virtual void ClearTopStitchStyle();
    virtual void ClearPuckeringProperty();

    // Kind hooks: the name and the element type follow the kind.
    // Stores the kind, then UpdateName and UpdateElementType; regions are
    // not rebuilt here.
    void SetType(std::int32_t kind);
    // Renames by kind ("Stitch_<id>" and the like); kinds without a name
    // pattern keep their name.
    virtual void UpdateName();
    // Sets the element type code by kind; other kinds keep theirs.
    virtual void UpdateElementType();
    // The parametric line's re-placement, after which the line keeps the
    // name and element type of its kind.
    void Reinitialize(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start,
        const std::shared_ptr<Line>& end, float ratioStart, float ratioEnd, bool direction) override;
    // Re-linking of a copy that drops both styles afterwards.
    bool LinkAfterLoadClearingStyles(const std::vector<std::shared_ptr<Shape2D>>& sourceShapes,
        const std::shared_ptr<ParametricLine>& source, const std::shared_ptr<Element>& context,
        const std::vector<std::shared_ptr<Shape2D>>& targetShapes);
    bool LinkAfterLoadInPatternClearingStyles(const std::vector<std::shared_ptr<Pattern>>& sourcePatterns,
        const std::shared_ptr<ParametricLine>& source, const std::vector<std::shared_ptr<Pattern>>& targetPatterns);

protected:
    std::shared_ptr<TopStitchStyleProperty> topStitchStyle;
    std::shared_ptr<PuckeringProperty> puckeringProperty;
    std::int32_t enThickLineType = ThickLineType::None;
};

} // namespace Tessaro
