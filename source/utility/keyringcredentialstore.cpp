#include "utility/keyringcredentialstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace Tessaro {

namespace {

// Runs a keychain job and waits for it at most timeout ms. On a timeout the
// job is left to finish and delete itself; its result is ignored.
bool RunJob(QKeychain::Job* job, int timeoutMilliseconds)
{
    if (!QCoreApplication::instance()) {
        delete job;
        return false;
    }
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop]() {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished) {
        job->setAutoDelete(true);
        QObject::disconnect(job, nullptr, &loop, nullptr);
        return false;
    }
    return true;
}

} // namespace

KeyringCredentialStore::KeyringCredentialStore(const QString& service, int timeoutMilliseconds)
    : m_service(service)
    , m_timeoutMilliseconds(timeoutMilliseconds)
{
}

bool KeyringCredentialStore::WriteSecret(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    if (!RunJob(job, m_timeoutMilliseconds)) {
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    delete job;
    return ok;
}

bool KeyringCredentialStore::ReadSecret(const QString& key, QString& secret)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    if (!RunJob(job, m_timeoutMilliseconds)) {
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    if (ok) {
        secret = job->textData();
    }
    delete job;
    return ok;
}

bool KeyringCredentialStore::DeleteSecret(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    if (!RunJob(job, m_timeoutMilliseconds)) {
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    delete job;
    return ok;
}

} // namespace Tessaro
