#include "scenegraph/sceneobject/multipleinheritableenablesharedfromthis.h"

#include <QDebug>

namespace Tessaro {

MultipleInheritableEnableSharedFromThis::~MultipleInheritableEnableSharedFromThis() = default;

void LogSharedFromThisFailure()
{
    qDebug() << std::bad_weak_ptr().what();
}

} // namespace Tessaro
