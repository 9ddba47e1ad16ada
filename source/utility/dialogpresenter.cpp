#include "utility/dialogpresenter.h"

#include <atomic>

namespace Tessaro {

namespace {
std::atomic<DialogPresenter*> g_pPresenter {nullptr};
} // namespace

void SetDialogPresenter(DialogPresenter* presenter)
{
    g_pPresenter.store(presenter);
}

DialogPresenter* GetDialogPresenter()
{
    return g_pPresenter.load();
}

} // namespace Tessaro
