#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Arrangement;
class Element;

// Arrangement points in order.
class ArrangementList : public std::vector<std::shared_ptr<Arrangement>>
{
public:
    using std::vector<std::shared_ptr<Arrangement>>::vector;
    ArrangementList() = default;
    ArrangementList(const ArrangementList&) = default;
    ArrangementList(ArrangementList&&) = default;
    ArrangementList& operator=(const ArrangementList&) = default;
    ArrangementList& operator=(ArrangementList&&) = default;
    virtual ~ArrangementList();

    // Fills out afresh with the Library's points whose pan is named like the
    // element, ignoring letter case.
    static void CollectPointsOnPan(const std::shared_ptr<Element>& element, ArrangementList& out);
    // Removes every entry holding this very object; the rest keep their
    // order.
    void Remove(const std::shared_ptr<Arrangement>& point);
};

} // namespace Tessaro
