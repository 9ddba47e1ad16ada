#include "utility/credentialstore.h"

#include "utility/keyringcredentialstore.h"

#include <atomic>

namespace Tessaro {

namespace {
std::atomic<CredentialStore*> g_pInstalledStore {nullptr};
} // namespace

CredentialStore& CredentialStore::GetInstance()
{
    if (CredentialStore* installed = g_pInstalledStore.load()) {
        return *installed;
    }
    static KeyringCredentialStore keyring(QStringLiteral("Tessaro"));
    return keyring;
}

void CredentialStore::SetInstance(CredentialStore* store)
{
    g_pInstalledStore.store(store);
}

} // namespace Tessaro
