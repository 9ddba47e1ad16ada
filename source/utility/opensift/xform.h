#pragma once

#include "utility/opensift/imgfeatures.h"

struct CvMat;

namespace Tessaro {

// Fits a transform to n point pairs (image points, corresponding points);
// returns a new 3 × 3 matrix or null.
typedef CvMat* (*transform_fit_fn)(const feature_point* points, const feature_point* matched, int n);
// Distance of a point pair from a transform.
typedef double (*transform_error_fn)(feature_point point, feature_point matched, const CvMat* transform);

// RANSAC over random minimal samples of the features that have a match of
// the given kind. Returns a new 3 × 3 matrix (free with release_matrix) or
// null. When inliers is given it receives a new array of the consensus (freed
// by the caller) and inlier_count its size. Every feature's scratch pointer
// is as before afterwards.
CvMat* ransac_transform(image_feature* features, int n, int match_kind, transform_fit_fn fit, int sample_size,
                        double failure_probability, transform_error_fn error, double error_tolerance,
                        image_feature*** inliers, int* inlier_count);

// Least-squares homography from n ≥ 4 pairs.
CvMat* lsq_homog(const feature_point* points, const feature_point* matched, int n);
// Homography by the direct linear transform from n ≥ 4 pairs (up to scale).
CvMat* dlt_homography(const feature_point* points, const feature_point* matched, int n);
// Euclidean distance between the transformed point and its match.
double homography_transfer_error(feature_point point, feature_point matched, const CvMat* homography);
// (x′/w′, y′/w′) with (x′, y′, w′) = H·(x, y, 1).
feature_point perspective_transform_point(feature_point point, const CvMat* homography);

// Matrix helpers for callers without the OpenCV headers.
CvMat* create_matrix_3x3(const double values[9]); // rows first
double matrix_value(const CvMat* matrix, int row, int column);
void release_matrix(CvMat** matrix);

} // namespace Tessaro
