#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace Tessaro {

class TsMap;
class TsVariant;
class TsVariantArray;
class TsVariantList;

// The JSON form of typed key/value maps (the "jfab" fabric files and other
// JSON documents of TsMap values). Writing follows each value's kind tag in
// the layout of the variant JSON writer, with vectors and matrices written
// without spaces ("[1.0,2.0]"; a matrix as "[\n" rows "\n]", rows in row
// order). Reading recovers the kinds from the key prefixes ("ui" unsigned,
// "f" float, "list" list of maps, "arr" array, "v2".."v4" vectors, "m3"/"m4"
// matrices); a member that fits no rule is dropped.

// UTF-8 text of the value; a null QByteArray with success false when any
// part has no JSON form (an unknown kind, a non-finite number).
QByteArray SerializeTsVariantJsonValue(const TsVariant& value, bool& success);
QByteArray SerializeTsVariantJson(const TsVariant& value);
// The object text of a map (null when a member fails).
QByteArray SerializeTsMapJson(const TsMap& map);
// The float in the general format with 6 significant digits, ".0" appended
// when it has neither "." nor "e"; "null" for a non-finite value.
QByteArray FormatJsonReal(float value);

// Adds the members of the text's top-level object to map. Malformed text,
// and text with an object that no map can hold (more than 255 members, a key
// over 255 UTF-8 bytes, at any depth), add nothing: false with the reason in
// error (the void form prints it as a warning).
bool ParseJsonToTsMap(TsMap& map, const QString& text, QString& error);
void ParseJsonToTsMap(TsMap& map, const QString& text);
void VariantMapToTsMap(TsMap& map, const QVariantMap& variantMap);
TsVariant VariantToTsVariant(const QString& key, const QVariant& value);
// Each non-empty map element as a map value; other elements are skipped.
TsVariantList VariantListToTsMapList(const QVariantList& list);
TsVariantArray VariantListToTsVariantArray(const QString& key, const QVariantList& list);

} // namespace Tessaro
