#pragma once

#include "scenegraph/sceneobject/tsshared.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tessaro {

// A data object with a process-wide id, a display name and a selected flag.
class TsData : public TsShared
{
public:
    // Draws the next id of the process-wide counter.
    TsData();
    TsData(const TsData&) = delete;
    TsData& operator=(const TsData&) = delete;
    ~TsData() override;

    virtual void Select();
    virtual void Deselect();
    virtual bool IsSelected() const;

    std::uint32_t GetID() const { return uiID; }
    std::wstring GetName() const { return wsName; }
    // Stores the name unchanged; Element's setters trim it.
    void SetNameW(const std::wstring& name) { wsName = name; }

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<TsShared> GetSharedPointer();
    // Empty while no shared pointer owns the object.
    std::weak_ptr<TsShared> GetWeakPointer();

    // Copies name and selected flag from another object; never the id.
    void CopyFrom(const std::shared_ptr<TsData>& other);
    // Takes a fresh id and clears the selection.
    void RenewId();

protected:
    std::uint32_t uiID;
    std::wstring wsName;
    bool bSelected;
};

} // namespace Tessaro
