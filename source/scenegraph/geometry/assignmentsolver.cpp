#include "scenegraph/geometry/assignmentsolver.h"

#include <cmath>
#include <vector>

namespace Tessaro {

namespace {
constexpr float kLargest = 3.4028235e38f;
} // namespace

float SolveAssignmentLapjv(int n, const float* const* cost, int* rowToColumn)
{
    if (n <= 0) {
        return 0.0f;
    }
    for (int i = 0; i < n; ++i) {
        rowToColumn[i] = -1;
    }
    std::vector<int> columnToRow(n, -1);
    std::vector<float> v(n, 0.0f);
    std::vector<float> u(n, 0.0f);
    std::vector<int> freeRows(n, 0);
    std::vector<int> columns(n, 0);
    std::vector<int> matches(n, 0);
    std::vector<float> distance(n, 0.0f);
    std::vector<int> predecessor(n, 0);

    // Column reduction, last column first.
    for (int j = n - 1; j >= 0; --j) {
        float minimum = cost[0][j];
        int rowOfMinimum = 0;
        for (int i = 1; i < n; ++i) {
            if (cost[i][j] < minimum) {
                minimum = cost[i][j];
                rowOfMinimum = i;
            }
        }
        v[j] = minimum;
        if (++matches[rowOfMinimum] == 1) {
            rowToColumn[rowOfMinimum] = j;
            columnToRow[j] = rowOfMinimum;
        } else if (v[j] < v[rowToColumn[rowOfMinimum]]) {
            const int previous = rowToColumn[rowOfMinimum];
            rowToColumn[rowOfMinimum] = j;
            columnToRow[j] = rowOfMinimum;
            columnToRow[previous] = -1;
        } else {
            columnToRow[j] = -1;
        }
    }

    // Reduction transfer.
    int freeCount = 0;
    for (int i = 0; i < n; ++i) {
        if (matches[i] == 0) {
            freeRows[freeCount++] = i;
        } else if (matches[i] == 1) {
            const int j1 = rowToColumn[i];
            float minimum = kLargest;
            for (int j = 0; j < n; ++j) {
                if (j != j1 && cost[i][j] - v[j] < minimum) {
                    minimum = cost[i][j] - v[j];
                }
            }
            v[j1] -= minimum;
        }
    }

    // Augmenting row reduction, two passes.
    for (int pass = 0; pass < 2; ++pass) {
        int k = 0;
        const int previousFreeCount = freeCount;
        freeCount = 0;
        while (k < previousFreeCount) {
            const int i = freeRows[k++];
            float umin = cost[i][0] - v[0];
            int j1 = 0;
            int j2 = 0;
            float usubmin = kLargest;
            for (int j = 1; j < n; ++j) {
                const float h = cost[i][j] - v[j];
                if (h < usubmin) {
                    if (h >= umin) {
                        usubmin = h;
                        j2 = j;
                    } else {
                        usubmin = umin;
                        umin = h;
                        j2 = j1;
                        j1 = j;
                    }
                }
            }
            // Nearly equal minima count as equal, which keeps rounding from
            // cycling rows through the same columns.
            if (std::fabs(usubmin - umin) <= 1e-5f) {
                usubmin = umin;
            }
            int i0 = columnToRow[j1];
            if (umin < usubmin) {
                v[j1] -= usubmin - umin;
            } else if (i0 > -1) {
                j1 = j2;
                i0 = columnToRow[j2];
            }
            rowToColumn[i] = j1;
            columnToRow[j1] = i;
            if (i0 > -1) {
                if (umin < usubmin) {
                    freeRows[--k] = i0;
                } else {
                    freeRows[freeCount++] = i0;
                }
            }
        }
    }

    // Augmentation: a shortest augmenting path for every remaining free row.
    for (int f = 0; f < freeCount; ++f) {
        const int freeRow = freeRows[f];
        for (int j = n - 1; j >= 0; --j) {
            distance[j] = cost[freeRow][j] - v[j];
            predecessor[j] = freeRow;
            columns[j] = j;
        }
        int low = 0;
        int up = 0;
        int last = 0;
        int endOfPath = -1;
        float minimum = 0.0f;
        bool found = false;
        do {
            if (up == low) {
                last = low - 1;
                minimum = distance[columns[up++]];
                for (int k = up; k < n; ++k) {
                    const int j = columns[k];
                    const float h = distance[j];
                    if (h <= minimum) {
                        if (h < minimum) {
                            up = low;
                            minimum = h;
                        }
                        columns[k] = columns[up];
                        columns[up++] = j;
                    }
                }
                for (int k = low; k < up; ++k) {
                    if (columnToRow[columns[k]] < 0) {
                        endOfPath = columns[k];
                        found = true;
                        break;
                    }
                }
            }
            if (!found) {
                const int j1 = columns[low++];
                const int i = columnToRow[j1];
                const float h = cost[i][j1] - v[j1] - minimum;
                for (int k = up; k < n; ++k) {
                    const int j = columns[k];
                    const float v2 = cost[i][j] - v[j] - h;
                    if (v2 < distance[j]) {
                        predecessor[j] = i;
                        if (v2 == minimum) {
                            if (columnToRow[j] < 0) {
                                endOfPath = j;
                                found = true;
                                break;
                            }
                            columns[k] = columns[up];
                            columns[up++] = j;
                        }
                        distance[j] = v2;
                    }
                }
            }
        } while (!found);

        for (int k = 0; k <= last; ++k) {
            const int j1 = columns[k];
            v[j1] += distance[j1] - minimum;
        }
        int i = -1;
        do {
            i = predecessor[endOfPath];
            columnToRow[endOfPath] = i;
            const int j1 = endOfPath;
            endOfPath = rowToColumn[i];
            rowToColumn[i] = j1;
        } while (i != freeRow);
    }

    float total = 0.0f;
    for (int i = 0; i < n; ++i) {
        const int j = rowToColumn[i];
        u[i] = cost[i][j] - v[j];
        total += cost[i][j];
    }
    return total;
}

void GreedyAssignment(int n, const float* const* cost, int* rowToColumn)
{
    if (n <= 0) {
        return;
    }
    std::vector<float> bestCost(n, kLargest);
    std::vector<int> owner(n, -1);
    for (int i = 0; i < n; ++i) {
        rowToColumn[i] = -1;
    }
    for (int i = 0; i < n; ++i) {
        int cheapest = 0;
        for (int j = 1; j < n; ++j) {
            if (cost[i][j] < cost[i][cheapest]) {
                cheapest = j;
            }
        }
        if (cost[i][cheapest] < bestCost[cheapest]) {
            rowToColumn[i] = cheapest;
            bestCost[cheapest] = cost[i][cheapest];
            owner[cheapest] = i;
        }
    }
}

} // namespace Tessaro
