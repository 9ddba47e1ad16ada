#include "scenegraph/material/material.h"

#include "TsSceneGraph/material/materialtestsupport.h"
#include "scenegraph/material/image.h"
#include "scenegraph/material/texture.h"
#include "scenegraph/material/tscolor.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"
#include "TsSceneGraph/sceneobject/sceneobjecttestsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Tessaro {
namespace {

using MaterialTest::FilePtr;
using MaterialTest::WriteColourImage;

std::shared_ptr<Texture> TextureOf(const QString& path, std::int32_t type)
{
    auto texture = MakeSharedObject<Texture>(path, QString());
    texture->SetType(type);
    return texture;
}

class MaterialTextureTest : public MaterialTest::ProgramFolderFixture
{
};

TEST(TsColorTest, ValueRules)
{
    TsColor color;
    EXPECT_EQ(color.GetName(), QStringLiteral("(None)"));
    EXPECT_EQ(color.GetA(), 1.0f);

    color.SetRGBA(Vec4(0.0f, 0.0f, 0.0f, 0.3f));
    color.SetRGB(Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(color.GetRGBA().w, 0.3f) << "SetRGB keeps alpha";

    TsColor named(Vec4(0.2f, 0.4f, 0.6f, 0.5f));
    TsColor other(named);
    EXPECT_TRUE(named == other);
    other.SetName(QStringLiteral("Navy"));
    EXPECT_FALSE(named == other) << "names take part in equality";
    other = named;
    other.SetA(std::nextafter(0.5f, 1.0f));
    EXPECT_FALSE(named == other);
}

TEST(TsColorTest, RecordRoundTripKeepsUnclampedValuesAndRefusesWrongKind)
{
    TsColor color(Vec4(1.5f, 0.25f, -0.5f, 0.75f));
    color.SetName(QStringLiteral("Überrot"));
    TsMap map;
    color.Save(map);
    TsColor loaded;
    loaded.Load(map);
    EXPECT_TRUE(loaded == color);

    TsMap wrongKind;
    wrongKind.Set("v4Color", TsVariant(Vec3(0.1f, 0.2f, 0.3f)));
    TsColor kept(Vec4(0.9f, 0.8f, 0.7f, 0.6f));
    kept.Load(wrongKind);
    EXPECT_EQ(kept.GetR(), 0.9f);
    EXPECT_EQ(kept.GetA(), 0.6f);
}

TEST_F(MaterialTextureTest, SlotsAreKeyedByTheTexturesOwnType)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "main.png", Qt::red));
    ASSERT_TRUE(WriteColourImage(m_Work + "relief.png", Qt::blue));
    ASSERT_TRUE(WriteColourImage(m_Work + "other.png", Qt::green));
    auto material = Material::CreateShared();
    EXPECT_FALSE(material->GetMainTexture());
    {
        Tessaro::Test::FatalReportCapture reports;
        EXPECT_TRUE(material->GetMainTextureFilePath().isEmpty());
        EXPECT_EQ(reports.Count(), 0u) << "a plain-colour material is no fault";
    }

    const auto relief = TextureOf(m_Work + "relief.png", Texture::TypeNormal);
    material->SetTexture(relief);
    EXPECT_EQ(material->GetTexture(Texture::TypeNormal), relief);
    EXPECT_FALSE(material->GetMainTexture());
    EXPECT_EQ(material->GetMainTextureFilePath(), relief->GetImageFilePath())
        << "the lowest occupied slot names the file";

    const auto main = TextureOf(m_Work + "main.png", Texture::TypeMain);
    material->SetTexture(main);
    EXPECT_EQ(material->GetMainTexture(), main);
    EXPECT_TRUE(material->GetMainTextureFilePath().endsWith(QStringLiteral("main.png")));

    const auto replacement = TextureOf(m_Work + "other.png", Texture::TypeNormal);
    material->SetTexture(replacement);
    EXPECT_EQ(material->GetTexture(Texture::TypeNormal), replacement);
    EXPECT_EQ(material->GetTextures().size(), 2u);

    material->RemoveTexture(Texture::TypeMain);
    EXPECT_FALSE(material->GetMainTexture());
    material->ClearTextures();
    EXPECT_FALSE(material->HasTextures());
}

