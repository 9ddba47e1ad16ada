#include "scenegraph/cloth/basegeometry/parametricline.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/parametriclinexmlrecord.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/ipatterneditor.h"

namespace Tessaro {

// The exchange XML reader hands over the parsed "ParametricLine" element;
// lines are found by their GIDs, so that the element survives renumbering.

bool ParametricLine::AssignFromXMLRecord(const ParametricLineXMLRecord& record)
{
    const std::shared_ptr<Shape2D> owner = GetShape();
    startLine = owner ? owner->FindLineByGID(record.startLineGID) : nullptr;
    NotifyChanged();
    endLine = owner ? owner->FindLineByGID(record.endLineGID) : nullptr;
    NotifyChanged();
    v3Color = record.color;
    if (fRatioStart != record.startRatio) {
        fRatioStart = record.startRatio;
        NotifyChanged();
    }
    if (fRatioEnd != record.endRatio) {
        fRatioEnd = record.endRatio;
        NotifyChanged();
    }
    bDirection = record.direction;
    return bDirection;
}

bool ParametricLine::AssignFromXMLRecordInList(
    const ParametricLineXMLRecord& record, const std::shared_ptr<IPatternEditor>& editor)
{
    shape = editor ? editor->GetPatternList().FindShapeByTag(record.refShapeGID) : nullptr;
    NotifyChanged();
    return AssignFromXMLRecord(record);
}

void ParametricLine::AssignFromXMLRecordOnShape(
    const ParametricLineXMLRecord& record, const std::shared_ptr<Shape2D>& onShape)
{
    shape = onShape;
    NotifyChanged();
    AssignFromXMLRecord(record);
}

} // namespace Tessaro
