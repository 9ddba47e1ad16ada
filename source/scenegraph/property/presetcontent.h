#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <functional>

namespace Tessaro {

class TsFileLoader;
class TsMap;

// The steps that every preset file of a property record shares: unpacking
// the container's content, finding the folder it went to, and reading the
// record file either as a map or as the record's older stream.
namespace PresetContent {

// Unpacks the content into the temporary working folder. A failure is
// appended to the bug report as `failureSentence` followed by the unzip
// details, code "W14009".
bool Extract(TsFileLoader& loader, QStringList& files, const QString& failureSentence, const char* source);

// The folder (ending in "/") of the first extracted picture or record file.
bool FindFolder(const QStringList& files, QString& folder);

bool HasSuffix(const QString& path, const char* suffix);

// The record file of a preset being saved: the preset's name in the
// temporary working folder with `extension` (such as "ptp.tmp").
QString RecordPathFor(const QString& presetPath, const QString& extension);

// Writes the map to the record file; a failed write removes the file.
bool WriteRecord(const TsMap& map, const QString& recordPath);

enum class RecordForm
{
    Unreadable, // the file does not open or holds no version
    Map,        // `map` holds the record
    Stream,     // the stream reader ran; its result is in `streamLoaded`
    Refused,    // a stream of a newer program; `refusedMessage` was shown
};

// Reads a record file as a map and, when it is none, as a stream whose u32
// version comes first: versions from `firstRefusedVersion` on are refused,
// older ones go to `readStream`, positioned after the version.
RecordForm ReadRecord(const QString& path, TsMap& map, std::uint32_t firstRefusedVersion,
                      const QString& refusedMessage,
                      const std::function<bool(std::FILE*, std::uint32_t)>& readStream, bool& streamLoaded);

} // namespace PresetContent

} // namespace Tessaro
