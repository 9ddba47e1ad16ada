#include "utility/opensift/sift.h"

#include "utility/opensift/featurewarning.h"

#include <opencv2/core.hpp>
#include <opencv2/core/core_c.h>
#include <opencv2/imgproc/imgproc_c.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace Tessaro {

namespace {

constexpr double kInputBlur = 0.5;      // blur assumed in the input image
constexpr int kBorder = 5;              // pixels left out at the image border
constexpr int kMaxRefinementSteps = 5;
constexpr int kOrientationBins = 36;
constexpr double kOrientationSigmaFactor = 1.5;
constexpr double kOrientationRadius = 3.0 * kOrientationSigmaFactor;
constexpr int kOrientationSmoothPasses = 2;
constexpr double kOrientationPeakRatio = 0.8;
constexpr double kDescriptorCellFactor = 3.0;
constexpr double kDescriptorClip = 0.2;
constexpr double kDescriptorIntFactor = 512.0;
constexpr double kTwoPi = 2.0 * CV_PI;

// Kept in a feature's scratch pointer while it is being detected.
struct detection_record
{
    int row;
    int column;
    int octave;
    int level;
    double level_offset;
    double octave_scale; // scale within the octave
};

struct ImageDeleter
{
    void operator()(IplImage* image) const { cvReleaseImage(&image); }
};
using ImagePtr = std::unique_ptr<IplImage, ImageDeleter>;
using Pyramid = std::vector<std::vector<ImagePtr>>;

ImagePtr CreateImage(int width, int height, int depth, int channels)
{
    return ImagePtr(cvCreateImage(cvSize(width, height), depth, channels));
}

float Pixel(const IplImage* image, int row, int column)
{
    return reinterpret_cast<const float*>(image->imageData + static_cast<ptrdiff_t>(image->widthStep) * row)[column];
}

// Grey, 32-bit float in [0, 1], doubled or not, blurred to sigma.
ImagePtr BaseImage(const IplImage* image, double sigma, bool doubled)
{
    const CvSize size = cvGetSize(image);
    ImagePtr grey8 = CreateImage(size.width, size.height, IPL_DEPTH_8U, 1);
    if (image->nChannels == 1) {
        cvCopy(image, grey8.get(), nullptr);
    } else {
        cvCvtColor(image, grey8.get(), CV_BGR2GRAY);
    }
    ImagePtr grey = CreateImage(size.width, size.height, IPL_DEPTH_32F, 1);
    cvConvertScale(grey8.get(), grey.get(), 1.0 / 255.0, 0);
    if (doubled) {
        const double blur = std::sqrt(sigma * sigma - kInputBlur * kInputBlur * 4);
        ImagePtr twice = CreateImage(size.width * 2, size.height * 2, IPL_DEPTH_32F, 1);
        cvResize(grey.get(), twice.get(), CV_INTER_CUBIC);
        cvSmooth(twice.get(), twice.get(), CV_GAUSSIAN, 0, 0, blur, blur);
        return twice;
    }
    const double blur = std::sqrt(sigma * sigma - kInputBlur * kInputBlur);
    cvSmooth(grey.get(), grey.get(), CV_GAUSSIAN, 0, 0, blur, blur);
    return grey;
}

Pyramid GaussianPyramid(const IplImage* base, int octaves, int levels, double sigma)
{
    std::vector<double> blur(static_cast<size_t>(levels) + 3);
    const double k = std::pow(2.0, 1.0 / levels);
    blur[0] = sigma;
    blur[1] = sigma * std::sqrt(k * k - 1);
    for (size_t i = 2; i < blur.size(); ++i) {
        blur[i] = blur[i - 1] * k;
    }

    Pyramid pyramid(static_cast<size_t>(octaves));
    for (int o = 0; o < octaves; ++o) {
        std::vector<ImagePtr>& octave = pyramid[static_cast<size_t>(o)];
        for (int i = 0; i < levels + 3; ++i) {
            if (o == 0 && i == 0) {
                octave.emplace_back(cvCloneImage(base));
            } else if (i == 0) {
                const IplImage* previous = pyramid[static_cast<size_t>(o) - 1][static_cast<size_t>(levels)].get();
                ImagePtr half = CreateImage(previous->width / 2, previous->height / 2, IPL_DEPTH_32F, 1);
                cvResize(previous, half.get(), CV_INTER_NN);
                octave.push_back(std::move(half));
            } else {
                const IplImage* previous = octave.back().get();
                ImagePtr blurred = CreateImage(previous->width, previous->height, IPL_DEPTH_32F, 1);
                cvSmooth(previous, blurred.get(), CV_GAUSSIAN, 0, 0, blur[static_cast<size_t>(i)],
                         blur[static_cast<size_t>(i)]);
                octave.push_back(std::move(blurred));
            }
        }
    }
    return pyramid;
}

Pyramid DifferencePyramid(const Pyramid& gaussian, int levels)
{
    Pyramid pyramid(gaussian.size());
    for (size_t o = 0; o < gaussian.size(); ++o) {
        for (int i = 0; i < levels + 2; ++i) {
            const IplImage* lower = gaussian[o][static_cast<size_t>(i)].get();
            ImagePtr difference = CreateImage(lower->width, lower->height, IPL_DEPTH_32F, 1);
            cvSub(gaussian[o][static_cast<size_t>(i) + 1].get(), lower, difference.get(), nullptr);
            pyramid[o].push_back(std::move(difference));
        }
    }
    return pyramid;
}

bool IsExtremum(const std::vector<ImagePtr>& dog, int level, int r, int c)
{
    const float value = Pixel(dog[static_cast<size_t>(level)].get(), r, c);
    for (int i = -1; i <= 1; ++i) {
        const IplImage* image = dog[static_cast<size_t>(level + i)].get();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const float other = Pixel(image, r + dr, c + dc);
                if (value > 0 ? value < other : value > other) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Gradient (x, y, level) and Hessian of the difference images at (r, c).
void Derivatives(const std::vector<ImagePtr>& dog, int level, int r, int c, double gradient[3], double hessian[9])
{
    const IplImage* d = dog[static_cast<size_t>(level)].get();
    const IplImage* above = dog[static_cast<size_t>(level) + 1].get();
    const IplImage* below = dog[static_cast<size_t>(level) - 1].get();
    const double v = Pixel(d, r, c);
    gradient[0] = (Pixel(d, r, c + 1) - Pixel(d, r, c - 1)) / 2.0;
    gradient[1] = (Pixel(d, r + 1, c) - Pixel(d, r - 1, c)) / 2.0;
    gradient[2] = (Pixel(above, r, c) - Pixel(below, r, c)) / 2.0;

    const double dxx = Pixel(d, r, c + 1) + Pixel(d, r, c - 1) - 2 * v;
    const double dyy = Pixel(d, r + 1, c) + Pixel(d, r - 1, c) - 2 * v;
    const double dss = Pixel(above, r, c) + Pixel(below, r, c) - 2 * v;
    const double dxy = (Pixel(d, r + 1, c + 1) - Pixel(d, r + 1, c - 1) - Pixel(d, r - 1, c + 1)
                        + Pixel(d, r - 1, c - 1)) / 4.0;
    const double dxs = (Pixel(above, r, c + 1) - Pixel(above, r, c - 1) - Pixel(below, r, c + 1)
                        + Pixel(below, r, c - 1)) / 4.0;
    const double dys = (Pixel(above, r + 1, c) - Pixel(above, r - 1, c) - Pixel(below, r + 1, c)
                        + Pixel(below, r - 1, c)) / 4.0;
    const double values[9] = {dxx, dxy, dxs, dxy, dyy, dys, dxs, dys, dss};
    std::memcpy(hessian, values, sizeof(values));
}

// offset = −H⁻¹·g, the inverse taken by singular value decomposition.
void RefinementOffset(const std::vector<ImagePtr>& dog, int level, int r, int c, double gradient[3], double offset[3])
{
    double hessianValues[9];
    double inverseValues[9];
    Derivatives(dog, level, r, c, gradient, hessianValues);
    CvMat hessian = cvMat(3, 3, CV_64FC1, hessianValues);
    CvMat inverse = cvMat(3, 3, CV_64FC1, inverseValues);
    cvInvert(&hessian, &inverse, CV_SVD);
    CvMat g = cvMat(3, 1, CV_64FC1, gradient);
    CvMat x = cvMat(3, 1, CV_64FC1, offset);
    cvGEMM(&inverse, &g, -1, nullptr, 0, &x, 0);
}

bool IsTooEdgeLike(const IplImage* d, int r, int c, int curvatureThreshold)
{
    const double v = Pixel(d, r, c);
    const double dxx = Pixel(d, r, c + 1) + Pixel(d, r, c - 1) - 2 * v;
    const double dyy = Pixel(d, r + 1, c) + Pixel(d, r - 1, c) - 2 * v;
    const double dxy = (Pixel(d, r + 1, c + 1) - Pixel(d, r + 1, c - 1) - Pixel(d, r - 1, c + 1)
                        + Pixel(d, r - 1, c - 1)) / 4.0;
    const double trace = dxx + dyy;
    const double determinant = dxx * dyy - dxy * dxy;
    if (determinant <= 0) {
        return true;
    }
    const double limit = (curvatureThreshold + 1.0) * (curvatureThreshold + 1.0) / curvatureThreshold;
    return !(trace * trace / determinant < limit);
}

struct Parameters
{
    int levels;
    double sigma;
    double contrastThreshold;
    int curvatureThreshold;
    bool doubled;
    int descriptorWidth;
    int histogramBins;
};

class Detection
{
public:
    Detection(const Parameters& parameters, const Pyramid& gaussian, const Pyramid& dog)
        : m_p(parameters)
        , m_gaussian(gaussian)
        , m_dog(dog)
    {
    }

    void FindExtrema();
    void AssignOrientations();
    void ComputeDescriptors();
    std::vector<image_feature>& Features() { return m_features; }

private:
    detection_record& Record(const image_feature& feature)
    {
        return *static_cast<detection_record*>(feature.scratch);
    }
    bool Refine(int octave, int level, int r, int c);
    std::vector<double> OrientationHistogram(const IplImage* image, int r, int c, int radius, double sigma) const;
    void Describe(image_feature& feature);

    const Parameters& m_p;
    const Pyramid& m_gaussian;
    const Pyramid& m_dog;
    std::vector<image_feature> m_features;
    // Owners of the detection records that the features' scratch points to.
    std::vector<std::unique_ptr<detection_record>> m_records;
};

void Detection::FindExtrema()
{
    const double preliminary = 0.5 * m_p.contrastThreshold / m_p.levels;
    for (size_t o = 0; o < m_dog.size(); ++o) {
        const std::vector<ImagePtr>& octave = m_dog[o];
        const int height = octave[0]->height;
        const int width = octave[0]->width;
        for (int i = 1; i <= m_p.levels; ++i) {
            const IplImage* d = octave[static_cast<size_t>(i)].get();
            for (int r = kBorder; r < height - kBorder; ++r) {
                for (int c = kBorder; c < width - kBorder; ++c) {
                    if (std::abs(Pixel(d, r, c)) > preliminary && IsExtremum(octave, i, r, c)) {
                        Refine(static_cast<int>(o), i, r, c);
                    }
                }
            }
        }
    }
}

bool Detection::Refine(int octave, int level, int r, int c)
{
    const std::vector<ImagePtr>& dog = m_dog[static_cast<size_t>(octave)];
    const int height = dog[0]->height;
    const int width = dog[0]->width;
    double gradient[3];
    double offset[3]; // column, row, level
    int step = 0;
    while (step < kMaxRefinementSteps) {
        RefinementOffset(dog, level, r, c, gradient, offset);
        if (std::abs(offset[0]) < 0.5 && std::abs(offset[1]) < 0.5 && std::abs(offset[2]) < 0.5) {
            break;
        }
        // A step this large leaves the image in any case; checked first so that
        // the rounding below cannot overflow.
        const double limit = 2.0 * (width + height + m_p.levels);
        if (!(std::abs(offset[0]) < limit && std::abs(offset[1]) < limit && std::abs(offset[2]) < limit)) {
            return false;
        }
        c += cvRound(offset[0]);
        r += cvRound(offset[1]);
        level += cvRound(offset[2]);
        if (level < 1 || level > m_p.levels || c < kBorder || r < kBorder || c >= width - kBorder
            || r >= height - kBorder) {
            return false;
        }
        ++step;
    }
    if (step >= kMaxRefinementSteps) {
        return false;
    }

    const IplImage* d = dog[static_cast<size_t>(level)].get();
    const double contrast =
        Pixel(d, r, c) + 0.5 * (gradient[0] * offset[0] + gradient[1] * offset[1] + gradient[2] * offset[2]);
    if (std::abs(contrast) < m_p.contrastThreshold / m_p.levels) {
        return false;
    }
    if (IsTooEdgeLike(d, r, c, m_p.curvatureThreshold)) {
        return false;
    }

    image_feature feature;
    std::memset(&feature, 0, sizeof(feature));
    const double octaveFactor = std::pow(2.0, octave);
    feature.x = (c + offset[0]) * octaveFactor;
    feature.y = (r + offset[1]) * octaveFactor;
    const double levelPosition = level + offset[2];
    feature.scale = m_p.sigma * std::pow(2.0, octave + levelPosition / m_p.levels);
    feature.kind = kFeatureKindLowe;
    auto record = std::make_unique<detection_record>();
    record->row = r;
    record->column = c;
    record->octave = octave;
    record->level = level;
    record->level_offset = offset[2];
    record->octave_scale = m_p.sigma * std::pow(2.0, levelPosition / m_p.levels);
    if (m_p.doubled) {
        feature.x /= 2.0;
        feature.y /= 2.0;
        feature.scale /= 2.0;
    }
    feature.image_point = {feature.x, feature.y};
    feature.scratch = record.get();
    m_records.push_back(std::move(record));
    m_features.push_back(feature);
    return true;
}

std::vector<double> Detection::OrientationHistogram(const IplImage* image, int r, int c, int radius, double sigma) const
{
    std::vector<double> histogram(kOrientationBins, 0.0);
    const double denominator = 2.0 * sigma * sigma;
    for (int dr = -radius; dr <= radius; ++dr) {
        for (int dc = -radius; dc <= radius; ++dc) {
            const int row = r + dr;
            const int column = c + dc;
            if (row <= 0 || row >= image->height - 1 || column <= 0 || column >= image->width - 1) {
                continue;
            }
            const double gx = Pixel(image, row, column + 1) - Pixel(image, row, column - 1);
            const double gy = Pixel(image, row - 1, column) - Pixel(image, row + 1, column);
            const double magnitude = std::sqrt(gx * gx + gy * gy);
            const double angle = std::atan2(gy, gx);
            const double weight = std::exp(-(dr * dr + dc * dc) / denominator);
            int bin = cvRound(kOrientationBins * (angle + CV_PI) / kTwoPi);
            bin = bin < kOrientationBins ? bin : 0;
            histogram[static_cast<size_t>(bin)] += weight * magnitude;
        }
    }
    return histogram;
}

void Detection::AssignOrientations()
{
    const size_t found = m_features.size();
    std::vector<image_feature> oriented;
    for (size_t i = 0; i < found; ++i) {
        const image_feature& feature = m_features[i];
        const detection_record& record = Record(feature);
        const IplImage* image =
            m_gaussian[static_cast<size_t>(record.octave)][static_cast<size_t>(record.level)].get();
        std::vector<double> histogram =
            OrientationHistogram(image, record.row, record.column, cvRound(kOrientationRadius * record.octave_scale),
                                 kOrientationSigmaFactor * record.octave_scale);
        for (int pass = 0; pass < kOrientationSmoothPasses; ++pass) {
            const std::vector<double> before = histogram;
            for (int j = 0; j < kOrientationBins; ++j) {
                const double previous = before[static_cast<size_t>((j + kOrientationBins - 1) % kOrientationBins)];
                const double next = before[static_cast<size_t>((j + 1) % kOrientationBins)];
                histogram[static_cast<size_t>(j)] = 0.25 * previous + 0.5 * before[static_cast<size_t>(j)] + 0.25 * next;
            }
        }
        const double highest = *std::max_element(histogram.begin(), histogram.end());
        const double threshold = highest * kOrientationPeakRatio;
        for (int j = 0; j < kOrientationBins; ++j) {
            const double left = histogram[static_cast<size_t>((j + kOrientationBins - 1) % kOrientationBins)];
            const double value = histogram[static_cast<size_t>(j)];
            const double right = histogram[static_cast<size_t>((j + 1) % kOrientationBins)];
            if (value > left && value > right && value >= threshold) {
                double position = j + 0.5 * (left - right) / (left - 2.0 * value + right);
                if (position < 0) {
                    position += kOrientationBins;
                }
                if (position >= kOrientationBins) {
                    position -= kOrientationBins;
                }
                image_feature copy = feature;
                copy.orientation = position * kTwoPi / kOrientationBins - CV_PI;
                // Each copy gets a record of its own.
                auto copyRecord = std::make_unique<detection_record>(record);
                copy.scratch = copyRecord.get();
                m_records.push_back(std::move(copyRecord));
                oriented.push_back(copy);
            }
        }
    }
    m_features = std::move(oriented);
}

void Detection::Describe(image_feature& feature)
{
    const detection_record& record = Record(feature);
    const IplImage* image = m_gaussian[static_cast<size_t>(record.octave)][static_cast<size_t>(record.level)].get();
    const int d = m_p.descriptorWidth;
    const int bins = m_p.histogramBins;
    std::vector<double> histogram(static_cast<size_t>(d * d * bins), 0.0);
    auto cell = [&](int row, int column, int bin) -> double& {
        return histogram[static_cast<size_t>((row * d + column) * bins + bin)];
    };

    const double cosTheta = std::cos(feature.orientation);
    const double sinTheta = std::sin(feature.orientation);
    const double binsPerRadian = bins / kTwoPi;
    const double denominator = d * d * 0.5;
    const double cellWidth = kDescriptorCellFactor * record.octave_scale;
    const int radius = static_cast<int>(cellWidth * std::sqrt(2.0) * (d + 1.0) * 0.5 + 0.5);
    const int half = d / 2;

    for (int dr = -radius; dr <= radius; ++dr) {
        for (int dc = -radius; dc <= radius; ++dc) {
            const double columnRotated = (dc * cosTheta - dr * sinTheta) / cellWidth;
            const double rowRotated = (dc * sinTheta + dr * cosTheta) / cellWidth;
            const double rowBin = rowRotated + half - 0.5;
            const double columnBin = columnRotated + half - 0.5;
            if (!(rowBin > -1.0 && rowBin < d && columnBin > -1.0 && columnBin < d)) {
                continue;
            }
            const int row = record.row + dr;
            const int column = record.column + dc;
            if (row <= 0 || row >= image->height - 1 || column <= 0 || column >= image->width - 1) {
                continue;
            }
            const double gx = Pixel(image, row, column + 1) - Pixel(image, row, column - 1);
            const double gy = Pixel(image, row - 1, column) - Pixel(image, row + 1, column);
            const double magnitude = std::sqrt(gx * gx + gy * gy);
            double angle = std::atan2(gy, gx) - feature.orientation;
            // Both angles lie in [−π, π], so one correction each way suffices.
            if (angle < 0.0) {
                angle += kTwoPi;
            }
            if (angle >= kTwoPi) {
                angle -= kTwoPi;
            }
            if (angle < 0.0 || angle >= kTwoPi) {
                angle = 0.0;
            }
            const double orientationBin = angle * binsPerRadian;
            const double weight =
                std::exp(-(columnRotated * columnRotated + rowRotated * rowRotated) / denominator) * magnitude;

            // Spread over the two neighbouring cells in each direction and the
            // two neighbouring orientation bins.
            const int r0 = cvFloor(rowBin);
            const int c0 = cvFloor(columnBin);
            const int o0 = cvFloor(orientationBin);
            const double fr = rowBin - r0;
            const double fc = columnBin - c0;
            const double fo = orientationBin - o0;
            for (int i = 0; i <= 1; ++i) {
                const int rb = r0 + i;
                if (rb < 0 || rb >= d) {
                    continue;
                }
                const double vr = weight * (i == 0 ? 1.0 - fr : fr);
                for (int j = 0; j <= 1; ++j) {
                    const int cb = c0 + j;
                    if (cb < 0 || cb >= d) {
                        continue;
                    }
                    const double vc = vr * (j == 0 ? 1.0 - fc : fc);
                    for (int k = 0; k <= 1; ++k) {
                        const int ob = (o0 + k) % bins;
                        cell(rb, cb, ob) += vc * (k == 0 ? 1.0 - fo : fo);
                    }
                }
            }
        }
    }

    const int length = d * d * bins;
    auto normalise = [&]() {
        double lengthSquared = 0;
        for (int i = 0; i < length; ++i) {
            lengthSquared += feature.descriptor[i] * feature.descriptor[i];
        }
        // An all-zero descriptor stays zero instead of turning into NaN.
        if (lengthSquared > 0) {
            const double inverse = 1.0 / std::sqrt(lengthSquared);
            for (int i = 0; i < length; ++i) {
                feature.descriptor[i] *= inverse;
            }
        }
    };
    for (int i = 0; i < length; ++i) {
        feature.descriptor[i] = histogram[static_cast<size_t>(i)];
    }
    feature.descriptor_length = length;
    normalise();
    for (int i = 0; i < length; ++i) {
        if (feature.descriptor[i] > kDescriptorClip) {
            feature.descriptor[i] = kDescriptorClip;
        }
    }
    normalise();
    for (int i = 0; i < length; ++i) {
        const int value = static_cast<int>(kDescriptorIntFactor * feature.descriptor[i]);
        feature.descriptor[i] = std::min(255, value);
    }
}

void Detection::ComputeDescriptors()
{
    for (image_feature& feature : m_features) {
        Describe(feature);
    }
}

} // namespace

int sift_detector::find_features(const IplImage* image, image_feature** features) const
{
    return find_features_with(image, features, 3, 1.6, 0.04, 10, 1, 4, 8);
}

int sift_detector::find_features_with(const IplImage* image, image_feature** features, int levels_per_octave,
                                      double sigma, double contrast_threshold, int curvature_threshold,
                                      int double_image, int descriptor_width, int histogram_bins) const
{
    if (!image || !features) {
        return -1;
    }
    if (image->depth != IPL_DEPTH_8U || (image->nChannels != 1 && image->nChannels != 3)) {
        std::fprintf(stderr, "Warning: find_features(): image is not 8-bit with one or three channels, %s, line %d\n",
                     TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    const bool doubled = double_image != 0;
    // The blur of the base image needs sigma above the blur already present.
    const double presentBlur = doubled ? 2 * kInputBlur : kInputBlur;
    if (levels_per_octave < 1 || levels_per_octave > 64 || !std::isfinite(sigma) || !(sigma > presentBlur)
        || !std::isfinite(contrast_threshold) || curvature_threshold < 1 || descriptor_width < 1
        || histogram_bins < 1 || descriptor_width > kFeatureMaxDescriptorLength
        || histogram_bins > kFeatureMaxDescriptorLength
        || descriptor_width * descriptor_width * histogram_bins > kFeatureMaxDescriptorLength) {
        std::fprintf(stderr, "Warning: find_features(): unusable parameters, %s, line %d\n", TS_FEATURE_SOURCE,
                     __LINE__);
        return -1;
    }
    const Parameters parameters{levels_per_octave, sigma, contrast_threshold, curvature_threshold,
                                doubled,           descriptor_width, histogram_bins};

    std::vector<image_feature> found;
    try {
        const ImagePtr base = BaseImage(image, sigma, doubled);
        const int shortSide = std::min(base->width, base->height);
        const int octaves = static_cast<int>(std::log(static_cast<double>(shortSide)) / std::log(2.0) - 2);
        if (octaves >= 1) {
            const Pyramid gaussian = GaussianPyramid(base.get(), octaves, levels_per_octave, sigma);
            const Pyramid dog = DifferencePyramid(gaussian, levels_per_octave);
            Detection detection(parameters, gaussian, dog);
            detection.FindExtrema();
            detection.AssignOrientations();
            detection.ComputeDescriptors();
            found = std::move(detection.Features());
            for (image_feature& feature : found) {
                feature.scratch = nullptr; // the records die with the detection
            }
        }
    } catch (const cv::Exception& error) {
        std::fprintf(stderr, "Warning: find_features(): %s, %s, line %d\n", error.what(), TS_FEATURE_SOURCE, __LINE__);
        return -1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "Warning: unable to allocate memory, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }

    std::stable_sort(found.begin(), found.end(),
                     [](const image_feature& a, const image_feature& b) { return a.scale > b.scale; });
    auto* array = static_cast<image_feature*>(std::calloc(std::max<size_t>(found.size(), 1), sizeof(image_feature)));
    if (!array) {
        std::fprintf(stderr, "Warning: unable to allocate memory, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    if (!found.empty()) {
        std::memcpy(array, found.data(), found.size() * sizeof(image_feature));
    }
    *features = array;
    return static_cast<int>(found.size());
}

} // namespace Tessaro
