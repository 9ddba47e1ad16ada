#include "scenegraph/sceneobject/tsdata.h"

#include "scenegraph/sceneobject/tsidcounter.h"

namespace Tessaro {

TsData::TsData() : uiID(TsIdCounter::Process().Next()), bSelected(false)
{
}

TsData::~TsData() = default;

void TsData::Select()
{
    bSelected = true;
}

void TsData::Deselect()
{
    bSelected = false;
}

bool TsData::IsSelected() const
{
    return bSelected;
}

std::shared_ptr<TsShared> TsData::GetSharedPointer()
{
    return LockSharedFromThis<TsShared>(this);
}

std::weak_ptr<TsShared> TsData::GetWeakPointer()
{
    // Empty rather than thrown while no shared pointer owns the object.
    return std::dynamic_pointer_cast<TsShared>(weak_from_this().lock());
}

void TsData::CopyFrom(const std::shared_ptr<TsData>& other)
{
    if (!other || other.get() == this) {
        return;
    }
    wsName = other->wsName;
    bSelected = other->bSelected;
}

void TsData::RenewId()
{
    uiID = TsIdCounter::Process().Next();
    bSelected = false;
}

} // namespace Tessaro
