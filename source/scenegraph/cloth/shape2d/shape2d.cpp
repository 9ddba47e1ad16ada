#include "scenegraph/cloth/shape2d/shape2d.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/shape2d/shapecolortheme.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/inheritableenablesharedfromthis.h"
#include "utility/tsassert.h"

#include <algorithm>

namespace Tessaro {

Shape2D::Shape2D()
{
    Initialize(false, kSceneTypeShape);
}

Shape2D::~Shape2D()
{
    ClearShape();
}

void Shape2D::ClearShape()
{
    listPoint.clear();
    listLine.clear();
    listOuterSeamAllowanceLine.clear();
    listDecorStitch.clear();
    listOuterPuckering.clear();
    listInstructionLine.clear();
    spFabric.reset();
    spPartialFabric.reset();
}

QString Shape2D::DefaultName(std::int32_t sceneType, std::uint32_t id)
{
    const QString number = QString::number(id);
    switch (sceneType) {
    case kSceneTypePattern:
        return QStringLiteral("Pattern2D_") + number;
    case kSceneTypeShape:
        return QStringLiteral("Shape2D_") + number;
    case kSceneTypeBaseline:
        return QStringLiteral("Baseline_") + number;
    default:
        return number;
    }
}

void Shape2D::Initialize(bool keepName, std::int32_t sceneType)
{
    if (!keepName) {
        SetTypeAndName(sceneType, DefaultName(sceneType, uiID));
        fInnerBKScale = 1.0f;
        fInnerRestSineAngle = 0.0f;
    }
    wpPickedLine.reset();
    wpPickedPoint.reset();
    spPreviewDecorStitch.reset();
    spPreviewOuterPuckering.reset();
    spPreviewOuterSeamAllowance.reset();
    iPreviewDecorStitchPickState = 0;
    iPreviewOuterPuckeringPickState = 0;
    iPreviewOuterSeamAllowancePickState = 0;
    bHole = false;
    bDummyShape = false;
    bRenderFolded = true;
    Element::ClearStateFlag1();
    iModifiedLevel = 0;
    setDivisionParam.clear();
    UpdateDisplayColor();
    uiSourceShapeGID = 0;
    bButtonShape = false;
    uiSourceShapeID = 0;
    spFabric.reset();
    spPartialFabric.reset();
    bAddPartialFabric = true;
    iShaveOffPercent = 100;
    bShowPickedLinePosition = false;
    bRotateToAxisMark = false;
    bRotateToolMark = false;
    measure2D.Reset();
    bAllSelected = false;
    bUseSameFabricAsPattern = true;
    iRemeshInnerShapeMark = 0;
    bLinkable = true;
}

void Shape2D::UpdateDisplayColor()
{
    const ShapeColorTheme& theme = ShapeColorTheme::Current();
    if (enElementType == kSceneTypePattern) {
        v3Color = theme.patternOutlineColor;
    } else if (bHole) {
        v3Color = theme.holeColor;
    } else if (enElementType == kSceneTypeBaseline) {
        v3Color = theme.baselineColor;
    } else if (enElementType == kSceneTypePatternLike) {
        v3Color = theme.patternOutlineColor;
    } else {
        v3Color = theme.shapeColor;
    }
}

std::shared_ptr<Shape2D> Shape2D::GetSharedPointer()
{
    return LockSharedFromThis<Shape2D>(this);
}

ThickParametricLineList* Shape2D::GetThickLineList(std::int32_t kind)
{
    switch (kind) {
    case 3:
        return &listDecorStitch;
    case 7:
        return &listOuterPuckering;
    case 13:
        return &listOuterSeamAllowanceLine;
    case 14:
        return &listInstructionLine;
    default:
        TS_ASSERT_RECOVER(false, return nullptr);
    }
    return nullptr;
}

namespace {

// The preview slot of a thick-line kind: 0 for kinds 3 and 5, 1 for 7 and 8,
// 2 for 13, -1 for any other.
int Shape2DPreviewSlot(std::int32_t kind)
{
    switch (kind) {
    case 3:
    case 5:
        return 0;
    case 7:
    case 8:
        return 1;
    case 13:
        return 2;
    default:
        return -1;
    }
}

} // namespace

std::shared_ptr<ThickParametricLine> Shape2D::GetPreviewLine(std::int32_t kind) const
{
    const int slot = Shape2DPreviewSlot(kind);
    TS_ASSERT_RECOVER(slot >= 0, return nullptr);
    return slot == 0 ? spPreviewDecorStitch : slot == 1 ? spPreviewOuterPuckering : spPreviewOuterSeamAllowance;
}

void Shape2D::SetPreviewLine(std::int32_t kind, const std::shared_ptr<ThickParametricLine>& line)
{
    const int slot = Shape2DPreviewSlot(kind);
    TS_ASSERT_RECOVER(slot >= 0, return);
    (slot == 0 ? spPreviewDecorStitch : slot == 1 ? spPreviewOuterPuckering : spPreviewOuterSeamAllowance) = line;
}

std::int32_t Shape2D::GetPreviewPickState(std::int32_t kind) const
{
    const int slot = Shape2DPreviewSlot(kind);
    TS_ASSERT_RECOVER(slot >= 0, return 0);
    return slot == 0 ? iPreviewDecorStitchPickState
                     : slot == 1 ? iPreviewOuterPuckeringPickState : iPreviewOuterSeamAllowancePickState;
}

void Shape2D::SetPreviewPickState(std::int32_t kind, std::int32_t state)
{
    const int slot = Shape2DPreviewSlot(kind);
    TS_ASSERT_RECOVER(slot >= 0, return);
    (slot == 0 ? iPreviewDecorStitchPickState
               : slot == 1 ? iPreviewOuterPuckeringPickState : iPreviewOuterSeamAllowancePickState) = state;
}

bool Shape2D::IsWhollySelected(bool withChildren)
{
    if (!listPoint.AreSelectablePointsSelected() || !listLine.AreAllSelectableSelected()) {
        return false;
    }
    if (!withChildren) {
        return true;
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        auto* shape = dynamic_cast<Shape2D*>(child.get());
        if (!shape || !shape->HasSelectableElement() || shape->IsAllLocked()) {
            continue;
        }
        if (!shape->IsWhollySelected(false)) {
            return false;
        }
    }
    return true;
}

bool Shape2D::HasSelectableElement() const
{
    const auto selectable = [](const auto& element) { return element && element->IsSelectable(); };
    return std::any_of(listPoint.begin(), listPoint.end(), selectable) ||
           std::any_of(listLine.begin(), listLine.end(), selectable);
}

bool Shape2D::IsAllLocked() const
{
    if (listLine.empty()) {
        return false;
    }
    const auto locked = [](const auto& element) { return element && element->IsLocked(); };
    return std::all_of(listLine.begin(), listLine.end(), locked) &&
           std::all_of(listPoint.begin(), listPoint.end(), locked);
}

bool Shape2D::HasSelectedLine() const
{
    return std::any_of(listLine.begin(), listLine.end(),
                       [](const std::shared_ptr<Line>& line) { return line && line->IsSelected(); });
}

} // namespace Tessaro
