#include "scenegraph/cloth/clothitems/trimobject/gluedata.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/library.h"
#include "scenegraph/uidelement.h"
#include "scenegraph/value/tsmap.h"

#include <algorithm>

namespace Tessaro {

namespace {
// Position of the pattern in the current garment's pattern list, -1 when it
// is not there.
int FindPatternIndex(const std::shared_ptr<Pattern>& pattern)
{
    const std::shared_ptr<IPatternEditor> editor = Library::GetInstance()->GetPatternEditor();
    if (!pattern || !editor) {
        return -1;
    }
    const PatternList& patterns = editor->GetPatternList();
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    return found == patterns.end() ? -1 : static_cast<int>(found - patterns.begin());
}
} // namespace

GlueData::GlueData()
    : uiGluedPatternID(0)
    , iGluedPatternTriangleIndex(-1)
    , v3GluedPatternTriangleABC(1.0f, 0.0f, 0.0f)
    , v2LocalPositionOnGluedPattern(0.0f, 0.0f)
    , v2LocalAxisXOnGluedPattern(1.0f, 0.0f)
    , bGlueToOtherPatternPossible(true)
{
}

GlueData::~GlueData() = default;

std::shared_ptr<Pattern> GlueData::GetGluedPattern()
{
    if (uiGluedPatternID == 0) {
        return {};
    }
    const auto pattern = std::dynamic_pointer_cast<Pattern>(UIDElement::GetInstance()->FindElement(uiGluedPatternID));
    if (FindPatternIndex(pattern) < 0) {
        return {};
    }
    return pattern;
}

bool GlueData::IsValid()
{
    return GetGluedPattern() && iGluedPatternTriangleIndex >= 0;
}

void GlueData::Save(TsMap& map)
{
    map.Set("iPatternIndex", TsVariant(static_cast<std::int32_t>(FindPatternIndex(GetGluedPattern()))));
    map.Set("iGluedPatternTriangleIndex", TsVariant(iGluedPatternTriangleIndex));
    map.Set("v3GluedPatternTriangleABC", TsVariant(v3GluedPatternTriangleABC));
    map.Set("m4LocalMatrixOnGluedPatternTriangle", TsVariant(m4LocalMatrixOnGluedPatternTriangle));
    map.Set("v2LocalPositionOnGluedPattern", TsVariant(v2LocalPositionOnGluedPattern));
    map.Set("v2LocalAxisXOnGluedPattern", TsVariant(v2LocalAxisXOnGluedPattern));
    map.Set("bGlueToOtherPatternPossible", TsVariant(bGlueToOtherPatternPossible));
}

void GlueData::Load(const TsMap& map, const PatternList& patterns, int firstPatternIndex)
{
    std::int32_t index = -1;
    map.GetInt("iPatternIndex", index);
    uiGluedPatternID = 0;
    if (index >= 0) {
        const long long position = static_cast<long long>(firstPatternIndex) + index;
        if (position >= 0 && position < static_cast<long long>(patterns.size())) {
            if (const std::shared_ptr<Pattern>& pattern = patterns[static_cast<std::size_t>(position)]) {
                uiGluedPatternID = pattern->GetID();
            }
        }
    }
    map.GetInt("iGluedPatternTriangleIndex", iGluedPatternTriangleIndex);
    map.GetVec3("v3GluedPatternTriangleABC", v3GluedPatternTriangleABC);
    map.GetMat4("m4LocalMatrixOnGluedPatternTriangle", m4LocalMatrixOnGluedPatternTriangle);
    map.GetVec2("v2LocalPositionOnGluedPattern", v2LocalPositionOnGluedPattern);
    map.GetVec2("v2LocalAxisXOnGluedPattern", v2LocalAxisXOnGluedPattern);
    map.GetBool("bGlueToOtherPatternPossible", bGlueToOtherPatternPossible);
}

} // namespace Tessaro
