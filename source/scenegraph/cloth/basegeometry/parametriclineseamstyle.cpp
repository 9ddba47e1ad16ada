// The look of a parametric line drawn as a seam line: width, colours and end
// point sizes by display kind, worked out without GL.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "renderer/realtime/picking.h"
#include "scenegraph/cloth/sewing/seamline.h"
#include "scenegraph/cloth/shape2d/shape2d.h"

#include <GL/glew.h>

namespace Tessaro {

namespace {

// Kinds whose end points take the ghost seam line's point colour and the
// free-sewing point size.
bool SeamStyleIsFreeSewingKind(std::uint32_t kind)
{
    return kind == 2 || kind == 4 || kind == 7 || kind == 8;
}

} // namespace

ParametricLine::SeamLineStyle ParametricLine::GetSeamLineStyle(
    std::uint32_t kind, const SeamLineState& state, const SeamLineTheme& theme)
{
    SeamLineStyle style;
    const bool selected = (state.selectState >= 1 && state.selectState <= 3) || state.linkedGroupSelected;
    const bool block = kind == 16 || kind == 17;
    style.alpha = kind == 0 ? 0.6f : 1.0f;

    if (state.warning) {
        style.lineWidth = 8.0f;
    } else if ((kind >= 1 && kind <= 8) || kind == 10) {
        style.lineWidth = theme.ghostSeamLineWidth;
    } else if (kind == 9 || kind == 11) {
        style.lineWidth = 4.0f;
    } else if (selected) {
        style.lineWidth = 4.0f;
    } else {
        style.lineWidth = block ? theme.blockBoxSeamOutlineWidth : 2.0f;
    }

    if (state.warning) {
        style.lineColour = theme.warningColour;
    } else if (kind >= 3 && kind <= 8) {
        if (state.markedSeamLine) {
            style.lineColour = theme.warningColour;
        } else if (kind == 3 || kind == 4) {
            style.lineColour = theme.mToNGhostColour;
        } else if (kind == 6 || kind == 8) {
            style.lineColour = theme.mToNNColour;
        } else {
            style.lineColour = theme.mToNMColour;
        }
    } else if (kind == 9) {
        style.lineColour = theme.warningColour;
    } else if (kind == 10) {
        style.lineColour = theme.mToNGhostColour;
    } else if (kind == 11) {
        style.lineColour = theme.pleatSewingGuideLineColour;
    } else if (kind == 16) {
        style.lineColour = theme.blockBoxSeamOutlineColour;
    } else if (kind == 17) {
        style.lineColour = theme.blockBoxSeamedOutlineColour;
    } else if (state.linkedGroupSelected) {
        style.lineColour = theme.symmetricSelectedColour;
    } else if (state.useOwnColour) {
        style.lineColour = kind == 1 ? theme.ghostSeamLineColour : state.ownColour;
    } else {
        // The fixed grey is handed to GL unscaled, so it saturates to white.
        style.lineColour = Vec3(182.0f, 182.0f, 182.0f);
    }

    if (SeamStyleIsFreeSewingKind(kind)) {
        style.pointColour = theme.ghostSeamLinePointColour;
    } else if (kind == 16) {
        style.pointColour = theme.blockBoxSeamColour;
    } else {
        style.pointColour = Vec3(0.1f, 0.5f, 0.7f);
    }

    if (kind == 3) {
        style.startPointSize = style.endPointSize = theme.ghostSeamLinePointSize;
    } else if (SeamStyleIsFreeSewingKind(kind) || kind == 10 || kind == 11) {
        style.startPointSize = style.endPointSize = theme.ghostSeamLineFreeSewingPointSize;
    } else {
        const float rest = kind == 1 ? 0.0f : 6.0f;
        const bool both = state.selectState == 3 && kind != 1;
        style.startPointSize = state.selectState == 1 || both || state.linkedGroupSelected ? 8.0f : rest;
        style.endPointSize = state.selectState == 2 || both || state.linkedGroupSelected ? 8.0f : rest;
    }
    style.drawEnds = !state.onPatternBlock || state.drawBlockEnds;

    if (block) {
        style.inner = true;
        style.innerWidth = theme.blockBoxSeamOutlineWidthIn;
        style.innerColour = kind == 16 ? theme.blockBoxSeamOutlineColourIn : theme.blockBoxSeamedOutlineColourIn;
    }
    return style;
}

void ParametricLine::DrawSeamLine2D(std::uint32_t kind, bool useOwnColour, bool plain, bool warning,
    bool drawBlockEnds, const SeamLineTheme& theme) const
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner || owner->IsAllLocked()) {
        return;
    }
    PickingLoadName(GetID());
    glPushMatrix();
    if (plain) {
        const Vec3 squared(v3Color.x * v3Color.x, v3Color.y * v3Color.y, v3Color.z * v3Color.z);
        DrawStroke2D(8.0f, 8.0f, v3Color * 0.9f, 4.0f, squared, 0.6f, true);
        glPopMatrix();
        return;
    }
    SeamLineState state;
    state.selectState = iSelectState;
    // The linked group: the symmetric partner or an instance copy.
    auto* self = const_cast<ParametricLine*>(this);
    state.linkedGroupSelected = self->IsSymmetryPartnerSelected() || self->IsInstanceSelected();
    const auto* seamLine = dynamic_cast<const SeamLine*>(this);
    state.markedSeamLine = seamLine && seamLine->IsMarked();
    state.useOwnColour = useOwnColour;
    state.warning = warning;
    state.drawBlockEnds = drawBlockEnds;
    state.ownColour = v3Color;
    const SeamLineStyle style = GetSeamLineStyle(kind, state, theme);
    DrawStroke2D(style.startPointSize, style.endPointSize, style.pointColour, style.lineWidth, style.lineColour,
        style.alpha, style.drawEnds);
    if (style.inner) {
        DrawStroke2D(style.startPointSize, style.endPointSize, style.pointColour, style.innerWidth, style.innerColour,
            style.alpha, style.drawEnds);
    }
    glPopMatrix();
}

} // namespace Tessaro
