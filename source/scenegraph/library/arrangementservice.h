#pragma once

#include "scenegraph/cloth/arrangement/arrangementlist.h"
#include "scenegraph/cloth/arrangement/pan.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Tessaro {

// The current avatar's arrangement bodies (pans) and arrangement points, in
// load order. Lookups by name take the first entry whose name equals the
// given one ignoring letter case.
class ArrangementService
{
public:
    PanList& GetPanList() { return m_pans; }
    const PanList& GetPanList() const { return m_pans; }
    ArrangementList& GetArrangementList() { return m_points; }
    const ArrangementList& GetArrangementList() const { return m_points; }

    std::shared_ptr<Pan> FindPanByName(const QString& name) const;
    std::shared_ptr<Arrangement> FindArrangementByName(const QString& name) const;
    // A fresh list of the points whose pan is named name.
    ArrangementList CollectArrangementsOnPan(const QString& name) const;

    // The wrap style of a new arrangement: 1, curved.
    std::int32_t GetDefaultArrangementType() const { return m_defaultArrangementType; }
    void SetDefaultArrangementType(std::int32_t type) { m_defaultArrangementType = type; }

private:
    PanList m_pans;
    ArrangementList m_points;
    std::int32_t m_defaultArrangementType = 1;
};

} // namespace Tessaro
