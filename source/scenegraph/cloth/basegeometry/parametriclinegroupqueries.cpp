#include "scenegraph/cloth/basegeometry/parametriclinegroup.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/linelist.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

constexpr float kGroupParamTolerance = 1e-5f;

// A ratio within the tolerance of 0 or 1 becomes that end.
float GroupSnapRatio(float ratio)
{
    if (std::fabs(ratio) < kGroupParamTolerance) {
        return 0.0f;
    }
    if (std::fabs(ratio - 1.0f) < kGroupParamTolerance) {
        return 1.0f;
    }
    return ratio;
}

bool GroupMembersSamePlacement(const ThickParametricLine& a, const ThickParametricLine& b)
{
    if (a.GetShape() != b.GetShape() || a.GetStartLine() != b.GetStartLine() || a.GetEndLine() != b.GetEndLine()) {
        return false;
    }
    return (a.GetRatioStart() == b.GetRatioStart() && a.GetRatioEnd() == b.GetRatioEnd()) ||
           (a.GetRatioStart() == b.GetRatioEnd() && a.GetRatioEnd() == b.GetRatioStart());
}

// Whether line lies on the member, walking its covered lines over a copy of
// the shape's outline.
bool GroupMemberCoversLine(const ThickParametricLine& member, const std::shared_ptr<Line>& line)
{
    const std::shared_ptr<Shape2D> shape = member.GetShape();
    if (!shape) {
        return false;
    }
    const LineList lines = shape->GetLineList();
    const std::int32_t count = static_cast<std::int32_t>(lines.size());
    const std::int32_t start = member.GetStartLineIndex();
    const std::int32_t end = member.GetEndLineIndex();
    if (start < 0 || end < 0 || start >= count || end >= count) {
        return false;
    }
    if (start == end && !member.IsLoop(false)) {
        return lines[static_cast<std::size_t>(start)] == line;
    }
    const std::int32_t step = member.GetDirection() ? 1 : -1;
    std::int32_t index = start;
    for (std::int32_t walked = 0; walked < count; ++walked) {
        if (lines[static_cast<std::size_t>(index)] == line) {
            return true;
        }
        index = (index + step + count) % count;
        if (index == end) {
            break;
        }
    }
    return lines[static_cast<std::size_t>(end)] == line;
}

} // namespace

void ParametricLineGroup::UpdateLengthTable()
{
    std::vector<float> lengths;
    lengths.reserve(listParamLine.size());
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        lengths.push_back(member ? member->GetMeshLength() : 0.0f);
    }
    arrLengthTable = MakeLengthTable(lengths);
}

void ParametricLineGroup::DeleteShortLinePairs(ParametricLineGroup& other, float minLength)
{
    MemberVector& mine = listParamLine;
    MemberVector& theirs = other.listParamLine;
    std::size_t i = 0;
    // Walking past the shorter side would read a member that is not there.
    while (i < mine.size() && i < theirs.size()) {
        const bool keep = mine[i] && theirs[i] && mine[i]->GetLength(false) >= minLength &&
                          theirs[i]->GetLength(false) >= minLength;
        if (keep) {
            ++i;
        } else {
            mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(i));
            theirs.erase(theirs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    TS_ASSERT_RECOVER(mine.size() == theirs.size(), (void)0);
}

std::shared_ptr<Shape2D> ParametricLineGroup::GetShape() const
{
    if (listParamLine.empty() || !listParamLine.front()) {
        return {};
    }
    return listParamLine.front()->GetShape();
}

void ParametricLineGroup::GetPatterns(std::set<std::shared_ptr<Pattern>>& patterns) const
{
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            if (std::shared_ptr<Pattern> pattern = member->GetPattern()) {
                patterns.insert(pattern);
            }
        }
    }
}

float ParametricLineGroup::GetLength(bool temp) const
{
    float length = 0.0f;
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            length += member->GetLength(temp);
        }
    }
    return length;
}

