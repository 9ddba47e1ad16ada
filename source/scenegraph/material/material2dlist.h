#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace Tessaro {

class Material;
class Texture;
class TsMap;

// The materials of one item (or one material part of an item) in one
// colourway: front, back and side. An empty back or side shows the front.
class Material2D
{
public:
    static constexpr unsigned kFront = 0;
    static constexpr unsigned kBack = 1;
    static constexpr unsigned kSide = 2;

    Material2D();
    virtual ~Material2D();
    virtual void Hook1() {}
    virtual void Hook2() {}

    // A new plain material in front; back and side empty.
    void Init();
    void Clear();

    // The face's material; an empty back or side yields the front.
    std::shared_ptr<Material> GetMaterial(unsigned face) const;
    std::shared_ptr<Material> GetFaceMaterialExact(unsigned face) const;
    void SetFaceMaterial(unsigned face, std::shared_ptr<Material> material);
    // Texture of slot 0 of the face's material (with fallback); empty when
    // the face has no material.
    std::shared_ptr<Texture> GetMainTexture(unsigned face) const;
    bool HasSeparateBackMaterial() const;

    // Shared: the faces become the source's material objects. Otherwise a
    // deep copy; textures are deep-copied with deepTextures.
    void CopyFrom(const Material2D& source, bool deepTextures, bool shareMaterials);
    void SyncNamesFrom(const Material2D& source);
    bool IsEqual(const Material2D& other) const;

    // "listFaceMaterial": one map per non-empty face with its "iFileType".
    void Save(TsMap& map) const;
    void Load(const TsMap& map, const QString& path, bool loadBack, bool loadSide);
    void CollectImagePaths(std::set<QString>& paths) const;

private:
    std::array<std::shared_ptr<Material>, 3> m_faces;
};

// One face set per colourway of the document; face set k belongs to
// colourway k. Stitch properties derive from it; other owners hold it.
class Material2DList
{
public:
    // One new face set per colourway of the Library.
    Material2DList();
    Material2DList(const Material2DList&) = delete;
    Material2DList& operator=(const Material2DList&) = delete;
    virtual ~Material2DList();
    virtual void ListHook1() {}
    virtual void ListHook2() {}

    // Appends one new face set per colourway to those already present.
    void Init();
    void AddMaterial2Ds(int count);
    void ClearMaterial2Ds() { m_material2Ds.clear(); }
    void AppendMaterial2D(std::shared_ptr<Material2D> material2D);
    std::size_t GetMaterial2DCount() const { return m_material2Ds.size(); }

    std::shared_ptr<Material2D> GetMaterial2D(std::size_t colorway) const;
    std::shared_ptr<Material2D> GetCurrentMaterial2D() const;
    // The face's material of colourway k (fallback to the front); empty out
    // of range.
    std::shared_ptr<Material> GetMaterial(std::size_t colorway, unsigned face) const;
    std::shared_ptr<Material> GetMaterialOfCurrentColorway(unsigned face) const;

    // For every colourway k of the Library, face set k copies other's face
    // set k (other's face set 0 when other has fewer) in depth. Missing face
    // sets of this list are created first.
    void CopyMaterial2Ds(const Material2DList& other, bool deepTextures);
    void SyncMaterialNames();
    // False for lists of different sizes.
    bool IsEqualMaterial2Ds(const Material2DList& other) const;

    // "uiCurrentCoordinationIndex" and "listMaterial2D".
    void SaveMaterial2Ds(TsMap& map, bool currentOnly) const;
    void LoadMaterial2Ds(const TsMap& map, const QString& path, bool loadBack, bool loadSide);
    // The older binary form (front materials only); false when the stream
    // ends early or its count cannot fit the bytes left.
    bool LoadMaterial2DsBinary(std::FILE* file, const QString& path, std::uint32_t version);

protected:
    std::vector<std::shared_ptr<Material2D>> m_material2Ds;
};

} // namespace Tessaro
