#include "scenegraph/geometry/densematrix.h"

namespace Tessaro {

namespace {

using Matrix = std::vector<std::vector<double>>;

bool IsSquare(const Matrix& m)
{
    for (const auto& row : m) {
        if (row.size() != m.size()) {
            return false;
        }
    }
    return true;
}

Matrix Minor(const Matrix& m, std::size_t skipRow, std::size_t skipColumn)
{
    Matrix minor;
    minor.reserve(m.size() - 1);
    for (std::size_t r = 0; r < m.size(); ++r) {
        if (r == skipRow) {
            continue;
        }
        std::vector<double> row;
        row.reserve(m.size() - 1);
        for (std::size_t c = 0; c < m.size(); ++c) {
            if (c != skipColumn) {
                row.push_back(m[r][c]);
            }
        }
        minor.push_back(std::move(row));
    }
    return minor;
}

double Determinant(const Matrix& m)
{
    const std::size_t n = m.size();
    if (n == 0) {
        return 1.0;
    }
    if (n == 1) {
        return m[0][0];
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double term = m[0][i] * Determinant(Minor(m, 0, i));
        sum += (i % 2 == 0) ? term : -term;
    }
    return sum;
}

} // namespace

double DeterminantNxN(const Matrix& m)
{
    return IsSquare(m) ? Determinant(m) : 0.0;
}

void InverseNxN(const Matrix& m, Matrix& out)
{
    const std::size_t n = m.size();
    if (n == 0 || !IsSquare(m)) {
        return;
    }
    out.assign(n, std::vector<double>(n, 0.0));
    if (n == 1) {
        out[0][0] = 1.0 / m[0][0];
        return;
    }
    const double det = Determinant(m);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const double cofactor = Determinant(Minor(m, i, j));
            out[j][i] = ((i + j) % 2 == 0 ? cofactor : -cofactor) / det;
        }
    }
}

} // namespace Tessaro
