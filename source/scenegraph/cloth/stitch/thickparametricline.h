#pragma once

#include "scenegraph/cloth/basegeometry/parametricline.h"
#include "scenegraph/cloth/symmetry/instance.h"

#include <cstdint>
#include <memory>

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
    // Stores the kind; names and region rebuilds follow the kind elsewhere.
    void SetType(std::int32_t kind) { enThickLineType = kind; }

    std::shared_ptr<TopStitchStyleProperty> GetTopStitchStyle() const { return topStitchStyle; }
    std::shared_ptr<PuckeringProperty> GetPuckeringProperty() const { return puckeringProperty; }

    // Links a style: both links are cleared first, so a line never wears a
    // topstitch style and a puckering style at once.
    virtual void SetTopStitchStyle(const std::shared_ptr<TopStitchStyleProperty>& style);
    virtual void SetPuckeringProperty(const std::shared_ptr<PuckeringProperty>& property);
    virtual void ClearTopStitchStyle();
    virtual void ClearPuckeringProperty();

protected:
    std::shared_ptr<TopStitchStyleProperty> topStitchStyle;
    std::shared_ptr<PuckeringProperty> puckeringProperty;
    std::int32_t enThickLineType = ThickLineType::None;
};

} // namespace Tessaro
