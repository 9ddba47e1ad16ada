#include "utility/opensift/xform.h"

#include "utility/opensift/featurewarning.h"

#include <opencv2/core.hpp>
#include <opencv2/core/core_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace Tessaro {

namespace {

// Probability that a wrong transform is nevertheless supported by one match.
constexpr double kBadSupportProbability = 0.10;
// First estimate of the fraction of correct matches.
constexpr double kInitialInlierFraction = 0.25;
// The stopping rule needs about 1200 samples for 4 points at the first
// estimate; this bound only stops searches whose parameters would never end
// (a failure probability of 0, large samples).
constexpr long long kMaxSamples = 100000;

// Kept in a matched feature's scratch pointer while the search runs.
struct sampling_record
{
    void* previous_scratch;
    int sampled;
};

image_feature* MatchOf(const image_feature* feature, int kind)
{
    switch (kind) {
    case kFeatureForwardMatch:
        return feature->forward_match;
    case kFeatureBackwardMatch:
        return feature->backward_match;
    case kFeatureModelMatch:
        return feature->model_match;
    default:
        return nullptr;
    }
}

feature_point MatchedPoint(const image_feature* feature, int kind)
{
    const image_feature* match = MatchOf(feature, kind);
    if (!match) {
        std::fprintf(stdout, "feature does not have match of type %d, %s line %d", kind, TS_FEATURE_SOURCE, __LINE__);
        return {0, 0};
    }
    return kind == kFeatureModelMatch ? match->model_point : match->image_point;
}

// The smallest consensus size that a wrong transform reaches with a
// probability below failureProbability; n + 1 when none does.
int LeastInlierCount(int n, int m, double failureProbability)
{
    std::vector<double> logFactorial(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        logFactorial[static_cast<size_t>(i)] = logFactorial[static_cast<size_t>(i) - 1] + std::log(static_cast<double>(i));
    }
    const double logBad = std::log(kBadSupportProbability);
    const double logGood = std::log(1.0 - kBadSupportProbability);
    for (int j = m + 1; j <= n; ++j) {
        double sum = 0;
        for (int i = j; i <= n; ++i) {
            const double logP = (i - m) * logBad + (n - i + m) * logGood + logFactorial[static_cast<size_t>(n - m)]
                                - logFactorial[static_cast<size_t>(i - m)] - logFactorial[static_cast<size_t>(n - i)];
            sum += std::exp(logP);
        }
        if (sum < failureProbability) {
            return j;
        }
    }
    return n + 1;
}

void PointPairs(const std::vector<image_feature*>& features, int kind, std::vector<feature_point>& points,
                std::vector<feature_point>& matched)
{
    points.clear();
    matched.clear();
    for (const image_feature* feature : features) {
        points.push_back(feature->image_point);
        matched.push_back(MatchedPoint(feature, kind));
    }
}

std::vector<image_feature*> FindConsensus(const std::vector<image_feature*>& features, int kind, const CvMat* transform,
                                          transform_error_fn error, double tolerance)
{
    std::vector<image_feature*> consensus;
    for (image_feature* feature : features) {
        if (error(feature->image_point, MatchedPoint(feature, kind), transform) <= tolerance) {
            consensus.push_back(feature);
        }
    }
    return consensus;
}

CvMat* Fit(transform_fit_fn fit, const std::vector<image_feature*>& features, int kind)
{
    std::vector<feature_point> points;
    std::vector<feature_point> matched;
    PointPairs(features, kind, points, matched);
    return fit(points.data(), matched.data(), static_cast<int>(features.size()));
}

image_feature** CopyToArray(const std::vector<image_feature*>& features)
{
    auto** array = static_cast<image_feature**>(std::malloc((features.empty() ? 1 : features.size()) * sizeof(image_feature*)));
    if (array) {
        for (size_t i = 0; i < features.size(); ++i) {
            array[i] = features[i];
        }
    }
    return array;
}

} // namespace

