#include "scenegraph/undo/unrefunction.h"

namespace Tessaro {

UnReFunction::UnReFunction(const QString& title)
    : m_title(title)
{
}

UnReFunction::~UnReFunction() = default;

void UnReFunction::Undo(IPatternEditor* /*context*/) { }

void UnReFunction::Redo(IPatternEditor* /*context*/) { }

int UnReFunction::GetUpdateFlag()
{
    return 0;
}

int UnReFunction::UpdateObjects()
{
    return GetUpdateFlag();
}

UnReFunctionAvatar::UnReFunctionAvatar(const QString& title)
    : UnReFunction(title)
{
}

UnReFunctionAvatar::~UnReFunctionAvatar() = default;

} // namespace Tessaro