float ParametricLineGroup::GetMeshLength() const
{
    float length = 0.0f;
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            length += member->GetMeshLength();
        }
    }
    return length;
}

void ParametricLineGroup::GetShapeParamsAt(
    float u, std::vector<std::pair<std::shared_ptr<Shape2D>, float>>& out) const
{
    if (listParamLine.empty()) {
        return;
    }
    const std::int32_t found = FindMemberInTable(arrLengthTable, u);
    if (found < 0 || static_cast<std::size_t>(found) >= listParamLine.size()) {
        return;
    }
    const std::size_t i = static_cast<std::size_t>(found);
    const float t = (u - arrLengthTable[i]) / (arrLengthTable[i + 1] - arrLengthTable[i]);
    const std::shared_ptr<ThickParametricLine>& member = listParamLine[i];
    if (!member) {
        return;
    }
    out.emplace_back(member->GetShape(), member->GetLineListParam(t, false));
    if (std::fabs(t - 1.0f) <= kGroupParamTolerance && i + 1 < listParamLine.size() && listParamLine[i + 1]) {
        const std::shared_ptr<ThickParametricLine>& next = listParamLine[i + 1];
        out.emplace_back(next->GetShape(), next->GetLineListParam(0.0f, false));
    }
}

Vec3 ParametricLineGroup::Get3DPositionAt(float u) const
{
    const std::int32_t found = FindMemberInTable(arrLengthTable, u);
    if (found < 0 || static_cast<std::size_t>(found) >= listParamLine.size() || !listParamLine[found]) {
        return Vec3(0.0f, -100.0f, 0.0f);
    }
    const std::size_t i = static_cast<std::size_t>(found);
    const float t = (u - arrLengthTable[i]) / (arrLengthTable[i + 1] - arrLengthTable[i]);
    return listParamLine[i]->Get3DPositionAt(t);
}

bool ParametricLineGroup::HasLine(const std::shared_ptr<Line>& line) const
{
    return std::any_of(listParamLine.begin(), listParamLine.end(),
        [&line](const std::shared_ptr<ThickParametricLine>& member) {
            return member && GroupMemberCoversLine(*member, line);
        });
}

bool ParametricLineGroup::IsClosedLoop() const
{
    if (listParamLine.empty() || !listParamLine.front() || !listParamLine.back()) {
        return false;
    }
    const ThickParametricLine& first = *listParamLine.front();
    const ThickParametricLine& last = *listParamLine.back();
    const std::shared_ptr<Shape2D> shape = first.GetShape();
    if (!shape) {
        return false;
    }
    float f = GroupSnapRatio(first.GetRatioStart());
    const float g = GroupSnapRatio(last.GetRatioEnd());
    std::shared_ptr<Line> s = first.GetStartLine();
    const std::shared_ptr<Line> e = last.GetEndLine();
    const LineList& lines = shape->GetLineList();
    const std::int32_t n = static_cast<std::int32_t>(lines.size());
    const std::int32_t k = s ? lines.FindLineIndex(s) : -1;

    const bool atCorner = (f == 0.0f || f == 1.0f) && (g == 0.0f || g == 1.0f) && f != g;
    if (k >= 0 && n > 0 && atCorner && lines.IsClosed()) {
        // The start lies on a corner point, which is also the end of the
        // neighbouring line: compare the end with that line's ratio.
        const bool forward = s->GetLineListParam(1.0f) > s->GetLineListParam(0.0f);
        const bool previous = forward ? f == 0.0f : f == 1.0f;
        const std::int32_t neighbour = previous ? (k + n - 1) % n : (k + 1) % n;
        s = lines[static_cast<std::size_t>(neighbour)];
        f = std::fabs(1.0f - f);
    }
    const bool enoughOutline = n >= 2 || shape->GetPointList().size() == 1;
    return e == s && std::fabs(f - g) < kGroupParamTolerance && enoughOutline;
}

