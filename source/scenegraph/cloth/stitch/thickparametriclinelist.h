#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class ThickParametricLine;

// The thick lines that a shape keeps per kind (decorative stitches, outer
// puckering, ...), in order.
class ThickParametricLineList : public std::vector<std::shared_ptr<ThickParametricLine>>
{
public:
    virtual ~ThickParametricLineList();
};

} // namespace Tessaro
