#include "scenegraph/geometry/assignmentsolver.h"
#include "scenegraph/geometry/cycliccorrespondence.h"
#include "scenegraph/geometry/densematrix.h"
#include "scenegraph/geometry/fastmath.h"
#include "scenegraph/geometry/graphcolouring.h"
#include "scenegraph/geometry/piecewiselinearcurve.h"
#include "scenegraph/geometry/triangulateio.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/geometry/vertexarrayconversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace Tessaro {
namespace {

struct CostMatrix
{
    explicit CostMatrix(int n)
        : values(n * n, 0.0f)
        , rows(n)
    {
        for (int i = 0; i < n; ++i) {
            rows[i] = values.data() + i * n;
        }
    }
    std::vector<float> values;
    std::vector<const float*> rows;
    float& At(int i, int j) { return values[i * rows.size() + j]; }
};

float BruteForceMinimum(int n, const CostMatrix& cost)
{
    std::vector<int> permutation(n);
    std::iota(permutation.begin(), permutation.end(), 0);
    float best = 3.4e38f;
    do {
        float total = 0.0f;
        for (int i = 0; i < n; ++i) {
            total += cost.rows[i][permutation[i]];
        }
        best = std::min(best, total);
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return best;
}

TEST(AssignmentTest, LapjvOnTheIdentityPattern)
{
    const int n = 5;
    CostMatrix cost(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            cost.At(i, j) = i == j ? 0.0f : 1.0f;
        }
    }
    std::vector<int> assignment(n, 7);
    EXPECT_EQ(SolveAssignmentLapjv(n, cost.rows.data(), assignment.data()), 0.0f);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(assignment[i], i);
    }
    EXPECT_EQ(SolveAssignmentLapjv(0, nullptr, nullptr), 0.0f);
}

TEST(AssignmentTest, LapjvFindsTheOptimumWithTies)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> small(0, 3);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + round % 6;
        CostMatrix cost(n);
        for (float& value : cost.values) {
            value = static_cast<float>(small(random)); // many equal costs
        }
        std::vector<int> assignment(n, -1);
        const float total = SolveAssignmentLapjv(n, cost.rows.data(), assignment.data());
        std::vector<int> sorted = assignment;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        ASSERT_EQ(sorted, expected) << "round " << round;
        EXPECT_EQ(total, BruteForceMinimum(n, cost)) << "round " << round;
    }
}

TEST(AssignmentTest, GreedyKeepsTheLoserPointingAtTheColumn)
{
    CostMatrix cost(2);
    cost.At(0, 0) = 2.0f;
    cost.At(0, 1) = 5.0f;
    cost.At(1, 0) = 1.0f;
    cost.At(1, 1) = 4.0f;
    std::vector<int> assignment(2, 9);
    GreedyAssignment(2, cost.rows.data(), assignment.data());
    EXPECT_EQ(assignment, (std::vector<int> {0, 0}));
}

TEST(GraphColouringTest, TriangleAndStar)
{
    std::vector<int> colours;
    GreedyGraphColouring(3, {{0, 1}, {1, 2}, {2, 0}}, colours);
    EXPECT_EQ(colours, (std::vector<int> {0, 1, 2}));
    GreedyGraphColouring(5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, colours);
    EXPECT_EQ(colours, (std::vector<int> {0, 1, 1, 1, 1}));
    // Isolated vertices and edges outside the graph.
    GreedyGraphColouring(2, {{0, 5}, {-1, 1}, {1, 1}}, colours);
    EXPECT_EQ(colours, (std::vector<int> {0, 0}));
}

TEST(GraphColouringTest, NeighboursNeverShareAColour)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> vertex(0, 29);
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < 120; ++i) {
        edges.emplace_back(vertex(random), vertex(random));
    }
    std::vector<int> colours;
    GreedyGraphColouring(30, edges, colours);
    for (const auto& [a, b] : edges) {
        if (a != b) {
            EXPECT_NE(colours[a], colours[b]);
        }
    }
}

TEST(CyclicCorrespondenceTest, KeepsTheDominantShift)
{
    // A forward shift by 3 with two outliers.
    std::vector<int> forward(10);
    for (int i = 0; i < 10; ++i) {
        forward[i] = (i + 3) % 10;
    }
    forward[4] = 2; // 7 expected
    forward[8] = 6; // 1 expected
    EXPECT_EQ(FilterCyclicCorrespondence(10, forward.data()), 8);
    EXPECT_EQ(forward[4], -1);
    EXPECT_EQ(forward[8], -1);
    EXPECT_EQ(forward[0], 3);

    // A mirrored sequence (target = 6 − i) with one outlier.
    std::vector<int> backward(20);
    for (int i = 0; i < 20; ++i) {
        backward[i] = ((6 - i) % 20 + 20) % 20;
    }
    backward[2] = 15; // 4 expected
    EXPECT_EQ(FilterCyclicCorrespondence(20, backward.data()), 19);
    EXPECT_EQ(backward[2], -1);
    EXPECT_EQ(backward[10], 16);
}