TEST_F(MaterialTextureTest, TextureAlphaDecidesTransparencyBeforeTheOpaqueMode)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "opaque.png", QColor(255, 255, 255, 255)));
    ASSERT_TRUE(WriteColourImage(m_Work + "half.png", QColor(255, 255, 255, 128)));
    ASSERT_TRUE(WriteColourImage(m_Work + "clear.png", QColor(255, 255, 255, 0)));
    ASSERT_TRUE(WriteColourImage(m_Work + "darkred.png", QColor(10, 0, 0, 255)));
    ASSERT_TRUE(WriteColourImage(m_Work + "black.png", QColor(0, 0, 0, 255)));

    struct Case {
        const char* file;
        std::int32_t type;
        std::int32_t alphaMode;
        bool transparent;
        bool invisible;
    };
    const Case cases[] = {
        {"opaque.png", Texture::TypeMain, 0, false, false},
        {"half.png", Texture::TypeMain, 0, true, false},
        {"clear.png", Texture::TypeAlpha, 0, true, true},
        {"half.png", Texture::TypeNormal, 0, false, false},   // a relief never makes a surface see-through
        {"darkred.png", Texture::TypeOpacity, 0, true, false}, // RGB mode reads the first channel
        {"darkred.png", Texture::TypeOpacity, 1, false, false},
        {"black.png", Texture::TypeOpacity, 0, true, true},
    };
    for (const Case& c : cases) {
        auto material = Material::CreateShared();
        auto texture = TextureOf(m_Work + c.file, c.type);
        texture->SetAlphaMode(c.alphaMode);
        material->SetTexture(texture);
        EXPECT_EQ(material->IsTransparent(), c.transparent) << c.file << " type " << c.type;
        EXPECT_EQ(material->IsInvisible(), c.invisible) << c.file << " type " << c.type;
    }
}

TEST_F(MaterialTextureTest, RecordRoundTripRelinksTexturesToTheFolderBeingRead)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "fabric.png", Qt::red));
    auto material = Material::CreateShared();
    TsColor color(Vec4(0.2f, 0.3f, 0.4f, 0.5f));
    color.SetName(QStringLiteral("Stone"));
    material->SetColor(color);
    material->SetMaterialType(5);
    material->SetDesaturated(true);
    material->SetShadowIntensity(40);
    material->SetShadowGray(70);
    material->SetOpaqueMode(2);
    material->SetGlossiness(0.8f);
    auto texture = TextureOf(m_Work + "fabric.png", Texture::TypeMain);
    texture->SetScale(Vec2(2.0f, 3.0f));
    texture->SetAngle(30.0f);
    material->SetTexture(texture);

    TsMap map;
    material->Save(map);

    // The document is unpacked somewhere else; the original file is gone.
    const QString unpacked = m_Dir.filePath(QStringLiteral("unpacked")) + QLatin1Char('/');
    ASSERT_TRUE(WriteColourImage(unpacked + "fabric.png", Qt::red));
    ASSERT_TRUE(QFile::remove(m_Work + "fabric.png"));

    auto loaded = Material::CreateShared();
    ASSERT_TRUE(loaded->Load(map, unpacked));
    EXPECT_TRUE(loaded->GetTsColor() == material->GetTsColor());
    EXPECT_EQ(loaded->GetMaterialType(), 5);
    EXPECT_TRUE(loaded->IsDesaturated());
    EXPECT_EQ(loaded->GetShadowIntensity(), 40);
    EXPECT_EQ(loaded->GetShadowGray(), 70);
    EXPECT_EQ(loaded->GetOpaqueMode(), 2);
    EXPECT_FLOAT_EQ(loaded->GetGlossiness(), 0.8f);
    const auto main = loaded->GetMainTexture();
    ASSERT_TRUE(main);
    EXPECT_EQ(QFileInfo(main->GetImageFilePath()).absoluteFilePath(),
              QFileInfo(unpacked + "fabric.png").absoluteFilePath());
    EXPECT_EQ(main->GetScale().y, 3.0f);
    EXPECT_EQ(main->GetAngle(), 30.0f);
}

TEST_F(MaterialTextureTest, RecordTexturesWithoutImageFileAreDroppedAndFirstOfATypeWins)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "first.png", Qt::red));
    ASSERT_TRUE(WriteColourImage(m_Work + "second.png", Qt::blue));
    TsVariantList list;
    for (const char* name : {"missing.png", "first.png", "second.png"}) {
        auto texture = MakeSharedObject<Texture>();
        TsMap textureMap;
        texture->Save(textureMap);
        TsMap withPath;
        withPath.SetQString("qsFileName", m_Work + name);
        for (const auto& entry : textureMap) {
            withPath.Set(entry.first, entry.second);
        }
        list.Append(TsVariant(withPath));
    }
    list.Append(TsVariant(std::int32_t(7))); // not a record
    TsMap map;
    map.Set("listTexture", TsVariant(list));
    auto material = Material::CreateShared();
    material->Load(map, m_Work);
    ASSERT_TRUE(material->GetMainTexture());
    EXPECT_TRUE(material->GetMainTexture()->GetImageFilePath().endsWith(QStringLiteral("first.png")));
    EXPECT_EQ(material->GetTextures().size(), 1u);
}

