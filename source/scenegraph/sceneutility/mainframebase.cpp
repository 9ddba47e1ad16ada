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

} // namespace Tessaro