bool ParametricLineGroup::IsSamePlacement(const ParametricLineGroup& other) const
{
    if (listParamLine.size() != other.listParamLine.size()) {
        return false;
    }
    for (std::size_t i = 0; i < listParamLine.size(); ++i) {
        const std::shared_ptr<ThickParametricLine>& a = listParamLine[i];
        const std::shared_ptr<ThickParametricLine>& b = other.listParamLine[i];
        if (!a || !b || !GroupMembersSamePlacement(*a, *b)) {
            return false;
        }
    }
    return true;
}

bool ParametricLineGroup::IsSameSinglePlacement(const ParametricLineGroup& other) const
{
    return listParamLine.size() == 1 && other.listParamLine.size() == 1 && IsSamePlacement(other);
}

ParametricLineGroup::MemberVector::iterator ParametricLineGroup::MinLengthLine()
{
    auto best = listParamLine.end();
    float shortest = std::numeric_limits<float>::max();
    for (auto it = listParamLine.begin(); it != listParamLine.end(); ++it) {
        if (*it) {
            const float length = (*it)->GetLength(false);
            if (length < shortest) {
                shortest = length;
                best = it;
            }
        }
    }
    return best;
}

void ParametricLineGroup::Reverse()
{
    std::reverse(listParamLine.begin(), listParamLine.end());
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            member->Reverse(false);
        }
    }
}

bool ParametricLineGroup::Split(const std::set<float>& params, bool keepShort, ParametricLineGroup& out) const
{
    MemberVector selected;
    std::vector<float> lengths;
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (!member || !member->IsValid(false)) {
            continue;
        }
        const float length = member->GetLength(false);
        if (keepShort || length >= kGroupParamTolerance) {
            selected.push_back(member);
            lengths.push_back(length);
        }
    }
    out.Clear();

    std::vector<SplitPiece> pieces;
    const bool whole = PlanSplit(lengths, params, keepShort, pieces);
    for (const SplitPiece& piece : pieces) {
        const ThickParametricLine& member = *selected[piece.member];
        const std::shared_ptr<Shape2D> shape = member.GetShape();
        if (!shape) {
            return false;
        }
        float startRatio = 0.0f;
        float endRatio = 0.0f;
        const std::shared_ptr<Line> startLine =
            shape->GetLineList().FindLineAtParam(member.GetLineListParam(piece.from, false), startRatio);
        const std::shared_ptr<Line> endLine =
            shape->GetLineList().FindLineAtParam(member.GetLineListParam(piece.to, false), endRatio);
        auto line = MakeSharedObject<ThickParametricLine>();
        line->Reinitialize(shape, startLine, endLine, startRatio, endRatio, member.GetDirection());
        out.AddParametricLine(line);
    }
    return whole;
}

bool ParametricLineGroup::CopyLinesToPattern(const std::shared_ptr<Pattern>& oldPattern,
    const std::shared_ptr<Pattern>& newPattern, std::vector<std::shared_ptr<ThickParametricLine>>& out) const
{
    std::set<std::shared_ptr<Pattern>> patterns;
    GetPatterns(patterns);
    if (!oldPattern || !newPattern || !patterns.contains(oldPattern)) {
        return false;
    }
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (!member) {
            continue;
        }
        auto copy = MakeSharedObject<ThickParametricLine>();
        bool linked = false;
        if (member->GetPattern() == oldPattern) {
            linked = copy->LinkAfterLoadInPattern({oldPattern}, member, {newPattern});
        } else {
            const std::shared_ptr<Shape2D> shape = member->GetShape();
            linked = copy->LinkAfterLoad({shape}, member, {}, {shape});
        }
        if (!linked) {
            return false;
        }
        copy->SetType(member->GetType());
        out.push_back(copy);
    }
    return true;
}

} // namespace Tessaro
