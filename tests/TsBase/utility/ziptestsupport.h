#pragma once

#include "utility/archivenametable.h"
#include "utility/dialogswitch.h"
#include "utility/dialogpresenter.h"
#include "support/testfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace Tessaro::Test {

// Records every message the program would show, for the duration of a test
// (message dialogs are switched on meanwhile).
class RecordingPresenter : public DialogPresenter
{
public:
    RecordingPresenter()
        : m_PreviousShowDialogs(DialogSwitch::IsShowDialogs())
    {
        DialogSwitch::SetShowDialogs(true);
        SetDialogPresenter(this);
    }
    ~RecordingPresenter() override
    {
        SetDialogPresenter(nullptr);
        DialogSwitch::SetShowDialogs(m_PreviousShowDialogs);
    }

    int ShowMessage(const MessageDialogRequest& request) override
    {
        m_Requests.push_back(request);
        return 0;
    }
    QString ChooseFolder(const QString&, const QString&) override { return QString(); }
    QString GetLinkColor() const override { return QStringLiteral("#000000"); }

    const std::vector<MessageDialogRequest>& Requests() const { return m_Requests; }
    QString AllText() const
    {
        QString text;
        for (const MessageDialogRequest& request : m_Requests) {
            text += request.text + QLatin1Char('\n');
        }
        return text;
    }

private:
    bool m_PreviousShowDialogs;
    std::vector<MessageDialogRequest> m_Requests;
};

// No stored names, as in a new run of the program.
inline void ForgetStoredNames()
{
    ArchiveNameTable::Clear();
}

// The zip tests' names of the shared file helpers.
inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    return WriteFile(path, bytes);
}

inline QByteArray ReadBytes(const QString& path)
{
    return ReadFile(path);
}

struct ArchiveEntry
{
    std::string name;
    QByteArray data;
    unsigned long externalAttributes = 0;
};

// Writes an archive with minizip, entry names taken byte for byte, so that a
// test can build archives that the program itself would never write.
inline bool MakeArchive(const QString& path, const std::vector<ArchiveEntry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip) {
        return false;
    }
    bool ok = true;
    for (const ArchiveEntry& entry : entries) {
        zip_fileinfo info {};
        info.tmz_date.tm_year = 2020;
        info.tmz_date.tm_mday = 1;
        info.external_fa = entry.externalAttributes;
        ok = ok
            && zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                   Z_DEFAULT_COMPRESSION, 0)
                == ZIP_OK;
        if (ok && !entry.data.isEmpty()) {
            ok = zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK;
        }
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

struct ListedEntry
{
    std::string name;
    unsigned long externalAttributes = 0;
};

// The entries of an archive in archive order; empty when it does not open.
inline std::vector<ListedEntry> ListArchive(const QString& path)
{
    std::vector<ListedEntry> entries;
    unzFile archive = unzOpen64(QFile::encodeName(path).constData());
    if (!archive) {
        return entries;
    }
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info {};
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            break;
        }
        entries.push_back({std::string(name), info.external_fa});
    }
    unzClose(archive);
    return entries;
}

inline std::vector<std::string> EntryNames(const QString& path)
{
    std::vector<std::string> names;
    for (const ListedEntry& entry : ListArchive(path)) {
        names.push_back(entry.name);
    }
    return names;
}

// Bytes of every value 0..255, varied by seed, that do not compress to nothing.
inline QByteArray ArbitraryBytes(int count, unsigned seed)
{
    QByteArray bytes(count, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A fixture with a temporary folder and the recorded messages of the test.
class ZipFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }

    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    QString MakeFile(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(WriteBytes(path, bytes)) << path.toStdString();
        return path;
    }

    QTemporaryDir m_Dir;
    RecordingPresenter m_Presenter;
};

} // namespace Tessaro::Test
