#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Tessaro {

class ThickParametricLine;

// An ordered chain of thick parametric lines, such as one side of a
// seam-line pair group.
class ParametricLineGroup
{
public:
    ParametricLineGroup();
    virtual ~ParametricLineGroup();

    // Appends the line; an empty pointer is not added.
    void AddParametricLine(const std::shared_ptr<ThickParametricLine>& line);
    void Clear() { m_lines.clear(); }

    const std::vector<std::shared_ptr<ThickParametricLine>>& GetLines() const { return m_lines; }
    std::size_t GetLineCount() const { return m_lines.size(); }

private:
    std::vector<std::shared_ptr<ThickParametricLine>> m_lines;
};

} // namespace Tessaro
