#include "scenegraph/cloth/sewing/seamlinepair.h"

#include "scenegraph/cloth/sewing/seamline.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"

namespace Tessaro {

SeamLinePair::SeamLinePair()
{
    Initialize();
}

SeamLinePair::SeamLinePair(std::shared_ptr<SeamLine> first, std::shared_ptr<SeamLine> second)
{
    Initialize();
    TS_ASSERT_RECOVER(first && second, return );
    m_seamLines[0]->CopyFrom(first, true);
    m_seamLines[1]->CopyFrom(second, true);
}

SeamLinePair::~SeamLinePair() = default;

void SeamLinePair::Initialize()
{
    Reset();
    m_iFirstSpringIndex = -1;
    m_iSpringCount = 0;
    m_springIndices.clear();
    for (std::shared_ptr<SeamLine>& line : m_seamLines) {
        line = MakeSharedObject<SeamLine>();
    }
    m_bInvalid = false;
    m_bSecondFlag = false;
    SetTopStitchStyleDirectionType(0);
    m_iIndexInList = 0;
    m_sourcePair = nullptr;
}

SeamLinePairList::~SeamLinePairList() = default;

} // namespace Tessaro
