#include "utility/temporaryfolderbase.h"

#include "utility/programfolders.h"

#include <QFileInfo>

#include <atomic>
#include <mutex>

namespace Tessaro {

namespace {

struct TemporaryFolderBaseState
{
    // Read by worker threads that ask for temporary folders.
    std::mutex mutex;
    QString documentRoot;
    std::atomic<int> requestCounter {TemporaryFolderBase::kFirstRequestNumber};
};

TemporaryFolderBaseState& TheTemporaryFolderBaseState()
{
    static TemporaryFolderBaseState state;
    return state;
}

} // namespace

QString TemporaryFolderBase::GetDocumentRoot()
{
    TemporaryFolderBaseState& state = TheTemporaryFolderBaseState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.documentRoot.isEmpty() || !QFileInfo(state.documentRoot).isDir()) {
        state.documentRoot = GetDefaultTemporaryBase();
    }
    return state.documentRoot;
}

void TemporaryFolderBase::SetDocumentRoot(const QString& folder)
{
    TemporaryFolderBaseState& state = TheTemporaryFolderBaseState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.documentRoot = folder;
}

int TemporaryFolderBase::NextRequestNumber()
{
    return TheTemporaryFolderBaseState().requestCounter.fetch_add(1);
}

void TemporaryFolderBase::ResetRequestCounter()
{
    TheTemporaryFolderBaseState().requestCounter.store(kFirstRequestNumber);
}

void TemporaryFolderBase::Reset()
{
    SetDocumentRoot(QString());
    ResetRequestCounter();
}

} // namespace Tessaro
