#include "utility/opensift/imgfeatures.h"

#include "utility/opensift/featurewarning.h"

#include <QFile>
#include <QSaveFile>

#include <opencv2/core.hpp>
#include <opencv2/core/core_c.h>
#include <opencv2/imgproc/imgproc_c.h>

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace Tessaro {

double descriptor_distance_sq(const image_feature* a, const image_feature* b)
{
    if (a->descriptor_length != b->descriptor_length) {
        return std::numeric_limits<double>::max();
    }
    const int length = a->descriptor_length < 0 ? 0
                       : a->descriptor_length > kFeatureMaxDescriptorLength ? kFeatureMaxDescriptorLength
                                                                             : a->descriptor_length;
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const double difference = a->descriptor[i] - b->descriptor[i];
        sum += difference * difference;
    }
    return sum;
}

namespace {

// ---------------------------------------------------------------- reading

// Feature files hold what the detector finds in one picture: tens of
// thousands of features at most. A larger count is damage.
constexpr int kFeatureFileMaxCount = 1 << 18;
// The first room made while reading, grown by doubling.
constexpr int kFeatureFileFirstCapacity = 256;

// Reads white-space separated numbers from a feature file, independently of
// the locale, and knows how many bytes remain so that counts from the header
// can be checked against them.
class FeatureFileReader
{
public:
    explicit FeatureFileReader(FILE* file)
        : m_file(file)
    {
        struct stat info;
        if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode)) {
            m_size = static_cast<long long>(info.st_size);
        }
    }

    long long RemainingBytes() const { return m_size - m_consumed; }

    bool ReadInt(int& value)
    {
        std::string token;
        if (!NextToken(token)) {
            return false;
        }
        const char* begin = token.data();
        if (*begin == '+') {
            ++begin;
        }
        const char* end = token.data() + token.size();
        const auto result = std::from_chars(begin, end, value);
        return result.ec == std::errc() && result.ptr == end;
    }

    // Only finite numbers: a "nan" or "inf" in a feature file is damage.
    bool ReadDouble(double& value)
    {
        std::string token;
        if (!NextToken(token)) {
            return false;
        }
        const char* begin = token.data();
        if (*begin == '+') {
            ++begin;
        }
        const char* end = token.data() + token.size();
        const auto result = std::from_chars(begin, end, value);
        return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
    }

private:
    static bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    bool NextToken(std::string& token)
    {
        int c = Get();
        while (c != EOF && IsSpace(c)) {
            c = Get();
        }
        while (c != EOF && !IsSpace(c)) {
            if (token.size() >= kMaxTokenLength) {
                return false;
            }
            token.push_back(static_cast<char>(c));
            c = Get();
        }
        return !token.empty();
    }

    int Get()
    {
        const int c = std::getc(m_file);
        if (c != EOF) {
            ++m_consumed;
        }
        return c;
    }

    static constexpr size_t kMaxTokenLength = 512;
    FILE* m_file;
    long long m_size = 0;
    long long m_consumed = 0;
};

