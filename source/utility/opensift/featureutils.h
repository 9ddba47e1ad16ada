#pragma once

// Image helpers of the feature routines: allocation growth, stacked images and
// the bridge between files, Qt images and the C image type.

class QImage;
struct _IplImage;
typedef struct _IplImage IplImage;

namespace Tessaro {

// Grows an array of n entries of the given size to 2n entries. Returns 2n, or
// 0 when it cannot grow; the old array is then freed and *array set to null.
int array_double(void** array, int n, int size);

// A new 8-bit three-channel image with the first image above the second; null
// when either is not 8-bit with three channels.
IplImage* stack_images(const IplImage* first, const IplImage* second);

// An image file read as 8-bit with one grey channel (channels 1) or three
// channels in blue-green-red order (channels 3); null when it cannot be read.
IplImage* load_image(const char* filename, int channels);
// Writes the image in the format of the file name's extension; false on failure.
bool save_image(const char* filename, const IplImage* image);
// Frees an image and sets the pointer to null; null is allowed.
void release_image(IplImage** image);

// A copy of a Qt image as an 8-bit image of 1 (grey) or 3 (blue-green-red)
// channels; null for a null image or another channel count.
IplImage* image_from_qimage(const QImage& image, int channels);
// A copy of an 8-bit image of 1 or 3 channels as a Qt image (grey or RGB);
// a null QImage for anything else.
QImage image_to_qimage(const IplImage* image);

} // namespace Tessaro
