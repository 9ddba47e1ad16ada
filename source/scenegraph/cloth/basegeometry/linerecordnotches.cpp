// The notches of the line's record: "listNotch" today, and the bare
// parameters "arrNotchAlpha" of older records.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/tsassert.h"

#include <cmath>

namespace Tessaro {

void Line::SaveNotches(TsMap& map) const
{
    TsVariantList notches;
    for (const std::shared_ptr<Notch>& notch : m_notches) {
        // A parameter that is not a number has no place on the line.
        if (notch && !std::isnan(notch->GetAlpha())) {
            TsMap notchMap;
            notch->Save(notchMap);
            notches.Append(TsVariant(notchMap));
        }
    }
    map.Set("listNotch", TsVariant(notches));
}

void Line::LoadNotches(const TsMap& map)
{
    m_notches.clear();
    TsVariantArray alphas;
    TsVariantList notchMaps;
    const bool hasAlphas = map.GetArray("arrNotchAlpha", alphas);
    const bool hasMaps = map.GetList("listNotch", notchMaps);
    if (!hasAlphas && !hasMaps) {
        return;
    }
    const std::shared_ptr<Line> self = LockSharedFromThis(this);
    TS_ASSERT_RECOVER(self, return);
    // A parameter that is not a number would break the set's order: such a
    // notch is refused, as the writer leaves it out.
    for (const TsVariant& item : alphas) {
        float alpha = 0.0f;
        if (!item.toFloat(alpha) || std::isnan(alpha)) {
            continue;
        }
        auto notch = MakeSharedObject<Notch>();
        notch->AttachAt(self, alpha);
        m_notches.insert(notch);
    }
    for (const TsVariant& item : notchMaps) {
        TsMap notchMap;
        if (!item.toMap(notchMap)) {
            continue;
        }
        float alpha = 0.0f;
        if (notchMap.GetFloat("fAlpha", alpha) && std::isnan(alpha)) {
            continue;
        }
        auto notch = MakeSharedObject<Notch>();
        notch->LoadOnLine(self, notchMap);
        if (std::isnan(notch->GetAlpha())) {
            continue;
        }
        m_notches.insert(notch);
    }
}

} // namespace Tessaro
