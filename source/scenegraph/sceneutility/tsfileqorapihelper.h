#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace Tessaro {

class TsFileLoader;
class TsFileSaver;

// Rewrites the header texts of an existing asset file without loading the
// document: the file's images and content are kept byte for byte and the
// file is replaced through a temporary file. A file that is no container is
// wrapped into a garment container holding its bytes as content. A caller
// constructs a rewriter on a path, calls WriteToFile once and deletes it.
class TsFileQorApiHelper
{
public:
    explicit TsFileQorApiHelper(const QString& path);
    TsFileQorApiHelper(const TsFileQorApiHelper&) = delete;
    TsFileQorApiHelper& operator=(const TsFileQorApiHelper&) = delete;
    virtual ~TsFileQorApiHelper();

    // Puts the stored value into the saver; the base changes nothing.
    virtual bool ApplyChange();

    // Stores the text in the file at the rewriter's path; true when the file
    // was rewritten.
    bool WriteToFile(const QString& text);

protected:
    // Error codes of the plug-in API's error list: 9000 to 9002 only for the
    // rewriters that record them.
    void ReportCreationError(int code) const;

    bool RewriteContainer();
    bool PrepareHeader();
    bool WriteAll();
    bool WrapRawFile();

    // With every backslash turned into "/".
    QString m_path;
    std::unique_ptr<TsFileLoader> m_loader;
    std::unique_ptr<TsFileSaver> m_saver;
    std::unique_ptr<QByteArray> m_headerBytes;
    std::unique_ptr<QByteArray> m_imageBytes;
    std::unique_ptr<QByteArray> m_contentBytes;
    // The value to store (empty after construction).
    QString m_value;
    bool m_bReportsCreationErrors = false;
};

} // namespace Tessaro
