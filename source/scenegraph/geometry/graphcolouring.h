#pragma once

#include <utility>
#include <vector>

namespace Tessaro {

// Greedy colouring of a graph of n vertices given by its edges: vertices in
// order take the smallest colour no neighbour has, so adjacent vertices never
// share a colour and no vertex gets a colour above its degree. colours is
// resized to n (new entries −1; entries already there count as the colours
// of vertices not yet visited). Edges naming a vertex outside 0 .. n − 1 and
// loops are ignored.
void GreedyGraphColouring(int n, const std::vector<std::pair<int, int>>& edges, std::vector<int>& colours);

} // namespace Tessaro