TEST_F(MaterialTextureTest, CopyFromSharesOrDuplicatesTextures)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "main.png", Qt::red));
    ASSERT_TRUE(WriteColourImage(m_Work + "gone.png", Qt::blue));
    auto source = Material::CreateShared();
    source->SetTexture(TextureOf(m_Work + "main.png", Texture::TypeMain));
    source->SetTexture(TextureOf(m_Work + "gone.png", Texture::TypeNormal));
    source->SetOpacityPercent(40);

    auto shallow = Material::CreateShared();
    shallow->CopyFrom(source, false);
    EXPECT_EQ(shallow->GetMainTexture(), source->GetMainTexture());
    EXPECT_EQ(shallow->GetOpacityPercent(), 40);

    ASSERT_TRUE(QFile::remove(m_Work + "gone.png"));
    auto deep = Material::CreateShared();
    deep->CopyFrom(source, true);
    ASSERT_TRUE(deep->GetMainTexture());
    EXPECT_NE(deep->GetMainTexture(), source->GetMainTexture());
    EXPECT_NE(deep->GetMainTexture()->GetImage(), source->GetMainTexture()->GetImage());
    EXPECT_EQ(deep->GetMainTexture()->GetImageFilePath(), source->GetMainTexture()->GetImageFilePath());
    EXPECT_FALSE(deep->GetTexture(Texture::TypeNormal)) << "a copy whose file is missing is dropped";
    EXPECT_EQ(deep->GetOpacityPercent(), 40);

    deep->CopyFrom(deep, true);
    EXPECT_TRUE(deep->GetMainTexture()) << "copying from itself changes nothing";
}

TEST_F(MaterialTextureTest, IsEqualComparesValuesAndTextureFiles)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "a.png", Qt::red));
    ASSERT_TRUE(WriteColourImage(m_Work + "b.png", Qt::red));
    auto first = Material::CreateShared();
    auto second = Material::CreateShared();
    EXPECT_TRUE(first->IsEqual(second));

    first->SetTexture(TextureOf(m_Work + "a.png", Texture::TypeMain));
    EXPECT_FALSE(second->IsEqual(first));
    second->SetTexture(TextureOf(m_Work + "a.png", Texture::TypeMain));
    EXPECT_TRUE(first->IsEqual(second)) << "different image objects of one file";
    second->SetTexture(TextureOf(m_Work + "b.png", Texture::TypeMain));
    EXPECT_FALSE(first->IsEqual(second));

    // Files unpacked into the document folder are known by their name alone.
    const QString documents = GetDocumentFolderPath(true);
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_TRUE(WriteColourImage(documents + "one/c.png", Qt::red));
    ASSERT_TRUE(WriteColourImage(documents + "two/c.png", Qt::red));
    first->SetTexture(TextureOf(documents + "one/c.png", Texture::TypeMain));
    second->SetTexture(TextureOf(documents + "two/c.png", Texture::TypeMain));
    EXPECT_TRUE(first->IsEqual(second));

    second->SetBaseColorRGB(Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(first->IsEqual(second));
}

// The binary body of the older material record (file versions 203 on).
void WriteLegacyMaterial(std::FILE* file, const QString& texturePath, std::int32_t intensityTenths = 3)
{
    using namespace LegacyStream;
    for (int i = 0; i < 8; ++i) {
        WriteF32(file, 0.0f);
    }
    // Diffuse colour, 209/256 of the base colour.
    WriteF32(file, 0.5f);
    WriteF32(file, 0.25f);
    WriteF32(file, 0.0f);
    WriteF32(file, 0.6f);
    for (int i = 0; i < 20; ++i) {
        WriteF32(file, 0.0f);
    }
    WriteF32(file, 28.76f); // shininess
    WriteU32(file, 0);
    WriteU32(file, 770);
    WriteU32(file, 771);
    for (float v : {0.1f, 0.2f, 0.3f, 1.0f}) {
        WriteF32(file, v);
    }
    WriteU32(file, 1); // opaque mode
    for (int i = 0; i < 3; ++i) {
        WriteF32(file, 1.0f);
    }
    for (int i = 0; i < 3; ++i) {
        WriteU32(file, 0);
    }
    WriteU32(file, 1); // texture count
    WriteQStringToFile(file, texturePath);
    for (std::int32_t v : {0, 10497, 10497, 9987, 9729}) {
        WriteU32(file, static_cast<std::uint32_t>(v));
    }
    for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 45.0f}) {
        WriteF32(file, v);
    }
    WriteF32(file, 1.0f); // desaturated
    WriteU32(file, static_cast<std::uint32_t>(intensityTenths)); // normal intensity in tenths
    WriteU32(file, 11);
    WriteU32(file, 22);
    WriteF32(file, 1.0f);
}

