#include "scenegraph/value/tsvariantlist.h"

#include "utility/archivenametable.h"
#include "utility/textcodec.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace Tessaro {

void TsVariantList::Append(const TsVariant& value)
{
    if (value.IsValid()) {
        m_values.push_back(value);
    }
}

void TsVariantList::Append(TsVariant&& value)
{
    if (value.IsValid()) {
        m_values.push_back(std::move(value));
    }
}

void TsVariantList::AppendQString(const QString& text)
{
    Append(TsVariant(TextCodec::ToLocal8Bit(text)));
}

void TsVariantList::AppendUtf8QString(const QString& text)
{
    Append(TsVariant(text.toUtf8()));
}

void TsVariantList::AppendFilePath(const QString& path)
{
    AppendQString(ArchiveNameTable::GetArchiveName(path));
}

} // namespace Tessaro
