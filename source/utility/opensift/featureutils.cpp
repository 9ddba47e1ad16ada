#include "utility/opensift/featureutils.h"

#include "utility/opensift/featurewarning.h"
#include "utility/imagedecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/core/core_c.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Tessaro {

int array_double(void** array, int n, int size)
{
    // Sizes whose doubled byte count does not fit fail like a refused
    // reallocation instead of wrapping around.
    const bool representable = n >= 0 && size >= 0 && n <= std::numeric_limits<int>::max() / 2
                               && (n == 0 || static_cast<uint64_t>(size) <= (uint64_t(1) << 40) / (2 * uint64_t(n)));
    void* grown = representable ? std::realloc(*array, 2 * static_cast<size_t>(n) * static_cast<size_t>(size)) : nullptr;
    if (!grown) {
        std::fprintf(stderr, "Warning: unable to allocate memory in array_double(), %s line %d\n", TS_FEATURE_SOURCE,
                     __LINE__);
        std::free(*array);
        *array = nullptr;
        return 0;
    }
    *array = grown;
    return 2 * n;
}

IplImage* stack_images(const IplImage* first, const IplImage* second)
{
    auto valid = [](const IplImage* image) {
        return image && image->depth == IPL_DEPTH_8U && image->nChannels == 3;
    };
    if (!valid(first) || !valid(second)) {
        std::fprintf(stderr, "Warning: stack_images(): images must be 8-bit with three channels, %s, line %d\n",
                     TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
    IplImage* stacked = nullptr;
    try {
        stacked = cvCreateImage(cvSize(std::max(first->width, second->width), first->height + second->height),
                                IPL_DEPTH_8U, 3);
        cvZero(stacked);
        cvSetImageROI(stacked, cvRect(0, 0, first->width, first->height));
        cvAdd(first, stacked, stacked, nullptr);
        cvSetImageROI(stacked, cvRect(0, first->height, second->width, second->height));
        cvAdd(second, stacked, stacked, nullptr);
        cvResetImageROI(stacked);
    } catch (const cv::Exception& error) {
        std::fprintf(stderr, "Warning: stack_images(): %s, %s, line %d\n", error.what(), TS_FEATURE_SOURCE, __LINE__);
        cvReleaseImage(&stacked);
        return nullptr;
    }
    return stacked;
}

IplImage* load_image(const char* filename, int channels)
{
    // A missing file is an ordinary failure; checked first so that no
    // message is written about it.
    if (!filename || (channels != 1 && channels != 3) || !QFileInfo(QFile::decodeName(filename)).isFile()) {
        return nullptr;
    }
    // The shared decoder reads the declared size and refuses a huge one
    // before any pixel is allocated.
    QImage decoded;
    QString error;
    if (!DecodeImageFile(QFile::decodeName(filename), decoded, error)) {
        std::fprintf(stderr, "Warning: load_image(): %s, %s, line %d\n", error.toLocal8Bit().constData(),
                     TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
    try {
        // Grey the way OpenCV's reader greyed files before (its weights).
        IplImage* colour = image_from_qimage(decoded, 3);
        if (!colour || channels == 3) {
            return colour;
        }
        IplImage* grey = cvCreateImage(cvSize(colour->width, colour->height), IPL_DEPTH_8U, 1);
        cv::Mat target = cv::cvarrToMat(grey);
        cv::cvtColor(cv::cvarrToMat(colour), target, cv::COLOR_BGR2GRAY);
        cvReleaseImage(&colour);
        return grey;
    } catch (const cv::Exception& exception) {
        std::fprintf(stderr, "Warning: load_image(): %s, %s, line %d\n", exception.what(), TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
}

bool save_image(const char* filename, const IplImage* image)
{
    if (!filename || !image) {
        return false;
    }
    try {
        return cv::imwrite(filename, cv::cvarrToMat(image));
    } catch (const cv::Exception& error) {
        std::fprintf(stderr, "Warning: save_image(): %s, %s, line %d\n", error.what(), TS_FEATURE_SOURCE, __LINE__);
        return false;
    }
}

void release_image(IplImage** image)
{
    if (image) {
        cvReleaseImage(image);
    }
}

IplImage* image_from_qimage(const QImage& image, int channels)
{
    if (image.isNull() || (channels != 1 && channels != 3)) {
        return nullptr;
    }
    const QImage converted = image.convertToFormat(channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    IplImage* result = cvCreateImage(cvSize(converted.width(), converted.height()), IPL_DEPTH_8U, channels);
    for (int row = 0; row < converted.height(); ++row) {
        const uchar* source = converted.constScanLine(row);
        auto* target = reinterpret_cast<uchar*>(result->imageData + static_cast<ptrdiff_t>(row) * result->widthStep);
        if (channels == 1) {
            std::memcpy(target, source, static_cast<size_t>(converted.width()));
        } else {
            for (int column = 0; column < converted.width(); ++column) {
                target[3 * column] = source[3 * column + 2];
                target[3 * column + 1] = source[3 * column + 1];
                target[3 * column + 2] = source[3 * column];
            }
        }
    }
    return result;
}

QImage image_to_qimage(const IplImage* image)
{
    if (!image || image->depth != IPL_DEPTH_8U || (image->nChannels != 1 && image->nChannels != 3)) {
        return QImage();
    }
    const bool grey = image->nChannels == 1;
    QImage result(image->width, image->height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    for (int row = 0; row < image->height; ++row) {
        const auto* source =
            reinterpret_cast<const uchar*>(image->imageData + static_cast<ptrdiff_t>(row) * image->widthStep);
        uchar* target = result.scanLine(row);
        if (grey) {
            std::memcpy(target, source, static_cast<size_t>(image->width));
        } else {
            for (int column = 0; column < image->width; ++column) {
                target[3 * column] = source[3 * column + 2];
                target[3 * column + 1] = source[3 * column + 1];
                target[3 * column + 2] = source[3 * column];
            }
        }
    }
    return result;
}

} // namespace Tessaro
