#include "utility/network/fileupload.h"

namespace Tessaro {

FileUpload::FileUpload(int mode)
    : m_mode(mode)
{
}

bool FileUpload::SendErrorReport(const QString& errorMessage, bool isApplicationReport, bool confirmed,
    const QString& errorCode, const QStringList& filePaths, const QString& contents, QString& result)
{
    Q_UNUSED(errorMessage);
    Q_UNUSED(isApplicationReport);
    Q_UNUSED(confirmed);
    Q_UNUSED(errorCode);
    Q_UNUSED(filePaths);
    const QString description = contents.isEmpty() ? QStringLiteral("Crash Report by Application!!") : contents;
    Q_UNUSED(description);
    // No HTTP transport is linked into this build yet: the report stays in
    // its bug-report file and the upload ends as an unreachable service does.
    result = QStringLiteral("HTTP %1").arg(0);
    return false;
}

bool FileUpload::SendErrorReport(const QString& errorMessage, bool isApplicationReport, bool confirmed,
    const QString& errorCode, const QStringList& filePaths, const QString& contents)
{
    QString result;
    return SendErrorReport(errorMessage, isApplicationReport, confirmed, errorCode, filePaths, contents, result);
}

QString FileUpload::GetReportSection(bool isApplicationReport, const QString& errorCode)
{
    if (isApplicationReport) {
        return QStringLiteral("Tx-APP");
    }
    if (errorCode.startsWith(QLatin1String("E11000"), Qt::CaseSensitive)) {
        return QStringLiteral("Tx-CRASH");
    }
    return QStringLiteral("Tx-WARNING");
}

} // namespace Tessaro
