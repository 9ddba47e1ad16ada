#include "utility/editmodenames.h"

#include <iterator>

namespace Tessaro {

namespace {

// Indexed by id; null entries are ids without a name.
const char* const kPatternEditModeNames[] = {"EDIT_MODE_UNKNOWN", "CREATE_POLYGON_PATTERN", "CREATE_RECTANGLE_PATTERN",
    "CREATE_INNER_DART", "CREATE_INNER_POLYGON", "CREATE_INNER_RECTANGLE", "SEGMENT_SEWING", "ONE_TO_N_SEGMENT_SEWING",
    "FREE_SEWING", "ONE_TO_N_FREE_SEWING",
    // 10
    "EDIT_PATTERN", "ADD_RP", "EDIT_SEAMLINE", "EDIT_CURVATURE", "EDIT_TEXTURE", "INSERT_PRINT_TEXTURE",
    "EDIT_CURVE_POINT", "CREATE_CIRCLE_PATTERN", "CREATE_INNER_CIRCLE", "PASTE_SHAPE",
    // 20
    "ADD_ANNOTATION", "TRANSFORM_SHAPE", "TRACE_SHAPE", "NO_MODE", "CREATE_POLY_PEN", "CREATE_FREE_PEN",
    "CREATE_COMMENT", "EDIT_SKETCH", "TRANSFORM_SKETCH", "SEGMENT_STITCHING",
    // 30
    "FREE_STITCHING", "EDIT_STITCHING", "FREE_HEM", "SEAMLINE_STITCHING", "SET_SUBLAYER", "MULTI_SELECTION_BRUSH",
    "MULTI_SELECTION_BOX", "MULTI_SELECTION_LASSO", "MULTI_PINNING_BOX", "MULTI_PINNING_LASSO",
    // 40
    "EDIT_GRAINLINE", "TRANSFORM_PRINT_TEXTURE", "EDIT_PLACEMENT_ON_FABRIC", "PASTE_SYMMETRIC", "PASTE_INSTANCE",
    "EDIT_SEAM_TAPING", "TRIM_BUTTON_2D", "TRIM_BUTTON_HOLE_2D", "TRIM_EDIT_BUTTON_2D", "TRIM_BUTTON_LOCK_2D",
    // 50
    "EDIT_ROUND_CORNER", "PLEATS_FOLD", "PLEATS_SEWING", "EDIT_PUCKERING", nullptr, "SEGMENT_PUCKERING",
    "SEAMLINE_PUCKERING", "BRUSH", "REMOVE_BRUSH", "SLASH_AND_SPREAD",
    // 60
    "PASTE_LAYER_CLONE_OVER", "PASTE_LAYER_CLONE_UNDER", "PASTE_TRACE", "SELECT_ROTATE_AXIS", "SELECT_ROTATE_LINE",
    "SELECT_ROTATE_GRAINLINE", "PASTE_BUTTON", "TRANSFORM_ANNOTATION", "EDIT_TACK", "CREATE_TACK",
    // 70
    "EDIT_OUTER_SEAM_ALLOWANCE", "EDIT_NOTCH", "ADD_INSTRUCTION_LINE", "EDIT_GRADING", "GRADING_VIEW", "BACKGROUND_2D",
    "FOLD_DART", "PASTE_BASTING", "MIRROR_LINE", nullptr,
    // 80
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 90
    "FULLNESS", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 100
    nullptr, nullptr, nullptr, nullptr, "EDIT_CURVE_GRADING"};
static_assert(std::size(kPatternEditModeNames) == 105, "2D edit modes run from 0 to 104");

const char* const kAvatarEditModeNames[] = {"MOVE_OBJECT", "CUT_AVATAR", "EDIT_MEASURE", "MEASURE_TAPE_CONVEX_FIT",
    "MEASURE_TAPE_SURFACE_FIT", "MEASURE_CIRCUMFERENCE_CONVEX_FIT", "MEASURE_CIRCUMFERENCE_SURFACE_FIT",
    "MEASURE_HEIGHT", "MEASURE_LINEAR", "EDIT_GRAINLINE_3D",
    // 10
    "EDIT_TEXTURE_3D", "EDIT_PATTERN_3D", "EDIT_CURVE_POINT_3D", "SEGMENT_SEWING_3D", "FREE_SEWING_3D",
    "EDIT_SEWING_3D", "INSERT_PRINT_TEXTURE_3D", "SELECT_WINDOW_BOX_3D", "SELECT_WINDOW_LASSO_3D",
    "SELECT_WINDOW_BRUSH_3D",
    // 20
    "PIN_WINDOW_BOX_3D", "PIN_WINDOW_LASSO_3D", "PRESS", "TRIM_PIPING_3D_CREATE", "TRIM_PIPING_3D_EDIT", "TACK",
    "TACK_ON_AVATAR", "EDIT_BASTING", "DRAW_LINE_TACK", "DRAW_LINE_TACK_ON_AVATAR",
    // 30
    "EDIT_LINE_TACK", "TRIM_BUTTON", "TRIM_BUTTON_HOLE", "TRIM_BUTTON_LOCK", "TRIM_EDIT_BUTTON",
    "CREATE_3D_CHALK_SHAPE", "EDIT_3D_BASE_LINE", "ADD_LINE_PIN", "CUTLINE_DRAW_PATTERN", "CUTLINE_DRAW_AVATAR",
    // 40
    "CUTLINE_EDIT_PATTERN", "CUTLINE_EDIT_AVATAR", "CUTLINE_EDIT_SEAM", "FLATTENING", "GLUE", "FOLD_PATTERN",
    "EDIT_3D_CHALK_SHAPE", "EDIT_GARMENT_MEASUREMENT", "ADD_LINEAL_DISTANCE_MEASURE", "TRANSFORM_PRINT_TEXTURE_3D",
    // 50
    "ZIPPER_CREATE", "EDIT_LENGTH_3D", nullptr, "EDIT_CLOTH_3D", "TRIM_BINDING_3D_CREATE", "TRIM_BINDING_3D_EDIT",
    "BRUSHMODE_MOVE", "BRUSHMODE_STAMP", "BRUSHMODE_SMOOTH", "BRUSHMODE_SCULPT",
    // 60
    "BRUSHMODE_PINCH", "BRUSHMODE_WRINKLE", "BRUSHMODE_RELEASE", nullptr, nullptr, "CREATE_FITTING_SUIT", nullptr,
    nullptr, nullptr, nullptr,
    // 70
    nullptr, nullptr, nullptr, "MODE3D_INVALID"};
static_assert(std::size(kAvatarEditModeNames) == 74, "3D edit modes run from 0 to 73");

const char* const kBuiltInSceneItemNames[] = {"Default Camera", "Render_Dome Light", "Render_Image/Video Property",
    "Render_Light Property", "Render_Render Property", "Simulation Property", "Wind Controller"};

QString NameOrEmpty(const char* name)
{
    return name ? QString::fromLatin1(name) : QString();
}

} // namespace

QString GetPatternEditModeName(std::int16_t mode)
{
    if (mode < 0 || mode >= static_cast<int>(std::size(kPatternEditModeNames))) {
        return QString();
    }
    return NameOrEmpty(kPatternEditModeNames[mode]);
}

QString GetAvatarEditModeName(std::uint32_t mode)
{
    if (mode >= std::size(kAvatarEditModeNames)) {
        return QString();
    }
    return NameOrEmpty(kAvatarEditModeNames[mode]);
}

QString GetMeasureKindName(const std::int32_t& kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Circumference");
    case 1:
        return QStringLiteral("Tape");
    case 2:
        return QStringLiteral("Linear");
    case 3:
        return QStringLiteral("Height");
    default:
        return QString();
    }
}

bool IsUserSceneItemName(const QString& name)
{
    for (const char* builtIn : kBuiltInSceneItemNames) {
        if (name.compare(QLatin1String(builtIn), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return true;
}

QString MakeModeDescription(std::uint32_t mode3D)
{
    return QStringLiteral("2D Mode : ") + QLatin1Char('\n') + QStringLiteral(" 3D Mode : ")
        + GetAvatarEditModeName(mode3D);
}

} // namespace Tessaro
