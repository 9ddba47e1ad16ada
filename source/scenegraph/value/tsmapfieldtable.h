#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tessaro {

// The persistent fields of a flat record, each written once: its key, the
// member that holds it and its default. Saving, loading, copying and the
// defaults walk the same list, so a key cannot drift between the writer and
// the reader. Fields whose reading has real logic (versions, conversions,
// fallbacks) stay hand-written beside the table.
//
// A field is stored with the kind of its member (bool, int, unsigned int,
// float, an enumeration as int, vectors); Load reads the keys that are
// present and leaves the others as they are.
template <class Record> class TsMapFieldTable
{
public:
    // Whether CopyFrom copies the field; a field that a record copies
    // through a setter of its own, or not at all, says NotCopied.
    enum CopyRule
    {
        Copied,
        NotCopied,
    };

    template <class T>
    TsMapFieldTable& Add(
        const char* key, T Record::*member, std::type_identity_t<T> defaultValue, CopyRule copy = Copied)
    {
        static_assert(IsStorable<T>(), "the field kind has no stored form");
        Field field;
        field.key = key;
        field.copied = copy == Copied;
        field.save = [key, member](const Record& record, TsMap& map) { map.Set(key, TsVariant(record.*member)); };
        field.load = [key, member](const TsMap& map, Record& record) { Read(map, key, record.*member); };
        field.copy = [member](const Record& from, Record& to) { to.*member = from.*member; };
        field.reset = [member, defaultValue](Record& record) { record.*member = defaultValue; };
        m_fields.push_back(std::move(field));
        return *this;
    }

    void Save(const Record& record, TsMap& map) const
    {
        for (const Field& field : m_fields) {
            field.save(record, map);
        }
    }
    // Reads every key of the table that the map holds, except skipKey.
    void Load(const TsMap& map, Record& record, std::string_view skipKey = {}) const
    {
        for (const Field& field : m_fields) {
            if (skipKey.empty() || skipKey != field.key) {
                field.load(map, record);
            }
        }
    }
    // Copies the fields whose rule is Copied.
    void Copy(const Record& from, Record& to) const
    {
        for (const Field& field : m_fields) {
            if (field.copied) {
                field.copy(from, to);
            }
        }
    }
    void SetDefaults(Record& record) const
    {
        for (const Field& field : m_fields) {
            field.reset(record);
        }
    }
    std::size_t Count() const { return m_fields.size(); }

private:
    struct Field
    {
        const char* key = nullptr;
        bool copied = true;
        std::function<void(const Record&, TsMap&)> save;
        std::function<void(const TsMap&, Record&)> load;
        std::function<void(const Record&, Record&)> copy;
        std::function<void(Record&)> reset;
    };

    template <class T> static constexpr bool IsStorable()
    {
        return std::is_enum_v<
                   T> || std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
    }

    template <class T> static void Read(const TsMap& map, const char* key, T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            map.GetEnum(key, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            map.GetBool(key, value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            map.GetInt(key, value);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            map.GetUInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            map.GetFloat(key, value);
        } else if constexpr (std::is_same_v<T, double>) {
            map.GetDouble(key, value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            map.GetVec2(key, value);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            map.GetVec3(key, value);
        } else {
            map.GetVec4(key, value);
        }
    }

    std::vector<Field> m_fields;
};

} // namespace Tessaro
