// Notches that stay matched on linked lines: a notch put on one line is
// copied to its instance copies and its symmetric partner, mirrored where the
// partner runs the other way, and clearing reaches the whole linked group.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/sceneobject/tsshared.h"

namespace Tessaro {

std::shared_ptr<Notch> Line::CreateNotch(float alpha, const NotchInfo& info)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    std::shared_ptr<Notch> notch = MakeSharedObject<Notch>();
    notch->SetNotchInfo(info);
    // After the settings: a notch on an end point takes its direction mode.
    notch->AttachAt(self, alpha);
    m_notches.insert(notch);
    RefreshLinkedLines();
    return notch;
}

void Line::AddNotch(std::shared_ptr<Notch> notch)
{
    if (!notch) {
        return;
    }
    std::vector<std::shared_ptr<Line>> sameWay;
    std::vector<std::shared_ptr<Line>> opposite;
    CollectLinkedLines(sameWay, opposite);
    LineNotchMap placed;
    InsertNotch(notch, placed, false);
    // Each linked line gets its own copy, made from the notch as it now
    // stands on this line.
    const auto attachCopy = [&notch, &placed](const std::shared_ptr<Line>& line, bool flip) {
        std::shared_ptr<Notch> copy = MakeSharedObject<Notch>();
        copy->CopyFrom(notch);
        line->InsertNotch(copy, placed, flip);
    };
    for (const std::shared_ptr<Line>& line : sameWay) {
        if (line && line != notch->GetLine()) {
            attachCopy(line, false);
        }
    }
    for (const std::shared_ptr<Line>& line : opposite) {
        if (line) {
            attachCopy(line, true);
        }
    }
    RefreshLinkedLines();
}

void Line::ClearNotches()
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!self) {
        m_notches.clear();
        return;
    }
    std::vector<std::shared_ptr<Line>> linked;
    UtilityForLinkedPrimitive::GetLinkedPrimitives(self, true, true, linked);
    for (const std::shared_ptr<Line>& line : linked) {
        line->GetNotches().clear();
    }
}

} // namespace Tessaro
