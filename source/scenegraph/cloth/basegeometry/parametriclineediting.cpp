// Setting and editing a parametric line, and keeping its symmetric partner
// in step.
#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

namespace {

// Ratios this close to a line end are that end.
constexpr float kParametricLineRatioSnap = 0.001f;
// Lines no longer than this have no usable ratio window.
constexpr float kParametricLineMinSnapLength = 1e-5f;
// The snap window never exceeds this share of the line.
constexpr float kParametricLineMaxSnapShare = 0.1f;

std::shared_ptr<Line> ParametricLineEditingPartnerLine(const std::shared_ptr<Line>& line)
{
    return line ? UtilityForLinkedPrimitive::GetLinkedSource(line, false) : nullptr;
}

bool ParametricLineEditingContains(const std::vector<std::shared_ptr<Line>>& lines, const std::shared_ptr<Line>& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// --- Announcing changes

void ParametricLine::NotifyChanged()
{
    InvalidateDerived();
    NotifySeamLinePairGroup();
}

void ParametricLine::NotifySeamLinePairGroup()
{
    if (const std::shared_ptr<SeamLinePairGroup> group = seamLinePairGroup.lock()) {
        group->ClearSeamLinePairs();
    }
}

// --- Single setters

void ParametricLine::SetShape(const std::shared_ptr<Shape2D>& owner)
{
    shape = owner;
    NotifyChanged();
}

void ParametricLine::SetStartLine(const std::shared_ptr<Line>& line)
{
    startLine = line;
    NotifyChanged();
}

void ParametricLine::SetEndLine(const std::shared_ptr<Line>& line)
{
    endLine = line;
    NotifyChanged();
}

void ParametricLine::SetStartRatio(float x, bool linked)
{
    if (!linked) {
        if (fRatioStart != x) {
            fRatioStart = x;
            NotifyChanged();
        }
        return;
    }
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    if (const std::shared_ptr<Line> line = startLine.lock()) {
        line->CollectLinkedLines(sameWay, opposite);
    }
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    if (!self) {
        SetStartRatio(x, false);
        return;
    }
    std::vector<std::shared_ptr<ParametricLine>> linkedSet;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linkedSet);
    for (const std::shared_ptr<ParametricLine>& each : linkedSet) {
        const bool mirrored = ParametricLineEditingContains(opposite, each->startLine.lock());
        each->SetStartRatio(mirrored ? 1.0f - x : x, false);
    }
}

void ParametricLine::SetEndRatio(float x, bool linked)
{
    if (!linked) {
        if (fRatioEnd != x) {
            fRatioEnd = x;
            NotifyChanged();
        }
        return;
    }
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    if (const std::shared_ptr<Line> line = endLine.lock()) {
        line->CollectLinkedLines(sameWay, opposite);
    }
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    if (!self) {
        SetEndRatio(x, false);
        return;
    }
    std::vector<std::shared_ptr<ParametricLine>> linkedSet;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linkedSet);
    for (const std::shared_ptr<ParametricLine>& each : linkedSet) {
        const bool mirrored = ParametricLineEditingContains(opposite, each->endLine.lock());
        each->SetEndRatio(mirrored ? 1.0f - x : x, false);
    }
}

void ParametricLine::SetEndPoint(bool isStart, const std::shared_ptr<Line>& line, float x)
{
    std::weak_ptr<Line>& end = isStart ? startLine : endLine;
    const float ratio = isStart ? fRatioStart : fRatioEnd;
    if (!bLoopAllowed && line) {
        const std::shared_ptr<Line> current = end.lock();
        const Vec2 to = line->GetPosition(x);
        const Vec2 from = current ? current->GetPosition(ratio) : Vec2();
        if (!current || to.x != from.x || to.y != from.y) {
            bLoopAllowed = true;
        }
    }
    end = line;
    if (isStart) {
        SetStartRatio(x, false);
    } else {
        SetEndRatio(x, false);
    }
    Normalize();
}

void ParametricLine::SetDirectionLinked(bool direction, bool linked)
{
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    if (!linked || !self) {
        bDirection = direction;
        return;
    }
    std::vector<std::shared_ptr<ParametricLine>> linkedSet;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linkedSet);
    for (const std::shared_ptr<ParametricLine>& each : linkedSet) {
        each->bDirection = direction;
    }
}

