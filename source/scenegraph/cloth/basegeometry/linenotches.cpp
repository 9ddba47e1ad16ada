// The notches of a line: creation from parameters, taking in, copying and
// removing. The set is ordered by parameter and holds one notch per value; a
// NaN parameter would break that order, so it never enters the set.

#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

#include <cmath>

namespace Tessaro {

namespace {
// A notch closer than 0.55 to a line end (squared: 0.3025) sits on the end.
constexpr float kLineNotchEndSnapSquared = 0.3025f;
} // namespace

void Line::createNotchesIter(
    const std::vector<float>& alphas, std::vector<std::shared_ptr<Notch>>& out, bool flip, bool select)
{
    const std::shared_ptr<Shape2D> shape = GetParentShape();
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    TS_ASSERT_RECOVER(shape && self, return );
    const Mat3 global = shape->GetGlobalMatrix();
    const Vec2 start = m_startPoint ? global.TransformPoint(m_startPoint->GetLocalPosition()) : Vec2();
    const Vec2 end = m_endPoint ? global.TransformPoint(m_endPoint->GetLocalPosition()) : Vec2();
    for (float alpha : alphas) {
        // Also refuses NaN, which compares false both ways.
        if (!(alpha >= 0.0f && alpha <= 1.0f)) {
            continue;
        }
        const Vec2 position = global.TransformPoint(GetPosition(alpha));
        if (m_startPoint && (position - start).LengthSquared() < kLineNotchEndSnapSquared) {
            alpha = 0.0f;
        } else if (m_endPoint && (position - end).LengthSquared() < kLineNotchEndSnapSquared) {
            alpha = 1.0f;
        }
        const std::shared_ptr<Notch> notch = MakeSharedObject<Notch>();
        notch->AttachAt(self, flip ? 1.0f - alpha : alpha);
        if (select) {
            notch->Select();
        }
        m_notches.insert(notch);
        notch->updateChangedNotchIter();
        out.push_back(notch);
    }
}

bool Line::InsertNotch(const std::shared_ptr<Notch>& notch, LineNotchMap& lineNotches, bool flip)
{
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    if (!notch || std::isnan(notch->GetAlpha())) {
        return false;
    }
    if (flip) {
        notch->SetAlpha(1.0f - notch->GetAlpha());
    }
    const bool inserted = m_notches.insert(notch).second;
    if (self) {
        lineNotches.emplace(self, notch);
    }
    notch->SetLine(self);
    return inserted;
}

void Line::CopyNotches(const std::shared_ptr<Line>& source)
{
    if (!source || source.get() == this) {
        return;
    }
    const std::shared_ptr<Line> self = LockSharedFromThis<Line>(this);
    m_notches.clear();
    for (const std::shared_ptr<Notch>& sourceNotch : source->GetNotches()) {
        if (!sourceNotch || std::isnan(sourceNotch->GetAlpha())) {
            continue;
        }
        const std::shared_ptr<Notch> notch = MakeSharedObject<Notch>();
        notch->CopyFromOnLine(self, sourceNotch);
        m_notches.insert(notch);
    }
}

void Line::eraseNotch(const std::shared_ptr<Notch>& notch)
{
    for (auto it = m_notches.begin(); it != m_notches.end();) {
        it = *it == notch ? m_notches.erase(it) : std::next(it);
    }
}

void Line::AssignNotchSet(const NotchSet& notches)
{
    m_notches = notches;
}

} // namespace Tessaro
