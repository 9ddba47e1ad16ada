// Writes the seed inputs of every harness with the project's own writers:
// tessaro_fuzz_seeds <folder> makes <folder>/<harness>/<seed files>.
#include "fuzzsupport.h"

#include "scenegraph/avatar/joint.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/material/material.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/property/patterndynamicsproperties.h"
#include "scenegraph/property/patternphysicalproperty.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/property/seamlinepairproperty.h"
#include "scenegraph/property/simulationproperties.h"
#include "scenegraph/property/topstitchstyleproperty.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "scenegraph/viewcontrol/viewcontrolpresets.h"
#include "utility/opensift/imgfeatures.h"
#include "utility/settingsstore.h"
#include "utility/stringfileio.h"
#include "utility/tsmapjson.h"
#include "utility/variantjson.h"
#include "utility/zippacking.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>

#include <zlib.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

using namespace Tessaro;

QString g_seedRoot;
int g_seedCount = 0;

void Seed(const char* harness, const QString& name, const QByteArray& bytes)
{
    const QString folder = g_seedRoot + QLatin1Char('/') + QLatin1String(harness);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()) {
        ++g_seedCount;
    } else {
        std::fprintf(stderr, "seed %s/%s not written\n", harness, qPrintable(name));
    }
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray MapBytes(const TsMap& map)
{
    QByteArray bytes;
    map.ToByteArray(bytes);
    return bytes;
}

// The bytes a stream writer produced.
template <typename Write> QByteArray StreamBytes(Write&& write)
{
    std::FILE* file = std::tmpfile();
    if (!file) {
        return QByteArray();
    }
    write(file);
    const long size = std::ftell(file);
    QByteArray bytes(size > 0 ? int(size) : 0, '\0');
    std::rewind(file);
    if (size > 0 && std::fread(bytes.data(), 1, std::size_t(size), file) != std::size_t(size)) {
        bytes.clear();
    }
    std::fclose(file);
    return bytes;
}

TsMap AllKindsMap()
{
    TsMap map;
    map.Set("bFlag", TsVariant(true));
    map.Set("cByte", TsVariant(static_cast<signed char>(-3)));
    map.Set("ucByte", TsVariant(static_cast<unsigned char>(200)));
    map.Set("iCount", TsVariant(std::int32_t(-42)));
    map.Set("uiVersion", TsVariant(std::uint32_t(100)));
    map.Set("fWeight", TsVariant(1.5f));
    map.Set("fBig", TsVariant(1000000.0f));
    map.Set("dPrecise", TsVariant(0.125));
    map.Set("strName", TsVariant(std::string("name")));
    map.Set("wstrName", TsVariant(std::u16string(u"wide")));
    map.Set("v2Point", TsVariant(Vec2(1, 2)));
    map.Set("v3Point", TsVariant(Vec3(1, 2, 3)));
    Vec4 v4;
    v4.x = 1;
    map.Set("v4Colour", TsVariant(v4));
    map.Set("m4Matrix", TsVariant(Mat4::Identity()));
    map.SetQString("qsText", QStringLiteral("text \u00e9"));
    TsVariantArray indices;
    for (std::uint32_t i = 0; i < 6; ++i) {
        indices.Append(TsVariant(i));
    }
    map.Set("arrIndex", TsVariant(indices));
    TsVariantList records;
    for (int i = 0; i < 3; ++i) {
        TsMap record;
        record.Set("iIndex", TsVariant(std::int32_t(i)));
        records.Append(TsVariant(record));
    }
    map.Set("listRecord", TsVariant(records));
    TsMap inner;
    inner.Set("fInner", TsVariant(0.5f));
    map.Set("mapInner", TsVariant(inner));
    return map;
}

