#pragma once

#include "scenegraph/geometry/mat4.h"
#include "scenegraph/undo/unreselection.h"

#include <memory>
#include <vector>

namespace Tessaro {

class Arrangement;
class Pattern;

// Patterns laid at an arrangement point: each pattern's placement and
// offset matrix before the change, and the selection before and after.
// The placements after the change are taken when the record is built.
class UnReSetArrangementPoint : public UnReSelection
{
public:
    struct Placement
    {
        std::shared_ptr<Pattern> pattern;
        std::shared_ptr<Arrangement> arrangement;
        Mat4 offsetMatrix;
        bool selected = false;
    };

    UnReSetArrangementPoint(const std::shared_ptr<Editor2D>& editor, std::vector<Placement> previous,
        const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after);
    ~UnReSetArrangementPoint() override;

    void Undo(std::shared_ptr<Editor2D> editor) override;
    void Redo(std::shared_ptr<Editor2D> editor) override;

private:
    static void Apply(const std::vector<Placement>& placements);

    std::vector<Placement> m_previous;
    std::vector<Placement> m_next;
};

} // namespace Tessaro