void ParametricLine::SetTempStartParam(float x)
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    TS_ASSERT_RECOVER(owner, return);
    if (owner->GetLineList().IsClosed()) {
        if (bDirection && x == 1.0f) {
            x = 0.0f;
        } else if (!bDirection && x == 0.0f) {
            x = 1.0f;
        }
    }
    fTempStartParam = x;
}

void ParametricLine::SetTempEndParam(float x)
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    TS_ASSERT_RECOVER(owner, return);
    if (owner->GetLineList().IsClosed()) {
        if (bDirection && x == 0.0f) {
            x = 1.0f;
        } else if (!bDirection && x == 1.0f) {
            x = 0.0f;
        }
    }
    fTempEndParam = x;
}

// --- Full assignment

void ParametricLine::Set(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start,
    const std::shared_ptr<Line>& end, float ratioStart, float ratioEnd, bool direction, bool symmetric,
    bool keepOrientation)
{
    shape = owner;
    startLine = start;
    endLine = end;
    fRatioStart = ratioStart;
    fRatioEnd = ratioEnd;
    bDirection = direction;
    Normalize();
    NotifyChanged();
    if (!symmetric) {
        return;
    }
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    if (const std::shared_ptr<ParametricLine> partner = self ? UtilityForLinkedPrimitive::GetLinkedSource(self, false)
                                                             : nullptr) {
        partner->SymmetricSet(self, keepOrientation);
    }
}

void ParametricLine::SetFrom(const std::shared_ptr<ParametricLine>& other, bool symmetric, bool keepOrientation)
{
    if (!other) {
        return;
    }
    Set(other->GetShape(), other->GetStartLine(), other->GetEndLine(), other->fRatioStart, other->fRatioEnd,
        other->bDirection, symmetric, keepOrientation);
}

void ParametricLine::Reinitialize(const std::shared_ptr<Shape2D>& owner, const std::shared_ptr<Line>& start,
    const std::shared_ptr<Line>& end, float ratioStart, float ratioEnd, bool direction)
{
    ResetDefaults();
    Set(owner, start, end, ratioStart, ratioEnd, direction, false, false);
}

void ParametricLine::Normalize()
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return;
    }
    if (std::fabs(fRatioStart) < kParametricLineRatioSnap && fRatioStart != 0.0f) {
        fRatioStart = 0.0f;
        NotifyChanged();
    } else if (std::fabs(fRatioStart - 1.0f) < kParametricLineRatioSnap && fRatioStart != 1.0f) {
        fRatioStart = 1.0f;
        NotifyChanged();
    }
    if (std::fabs(fRatioEnd) < kParametricLineRatioSnap) {
        SetEndRatio(0.0f, false);
    } else if (std::fabs(fRatioEnd - 1.0f) < kParametricLineRatioSnap) {
        SetEndRatio(1.0f, false);
    }

    const LineList& lines = owner->GetLineList();
    const std::uint32_t n = static_cast<std::uint32_t>(lines.size());
    if (n == 0) {
        return;
    }
    const bool closed = lines.IsClosed();
    const auto next = [&](std::uint32_t i) { return lines[(i + 1) % n]; };
    const auto previous = [&](std::uint32_t i) { return lines[(n - 1 + i) % n]; };
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    const std::shared_ptr<ParametricLine> partner =
        self ? UtilityForLinkedPrimitive::GetLinkedSource(self, false) : nullptr;

    // A forward section never starts at the very end of a line, nor ends at
    // the very beginning of one (the reverse backward), except at the open
    // ends of an open outline.
    const std::uint32_t startIndex = lines.GetLineIndex(startLine.lock());
    bool startMoved = false;
    if (startIndex != LineList::kNoIndex) {
        if (fRatioStart == 1.0f && bDirection && (closed || startIndex != n - 1)) {
            SetStartRatio(0.0f, false);
            startLine = next(startIndex);
            startMoved = true;
        } else if (fRatioStart == 0.0f && !bDirection && (closed || startIndex != 0)) {
            SetStartRatio(1.0f, false);
            startLine = previous(startIndex);
            startMoved = true;
        }
    }
    if (startMoved && partner) {
        if (const std::shared_ptr<Line> partnerLine = ParametricLineEditingPartnerLine(startLine.lock())) {
            partner->SetStartLine(partnerLine);
            SetStartRatio(fRatioStart, true);
        }
    }

    const std::uint32_t endIndex = lines.GetLineIndex(endLine.lock());
    bool endMoved = false;
    if (endIndex != LineList::kNoIndex) {
        if (fRatioEnd == 0.0f && bDirection && (closed || endIndex != 0)) {
            SetEndRatio(1.0f, false);
            endLine = previous(endIndex);
            endMoved = true;
        } else if (fRatioEnd == 1.0f && !bDirection && (closed || endIndex != n - 1)) {
            SetEndRatio(0.0f, false);
            endLine = next(endIndex);
            endMoved = true;
        }
    }
    if (endMoved && partner) {
        if (const std::shared_ptr<Line> partnerLine = ParametricLineEditingPartnerLine(endLine.lock())) {
            partner->SetEndLine(partnerLine);
            SetEndRatio(fRatioEnd, true);
        }
    }
}