TEST_F(MaterialTextureTest, LegacyRecordIsReadAndTruncatedRecordsAreRefused)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "legacy.png", Qt::red));
    FilePtr stream(std::tmpfile());
    ASSERT_TRUE(stream);
    WriteLegacyMaterial(stream.get(), QStringLiteral("C:\\Designs\\legacy.png"));
    const long length = MaterialTest::StreamLength(stream.get());

    auto material = Material::CreateShared();
    ASSERT_TRUE(material->ReadLegacyRecord(stream.get(), m_Work, 250, false));
    EXPECT_EQ(material->GetOpaqueMode(), 1);
    EXPECT_TRUE(material->IsDesaturated());
    EXPECT_EQ(material->GetNormalIntensityInPercentage(), 30);
    EXPECT_EQ(material->GetShadowIntensity(), 11);
    EXPECT_EQ(material->GetShadowGray(), 22);
    EXPECT_NEAR(material->GetBaseColor().x, 0.5f * 1.2248803f, 1e-6f);
    EXPECT_EQ(material->GetOpacity(), 0.6f);
    ASSERT_TRUE(material->GetMainTexture()) << "the Windows path is relinked into the folder";
    EXPECT_TRUE(material->GetMainTexture()->GetImageFilePath().endsWith(QStringLiteral("legacy.png")));
    EXPECT_EQ(material->GetMainTexture()->GetAngle(), 45.0f);

    for (const long cut : {0L, 10L, length / 2, length - 1}) {
        FilePtr part = MaterialTest::Truncated(stream.get(), cut);
        auto refused = Material::CreateShared();
        EXPECT_FALSE(refused->ReadLegacyRecord(part.get(), m_Work, 250, false)) << "cut at " << cut;
    }
}

TEST_F(MaterialTextureTest, DamagedNormalIntensityIsClampedToTheStoredRange)
{
    // Ten times a stored intensity overflowed the int field (a sanitized
    // build stopped on it), in the record and in the map form alike.
    const std::int32_t limit = std::numeric_limits<std::int32_t>::max() / 10;
    const struct
    {
        std::int32_t stored;
        std::int32_t percent;
    } cases[] = {
        {3, 30},
        {limit, limit * 10},
        {0x7fffffff, limit * 10},
        {std::numeric_limits<std::int32_t>::min(), -limit * 10},
    };
    for (const auto& c : cases) {
        FilePtr stream(std::tmpfile());
        ASSERT_TRUE(stream);
        WriteLegacyMaterial(stream.get(), QStringLiteral("missing.png"), c.stored);
        std::rewind(stream.get());
        auto material = Material::CreateShared();
        ASSERT_TRUE(material->ReadLegacyRecord(stream.get(), m_Work, 250, false)) << c.stored;
        EXPECT_EQ(material->GetNormalIntensityInPercentage(), c.percent) << c.stored;

        TsMap map;
        map.Set("iNormalIntensity", TsVariant(c.stored));
        auto fromMap = Material::CreateShared();
        ASSERT_TRUE(fromMap->Load(map, QString()));
        EXPECT_EQ(fromMap->GetNormalIntensityInPercentage(), c.percent) << c.stored;
    }
}

} // namespace
TEST(MaterialOpaqueModeTest, AnUnknownModeFromAFileIsReportedAndDrawnOpaque)
{
    TsMap map;
    map.Set("enOpaqueMode", TsVariant(std::int32_t(9)));
    auto material = Material::CreateShared();
    ASSERT_TRUE(material->Load(map, QString()));
    TakeFatalErrorRecords();
    EXPECT_FALSE(material->IsTransparent());
    // Reported, but the program goes on.
    EXPECT_TRUE(TakeFatalErrorRecords().empty());
    EXPECT_EQ(TakeQuitRequestCount(), 0);
}

} // namespace Tessaro