// Reads one feature file; −1 after the matching warning on failure.
int ReadFeatureFile(const char* filename, int kind, image_feature** features)
{
    FILE* file = std::fopen(filename, "r");
    if (!file) {
        std::fprintf(stderr, "Warning: error opening %s, %s, line %d\n", filename, TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    FeatureFileReader reader(file);
    image_feature* array = nullptr;
    auto fail = [&]() {
        std::free(array);
        std::fclose(file);
        return -1;
    };

    // Lowe: count, then length; Oxford: length, then count.
    int count = 0;
    int length = 0;
    const bool headerRead = kind == kFeatureKindLowe ? reader.ReadInt(count) && reader.ReadInt(length)
                                                     : reader.ReadInt(length) && reader.ReadInt(count);
    if (!headerRead || count < 0 || length < 0) {
        std::fprintf(stderr, "Warning: file read error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return fail();
    }
    if (length > kFeatureMaxDescriptorLength) {
        std::fprintf(stderr, "Warning: descriptor too long, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return fail();
    }
    // Every number takes at least one character and one separator, so a count
    // that the rest of the file cannot hold is refused before any allocation.
    const long long numbersPerFeature = (kind == kFeatureKindLowe ? 4 : 5) + length;
    const long long numbers = static_cast<long long>(count) * numbersPerFeature;
    if (numbers > 0 && 2 * numbers - 1 > reader.RemainingBytes()) {
        std::fprintf(stderr, "Warning: file read error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return fail();
    }
    // A feature takes far more memory than its shortest text, so the array
    // grows as features are read (a count the file does not hold costs
    // nothing) and the count is bounded.
    if (count > kFeatureFileMaxCount) {
        std::fprintf(stderr, "Warning: too many features, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return fail();
    }
    int capacity = 0;
    for (int i = 0; i < count; ++i) {
        if (i == capacity) {
            const int grown = std::min(count, std::max(kFeatureFileFirstCapacity, 2 * capacity));
            auto* larger = static_cast<image_feature*>(
                std::realloc(array, static_cast<size_t>(grown) * sizeof(image_feature)));
            if (!larger) {
                std::fprintf(stderr, "Warning: file read error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
                return fail();
            }
            std::memset(larger + capacity, 0, static_cast<size_t>(grown - capacity) * sizeof(image_feature));
            array = larger;
            capacity = grown;
        }
        image_feature& f = array[i];
        bool lineRead = false;
        if (kind == kFeatureKindLowe) {
            lineRead = reader.ReadDouble(f.y) && reader.ReadDouble(f.x) && reader.ReadDouble(f.scale)
                       && reader.ReadDouble(f.orientation);
        } else {
            lineRead = reader.ReadDouble(f.x) && reader.ReadDouble(f.y) && reader.ReadDouble(f.shape_a)
                       && reader.ReadDouble(f.shape_b) && reader.ReadDouble(f.shape_c);
        }
        if (!lineRead) {
            std::fprintf(stderr, "Warning: error reading feature #%d, %s, line %d\n", i + 1, TS_FEATURE_SOURCE,
                         __LINE__);
            return fail();
        }
        for (int j = 0; j < length; ++j) {
            if (!reader.ReadDouble(f.descriptor[j])) {
                std::fprintf(stderr, "Warning: error reading feature descriptor #%d, %s, line %d\n", i + 1,
                             TS_FEATURE_SOURCE, __LINE__);
                return fail();
            }
        }
        f.descriptor_length = length;
        f.kind = kind;
        f.category = 0;
        f.image_point = {f.x, f.y};
        f.model_point = {-1, -1};
        f.scratch = nullptr;
    }

    if (std::fclose(file) != 0) {
        std::fprintf(stderr, "Warning: file close error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        std::free(array);
        return -1;
    }
    *features = array;
    return count;
}

// ---------------------------------------------------------------- writing

void AppendInt(std::string& text, long long value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text.append(buffer, result.ptr);
}

// As printf's "%f", without regard to the locale.
void AppendFixed(std::string& text, double value)
{
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    text.append(buffer, result.ptr);
}

// The value truncated to an integer as the Lowe layout writes it.
long long TruncatedDescriptorValue(double value)
{
    if (!(value == value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return 2147483647;
    }
    if (value <= -2147483648.0) {
        return -2147483648LL;
    }
    return static_cast<long long>(value);
}

std::string LoweText(const image_feature* features, int n, int length)
{
    std::string text;
    AppendInt(text, n);
    text += ' ';
    AppendInt(text, length);
    text += '\n';
    for (int i = 0; i < n; ++i) {
        const image_feature& f = features[i];
        AppendFixed(text, f.y);
        text += ' ';
        AppendFixed(text, f.x);
        text += ' ';
        AppendFixed(text, f.scale);
        text += ' ';
        AppendFixed(text, f.orientation);
        for (int j = 0; j < length; ++j) {
            if (j % 20 == 0) {
                text += '\n';
            }
            text += ' ';
            AppendInt(text, TruncatedDescriptorValue(f.descriptor[j]));
        }
        text += '\n';
    }
    return text;
}

std::string OxfordText(const image_feature* features, int n, int length)
{
    std::string text;
    AppendInt(text, length);
    text += '\n';
    AppendInt(text, n);
    text += '\n';
    for (int i = 0; i < n; ++i) {
        const image_feature& f = features[i];
        const double values[5] = {f.x, f.y, f.shape_a, f.shape_b, f.shape_c};
        for (int v = 0; v < 5; ++v) {
            if (v > 0) {
                text += ' ';
            }
            AppendFixed(text, values[v]);
        }
        for (int j = 0; j < length; ++j) {
            text += ' ';
            AppendFixed(text, f.descriptor[j]);
        }
        text += '\n';
    }
    return text;
}

// ---------------------------------------------------------------- drawing

// Values beyond this many pixels are not drawn: they could not be seen and
// would overflow the integer coordinates of the drawing functions.
constexpr double kMaxDrawCoordinate = 1e7;

bool Drawable(double value)
{
    return std::isfinite(value) && std::abs(value) < kMaxDrawCoordinate;
}

void DrawLoweFeature(IplImage* image, const image_feature& f, CvScalar color)
{
    if (!Drawable(f.x) || !Drawable(f.y) || !Drawable(5 * f.scale) || !std::isfinite(f.orientation)) {
        return;
    }
    constexpr double kHeadAngle = 0.17453292519943295; // 10 degrees
    const int length = cvRound(5.0 * f.scale);
    const int headLength = cvRound(0.75 * f.scale);
    const int shaftLength = length - headLength;
    const CvPoint start = cvPoint(cvRound(f.x), cvRound(f.y));
    const double theta = f.orientation;
    const CvPoint tip = cvPoint(start.x + cvRound(length * std::cos(theta)), start.y + cvRound(-length * std::sin(theta)));
    const CvPoint head1 = cvPoint(start.x + cvRound(shaftLength * std::cos(theta + kHeadAngle)),
                                  start.y + cvRound(-shaftLength * std::sin(theta + kHeadAngle)));
    const CvPoint head2 = cvPoint(start.x + cvRound(shaftLength * std::cos(theta - kHeadAngle)),
                                  start.y + cvRound(-shaftLength * std::sin(theta - kHeadAngle)));
    cvLine(image, start, tip, color, 1, 8, 0);
    cvLine(image, tip, head1, color, 1, 8, 0);
    cvLine(image, tip, head2, color, 1, 8, 0);
}

void DrawOxfordFeature(IplImage* image, const image_feature& f, CvScalar color)
{
    if (!Drawable(f.x) || !Drawable(f.y) || !std::isfinite(f.shape_a) || !std::isfinite(f.shape_b)
        || !std::isfinite(f.shape_c)) {
        return;
    }
    double matrixValues[4] = {f.shape_a, f.shape_b, f.shape_b, f.shape_c};
    double vectorValues[4] = {0, 0, 0, 0};
    double eigenValues[2] = {0, 0};
    CvMat matrix = cvMat(2, 2, CV_64FC1, matrixValues);
    CvMat vectors = cvMat(2, 2, CV_64FC1, vectorValues);
    CvMat values = cvMat(2, 1, CV_64FC1, eigenValues);
    cvEigenVV(&matrix, &vectors, &values, 2.220446049250313e-16, 0, 0);
    const double halfAxis1 = 1.0 / std::sqrt(eigenValues[0]);
    const double halfAxis2 = 1.0 / std::sqrt(eigenValues[1]);
    const int centreX = static_cast<int>(f.x);
    const int centreY = static_cast<int>(f.y);
    // A region that is not an ellipse (an eigenvalue of 0 or below) or one too
    // large to draw gets only its cross.
    if (Drawable(halfAxis1) && Drawable(halfAxis2)) {
        const double angle = -std::atan2(vectorValues[1], vectorValues[0]) * 180.0 / CV_PI;
        const CvSize axes = cvSize(static_cast<int>(halfAxis1), static_cast<int>(halfAxis2));
        cvEllipse(image, cvPoint(centreX, centreY), axes, angle, 0, 360, cvScalar(0, 0, 0), 3, 8, 0);
        cvEllipse(image, cvPoint(centreX, centreY), axes, angle, 0, 360, color, 1, 8, 0);
    }
    cvLine(image, cvPoint(static_cast<int>(f.x + 2), centreY), cvPoint(static_cast<int>(f.x - 2), centreY), color, 1,
           8, 0);
    cvLine(image, cvPoint(centreX, static_cast<int>(f.y + 2)), cvPoint(centreX, static_cast<int>(f.y - 2)), color, 1,
           8, 0);
}

} // namespace

int import_features(const char* filename, int kind, image_feature** features)
{
    if (kind != kFeatureKindOxford && kind != kFeatureKindLowe) {
        std::fprintf(stderr, "Warning: import_features(): unrecognized feature type, %s, line %d\n",
                     TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    if (!features) {
        return -1;
    }
    const char* name = filename ? filename : "";
    const int n = ReadFeatureFile(name, kind, features);
    if (n == -1) {
        std::fprintf(stderr, "Warning: unable to import features from %s, %s, line %d\n", name, TS_FEATURE_SOURCE,
                     __LINE__);
    }
    return n;
}

int export_features(const char* filename, const image_feature* features, int n)
{
    if (!features || n <= 0) {
        std::fprintf(stderr, "Warning: no features to export, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return 1;
    }
    const int kind = features[0].kind;
    if (kind != kFeatureKindOxford && kind != kFeatureKindLowe) {
        std::fprintf(stderr, "Warning: export_features(): unrecognized feature type, %s, line %d\n",
                     TS_FEATURE_SOURCE, __LINE__);
        return -1;
    }
    const char* name = filename ? filename : "";
    const int length = features[0].descriptor_length;
    if (length < 0 || length > kFeatureMaxDescriptorLength) {
        std::fprintf(stderr, "Warning: descriptor too long, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        std::fprintf(stderr, "Warning: unable to export features to %s, %s, line %d\n", name, TS_FEATURE_SOURCE,
                     __LINE__);
        return 1;
    }
    const std::string text = kind == kFeatureKindLowe ? LoweText(features, n, length) : OxfordText(features, n, length);

    // Written to a temporary file and renamed, so that a failed write leaves
    // an earlier file intact.
    QSaveFile file(QFile::decodeName(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Warning: error opening %s, %s, line %d\n", name, TS_FEATURE_SOURCE, __LINE__);
        std::fprintf(stderr, "Warning: unable to export features to %s, %s, line %d\n", name, TS_FEATURE_SOURCE,
                     __LINE__);
        return 1;
    }
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    if (written != static_cast<qint64>(text.size()) || !file.commit()) {
        std::fprintf(stderr, "Warning: file close error, %s, line %d\n", TS_FEATURE_SOURCE, __LINE__);
        std::fprintf(stderr, "Warning: unable to export features to %s, %s, line %d\n", name, TS_FEATURE_SOURCE,
                     __LINE__);
        return 1;
    }
    return 0;
}

void draw_features(IplImage* image, const image_feature* features, int n)
{
    if (!features || n < 1) {
        std::fprintf(stderr, "Warning: no features to draw, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return;
    }
    const int kind = features[0].kind;
    if (kind != kFeatureKindOxford && kind != kFeatureKindLowe) {
        std::fprintf(stderr, "Warning: draw_features(): unrecognized feature type, %s, line %d\n", TS_FEATURE_SOURCE,
                     __LINE__);
        return;
    }
    if (!image || image->depth != IPL_DEPTH_8U || (image->nChannels != 1 && image->nChannels != 3)) {
        std::fprintf(stderr, "Warning: draw_features(): image is not 8-bit with one or three channels, %s, line %d\n",
                     TS_FEATURE_SOURCE, __LINE__);
        return;
    }
    const bool grey = image->nChannels == 1;
    try {
        if (kind == kFeatureKindLowe) {
            const CvScalar color = grey ? cvScalar(255, 255, 255) : cvScalar(255, 0, 255);
            for (int i = 0; i < n; ++i) {
                DrawLoweFeature(image, features[i], color);
            }
        } else {
            const CvScalar color = grey ? cvScalar(255, 255, 255) : cvScalar(0, 255, 255);
            for (int i = 0; i < n; ++i) {
                DrawOxfordFeature(image, features[i], color);
            }
        }
    } catch (const cv::Exception& error) {
        std::fprintf(stderr, "Warning: draw_features(): %s, %s, line %d\n", error.what(), TS_FEATURE_SOURCE,
                     __LINE__);
    }
}

} // namespace Tessaro
