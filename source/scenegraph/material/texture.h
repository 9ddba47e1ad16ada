#pragma once

#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class QPixmap;

namespace Tessaro {

class Image;
class TsMap;

// The image of one material slot and how it lies on the surface: its map
// kind, placement (translation, scale, angle), wrap and filter modes, border
// colour, intensity and displacement settings. The pixels belong to an Image
// that several textures may share. Always held by std::shared_ptr (create it
// with MakeSharedObject).
class Texture : public Element
{
public:
    // Map kinds (the "enType" value). 1 and 3 are earlier ids that are turned
    // into 0 and 11 when read.
    enum TextureType : std::int32_t
    {
        TypeMain = 0,
        TypeLegacyMain = 1,
        TypeLegacySpecular = 3,
        TypeNormal = 4,
        TypeDisplacement = 5,
        TypeAlpha = 6,
        TypeRoughness = 11,
        TypeMetalness = 12,
        TypeOpacity = 21,
    };

    Texture();
    // Loads the image file path; a relative or missing path is looked for in
    // folder (see LoadImage).
    Texture(const QString& path, const QString& folder);
    // Reads the map that Save writes; image paths are resolved against folder.
    Texture(const TsMap& map, const QString& folder);
    // The older stream record: binary when binary is set or version > 49,
    // else two text lines. A damaged record leaves the defaults.
    Texture(std::FILE* file, const QString& folder, std::uint32_t version, bool binary);
    ~Texture() override;

    void InitDefaults();

    // Writes the texture's keys (image keys only when it has an image).
    void Save(TsMap& map) override;
    // Reads what Save writes, after the defaults.
    void ReadFromMap(const TsMap& map, const QString& folder);
    // Reads the older stream record; false when it is cut short.
    bool ReadFromStream(std::FILE* file, const QString& folder, std::uint32_t version, bool binary);

    // Finds the image file (folder + its file name first, then the folder,
    // folder + uniqueName and the program folders when the path is missing)
    // and takes it as the image. False, with the old image kept, when no
    // file is found.
    bool LoadImage(const QString& path, const QString& folder, const QString& uniqueName, const TsMap& options);

    std::shared_ptr<Image> GetImage() const { return m_pImage; }
    void SetImage(std::shared_ptr<Image> image) { m_pImage = std::move(image); }
    // The image's pixmap; null without an image or when it cannot be decoded.
    const QPixmap* GetPixmap() const;
    // The image's file path; empty without an image.
    QString GetImageFilePath() const;
    // True when the texture has an image whose file exists.
    bool IsImageFileExist() const;

    std::int32_t GetType() const { return m_Type; }
    void SetType(std::int32_t type) { m_Type = type; }

    // Transparency of the image: types 0 and 6 look at the alpha channel;
    // type 21 at the alpha channel under alpha mode 1, else at the first
    // colour channel. False without an image or for other types.
    bool HasTransparency() const;
    bool IsFullyTransparent() const;

    const Vec2& GetScale() const { return m_Scale; }
    void SetScale(const Vec2& scale) { m_Scale = scale; }
    float GetAngle() const { return m_Angle; }
    // Kept in [0, 360).
    void SetAngle(float angle);
    const Vec2& GetTranslation() const { return m_Translation; }
    void SetTranslation(const Vec2& translation) { m_Translation = translation; }
    const Vec4& GetBorderColor() const { return m_BorderColor; }
    void SetBorderColor(const Vec4& color) { m_BorderColor = color; }
    std::int32_t GetWrapS() const { return m_WrapS; }
    std::int32_t GetWrapT() const { return m_WrapT; }
    std::int32_t GetMinFilter() const { return m_MinFilter; }
    std::int32_t GetMagFilter() const { return m_MagFilter; }
    float GetIntensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    bool IsColorInverted() const { return m_ColorInverted; }
    void SetColorInverted(bool inverted) { m_ColorInverted = inverted; }
    std::int32_t GetAlphaMode() const { return m_AlphaMode; }
    void SetAlphaMode(std::int32_t mode) { m_AlphaMode = mode; }

    // Everything but the image and the layer list.
    void CopyPlacement(const std::shared_ptr<Texture>& source);
    // Shallow: shares the source's image. Deep: a new image of the same file.
    void AssignFrom(const std::shared_ptr<Texture>& source, bool deep);

    std::shared_ptr<Texture> GetSharedPointer();

    // Same image object, or image paths that match (paths under the
    // document folder by file name alone), and the same type.
    bool IsSameTexture(const Texture& other) const;

private:
    std::shared_ptr<Image> m_pImage;
    std::int32_t m_Type = TypeMain;
    std::int32_t m_WrapS = 10497;
    std::int32_t m_WrapT = 10497;
    std::int32_t m_MinFilter = 9987;
    std::int32_t m_MagFilter = 9729;
    float m_Intensity = 1.0f;
    bool m_ColorInverted = true;
    float m_DisplacementAmount = 0.0f;
    float m_DisplacementShift = 0.0f;
    float m_DisplacementEdgeLength = 4.0f;
    float m_DisplacementWaterLevel = 0.0f;
    bool m_DisplacementKeepContinuity = false;
    std::int32_t m_AlphaMode = 0;
    Vec2 m_Translation;
    Vec2 m_Scale{1.0f, 1.0f};
    float m_Angle = 0.0f;
    Vec4 m_BorderColor;
    std::vector<std::int32_t> m_LayerIds;
    bool m_CanvasTransparency = true;
};

} // namespace Tessaro
