#pragma once

// Image features: plain records and procedural functions, arrays from the C
// allocation functions that the caller frees, problems written as "Warning: "
// lines on the standard error stream.

struct _IplImage;
typedef struct _IplImage IplImage;

namespace Tessaro {

inline constexpr int kFeatureMaxDescriptorLength = 128;
inline constexpr int kFeatureKindOxford = 0; // affine region, Oxford layout
inline constexpr int kFeatureKindLowe = 1;   // SIFT keypoint, Lowe layout

// Match kinds: which match pointer of a feature a routine follows.
inline constexpr int kFeatureForwardMatch = 0;
inline constexpr int kFeatureBackwardMatch = 1;
inline constexpr int kFeatureModelMatch = 2;

struct feature_point
{
    double x;
    double y;
};

struct image_feature
{
    double x;           // column, pixels
    double y;           // row, pixels
    double shape_a;     // Oxford region: a·u² + 2·b·u·v + c·v² = 1
    double shape_b;
    double shape_c;
    double scale;       // pixels of the image
    double orientation; // radians, in [−π, π)
    int descriptor_length; // values in use, at most 128
    double descriptor[kFeatureMaxDescriptorLength];
    int kind;           // kFeatureKindOxford or kFeatureKindLowe
    int category;
    image_feature* forward_match;
    image_feature* backward_match;
    image_feature* model_match;
    feature_point image_point;  // position used for transforms
    feature_point model_point;  // position in a model
    void* scratch;      // working data of the routine processing the feature; null when done
};

// Squared descriptor distance; the largest finite double when the lengths differ.
double descriptor_distance_sq(const image_feature* a, const image_feature* b);

// Reads a feature file of the given kind. Returns the count and stores a new
// array in *features (null for a file of 0 features), or −1 on failure with
// *features untouched. Counts above 2^18 are refused; the array grows as
// features are read, so a count the file does not hold costs no memory.
int import_features(const char* filename, int kind, image_feature** features);

// Writes n features in the layout of the first one's kind. 0 on success, 1 on a
// failure to write, −1 for an unknown kind.
int export_features(const char* filename, const image_feature* features, int n);

// Draws the features on an 8-bit image of one or three channels.
void draw_features(IplImage* image, const image_feature* features, int n);

} // namespace Tessaro
