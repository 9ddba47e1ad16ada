// Element's key/value save and load and its legacy binary name record.
#include "scenegraph/sceneobject/element.h"

#include "scenegraph/value/tsmap.h"
#include "utility/stringfileio.h"
#include "utility/textcodec.h"

#include <cstring>
#include <string>

namespace Tessaro {

namespace {
// Versions 51 to 53 keep the name in a fixed field of this many bytes.
constexpr std::size_t kFixedNameFieldBytes = 128;

// A text entry is readable when the key is present and the key or the key +
// "UTF8" holds the bytes of a text.
bool HasReadableText(const TsMap& map, const std::string& key)
{
    if (!map.Contains(key)) {
        return false;
    }
    return map.Value(key).Type() == TsVariant::TypeByteArray ||
           map.Value(key + "UTF8").Type() == TsVariant::TypeByteArray;
}
} // namespace

void Element::Save(TsMap& map)
{
    map.SetQString("qsName", GetQStringName());
    map.SetQString("qsItemNo", qsItemNo);
    map.Set("uiID", TsVariant(uiID));
    map.Set("bVisible", TsVariant(bVisible));
    map.Set("bEditable", TsVariant(bEditable));
}

void Element::Load(const TsMap& map)
{
    // Each key is read into a fresh value, so nothing of an earlier entry is
    // carried over. An absent name empties the name; an entry that holds no
    // readable text is skipped.
    if (!map.Contains("qsName")) {
        SetName(QString());
    } else if (HasReadableText(map, "qsName")) {
        QString name;
        map.GetQString("qsName", name);
        SetName(name);
    }
    if (HasReadableText(map, "qsItemNo")) {
        QString itemNo;
        map.GetQString("qsItemNo", itemNo);
        qsItemNo = itemNo;
    }
    bool visible = bVisible;
    if (map.GetBool("bVisible", visible)) {
        bVisible = visible;
    }
    bool editable = bEditable;
    if (map.GetBool("bEditable", editable)) {
        bEditable = editable;
    }
    // "uiID" stays unread: ids are not persistent.
}

bool Element::ReadNameFromFile(std::FILE* file, std::uint32_t version)
{
    if (version <= 50) {
        return true;
    }
    if (!file) {
        return false;
    }
    if (version <= 53) {
        char field[kFixedNameFieldBytes];
        if (std::fread(field, 1, sizeof(field), file) != sizeof(field)) {
            return false;
        }
        const void* end = std::memchr(field, 0, sizeof(field));
        const int length = end ? static_cast<int>(static_cast<const char*>(end) - field)
                               : static_cast<int>(sizeof(field));
        SetName(TextCodec::FromLocal8Bit(field, length));
        return true;
    }
    QString name;
    if (!ReadQStringFromFile(file, name)) {
        return false;
    }
    SetName(name);
    return true;
}

bool Element::WriteNameToFile(std::FILE* file) const
{
    return file && WriteQStringToFile(file, GetQStringName());
}

} // namespace Tessaro
