#pragma once

namespace Tessaro {

// Assignments for square cost matrices given as n row pointers of n floats.
// The output holds one column per row; −1 means unassigned.

// The linear assignment problem by the shortest-augmenting-path method of
// Jonker and Volgenant; returns the total cost of the assignment (0 for
// n = 0).
float SolveAssignmentLapjv(int n, const float* const* cost, int* rowToColumn);
// Rows in order each take their cheapest column when it beats the column's
// best cost so far; a row that loses its column to a later row keeps naming
// it.
void GreedyAssignment(int n, const float* const* cost, int* rowToColumn);

} // namespace Tessaro
