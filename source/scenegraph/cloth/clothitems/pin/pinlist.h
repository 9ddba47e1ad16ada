#pragma once

#include <memory>
#include <vector>

namespace Tessaro {

class Pin;

// The pins of a pattern or of one of its outline lines.
class PinList : public std::vector<std::shared_ptr<Pin>>
{
public:
    virtual ~PinList();
};

} // namespace Tessaro
