#pragma once

#include "utility/credentialstore.h"

namespace Tessaro {

// Secrets in the user's system keyring (Secret Service, KWallet, ...), never
// in a plain-text fallback. Each call waits for the keyring at most the
// given time, so that a missing or hung service does not stall the caller.
class KeyringCredentialStore : public CredentialStore
{
public:
    explicit KeyringCredentialStore(const QString& service, int timeoutMilliseconds = 3000);

    bool WriteSecret(const QString& key, const QString& secret) override;
    bool ReadSecret(const QString& key, QString& secret) override;
    bool DeleteSecret(const QString& key) override;

private:
    QString m_service;
    int m_timeoutMilliseconds;
};

} // namespace Tessaro
