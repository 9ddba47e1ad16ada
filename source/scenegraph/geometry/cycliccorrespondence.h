#pragma once

namespace Tessaro {

// Keeps the entries of a correspondence between two cyclic sequences of n
// indices (one target per source index) that agree with its dominant cyclic
// shift, forward (targets rising with the source) or backward (falling).
// The other entries become −1; returns the number kept. An entry agrees when
// its target lies within 3 of the target the winning shift expects.
int FilterCyclicCorrespondence(int n, int* correspondence);

} // namespace Tessaro