CvMat* ransac_transform(image_feature* features, int n, int match_kind, transform_fit_fn fit, int sample_size,
                        double failure_probability, transform_error_fn error, double error_tolerance,
                        image_feature*** inliers, int* inlier_count)
{
    std::vector<image_feature*> matched;
    for (int i = 0; features && i < n; ++i) {
        if (MatchOf(&features[i], match_kind)) {
            matched.push_back(&features[i]);
        }
    }
    // Records live in one array that is not resized while scratch points into it.
    std::vector<sampling_record> records(matched.size());
    for (size_t i = 0; i < matched.size(); ++i) {
        records[i] = {matched[i]->scratch, 0};
        matched[i]->scratch = &records[i];
    }
    auto restore = [&]() {
        for (size_t i = 0; i < matched.size(); ++i) {
            matched[i]->scratch = records[i].previous_scratch;
        }
    };

    const int m = sample_size;
    const int count = static_cast<int>(matched.size());
    if (m < 1 || count < m || !fit || !error) {
        std::fprintf(stderr, "Warning: not enough matches to compute xform, %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        restore();
        return nullptr;
    }

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const int leastInliers = LeastInlierCount(count, m, failure_probability);

    std::vector<image_feature*> best;
    std::vector<image_feature*> sample;
    double inlierFraction = kInitialInlierFraction;
    long long k = 0;
    while (std::pow(1.0 - std::pow(inlierFraction, m), static_cast<double>(k)) > failure_probability
           && k < kMaxSamples) {
        for (sampling_record& record : records) {
            record.sampled = 0;
        }
        sample.clear();
        for (int s = 0; s < m; ++s) {
            int index = 0;
            do {
                index = std::rand() % count;
            } while (records[static_cast<size_t>(index)].sampled);
            records[static_cast<size_t>(index)].sampled = 1;
            sample.push_back(matched[static_cast<size_t>(index)]);
        }
        CvMat* transform = Fit(fit, sample, match_kind);
        if (transform) {
            std::vector<image_feature*> consensus = FindConsensus(matched, match_kind, transform, error, error_tolerance);
            if (consensus.size() > best.size()) {
                best = std::move(consensus);
                inlierFraction = static_cast<double>(best.size()) / count;
            }
            cvReleaseMat(&transform);
        }
        ++k;
    }

    CvMat* result = nullptr;
    if (best.empty()) {
        restore(); // no sample had a consensus: the out-parameters stay as they were
        return nullptr;
    }
    std::vector<image_feature*> consensus;
    bool found = false;
    if (static_cast<int>(best.size()) >= leastInliers) {
        // Refit to the consensus, take the consensus of that fit and fit again.
        CvMat* transform = Fit(fit, best, match_kind);
        if (transform) {
            consensus = FindConsensus(matched, match_kind, transform, error, error_tolerance);
            cvReleaseMat(&transform);
            result = Fit(fit, consensus, match_kind);
            found = true;
        }
    }
    if (inliers) {
        *inliers = found ? CopyToArray(consensus) : nullptr;
    }
    if (inlier_count) {
        *inlier_count = found ? static_cast<int>(consensus.size()) : 0;
    }
    restore();
    return result;
}

CvMat* lsq_homog(const feature_point* points, const feature_point* matched, int n)
{
    if (n < 4 || !points || !matched) {
        std::fprintf(stderr, "Warning: too few points in lsq_homog(), %s line %d\n", TS_FEATURE_SOURCE, __LINE__);
        return nullptr;
    }
    CvMat* a = nullptr;
    CvMat* b = nullptr;
    CvMat* h = nullptr;
    try {
        a = cvCreateMat(2 * n, 8, CV_64FC1);
        b = cvCreateMat(2 * n, 1, CV_64FC1);
        cvZero(a);
        for (int i = 0; i < n; ++i) {
            const double x = points[i].x, y = points[i].y, u = matched[i].x, v = matched[i].y;
            cvmSet(a, i, 0, x);
            cvmSet(a, i, 1, y);
            cvmSet(a, i, 2, 1.0);
            cvmSet(a, i, 6, -u * x);
            cvmSet(a, i, 7, -u * y);
            cvmSet(b, i, 0, u);
            cvmSet(a, i + n, 3, x);
            cvmSet(a, i + n, 4, y);
            cvmSet(a, i + n, 5, 1.0);
            cvmSet(a, i + n, 6, -v * x);
            cvmSet(a, i + n, 7, -v * y);
            cvmSet(b, i + n, 0, v);
        }
        double solution[9] = {0, 0, 0, 0, 0, 0, 0, 0, 1.0};
        CvMat x = cvMat(8, 1, CV_64FC1, solution);
        cvSolve(a, b, &x, CV_SVD);
        h = create_matrix_3x3(solution);
    } catch (const cv::Exception& exception) {
        std::fprintf(stderr, "Warning: lsq_homog(): %s, %s line %d\n", exception.what(), TS_FEATURE_SOURCE, __LINE__);
        cvReleaseMat(&h);
    }
    cvReleaseMat(&a);
    cvReleaseMat(&b);
    return h;
}

CvMat* dlt_homography(const feature_point* points, const feature_point* matched, int n)
{
    if (n < 4 || !points || !matched) {
        return nullptr;
    }
    CvMat* a = nullptr;
    CvMat* d = nullptr;
    CvMat* vt = nullptr;
    CvMat* h = nullptr;
    try {
        a = cvCreateMat(2 * n, 9, CV_64FC1);
        cvZero(a);
        for (int i = 0; i < n; ++i) {
            const double x = points[i].x, y = points[i].y, u = matched[i].x, v = matched[i].y;
            cvmSet(a, 2 * i, 3, -x);
            cvmSet(a, 2 * i, 4, -y);
            cvmSet(a, 2 * i, 5, -1.0);
            cvmSet(a, 2 * i, 6, v * x);
            cvmSet(a, 2 * i, 7, v * y);
            cvmSet(a, 2 * i, 8, v);
            cvmSet(a, 2 * i + 1, 0, x);
            cvmSet(a, 2 * i + 1, 1, y);
            cvmSet(a, 2 * i + 1, 2, 1.0);
            cvmSet(a, 2 * i + 1, 6, -u * x);
            cvmSet(a, 2 * i + 1, 7, -u * y);
            cvmSet(a, 2 * i + 1, 8, -u);
        }
        d = cvCreateMat(2 * n, 9, CV_64FC1);
        vt = cvCreateMat(9, 9, CV_64FC1);
        cvSVD(a, d, nullptr, vt, CV_SVD_MODIFY_A + CV_SVD_V_T);
        double values[9];
        for (int j = 0; j < 9; ++j) {
            values[j] = cvmGet(vt, 8, j);
        }
        h = create_matrix_3x3(values);
    } catch (const cv::Exception& exception) {
        std::fprintf(stderr, "Warning: dlt_homography(): %s, %s line %d\n", exception.what(), TS_FEATURE_SOURCE,
                     __LINE__);
        cvReleaseMat(&h);
    }
    cvReleaseMat(&a);
    cvReleaseMat(&d);
    cvReleaseMat(&vt);
    return h;
}

feature_point perspective_transform_point(feature_point point, const CvMat* homography)
{
    const double x = point.x, y = point.y;
    const double tx = cvmGet(homography, 0, 0) * x + cvmGet(homography, 0, 1) * y + cvmGet(homography, 0, 2);
    const double ty = cvmGet(homography, 1, 0) * x + cvmGet(homography, 1, 1) * y + cvmGet(homography, 1, 2);
    const double tw = cvmGet(homography, 2, 0) * x + cvmGet(homography, 2, 1) * y + cvmGet(homography, 2, 2);
    return {tx / tw, ty / tw};
}

double homography_transfer_error(feature_point point, feature_point matched, const CvMat* homography)
{
    const feature_point transformed = perspective_transform_point(point, homography);
    const double dx = transformed.x - matched.x;
    const double dy = transformed.y - matched.y;
    return std::sqrt(dx * dx + dy * dy);
}

CvMat* create_matrix_3x3(const double values[9])
{
    CvMat* matrix = cvCreateMat(3, 3, CV_64FC1);
    for (int i = 0; i < 9; ++i) {
        cvmSet(matrix, i / 3, i % 3, values[i]);
    }
    return matrix;
}

double matrix_value(const CvMat* matrix, int row, int column)
{
    return cvmGet(matrix, row, column);
}

void release_matrix(CvMat** matrix)
{
    if (matrix) {
        cvReleaseMat(matrix);
    }
}

} // namespace Tessaro
