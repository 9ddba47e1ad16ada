#pragma once

#include "utility/opensift/imgfeatures.h"

namespace Tessaro {

// Scale-invariant feature detection after Lowe: difference-of-Gaussian
// extrema refined to sub-pixel accuracy, one feature per dominant gradient
// orientation, descriptors of gradient-orientation histograms. The detector
// has no state; create one on the stack.
class sift_detector
{
public:
    // Default parameters: 3 levels per octave, base blur 1.6, contrast
    // threshold 0.04, curvature threshold 10, image doubled, descriptors of
    // 4 × 4 cells with 8 orientation bins.
    int find_features(const IplImage* image, image_feature** features) const;

    // Takes an 8-bit image with one grey channel or three in blue-green-red
    // order. Returns the feature count and stores a new array of that many
    // Lowe-kind features, by decreasing scale, in *features (the caller frees
    // it); −1 when the image or the out-parameter is null or a parameter is
    // unusable (descriptor_width² × histogram_bins must be at most 128).
    int find_features_with(const IplImage* image, image_feature** features, int levels_per_octave, double sigma,
                           double contrast_threshold, int curvature_threshold, int double_image, int descriptor_width,
                           int histogram_bins) const;
};

} // namespace Tessaro
