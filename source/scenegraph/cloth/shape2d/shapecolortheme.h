#pragma once

#include <array>

namespace Tessaro {

// The theme colours (RGB in [0, 1]) from which shapes take their display
// colour. The theme itself belongs to the view layer, which the scene graph
// may not reach; the view layer copies its entries in here when it loads a
// theme, and shapes made before that take these defaults.
struct ShapeColorTheme
{
    using Rgb = std::array<float, 3>;

    Rgb patternOutlineColor {0.0f, 0.0f, 0.0f};
    Rgb holeColor {0.5f, 0.5f, 0.5f};
    Rgb baselineColor {0.0f, 0.4f, 0.8f};
    Rgb shapeColor {0.2f, 0.2f, 0.2f};

    // The process-wide colours that UpdateDisplayColor reads (GUI thread).
    static ShapeColorTheme& Current()
    {
        static ShapeColorTheme theme;
        return theme;
    }
};

} // namespace Tessaro