TsMap NodeTreeMap(bool pose)
{
    auto root = MakeSharedObject<Transformer3D>(QStringLiteral("root"));
    auto joint = MakeSharedObject<Joint>();
    joint->SetName(QStringLiteral("pelvis"));
    auto child = MakeSharedObject<Transformer3D>(QStringLiteral("child"));
    root->AddChild(joint);
    joint->AddChild(child);
    root->SetAnimationMatrix(1, Mat4::Identity(), false);
    TsMap map;
    if (pose) {
        root->SavePose(map);
    } else {
        root->Save(map);
    }
    Transformer3D::DestroyTree(root);
    return map;
}

QByteArray Prefixed(std::uint8_t reader, std::uint8_t version, const QByteArray& bytes)
{
    QByteArray out;
    out.append(char(reader));
    out.append(char(version));
    return out + bytes;
}

QByteArray ImageBytes(const char* format)
{
    QImage image(5, 4, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// path is a scratch file in the generator's work folder: only the bytes
// read back are kept, so writing it in place loses nothing.
QByteArray Gzipped(const QByteArray& bytes, const QString& path)
{
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!out) {
        return QByteArray();
    }
    gzwrite(out, bytes.constData(), unsigned(bytes.size()));
    gzclose(out);
    return FileBytes(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    Fuzz::Initialize();
    g_seedRoot = QString::fromLocal8Bit(argv[1]);
    const QString work = Fuzz::WorkFolder();

    // Typed values and maps, their JSON and the node trees.
    const TsMap kinds = AllKindsMap();
    const TsMap tree = NodeTreeMap(false);
    const TsMap pose = NodeTreeMap(true);
    auto simulation = MakeSharedObject<SimulationProperties>();
    TsMap simulationMap;
    simulation->SaveToMap(simulationMap);
    for (const auto& [name, map] : {std::pair<const char*, const TsMap*> {"kinds", &kinds}, {"tree", &tree},
             {"pose", &pose}, {"simulation", &simulationMap}}) {
        Seed("tsmap", QLatin1String(name), MapBytes(*map));
        Seed("tsmapjson", QLatin1String(name), SerializeTsMapJson(*map));
    }
    QVariantMap variant;
    variant.insert(QStringLiteral("list"), QVariantList {1, -2, 2.5, QStringLiteral("x\ty"), true, QVariant()});
    variant.insert(QStringLiteral("big"), 1e6);
    Seed("tsmapjson", QStringLiteral("variant"), SerializeJson(variant));
    Seed("nodetree", QStringLiteral("tree"), MapBytes(tree));
    Seed("nodetree", QStringLiteral("pose"), MapBytes(pose));

    // Simulation settings and pattern physics.
    const QString simulationPath = work + QStringLiteral("seed.sim");
    if (simulation->SaveFile(simulationPath)) {
        Seed("simulation", QStringLiteral("settings"), FileBytes(simulationPath));
    }
    Seed("simulation", QStringLiteral("map"), MapBytes(simulationMap));
    PatternPhysicalProperty physical;
    TsMap physicalMap;
    physical.Save(physicalMap);
    PatternDynamicsProperties dynamics;
    dynamics.Save(physicalMap);
    Seed("simulation", QStringLiteral("physical"), MapBytes(physicalMap));
    Seed("simulation", QStringLiteral("dynamics"), StreamBytes([&](std::FILE* f) { dynamics.WriteBinary(f); }));
    Seed("simulation", QStringLiteral("text"), QByteArray("Version 4\nfBu 1.0\nfBv 2.0\n"));

    // Presets and records: map forms, binary records and preset files.
    auto multi = MakeSharedObject<MultiStitchProperty>();
    TsMap multiMap;
    multi->Save(multiMap, 100);
    Seed("presets", QStringLiteral("multistitch-map"), Prefixed(7, 2, MapBytes(multiMap)));
    auto puckering = MakeSharedObject<PuckeringProperty>();
    TsMap puckeringMap;
    puckering->Save(puckeringMap);
    Seed("presets", QStringLiteral("puckering-map"), Prefixed(8, 8, MapBytes(puckeringMap)));
    auto topstitch = MakeSharedObject<TopStitchStyleProperty>();
    TsMap topstitchMap;
    topstitch->Save(topstitchMap);
    Seed("presets", QStringLiteral("topstitch-map"), Prefixed(9, 8, MapBytes(topstitchMap)));
    auto material = Material::CreateShared();
    TsMap materialMap;
    material->Save(materialMap);
    Seed("presets", QStringLiteral("material-map"), Prefixed(11, 8, MapBytes(materialMap)));
    SeamLinePairProperty pair;
    Seed("presets", QStringLiteral("seamlinepair"),
        Prefixed(5, 0, StreamBytes([&](std::FILE* f) { pair.SaveBinary(f); })));
    Seed("presets", QStringLiteral("multistitch-binary"), Prefixed(0, 5, StreamBytes([](std::FILE* f) {
        WriteQStringToFile(f, QStringLiteral("None"));
        const std::uint32_t none = 0;
        std::fwrite(&none, 4, 1, f);
        std::fwrite(&none, 4, 1, f);
    })));
    const QString multiPath = work + QStringLiteral("seed.mstp");
    if (multi->SavePreset(multiPath)) {
        Seed("presets", QStringLiteral("multistitch-preset"), Prefixed(12, 0, FileBytes(multiPath)));
        Seed("container", QStringLiteral("multistitch"), FileBytes(multiPath));
    }
    const QString puckeringPath = work + QStringLiteral("seed.pkp");
    if (puckering->SavePreset(puckeringPath)) {
        Seed("presets", QStringLiteral("puckering-preset"), Prefixed(13, 0, FileBytes(puckeringPath)));
    }
    const QString topstitchPath = work + QStringLiteral("seed.sst");
    if (topstitch->SavePreset(topstitchPath)) {
        Seed("presets", QStringLiteral("topstitch-preset"), Prefixed(14, 0, FileBytes(topstitchPath)));
        Seed("container", QStringLiteral("topstitch"), FileBytes(topstitchPath));
    }

    // The container with a content block and a thumbnail.
    const QString contentPath = work + QStringLiteral("content.map");
    kinds.SaveFile(contentPath);
    const QString assetPath = work + QStringLiteral("seed.zprj");
    {
        TsFileSaver saver(assetPath, TSFILE_USING_QFILE);
        QImage thumbnail(8, 8, QImage::Format_ARGB32);
        thumbnail.fill(Qt::red);
        saver.SetThumbnail(thumbnail);
        if (saver.CompressContentFiles({contentPath}) && saver.SaveFile()) {
            Seed("container", QStringLiteral("asset"), FileBytes(assetPath));
        }
    }

    // Zip archives and packed files.
    const QString zipPath = work + QStringLiteral("seed.zip");
    const QString pacPath = work + QStringLiteral("shirt.pac");
    kinds.SaveFile(pacPath);
    if (ZipFilesToPath(zipPath, {contentPath, pacPath}, true)) {
        Seed("zip", QStringLiteral("manifest"), FileBytes(zipPath));
        Seed("packedfile", QStringLiteral("zip"), FileBytes(zipPath));
    }
    const QString plainZip = work + QStringLiteral("plain.zip");
    if (ZipFilesToPath(plainZip, {pacPath}, false)) {
        Seed("zip", QStringLiteral("plain"), FileBytes(plainZip));
    }
    Seed("packedfile", QStringLiteral("gzip"), Gzipped(MapBytes(kinds), work + QStringLiteral("seed.gz")));
    Seed("packedfile", QStringLiteral("sa"), QByteArray("sa") + MapBytes(kinds));

    // Feature files of both kinds.
    std::vector<image_feature> features(3);
    for (int i = 0; i < 3; ++i) {
        image_feature& f = features[std::size_t(i)];
        f = image_feature {};
        f.x = 10 + i;
        f.y = 20 - i;
        f.scale = 1.5;
        f.orientation = 0.25 * i;
        f.shape_a = 0.01;
        f.shape_c = 0.02;
        f.descriptor_length = 8;
        for (int j = 0; j < 8; ++j) {
            f.descriptor[j] = (i * 31 + j * 7) % 256;
        }
    }
    for (int kind : {kFeatureKindLowe, kFeatureKindOxford}) {
        for (image_feature& f : features) {
            f.kind = kind;
        }
        const QString path = work + QStringLiteral("features.txt");
        if (export_features(QFile::encodeName(path).constData(), features.data(), int(features.size())) == 0) {
            Seed("features", kind == kFeatureKindLowe ? QStringLiteral("lowe") : QStringLiteral("oxford"),
                FileBytes(path));
        }
    }

    // View-control settings as the presets write them.
    {
        const std::unique_ptr<QSettings> settings = OpenSettings(QStringLiteral("preference"));
        settings->beginGroup(QStringLiteral("View Control"));
        ApplyMayaPreset(*settings);
        settings->endGroup();
        settings->sync();
        Seed("viewcontrol", QStringLiteral("maya"), FileBytes(settings->fileName()));
    }

    // String records.
    Seed("strings", QStringLiteral("qstring"), StreamBytes([](std::FILE* f) {
        WriteQStringToFile(f, QStringLiteral("name \u00e9"));
        WriteUtf8StringToFile(f, QStringLiteral("utf8 \u00e9"));
        WriteFilePathToFile(f, QStringLiteral("/some/folder/file.png"));
    }));
    Seed("strings", QStringLiteral("quoted"), QByteArray("\"quoted text\" \"second\""));

    // Outline parts of older pattern streams; the first byte picks the
    // version (1: 40, text; 8: 230; 15: 266).
    Seed("legacylines", QStringLiteral("text"),
        QByteArray("\x01LineCount: 2\nCUBIC_CURVE 2 0 1 10.0 5.0 20.0 6.0 2 4 5 1 30 1 5000.0 0.5 \n"
                   "LINE 1 2 2 5 6 0 0 1.0 1.0 \n\n"));
    Seed("legacylines", QStringLiteral("binary230"), StreamBytes([](std::FILE* f) {
        std::fputc(8, f);
        LegacyStream::WriteU32(f, 1);
        LegacyStream::WriteU32(f, 2);
        LegacyStream::WriteU32(f, 501);
        LegacyStream::WriteU32(f, 1);
        LegacyStream::WriteU32(f, 0);
        LegacyStream::WriteU32(f, 1);
        LegacyStream::WriteF32(f, 10.0f);
        LegacyStream::WriteF32(f, 5.0f);
        LegacyStream::WriteU32(f, 1);
        LegacyStream::WriteF32(f, 11.0f);
        LegacyStream::WriteF32(f, 5.0f);
        LegacyStream::WriteU32(f, 2);
        for (std::uint32_t index : {4u, 5u}) {
            LegacyStream::WriteU32(f, index);
            LegacyStream::WriteBool8(f, true);
        }
        LegacyStream::WriteU32(f, 1);
        LegacyStream::WriteU32(f, 30);
        LegacyStream::WriteBool8(f, true);
        LegacyStream::WriteF32(f, 5000.0f);
        LegacyStream::WriteF32(f, 0.5f);
        LegacyStream::WriteU32(f, 0);
        LegacyStream::WriteBool8(f, false);
        LegacyStream::WriteU32(f, 77);
        LegacyStream::WriteU32(f, 1);
        LegacyStream::WriteF32(f, 0.5f);
    }));

    // Pictures.
    for (const char* format : {"PNG", "JPG", "BMP", "PPM", "TIFF", "GIF", "ICO"}) {
        const QByteArray bytes = ImageBytes(format);
        if (!bytes.isEmpty()) {
            Seed("images", QString::fromLatin1(format).toLower(), bytes);
        }
    }

    std::printf("%d seeds in %s\n", g_seedCount, qPrintable(g_seedRoot));
    return g_seedCount > 0 ? 0 : 1;
}
