#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Tessaro {

// Sender of data to the program's online services. Here: the error-report
// upload that the failure reports and the error-report dialog use. The
// report is sent on the calling thread; SendDataFinished() is emitted when
// the service accepted it.
class FileUpload : public QObject
{
    Q_OBJECT

public:
    // mode 0: form uploads with the report fields; 1: API uploads.
    explicit FileUpload(int mode);

    int GetMode() const { return m_mode; }

    // Sends an error report (message, code, attached files, the user's
    // description in contents) and writes the service's answer, or
    // "HTTP <status>" on failure, into result. An empty description is sent
    // as "Crash Report by Application!!". True only when the service
    // accepted the report; false while no upload transport is built in.
    bool SendErrorReport(const QString& errorMessage, bool isApplicationReport, bool confirmed,
        const QString& errorCode, const QStringList& filePaths, const QString& contents, QString& result);
    bool SendErrorReport(const QString& errorMessage, bool isApplicationReport, bool confirmed,
        const QString& errorCode, const QStringList& filePaths, const QString& contents);

    // The report category: "Tx-APP" for an application report, "Tx-CRASH"
    // for a code beginning with "E11000", otherwise "Tx-WARNING".
    static QString GetReportSection(bool isApplicationReport, const QString& errorCode);

signals:
    void SendDataFinished();

private:
    int m_mode;
};

} // namespace Tessaro
