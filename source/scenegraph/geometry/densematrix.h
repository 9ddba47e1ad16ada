#pragma once

#include <vector>

namespace Tessaro {

// Small dense double matrices as lists of rows. Both routines expand by
// cofactors (factorial time) and are meant for a handful of rows.

// Laplace expansion along the first row; a 1x1 matrix gives its element.
// An empty matrix gives 1; a matrix that is not square gives 0.
double DeterminantNxN(const std::vector<std::vector<double>>& m);
// The adjugate over the determinant (no test for a zero determinant). An
// empty or non-square input leaves out untouched.
void InverseNxN(const std::vector<std::vector<double>>& m, std::vector<std::vector<double>>& out);

} // namespace Tessaro
