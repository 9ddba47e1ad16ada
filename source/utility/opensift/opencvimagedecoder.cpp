#include "utility/opensift/opencvimagedecoder.h"

#include "utility/imagedecoder.h"

#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cstdint>

namespace Tessaro {
namespace {

// An OpenCV picture of 8 or 16-bit or floating-point channels as a Qt image;
// null for other depths and channel counts.
QImage OpenCvDecoderImageFromMat(const cv::Mat& decoded)
{
    cv::Mat mat = decoded;
    if (mat.depth() == CV_32F || mat.depth() == CV_64F) {
        decoded.convertTo(mat, CV_8U, 255.0);
    } else if (mat.depth() == CV_16U) {
        decoded.convertTo(mat, CV_8U, 1.0 / 257.0);
    } else if (mat.depth() != CV_8U) {
        return QImage();
    }
    const auto step = static_cast<qsizetype>(mat.step);
    switch (mat.channels()) {
    case 1:
        return QImage(mat.data, mat.cols, mat.rows, step, QImage::Format_Grayscale8).copy();
    case 3:
        return QImage(mat.data, mat.cols, mat.rows, step, QImage::Format_RGB888).rgbSwapped();
    case 4:
        return QImage(mat.data, mat.cols, mat.rows, step, QImage::Format_RGBA8888).rgbSwapped();
    default:
        return QImage();
    }
}

// The declared size is checked against the budget by the caller before this
// runs, and the decoded size after it.
bool OpenCvDecoderDecode(const QByteArray& bytes, const QByteArray& /*format*/, const QSize& /*declared*/,
    QImage& image, QString& error)
{
    // OpenCV throws out of its codecs on damaged data: caught here, at the
    // library boundary.
    try {
        const cv::Mat input(1, static_cast<int>(bytes.size()), CV_8U, const_cast<char*>(bytes.constData()));
        const cv::Mat mat = cv::imdecode(input, cv::IMREAD_UNCHANGED);
        if (mat.empty()) {
            error = QStringLiteral("The image data is damaged");
            return false;
        }
        QImage converted = OpenCvDecoderImageFromMat(mat);
        if (converted.isNull()) {
            error = QStringLiteral("The image has a pixel format that cannot be shown");
            return false;
        }
        image = std::move(converted);
        return true;
    } catch (const cv::Exception&) {
        error = QStringLiteral("The image data is damaged");
        return false;
    }
}

} // namespace

void InstallOpenCvImageDecoders()
{
    SetImageDecodeHandler(ImageDecoderKind::OpenCv, &OpenCvDecoderDecode);
}

} // namespace Tessaro