std::shared_ptr<ThickParametricLine> ParametricLine::MakeThickCopy() const
{
    auto copy = MakeSharedObject<ThickParametricLine>();
    copy->Set(shape.lock(), startLine.lock(), endLine.lock(), fRatioStart, fRatioEnd, bDirection, false, false);
    return copy;
}

// --- Symmetric upkeep and edits

bool ParametricLine::SymmetricSet(const std::shared_ptr<ParametricLine>& source, bool keepOrientation)
{
    const std::shared_ptr<Shape2D> sourceShape = source ? source->GetShape() : nullptr;
    if (!sourceShape) {
        return false;
    }
    std::shared_ptr<Shape2D> target = UtilityForLinkedPrimitive::GetLinkedSource(sourceShape, false);
    if (!target) {
        if (!sourceShape->IsHalfSymmetry()) {
            return false;
        }
        // A line mirrored within a self-symmetric pattern.
        target = sourceShape;
    }
    shape = target;

    const std::shared_ptr<Line> sourceStart = source->GetStartLine();
    const std::shared_ptr<Line> sourceEnd = source->GetEndLine();
    const std::shared_ptr<Line> mirroredStart = ParametricLineEditingPartnerLine(sourceStart);
    const std::shared_ptr<Line> mirroredEnd = ParametricLineEditingPartnerLine(sourceEnd);
    TS_ASSERT_RECOVER(mirroredStart && mirroredEnd, return false);
    startLine = mirroredStart;
    endLine = mirroredEnd;

    const bool sameStart = mirroredStart->GetSymmetryStatus() == sourceStart->GetSymmetryStatus();
    const bool sameEnd = mirroredEnd->GetSymmetryStatus() == sourceEnd->GetSymmetryStatus();
    if (sameStart != sameEnd) {
        // The two ends would mirror differently.
        return false;
    }
    SetStartRatio(source->fRatioStart, false);
    SetEndRatio(source->fRatioEnd, false);
    bDirection = source->bDirection;
    if (!sameStart && !keepOrientation) {
        SetStartRatio(1.0f - fRatioStart, false);
        SetEndRatio(1.0f - fRatioEnd, false);
        bDirection = !bDirection;
    }
    bLoopAllowed = source->bLoopAllowed;
    Normalize();
    NotifyChanged();
    return true;
}

void ParametricLine::Reverse(bool withPartner)
{
    std::swap(startLine, endLine);
    const float oldStart = fRatioStart;
    const float oldEnd = fRatioEnd;
    SetStartRatio(oldEnd, false);
    SetEndRatio(oldStart, false);
    bDirection = !bDirection;
    if (!withPartner) {
        return;
    }
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    const std::shared_ptr<ParametricLine> partner =
        self ? UtilityForLinkedPrimitive::GetLinkedSource(self, false) : nullptr;
    if (partner && partner != self) {
        partner->Reverse(false);
    }
}

