#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Line;

// The ordered outline of a shape: each line ends where the next begins.
class LineList : public std::vector<std::shared_ptr<Line>>
{
public:
    virtual ~LineList();

    // At least one line is selectable and every selectable line is selected.
    bool AreAllSelectableSelected() const;
};

} // namespace Tessaro
