// The cached merged graph of the active garment.
#include "scenegraph/library.h"
#include "scenegraph/library/simulationservice.h"
#include "scenegraph/sceneutility/mergedgraph/mergedgraph.h"

namespace Tessaro {

MergedGraph* SimulationService::GetMergedGraph(bool& outRebuilt)
{
    outRebuilt = false;
    if (!m_pClothController) {
        return nullptr;
    }
    if (m_pMergedGraph && m_bMergedGraphValid) {
        return m_pMergedGraph.get();
    }
    // The old graph goes before the new one is made: one graph at a time.
    m_pMergedGraph.reset();
    m_pMergedGraph = std::make_shared<MergedGraph>();
    m_bMergedGraphValid = true;
    outRebuilt = true;
    return m_pMergedGraph.get();
}

MergedGraph* Library::GetMergedGraph(bool& outRebuilt)
{
    return m_pSimulation->GetMergedGraph(outRebuilt);
}

MergedGraph* Library::GetMergedGraph()
{
    bool rebuilt = false;
    return GetMergedGraph(rebuilt);
}

} // namespace Tessaro
