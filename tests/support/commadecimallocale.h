#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace Tessaro::Test {

// Switches the C library's number formatting (LC_NUMERIC) to German, whose
// decimal separator is a comma, for as long as it lives; the previous locale
// comes back afterwards. When the system has no German locale, one is
// compiled once per process with localedef into a temporary folder that
// LOCPATH then names. Tests check IsActive() with ASSERT_TRUE, so that a
// machine that cannot switch fails the test instead of passing it unchecked.
class ScopedCommaDecimalLocale
{
public:
    ScopedCommaDecimalLocale();
    ~ScopedCommaDecimalLocale();
    ScopedCommaDecimalLocale(const ScopedCommaDecimalLocale&) = delete;
    ScopedCommaDecimalLocale& operator=(const ScopedCommaDecimalLocale&) = delete;

    // True when the C library now writes and reads "0,25".
    bool IsActive() const { return m_active; }
    // Why the switch failed.
    QString Error() const { return m_error; }

private:
    std::string m_previousLocale;
    QByteArray m_previousLocalePath;
    bool m_hadLocalePath = false;
    bool m_active = false;
    QString m_error;
};

} // namespace Tessaro::Test
