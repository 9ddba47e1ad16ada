#include "scenegraph/material/material2dlist.h"

#include "scenegraph/library.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"

namespace Tessaro {

namespace {

// Only plain materials are made here; other stored kinds load as plain ones.
std::shared_ptr<Material> NewMaterial()
{
    return Material::CreateShared();
}

float TextureAngle(const std::shared_ptr<Material>& material)
{
    const std::shared_ptr<Texture> texture = material ? material->GetMainTexture() : nullptr;
    return texture ? texture->GetAngle() : 0.0f;
}

Vec2 TextureScale(const std::shared_ptr<Material>& material)
{
    const std::shared_ptr<Texture> texture = material ? material->GetMainTexture() : nullptr;
    return texture ? texture->GetScale() : Vec2{1.0f, 1.0f};
}

} // namespace

// Material2D -----------------------------------------------------------------

Material2D::Material2D()
{
    Init();
}

Material2D::~Material2D() = default;

void Material2D::Init()
{
    Clear();
    m_faces[kFront] = NewMaterial();
}

void Material2D::Clear()
{
    for (auto& face : m_faces) {
        face.reset();
    }
}

std::shared_ptr<Material> Material2D::GetMaterial(unsigned face) const
{
    if (face > kSide) {
        return nullptr;
    }
    return m_faces[face] ? m_faces[face] : m_faces[kFront];
}

std::shared_ptr<Material> Material2D::GetFaceMaterialExact(unsigned face) const
{
    return face <= kSide ? m_faces[face] : nullptr;
}

void Material2D::SetFaceMaterial(unsigned face, std::shared_ptr<Material> material)
{
    if (face <= kSide) {
        m_faces[face] = std::move(material);
    }
}

std::shared_ptr<Texture> Material2D::GetMainTexture(unsigned face) const
{
    const std::shared_ptr<Material> material = GetMaterial(face);
    return material ? material->GetMainTexture() : nullptr;
}

bool Material2D::HasSeparateBackMaterial() const
{
    return GetMaterial(kBack) != m_faces[kFront];
}

void Material2D::CopyFrom(const Material2D& source, bool deepTextures, bool shareMaterials)
{
    if (&source == this) {
        return;
    }
    if (shareMaterials) {
        m_faces = source.m_faces;
        return;
    }
    for (unsigned face = 0; face <= kSide; ++face) {
        if (!source.m_faces[face]) {
            m_faces[face].reset();
            continue;
        }
        if (!m_faces[face]) {
            m_faces[face] = NewMaterial();
        }
        m_faces[face]->CopyFrom(source.m_faces[face], deepTextures);
    }
}

void Material2D::SyncNamesFrom(const Material2D& source)
{
    for (unsigned face = 0; face <= kSide; ++face) {
        const std::shared_ptr<Material> target = m_faces[face] ? m_faces[face] : m_faces[kFront];
        const std::shared_ptr<Material>& from = source.m_faces[face];
        if (target && from) {
            target->SetName(from->GetQStringName());
        }
    }
}

bool Material2D::IsEqual(const Material2D& other) const
{
    for (unsigned face = 0; face <= kSide; ++face) {
        const std::shared_ptr<Material> mine = GetMaterial(face);
        const std::shared_ptr<Material> theirs = other.GetMaterial(face);
        if (!mine || !theirs) {
            if (mine != theirs) {
                return false;
            }
            continue;
        }
        if (!mine->IsEqual(theirs)) {
            return false;
        }
    }
    for (unsigned face = 0; face <= kSide; ++face) {
        if (!(TextureAngle(GetMaterial(face)) == TextureAngle(other.GetMaterial(face)))) {
            return false;
        }
    }
    for (unsigned face = 0; face <= kSide; ++face) {
        const Vec2 a = TextureScale(GetMaterial(face));
        const Vec2 b = TextureScale(other.GetMaterial(face));
        if (!(a.x == b.x) || !(a.y == b.y)) {
            return false;
        }
    }
    return true;
}

void Material2D::Save(TsMap& map) const
{
    TsVariantList list;
    for (const auto& face : m_faces) {
        if (!face) {
            continue;
        }
        TsMap record;
        record.Set("iFileType", std::int32_t(0));
        face->Save(record);
        list.Append(TsVariant(record));
    }
    map.Set("listFaceMaterial", TsVariant(list));
}

void Material2D::Load(const TsMap& map, const QString& path, bool loadBack, bool loadSide)
{
    Clear();
    TsVariantList list;
    map.GetList("listFaceMaterial", list);
    std::size_t next = 0;
    for (unsigned face = 0; face <= kSide; ++face) {
        if ((face == kBack && !loadBack) || (face == kSide && !loadSide)) {
            continue;
        }
        const std::size_t element = next++;
        TsMap record;
        if (element >= list.Count() || !list.At(element).toMap(record)) {
            continue;
        }
        std::shared_ptr<Material> material = NewMaterial();
        material->Load(record, path);
        m_faces[face] = material;
    }
}

void Material2D::CollectImagePaths(std::set<QString>& paths) const
{
    for (const auto& face : m_faces) {
        if (!face) {
            continue;
        }
        for (const auto& [type, texture] : face->GetTextures()) {
            (void)type;
            if (texture && !texture->GetImageFilePath().isEmpty()) {
                paths.insert(texture->GetImageFilePath());
            }
        }
    }
}

// Material2DList -------------------------------------------------------------

Material2DList::Material2DList()
{
    Init();
}

Material2DList::~Material2DList() = default;

void Material2DList::Init()
{
    AddMaterial2Ds(Library::GetInstance()->GetColorwayCount());
}

void Material2DList::AddMaterial2Ds(int count)
{
    for (int i = 0; i < count; ++i) {
        m_material2Ds.push_back(std::make_shared<Material2D>());
    }
    SyncMaterialNames();
}

void Material2DList::AppendMaterial2D(std::shared_ptr<Material2D> material2D)
{
    if (material2D) {
        m_material2Ds.push_back(std::move(material2D));
    }
}

std::shared_ptr<Material2D> Material2DList::GetMaterial2D(std::size_t colorway) const
{
    return colorway < m_material2Ds.size() ? m_material2Ds[colorway] : nullptr;
}

std::shared_ptr<Material2D> Material2DList::GetCurrentMaterial2D() const
{
    return GetMaterial2D(Library::GetInstance()->GetCurrentColorwayIndex());
}

std::shared_ptr<Material> Material2DList::GetMaterial(std::size_t colorway, unsigned face) const
{
    const std::shared_ptr<Material2D> set = GetMaterial2D(colorway);
    return set ? set->GetMaterial(face) : nullptr;
}

std::shared_ptr<Material> Material2DList::GetMaterialOfCurrentColorway(unsigned face) const
{
    return GetMaterial(Library::GetInstance()->GetCurrentColorwayIndex(), face);
}

void Material2DList::CopyMaterial2Ds(const Material2DList& other, bool deepTextures)
{
    if (&other == this || other.m_material2Ds.empty()) {
        return;
    }
    const std::size_t colorways = static_cast<std::size_t>(Library::GetInstance()->GetColorwayCount());
    while (m_material2Ds.size() < colorways) {
        m_material2Ds.push_back(std::make_shared<Material2D>());
    }
    for (std::size_t k = 0; k < colorways; ++k) {
        const std::shared_ptr<Material2D>& source =
            k < other.m_material2Ds.size() ? other.m_material2Ds[k] : other.m_material2Ds[0];
        if (source && m_material2Ds[k]) {
            m_material2Ds[k]->CopyFrom(*source, deepTextures, false);
        }
    }
}

void Material2DList::SyncMaterialNames()
{
    if (m_material2Ds.empty() || !m_material2Ds[0]) {
        return;
    }
    for (std::size_t k = 1; k < m_material2Ds.size(); ++k) {
        if (m_material2Ds[k]) {
            m_material2Ds[k]->SyncNamesFrom(*m_material2Ds[0]);
        }
    }
}

bool Material2DList::IsEqualMaterial2Ds(const Material2DList& other) const
{
    if (m_material2Ds.size() != other.m_material2Ds.size()) {
        return false;
    }
    for (std::size_t k = 0; k < m_material2Ds.size(); ++k) {
        const auto& a = m_material2Ds[k];
        const auto& b = other.m_material2Ds[k];
        if (!a || !b) {
            if (a != b) {
                return false;
            }
            continue;
        }
        if (!a->IsEqual(*b)) {
            return false;
        }
    }
    return true;
}

void Material2DList::SaveMaterial2Ds(TsMap& map, bool currentOnly) const
{
    const std::uint32_t current = Library::GetInstance()->GetCurrentColorwayIndex();
    map.Set("uiCurrentCoordinationIndex", currentOnly ? std::uint32_t(0) : current);
    TsVariantList list;
    for (std::size_t k = 0; k < m_material2Ds.size(); ++k) {
        if (!m_material2Ds[k] || (currentOnly && k != current)) {
            continue;
        }
        TsMap record;
        m_material2Ds[k]->Save(record);
        list.Append(TsVariant(record));
    }
    if (currentOnly && list.IsEmpty() && !m_material2Ds.empty() && m_material2Ds[0]) {
        TsMap record;
        m_material2Ds[0]->Save(record);
        list.Append(TsVariant(record));
    }
    // An empty list value is not stored by the map; the reader treats a
    // missing list like an empty one.
    map.Set("listMaterial2D", TsVariant(list));
}

void Material2DList::LoadMaterial2Ds(const TsMap& map, const QString& path, bool loadBack, bool loadSide)
{
    m_material2Ds.clear();
    TsVariantList list;
    if (!map.GetList("listMaterial2D", list) || list.IsEmpty()) {
        return;
    }
    const std::size_t colorways = static_cast<std::size_t>(Library::GetInstance()->GetColorwayCount());
    for (std::size_t k = 0; k < colorways; ++k) {
        auto set = std::make_shared<Material2D>();
        TsMap record;
        if (k < list.Count()) {
            if (list.At(k).toMap(record)) {
                set->Load(record, path, loadBack, loadSide);
            }
        } else if (k > 0 && m_material2Ds[0]) {
            set->CopyFrom(*m_material2Ds[0], true, false);
        }
        m_material2Ds.push_back(set);
    }
    SyncMaterialNames();
}

bool Material2DList::LoadMaterial2DsBinary(std::FILE* file, const QString& path, std::uint32_t version)
{
    m_material2Ds.clear();
    std::uint32_t count = 1;
    std::uint32_t current = 0;
    if (version > 248) {
        const bool ok = version >= 269
                            ? LegacyStream::ReadU32(file, current) && LegacyStream::ReadU32(file, count)
                            : LegacyStream::ReadU32(file, count) && LegacyStream::ReadU32(file, current);
        if (!ok) {
            return false;
        }
    }
    (void)current;
    const std::uint32_t colorways = static_cast<std::uint32_t>(Library::GetInstance()->GetColorwayCount());
    // Every stored face set holds at least a few bytes; a count beyond what
    // the stream can hold is damage.
    if (count > LegacyStream::BytesLeft(file)) {
        return false;
    }
    const std::uint32_t total = count < colorways ? colorways : count;
    for (std::uint32_t k = 0; k < total; ++k) {
        auto set = std::make_shared<Material2D>();
        if (k < count) {
            set->Clear();
            std::shared_ptr<Material> front = NewMaterial();
            if (!front->ReadLegacyRecord(file, path, version, true)) {
                return false;
            }
            set->SetFaceMaterial(Material2D::kFront, front);
        } else if (!m_material2Ds.empty() && m_material2Ds[0]) {
            set->CopyFrom(*m_material2Ds[0], true, false);
        }
        if (k < colorways) {
            m_material2Ds.push_back(set);
        }
    }
    SyncMaterialNames();
    return true;
}

} // namespace Tessaro
