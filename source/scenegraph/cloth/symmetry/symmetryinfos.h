#pragma once

#include "scenegraph/cloth/symmetry/symmetry.h"

#include <memory>
#include <vector>

namespace Tessaro {

// One recorded symmetric link: both objects (held strongly, so that the
// record can restore the link) and whether their statuses differed.
struct SymmetryInfo
{
    std::shared_ptr<Symmetry> first;
    std::shared_ptr<Symmetry> second;
    bool bStatusesDiffer = false;
};

// Symmetric links recorded while they are made or broken, so that undo can
// relink or unlink them again.
class SymmetryInfos
{
public:
    virtual ~SymmetryInfos();

    // Appends the pair. With check, both statuses must be set (a report when
    // not); the pair is appended all the same.
    void PushBack(const std::shared_ptr<Symmetry>& first, const std::shared_ptr<Symmetry>& second, bool check);
    // Links every recorded pair again, in list order.
    void RelinkAll() const;
    // Unlinks every recorded pair, in list order; the broken links go to
    // record when one is given.
    void UnlinkAll(SymmetryInfos* record) const;

    const std::vector<SymmetryInfo>& GetInfos() const { return m_infos; }
    std::size_t Count() const { return m_infos.size(); }
    bool IsEmpty() const { return m_infos.empty(); }
    void Clear() { m_infos.clear(); }

private:
    std::vector<SymmetryInfo> m_infos;
};

} // namespace Tessaro
