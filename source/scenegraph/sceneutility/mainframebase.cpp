#include "scenegraph/sceneutility/mainframebase.h"

#include "scenegraph/library.h"

#include <QImage>
#include <QSize>

namespace Tessaro {

MainFrameBase::~MainFrameBase()
{
    Library* library = Library::GetInstance();
    if (library->GetMainFrame() == this) {
        library->SetMainFrame(nullptr);
    }
}

std::unique_ptr<QImage> MainFrameBase::RenderThumbnail(const QSize& /*size*/, bool /*clearSelection*/)
{
    return nullptr;
}

void MainFrameBase::ApplyModeDisplayState(int /*modeId*/, int /*level*/, int /*flag*/) { }

void MainFrameBase::RestoreRenderState3D(const RenderState3D& /*state*/, bool /*patternBlock*/) { }

void MainFrameBase::SetViewCamera(int /*view*/, int /*framingMode*/, int /*displayOptions*/) { }

void MainFrameBase::UpdatePropertyFromSelection() { }

void MainFrameBase::RefreshPropertyWidget() { }

void MainFrameBase::RefreshObjectBrowser() { }

void MainFrameBase::RefreshStyleList() { }

void MainFrameBase::PushSimulationStateAndStop() { }

void MainFrameBase::PopSimulationState() { }

void MainFrameBase::NotifyElementRenamed(std::shared_ptr<Element> element, const QString& /*name*/)
{
    element.reset();
}

QObject* MainFrameBase::GetCurrentToolAction()
{
    return nullptr;
}

void MainFrameBase::RefreshGradingPanel() { }

void MainFrameBase::RefreshAnimationDock() { }

void MainFrameBase::RefreshColorwayList() { }

void MainFrameBase::RebuildColorwayList() { }

void MainFrameBase::RebuildPropertyPanel() { }

void MainFrameBase::RefreshObjectBrowserTab(int /*key*/, bool /*rebuild*/) { }

void MainFrameBase::AppendHistoryListEntry(const QString& /*title*/, const QIcon& /*icon*/) { }

void MainFrameBase::RemoveHistoryListEntry(int /*position*/) { }

void MainFrameBase::ClearHistoryList() { }

void MainFrameBase::MarkHistoryListEntries(int /*previous*/, int /*current*/) { }

void MainFrameBase::RefreshChangedElementTypes(const std::unordered_map<int, bool>& types)
{
    constexpr int kPropertyPanelKey = 7;
    bool rebuildPropertyPanel = false;
    for (const auto& [key, rebuild] : types) {
        if (key == kPropertyPanelKey) {
            rebuildPropertyPanel = true;
        } else {
            RefreshObjectBrowserTab(key, rebuild);
        }
    }
    if (rebuildPropertyPanel) {
        RebuildPropertyPanel();
    }
}

} // namespace Tessaro
