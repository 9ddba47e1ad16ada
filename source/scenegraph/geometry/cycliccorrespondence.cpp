#include "scenegraph/geometry/cycliccorrespondence.h"

#include <cstdlib>
#include <vector>

namespace Tessaro {

namespace {

int Modulo(long long value, int n)
{
    const long long r = value % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

int CyclicDistance(int a, int b, int n)
{
    int e = std::abs(a - b);
    if (e > n / 2) {
        e = n - e;
    }
    return e;
}

// The expected target of index c for a group started at index i with
// target v: rising with c for a forward shift, falling for a backward one
// (the mirrored form v + i − c, which a reversed sequence satisfies).
int Expected(int v, int i, int c, bool forward, int n)
{
    return forward ? Modulo(static_cast<long long>(v) - i + c, n) : Modulo(static_cast<long long>(v) + i - c, n);
}

struct Group
{
    int size = 0;
    int anchor = -1;
    bool forward = true;
};

Group LargestGroup(int n, const int* target, bool forward)
{
    Group best;
    std::vector<char> grouped(n, 0);
    std::vector<int> members;
    for (int i = 0; i < n; ++i) {
        if (grouped[i]) {
            continue;
        }
        const int v = target[i];
        members.assign(1, i);
        for (int step = 1; step < n; ++step) {
            const int c = (i + step) % n;
            if (CyclicDistance(target[c], Expected(v, i, c, forward, n), n) < 3) {
                members.push_back(c);
            }
        }
        for (int member : members) {
            grouped[member] = 1;
        }
        if (static_cast<int>(members.size()) > best.size) {
            best.size = static_cast<int>(members.size());
            best.anchor = i;
            best.forward = forward;
        }
    }
    return best;
}

} // namespace

int FilterCyclicCorrespondence(int n, int* correspondence)
{
    if (n < 1 || !correspondence) {
        return 0;
    }
    const Group forward = LargestGroup(n, correspondence, true);
    const Group backward = LargestGroup(n, correspondence, false);
    const Group& winner = backward.size > forward.size ? backward : forward;
    const int a = winner.anchor;
    const int t = correspondence[a];
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        if (k == a || std::abs(correspondence[k] - Expected(t, a, k, winner.forward, n)) <= 3) {
            ++kept;
        } else {
            correspondence[k] = -1;
        }
    }
    return kept;
}

} // namespace Tessaro
