#pragma once

#include "scenegraph/sceneutility/tsfileidentifier.h"

#include <QString>

#include <array>
#include <cstdint>

namespace Tessaro {

// The fixed header fields of an asset container: version, header length,
// thumbnail and content positions, creation and modification stamps and the
// five header texts.
class TsFileHeader : public TsFileIdentifier
{
protected:
    std::uint32_t m_headerVersion = 0;
    // Signed: a negative length makes a file invalid.
    std::int32_t m_headerLength = 0;
    std::uint32_t m_thumbnailOffset = 0;
    std::uint32_t m_thumbnailSize = 0;
    std::uint32_t m_contentOffset = 0;
    std::uint32_t m_FileContentSize = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t m_creationTime = 0;
    std::uint32_t m_creatorNumber = 0;
    std::int64_t m_modificationTime = 0;
    std::uint32_t m_modifierNumber = 0;
    QString m_creatorName;
    // Written empty in new files, carried over when a file is saved over.
    std::array<QString, 3> m_spareTexts;
    // The edition text of the program that saved the file.
    QString m_editionText;
};

} // namespace Tessaro
