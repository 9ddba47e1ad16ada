#include "scenegraph/cloth/symmetry/symmetryinfos.h"

#include "utility/tsassert.h"

namespace Tessaro {

SymmetryInfos::~SymmetryInfos() = default;

void SymmetryInfos::PushBack(
    const std::shared_ptr<Symmetry>& first, const std::shared_ptr<Symmetry>& second, bool check)
{
    if (check) {
        const bool bothSet
            = first && second && first->GetSymmetryStatus() != NONE && second->GetSymmetryStatus() != NONE;
        tsAssertFormat(bothSet, __FILE__, __LINE__, "Pushback should be called after symmetry in %s",
            "Tessaro::SymmetryInfos::PushBack");
    }
    SymmetryInfo info;
    info.first = first;
    info.second = second;
    info.bStatusesDiffer = first && second && first->GetSymmetryStatus() != second->GetSymmetryStatus();
    m_infos.push_back(std::move(info));
}

void SymmetryInfos::RelinkAll() const
{
    for (const SymmetryInfo& info : m_infos) {
        if (info.first) {
            info.first->LinkSymmetricPartner(info.second);
        }
    }
}

void SymmetryInfos::UnlinkAll(SymmetryInfos* record) const
{
    // A copy, so that a record that is this list itself grows safely.
    const std::vector<SymmetryInfo> infos = m_infos;
    for (const SymmetryInfo& info : infos) {
        if (info.first) {
            info.first->UnlinkSymmetricPartner(record);
        }
    }
}

} // namespace Tessaro
