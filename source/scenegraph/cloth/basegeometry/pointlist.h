#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Point;

// The ordered points of a shape; the list shares ownership of its points.
class PointList : public std::vector<std::shared_ptr<Point>>
{
public:
    virtual ~PointList();

    // At least one point is selectable and every selectable point is selected.
    bool AreAllSelectableSelected() const;
};

} // namespace Tessaro
