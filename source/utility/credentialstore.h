#pragma once

#include <QString>

namespace Tessaro {

// Where the program keeps secrets such as the proxy password: the user's
// system keyring by default. A secret is never written anywhere else; when
// no keyring is available it is simply not kept. Tests install a store of
// their own.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // True when the secret is now held under the key.
    virtual bool WriteSecret(const QString& key, const QString& secret) = 0;
    // True, and secret written, when a secret is held under the key.
    virtual bool ReadSecret(const QString& key, QString& secret) = 0;
    // True when nothing is held under the key afterwards.
    virtual bool DeleteSecret(const QString& key) = 0;

    // The store in use: the installed one, else the system keyring.
    static CredentialStore& GetInstance();
    // Installs a store (not owned); null returns to the system keyring.
    static void SetInstance(CredentialStore* store);
};

} // namespace Tessaro