void ParametricLine::MoveByParam(bool moveStart, bool moveEnd, float delta, bool withPartner)
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return;
    }
    const LineList& lines = owner->GetLineList();
    const bool closed = lines.IsClosed();
    const std::shared_ptr<ParametricLine> self = shared_from_this();
    const std::shared_ptr<ParametricLine> partner =
        withPartner && self ? UtilityForLinkedPrimitive::GetLinkedSource(self, false) : nullptr;

    const auto shifted = [&](const std::shared_ptr<Line>& line, float ratio) {
        float p = (line ? line->GetLineListParam(ratio) : 0.0f) + delta;
        if (p >= 1.0f) {
            p = closed ? p - 1.0f : 1.0f;
        } else if (p < 0.0f) {
            p = closed ? p + 1.0f : 0.0f;
        }
        return p;
    };
    if (moveStart) {
        float ratio = fRatioStart;
        const std::shared_ptr<Line> line = lines.FindLineAtParam(shifted(startLine.lock(), fRatioStart), ratio);
        if (line) {
            startLine = line;
            fRatioStart = ratio;
            NotifyChanged();
            if (partner) {
                const std::shared_ptr<Line> partnerLine = ParametricLineEditingPartnerLine(line);
                TS_ASSERT_RECOVER(partnerLine, (void)0);
                if (partnerLine) {
                    partner->SetStartLine(partnerLine);
                    SetStartRatio(fRatioStart, true);
                }
            }
        }
    }
    if (moveEnd) {
        float ratio = fRatioEnd;
        const std::shared_ptr<Line> line = lines.FindLineAtParam(shifted(endLine.lock(), fRatioEnd), ratio);
        if (line) {
            endLine = line;
            fRatioEnd = ratio;
            NotifyChanged();
            if (partner) {
                const std::shared_ptr<Line> partnerLine = ParametricLineEditingPartnerLine(line);
                TS_ASSERT_RECOVER(partnerLine, (void)0);
                if (partnerLine) {
                    partner->SetEndLine(partnerLine);
                    SetEndRatio(fRatioEnd, true);
                }
            }
        }
    }
    Normalize();
    if (partner) {
        partner->Normalize();
    }
}

bool ParametricLine::snap(float distance)
{
    const std::shared_ptr<Shape2D> owner = shape.lock();
    if (!owner) {
        return false;
    }
    const Mat3 matrix = owner->GetGlobalMatrix();
    const auto window = [&](const std::shared_ptr<Line>& line) {
        const float length = line ? line->GetArcLength(matrix) : 0.0f;
        TS_ASSERT_RECOVER(length > kParametricLineMinSnapLength, (void)0);
        const float share = length > 0.0f ? distance / length : std::numeric_limits<float>::infinity();
        return std::min(kParametricLineMaxSnapShare, share);
    };
    bool changed = false;
    const float startWindow = window(startLine.lock());
    if (std::fabs(fRatioStart) < startWindow) {
        if (fRatioStart != 0.0f) {
            fRatioStart = 0.0f;
            NotifyChanged();
            changed = true;
        }
    } else if (std::fabs(fRatioStart - 1.0f) < startWindow && fRatioStart != 1.0f) {
        fRatioStart = 1.0f;
        NotifyChanged();
        changed = true;
    }
    const float endWindow = window(endLine.lock());
    if (std::fabs(fRatioEnd) < endWindow) {
        if (fRatioEnd != 0.0f) {
            fRatioEnd = 0.0f;
            NotifyChanged();
            changed = true;
        }
    } else if (std::fabs(fRatioEnd - 1.0f) < endWindow && fRatioEnd != 1.0f) {
        SetEndRatio(1.0f, false);
        changed = true;
    }
    Normalize();
    return changed;
}

void ParametricLine::SelectLines(
    const std::vector<std::shared_ptr<ParametricLine>>& lines, bool toggle, bool clearFirst)
{
    Library* library = Library::GetInstance();
    if (!toggle) {
        const bool anyUnselected = std::any_of(lines.begin(), lines.end(),
            [](const std::shared_ptr<ParametricLine>& line) { return line && !line->IsSelected(); });
        if (clearFirst || anyUnselected) {
            library->DeselectAll();
        }
    }
    for (const std::shared_ptr<ParametricLine>& line : lines) {
        if (!line) {
            continue;
        }
        if (toggle && line->IsSelected()) {
            line->Deselect();
        } else {
            line->UpdateSelectState(3);
        }
    }
}

} // namespace Tessaro
