#include "scenegraph/library.h"

namespace Tessaro {

namespace {
// One GUI thread creates and destroys the Library; a plain pointer is enough.
Library* g_pLibrary = nullptr;
} // namespace

Library* Library::GetInstance()
{
    if (!g_pLibrary) {
        g_pLibrary = new Library();
    }
    return g_pLibrary;
}

void Library::DestroyInstance()
{
    delete g_pLibrary;
    g_pLibrary = nullptr;
}

Library::Library()
{
    Init();
}

Library::~Library()
{
    Clear();
}

void Library::Init()
{
}

void Library::Clear()
{
}

} // namespace Tessaro
