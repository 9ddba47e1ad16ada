#include "scenegraph/undo/unrefunction.h"

#include "scenegraph/library.h"
#include "scenegraph/sceneutility/view2dbase.h"

#include <QCoreApplication>
#include <QVariant>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Tessaro {

namespace {

QString UnReFunctionActionText(const QObject* action)
{
    return action ? action->property("iconText").toString() : QString();
}

QIcon UnReFunctionActionIcon(const QObject* action)
{
    return action ? action->property("icon").value<QIcon>() : QIcon();
}

} // namespace

UnReFunction::UnReFunction(const std::shared_ptr<Editor2D>& /*editor*/, int kind, const QString& title)
    : m_kind(kind)
    , m_title(title)
{
    Library* library = Library::GetInstance();
    m_appState = library->GetApplicationState();

    if (QObject* triggering = library->GetTriggeringAction()) {
        // Only the first record of a command takes the command's action.
        m_action = triggering;
        m_title = UnReFunctionActionText(triggering);
        library->ClearTriggeringAction();
        m_icon = UnReFunctionActionIcon(triggering);
        if (m_icon.isNull() && m_appState == 1) {
            m_icon = UnReFunctionActionIcon(library->GetCurrentToolAction());
        }
        return;
    }
    if (m_appState == 3 || m_appState == 8) {
        m_title = QCoreApplication::translate("UnReFunction", "Edit");
        return;
    }
    QObject* tool = library->GetCurrentToolAction();
    m_action = tool;
    if (tool) {
        m_icon = UnReFunctionActionIcon(tool);
        if (title.isEmpty()) {
            m_title = UnReFunctionActionText(tool);
        }
    }
}

UnReFunction::~UnReFunction() = default;

void UnReFunction::Undo(std::shared_ptr<Editor2D> /*editor*/) { }

void UnReFunction::Redo(std::shared_ptr<Editor2D> /*editor*/) { }

int UnReFunction::GetUpdateType()
{
    return 0;
}

int UnReFunction::RaiseModifiedLevels()
{
    return GetUpdateType();
}

ChangedElementTypes UnReFunction::GetChangedElementTypes()
{
    return {};
}

bool UnReFunction::NeedsRefreshAfterPush()
{
    return false;
}

void UnReFunction::Dump(FILE* file)
{
    std::fprintf(file, "O %s\n", GetClassName().toUtf8().constData());
}

QString UnReFunction::GetClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

UnReFunctionCloth::UnReFunctionCloth(const std::shared_ptr<Editor2D>& editor)
    : UnReFunctionCloth(editor, QString())
{
}

UnReFunctionCloth::UnReFunctionCloth(const std::shared_ptr<Editor2D>& editor, const QString& title)
    : UnReFunction(editor, kKindCloth, title)
{
    const View2DBase* view = Library::GetInstance()->GetView2D();
    if (editor && view) {
        m_viewPivot = view->GetPivot();
    }
}

UnReFunctionCloth::~UnReFunctionCloth() = default;

void UnReFunctionCloth::Undo(std::shared_ptr<Editor2D> editor)
{
    SwapViewPivot(std::move(editor));
}

void UnReFunctionCloth::Redo(std::shared_ptr<Editor2D> editor)
{
    SwapViewPivotOnRedo(std::move(editor));
}

void UnReFunctionCloth::Dump(FILE* file)
{
    UnReFunction::Dump(file);
    std::fputs("- Cloth\n", file);
}

void UnReFunctionCloth::Execute(std::shared_ptr<Editor2D> /*editor*/, bool /*flag*/) { }

void UnReFunctionCloth::SwapViewPivot(std::shared_ptr<Editor2D> /*editor*/)
{
    View2DBase* view = Library::GetInstance()->GetView2D();
    if (!view) {
        return;
    }
    const Vec2 current = view->GetPivot();
    view->SetPivot(m_viewPivot);
    view->SetPivotCompanion(m_viewPivot);
    m_viewPivot = current;
}

void UnReFunctionCloth::SwapViewPivotOnRedo(std::shared_ptr<Editor2D> editor)
{
    SwapViewPivot(std::move(editor));
}

UnReFunctionAvatar::UnReFunctionAvatar(const std::shared_ptr<Editor2D>& editor)
    : UnReFunctionAvatar(editor, QString())
{
}

UnReFunctionAvatar::UnReFunctionAvatar(const std::shared_ptr<Editor2D>& editor, const QString& title)
    : UnReFunction(editor, kKindAvatar, title)
{
}

UnReFunctionAvatar::~UnReFunctionAvatar() = default;

void UnReFunctionAvatar::Dump(FILE* file)
{
    UnReFunction::Dump(file);
    std::fputs("- Avatar\n", file);
}

} // namespace Tessaro
