#pragma once

namespace Tessaro {

// Lets the image decoder of the base layer (imagedecoder.h) read JPEG 2000
// and PFM files through OpenCV's codecs. Called once at start-up by the
// application, before images are decoded.
void InstallOpenCvImageDecoders();

} // namespace Tessaro
