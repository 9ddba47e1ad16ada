#include "scenegraph/geometry/graphcolouring.h"

#include <set>

namespace Tessaro {

void GreedyGraphColouring(int n, const std::vector<std::pair<int, int>>& edges, std::vector<int>& colours)
{
    if (n <= 0) {
        colours.clear();
        return;
    }
    std::vector<std::set<int>> neighbours(n);
    for (const auto& [a, b] : edges) {
        if (a < 0 || b < 0 || a >= n || b >= n || a == b) {
            continue;
        }
        neighbours[a].insert(b);
        neighbours[b].insert(a);
    }
    colours.resize(n, -1);
    std::vector<char> taken;
    for (int vertex = 0; vertex < n; ++vertex) {
        const int degree = static_cast<int>(neighbours[vertex].size());
        if (degree == 0) {
            colours[vertex] = 0;
            continue;
        }
        taken.assign(degree, 0);
        for (int neighbour : neighbours[vertex]) {
            const int colour = colours[neighbour];
            if (colour >= 0 && colour < degree) {
                taken[colour] = 1;
            }
        }
        int colour = 0;
        while (colour < degree && taken[colour]) {
            ++colour;
        }
        colours[vertex] = colour;
    }
}

} // namespace Tessaro
