#pragma once

#include <cstdint>

namespace Tessaro {

// The element type codes that code sets and compares against: every class
// sets its own code in its constructor, and files store the code as a 32-bit
// integer (TsProperty::enElementType), so the codes never change. The full
// set of names is GetElementTypeName's. New codes are added here and nowhere
// else.
enum class ElementTypeCode : std::int32_t {
    None = 0,
    EditorRoot2D = 1,
    Transformer = 3,
    Joint = 4,
    SkinController = 7,
    ClothController = 8,
    Light = 13,
    Pattern = 15,
    Shape2D = 17,
    Point2D = 18,
    Line2D = 19,
    MatShape = 22,
    GraphicOverlay = 24,
    SewingStyleStitch = 28,
    ThickParametricLine = 29,
    BaselineShape = 31,
    Fabric = 34,
    Pin = 35,
    Material = 38,
    TopstitchStyle = 42,
    MultiStitch = 43,
    MultiStitchPuckering = 45,
    StitchNormalMap = 46,
    SeamAllowance = 47,
    SeamAllowancePuckering = 48,
    FixedImagePuckering = 50,
    SeamLinePairGroup = 58,
    PuckeringStyle = 62,
    ZipperSlider = 69,
    ZipperSliderNode = 70,
    ZipperPullerNode = 71,
    Notch = 74,
    Grid3D = 78,
    ZipperStopperNode = 84,
    ClothJoint = 91,
};

// The stored integer of a code.
constexpr std::int32_t ToCode(ElementTypeCode code)
{
    return static_cast<std::int32_t>(code);
}

} // namespace Tessaro
