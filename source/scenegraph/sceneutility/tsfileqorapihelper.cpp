#include "scenegraph/sceneutility/tsfileqorapihelper.h"

#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/littleendian.h"
#include "utility/apierrorlist.h"
#include "utility/fileutility.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/textutility.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <limits>

namespace Tessaro {

TsFileQorApiHelper::TsFileQorApiHelper(const QString& path) : m_path(ToForwardSlashPath(path)) {}

TsFileQorApiHelper::~TsFileQorApiHelper() = default;

bool TsFileQorApiHelper::ApplyChange()
{
    return false;
}

void TsFileQorApiHelper::ReportCreationError(int code) const
{
    if (m_bReportsCreationErrors) {
        ApiErrorList::GetInstance()->Append(code);
    }
}

bool TsFileQorApiHelper::WriteToFile(const QString& text)
{
    m_value.clear();
    if (!IsExistingFile(m_path)) {
        ReportCreationError(9000);
        return false;
    }
    m_saver.reset();
    m_loader = std::make_unique<TsFileLoader>(m_path, TSFILE_USING_QFILE);
    m_value = text;
    if (m_loader->IsValid()) {
        m_saver = std::make_unique<TsFileSaver>(m_path, TSFILE_USING_QFILE);
        return RewriteContainer();
    }
    const QString folder = GetTemporaryFolder();
    if (folder.isEmpty()) {
        ReportCreationError(9002);
        return false;
    }
    m_saver = std::make_unique<TsFileSaver>(QDir(folder).filePath(GetFileNameFromPath(m_path)), TSFILE_USING_QFILE);
    return WrapRawFile();
}

bool TsFileQorApiHelper::RewriteContainer()
{
    if (!m_loader) {
        return false;
    }
    if (m_saver) {
        m_contentBytes = std::make_unique<QByteArray>();
        if (!m_loader->GetContentBytes(*m_contentBytes)) {
            m_contentBytes.reset();
        }
        m_saver->CopyRecordFrom(*m_loader);
    }
    if (!PrepareHeader()) {
        return false;
    }
    if (m_loader->IsValid()) {
        m_imageBytes = std::make_unique<QByteArray>();
        if (!m_loader->GetImageBytes(*m_imageBytes)) {
            // The pictures cannot be carried over: leave the file alone.
            return false;
        }
    }
    return WriteAll();
}

bool TsFileQorApiHelper::PrepareHeader()
{
    if (!m_loader || !m_saver || !ApplyChange()) {
        return false;
    }
    if (!m_saver->PrepareLayout()) {
        return false;
    }
    m_headerBytes = std::make_unique<QByteArray>();
    m_saver->WriteHeaderToStream(*m_headerBytes);
    return true;
}

bool TsFileQorApiHelper::WriteAll()
{
    if (!m_saver || !m_headerBytes) {
        return false;
    }
    QByteArray out = *m_headerBytes;
    if (m_imageBytes) {
        out.append(*m_imageBytes);
    }
    AppendCountedLE(out, m_saver->GetExtraBlockText().toUtf8());
    AppendCountedLE(out, m_saver->GetSeamvaultIdText().toUtf8());
    if (m_contentBytes) {
        out.append(*m_contentBytes);
    }
    // The file is replaced only once the new bytes are complete.
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

bool TsFileQorApiHelper::WrapRawFile()
{
    if (!IsExistingFile(m_path)) {
        ApiErrorList::GetInstance()->Append(9003);
        return false;
    }
    QFile file(m_path);
    if (file.size() <= 0) {
        ApiErrorList::GetInstance()->Append(9004);
        return false;
    }
    if (file.size() > std::numeric_limits<std::int32_t>::max() || !file.open(QIODevice::ReadOnly)) {
        ApiErrorList::GetInstance()->Append(9005);
        return false;
    }
    m_contentBytes = std::make_unique<QByteArray>(file.readAll());
    file.close();
    if (!m_saver || !m_saver->SetContentBytes(*m_contentBytes)) {
        return false;
    }
    if (!PrepareHeader()) {
        return false;
    }
    return WriteAll();
}

} // namespace Tessaro
