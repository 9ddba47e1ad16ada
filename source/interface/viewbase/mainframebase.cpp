#include "interface/viewbase/mainframebase.h"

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

QString MainFrameBase::GetOpenFileName(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*folder*/,
    const QString& /*filter*/, QString* /*selectedFilter*/, int /*options*/)
{
    return QString();
}

QString MainFrameBase::GetSaveFileName(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*folder*/,
    const QString& /*filter*/, QString* /*selectedFilter*/, const QStringList& /*suffixes*/, int /*options*/)
{
    return QString();
}

QString MainFrameBase::GetExistingDirectory(
    QWidget* /*parent*/, const QString& /*caption*/, const QString& /*folder*/, int /*options*/)
{
    return QString();
}

QStringList MainFrameBase::GetOpenFileNames(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*folder*/,
    const QString& /*filter*/, QString* /*selectedFilter*/, int /*options*/)
{
    return QStringList();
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
