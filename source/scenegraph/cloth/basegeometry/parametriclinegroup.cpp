#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Tessaro {

namespace {

// Two breaks of a split closer than this, in length units, are one break.
constexpr float kGroupSplitMergeDistance = 0.56f;

std::shared_ptr<ThickParametricLine>& GroupNoMember()
{
    static std::shared_ptr<ThickParametricLine> none;
    none.reset();
    return none;
}

} // namespace

ParametricLineGroup::ParametricLineGroup() = default;

ParametricLineGroup::~ParametricLineGroup() = default;

std::shared_ptr<ThickParametricLine>& ParametricLineGroup::GetParametricLine(std::uint32_t index)
{
    TS_ASSERT_RECOVER(index < listParamLine.size(), return GroupNoMember());
    return listParamLine[index];
}

const std::shared_ptr<ThickParametricLine>& ParametricLineGroup::GetParametricLine(std::uint32_t index) const
{
    TS_ASSERT_RECOVER(index < listParamLine.size(), return GroupNoMember());
    return listParamLine[index];
}

void ParametricLineGroup::AddParametricLine(const std::shared_ptr<ThickParametricLine>& line)
{
    TS_ASSERT_RECOVER(line, return);
    line->SetType(ThickLineType::SeamLine);
    listParamLine.push_back(line);
    UpdateLengthTable();
}

void ParametricLineGroup::DeleteParametricLine(const std::shared_ptr<ThickParametricLine>& line)
{
    std::erase(listParamLine, line);
    UpdateLengthTable();
}

void ParametricLineGroup::Clear()
{
    listParamLine.clear();
    arrLengthTable.clear();
}

std::vector<float> ParametricLineGroup::MakeLengthTable(const std::vector<float>& lengths)
{
    const std::size_t n = lengths.size();
    std::vector<float> table(n + 1, 0.0f);
    float total = 0.0f;
    for (float length : lengths) {
        total += length;
    }
    // Without a usable total the members share the path evenly, so that the
    // ranges still grow and every member can be found.
    const bool even = !(total > 0.0f) || !std::isfinite(total);
    for (std::size_t i = 0; i < n; ++i) {
        table[i + 1] = even ? static_cast<float>(i + 1) / static_cast<float>(n) : table[i] + lengths[i] / total;
    }
    table[n] = 1.0f;
    return table;
}

std::int32_t ParametricLineGroup::FindMemberInTable(const std::vector<float>& table, float u)
{
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        if (table[i + 1] >= u) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::uint32_t ParametricLineGroup::GetMemberIndexAt(float u) const
{
    const std::int32_t found = FindMemberInTable(arrLengthTable, u);
    const std::uint32_t index = found < 0 ? 0u : static_cast<std::uint32_t>(found);
    TS_ASSERT_RECOVER(index < arrLengthTable.size(), (void)0);
    return index;
}

bool ParametricLineGroup::GetMemberAt(float u, std::int32_t& outIndex, float& outLocal) const
{
    if (arrLengthTable.size() < 2) {
        return false;
    }
    outIndex = -1;
    outLocal = 0.0f;
    const std::int32_t i = FindMemberInTable(arrLengthTable, u);
    if (i < 0) {
        return false;
    }
    const float from = arrLengthTable[static_cast<std::size_t>(i)];
    const float to = arrLengthTable[static_cast<std::size_t>(i) + 1];
    outIndex = i;
    outLocal = (u - from) / (to - from);
    return true;
}

bool ParametricLineGroup::PlanSplit(
    const std::vector<float>& lengths, const std::set<float>& params, bool keepShort, std::vector<SplitPiece>& pieces)
{
    const std::size_t k = lengths.size();
    std::vector<float> sums(k + 1, 0.0f);
    for (std::size_t j = 0; j < k; ++j) {
        sums[j + 1] = sums[j] + lengths[j];
    }
    const float total = sums[k];
    if (k == 0 || !(total > 0.0f)) {
        return false;
    }

    // A parameter outside the path has no member to cut.
    std::set<float> breaks;
    for (float p : params) {
        if (p >= 0.0f && p <= 1.0f) {
            breaks.insert(p);
        }
    }
    for (std::size_t j = 0; j <= k; ++j) {
        breaks.insert(sums[j] / total);
    }

    if (!keepShort) {
        auto a = breaks.begin();
        while (a != breaks.end()) {
            auto b = std::next(a);
            if (b == breaks.end()) {
                break;
            }
            if ((*b - *a) * total < kGroupSplitMergeDistance) {
                if (*a != 0.0f) {
                    a = breaks.erase(a);
                } else {
                    breaks.erase(b);
                }
            } else {
                a = b;
            }
        }
    }

    std::size_t index = 0;
    float h = 0.0f;
    for (float m : breaks) {
        if (m == 0.0f) {
            continue;
        }
        std::size_t o = k - 1;
        float l = 1.0f;
        if (m != 1.0f) {
            const float x = m * total;
            for (o = 0; o < k; ++o) {
                if (std::fabs(x - sums[o]) < kGroupSplitMergeDistance) {
                    l = 0.0f;
                    break;
                }
                if (std::fabs(x - sums[o + 1]) < kGroupSplitMergeDistance) {
                    l = 1.0f;
                    break;
                }
                if (x < sums[o + 1]) {
                    TS_ASSERT_RECOVER(x - sums[o] > 0.0f, (void)0);
                    l = (x - sums[o]) / (sums[o + 1] - sums[o]);
                    break;
                }
            }
            if (o == k) {
                // Rounding put the break past the last junction: it is the end.
                o = k - 1;
                l = 1.0f;
            }
        }
        if (o != index) {
            std::size_t from = index;
            if (std::fabs(h - 1.0f) * lengths[index] < kGroupSplitMergeDistance) {
                h = 0.0f;
                from = index + 1;
            }
            if (o != from && o > 0 && l * lengths[o] < kGroupSplitMergeDistance) {
                o -= 1;
                l = 1.0f;
            }
            if (o != from) {
                return false;
            }
        }
        pieces.push_back({o, h, l});
        index = o;
        h = l;
    }
    return true;
}

} // namespace Tessaro
