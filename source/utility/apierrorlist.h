#pragma once

#include <QString>

#include <vector>

namespace Tessaro {

// The process-wide list of error codes that the plug-in API's file helpers
// append when an operation fails, in the order appended. GUI thread only.
class ApiErrorList
{
public:
    static ApiErrorList* GetInstance();

    ApiErrorList(const ApiErrorList&) = delete;
    ApiErrorList& operator=(const ApiErrorList&) = delete;

    void Append(int code) { m_codes.push_back(code); }
    const std::vector<int>& GetCodes() const { return m_codes; }
    void Clear() { m_codes.clear(); }

    QString GetLogFilePath() const { return m_logFilePath; }
    void SetLogFilePath(const QString& path) { m_logFilePath = path; }

private:
    ApiErrorList() = default;

    std::vector<int> m_codes;
    QString m_logFilePath;
};

} // namespace Tessaro
