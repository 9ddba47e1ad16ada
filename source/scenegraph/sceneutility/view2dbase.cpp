#include "scenegraph/sceneutility/view2dbase.h"

#include "scenegraph/library.h"

namespace Tessaro {

View2DBase::~View2DBase()
{
    Library* library = Library::GetInstance();
    if (library->GetView2D() == this) {
        library->SetView2D(nullptr);
    }
}

void View2DBase::Update() { }

void View2DBase::FrameRectangle(const Vec2& /*min*/, const Vec2& /*max*/) { }

} // namespace Tessaro