TEST(DenseMatrixTest, DeterminantAndInverse)
{
    const std::vector<std::vector<double>> m = {{2, 0, 1}, {1, 3, 2}, {1, 1, 2}};
    EXPECT_DOUBLE_EQ(DeterminantNxN(m), 6.0);
    std::vector<std::vector<double>> inverse;
    InverseNxN(m, inverse);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                sum += m[i][k] * inverse[k][j];
            }
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12);
        }
    }
    InverseNxN({{2.0}}, inverse);
    EXPECT_EQ(inverse, (std::vector<std::vector<double>> {{0.5}}));
    std::vector<std::vector<double>> untouched = {{7.0}};
    InverseNxN({}, untouched);
    EXPECT_EQ(untouched, (std::vector<std::vector<double>> {{7.0}}));
}

TEST(PiecewiseLinearCurveTest, EvaluateHoldsTheEnds)
{
    PiecewiseLinearCurve curve;
    EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
    curve.Append(0.0f, 10.0f);
    curve.Append(1.0f, 20.0f);
    curve.Append(3.0f, 0.0f);
    EXPECT_EQ(curve.Evaluate(-5.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 15.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 0.0f);
    EXPECT_EQ(curve.FindInterval(1.5f), 1u);
    EXPECT_EQ(curve.FindInterval(7.0f), 0u);

    EXPECT_EQ(curve.BasisWeight(1, 1.0f), 1.0f);
    EXPECT_EQ(curve.BasisWeight(1, 0.0f), 0.0f);
    EXPECT_EQ(curve.BasisWeight(1, 3.0f), 0.0f);
    EXPECT_EQ(curve.BasisWeight(1, 2.0f), 0.5f);
    EXPECT_EQ(curve.BasisWeight(0, 0.25f), 0.75f);
    EXPECT_EQ(curve.BasisWeight(2, 5.0f), 0.0f);

    testing::internal::CaptureStdout();
    curve.Print();
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(), "0th varibale : \n0 10\n1th varibale : \n1 20\n2th varibale : \n3 0\n");

    curve.AppendZeros(2);
    EXPECT_EQ(curve.Count(), 5u);
    curve.ZeroValues();
    EXPECT_EQ(curve.Values()[1], 0.0f);
    curve.ZeroKeys();
    EXPECT_EQ(curve.Keys()[2], 0.0f);
    curve.Clear();
    EXPECT_EQ(curve.Count(), 0u);
}

TEST(FastMathTest, ApproximationsAndRandomRange)
{
    for (float x = 0.0f; x <= 1.5707964f; x += 0.01f) {
        EXPECT_NEAR(FastCos(x), std::cos(x), 1e-6f) << x;
        EXPECT_NEAR(FastCosLow(x), std::cos(x), 2e-3f) << x;
    }
    std::srand(1);
    for (int i = 0; i < 10000; ++i) {
        const float r = RandomSigned();
        EXPECT_GE(r, -1.0f);
        EXPECT_LE(r, 32767.0f / 16383.0f - 1.0f + 1e-6f);
    }
}

TEST(VertexArrayConversionTest, ConvertsEveryElement)
{
    const std::vector<Vec3> points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    std::vector<Vec4> wide(3);
    ConvertVec3ListToVec4Parallel(wide.data(), points);
    EXPECT_EQ(wide[2], Vec4(7, 8, 9, 1));
    wide[1].w = 5.0f;
    std::vector<Vec3> narrow(3);
    ConvertVec4ToVec3Parallel(narrow.data(), wide.data(), 3);
    EXPECT_EQ(narrow, points);
    ConvertVec3ToVec4Parallel(nullptr, nullptr, 0);
}

TEST(TriangulateIoTest, FreeReleasesEveryArray)
{
    TriangulateIo io;
    TriangulateIoInit(&io);
    EXPECT_EQ(io.pointlist, nullptr);
    EXPECT_EQ(io.numberofcorners, 0);
    io.numberofpoints = 3;
    io.pointlist = static_cast<double*>(std::malloc(6 * sizeof(double)));
    io.trianglelist = static_cast<int*>(std::malloc(3 * sizeof(int)));
    io.regionlist = static_cast<double*>(std::malloc(4 * sizeof(double)));
    io.normlist = static_cast<double*>(std::malloc(2 * sizeof(double)));
    TriangulateIoFree(&io);
    EXPECT_EQ(io.numberofpoints, 0);
    EXPECT_EQ(io.pointlist, nullptr);
    EXPECT_EQ(io.trianglelist, nullptr);
    EXPECT_EQ(io.regionlist, nullptr);
    // A second release finds nothing left.
    TriangulateIoFree(&io);
}

} // namespace
} // namespace Tessaro
