#include "TsSceneGraph/sceneobject/matrixtestsupport.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include "interface/editor/patterneditor.h"
#include "scenegraph/avatar/joint.h"
#include "scenegraph/cloth/clothitems/zipper/zipperobjmatshape.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Tessaro {
namespace {

using Test::Translation;

std::shared_ptr<MatShape> TriangleShape()
{
    auto geometry = MakeSharedObject<Shape>();
    geometry->SetGeometry({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0)}, {0, 1, 2});
    auto shape = MakeMatShape();
    shape->SetShape(geometry);
    shape->AddMatMesh(MakeSharedObject<MatMesh>());
    return shape;
}

std::vector<std::shared_ptr<Transformer>> AllNodes(const std::shared_ptr<Transformer3D>& root)
{
    std::vector<std::shared_ptr<Transformer>> nodes;
    root->CollectAllTransformers(nodes);
    return nodes;
}

// A tree with a joint, a slider node and a puller node, a light, a render
// shape with geometry, one without, and animation matrices.
struct SavedTree
{
    std::shared_ptr<Transformer3D> root = MakeSharedObject<Transformer3D>(QStringLiteral("root"));
    std::shared_ptr<Joint> joint = MakeSharedObject<Joint>();
    std::shared_ptr<Transformer3D> sliderNode = MakeSharedObject<Transformer3D>(QStringLiteral("slider"));
    std::shared_ptr<Transformer3D> pullerNode = MakeSharedObject<Transformer3D>(QStringLiteral("puller"));
    std::shared_ptr<Transformer3D> light = MakeSharedObject<Transformer3D>(QStringLiteral("light"));
    std::shared_ptr<MatShape> shape = TriangleShape();
    TsMap map;

    SavedTree()
    {
        joint->SetName(QStringLiteral("pelvis"));
        joint->SetPinRotation(true);
        joint->SetMatrix(Translation(0, 100, 0));
        joint->SetSelfID(4242);
        sliderNode->SetElementType(ToCode(ElementTypeCode::ZipperSliderNode));
        pullerNode->SetElementType(ToCode(ElementTypeCode::ZipperPullerNode));
        pullerNode->AddMatShape(TriangleShape());
        light->SetElementType(ToCode(ElementTypeCode::Light));
        root->AddChild(joint);
        root->AddChild(sliderNode);
        sliderNode->AddChild(pullerNode);
        root->AddChild(light);
        root->AddMatShape(shape);
        root->AddMatShape(MakeMatShape());
        root->SetAnimationMatrix(1, Translation(1, 2, 3), false);
        root->SetSelfID(77);
        root->UpdateGlobalMatrix();
        root->Save(map);
    }
};

TsVariantArray IdArray(std::initializer_list<std::uint32_t> ids)
{
    TsVariantArray array;
    for (std::uint32_t id : ids) {
        array.Append(TsVariant(id));
    }
    return array;
}

TEST(Transformer3DSaveLoad, TreeComesBackWithFreshIdsAndLinkedSkinController)
{
    SavedTree saved;
    const std::uint32_t geometryId = saved.shape->GetShape()->GetID();

    // Older files keep skin controllers in the node's "listController".
    TsVariantList controllers;
    TsMap skin;
    skin.Set("enElementType", TsVariant(ToCode(ElementTypeCode::SkinController)));
    skin.Set("uiID", TsVariant(std::uint32_t(555)));
    skin.Set("uiShapeID", TsVariant(geometryId));
    skin.Set("uiJointCount", TsVariant(std::uint32_t(1)));
    skin.Set("arrJointIndexList", TsVariant(IdArray({saved.joint->GetID()})));
    skin.Set("arrRootJointIndexList", TsVariant(IdArray({saved.joint->GetID()})));
    TsVariantList weights;
    for (int vertex = 0; vertex < 3; ++vertex) {
        JointWeight weight;
        weight.uiInfluenceCount = 1;
        weight.arrJointIndex = {0};
        weight.arrWeight = {1.0f};
        TsMap record;
        weight.Save(record);
        weights.Append(TsVariant(record));
    }
    skin.Set("listJointWeight", TsVariant(weights));
    controllers.Append(TsVariant(skin));
    TsMap otherKind;
    otherKind.Set("enElementType", TsVariant(std::int32_t(11)));
    controllers.Append(TsVariant(otherKind));
    controllers.Append(TsVariant(1.0f));
    TsMap noType;
    controllers.Append(TsVariant(noType));
    saved.map.Set("listController", TsVariant(controllers));

    const std::vector<std::shared_ptr<Transformer>> before = AllNodes(saved.root);

    ControllerTable controllerTable;
    NodeTable nodeTable;
    ShapeTable shapeTable;
    const auto loaded = MakeSharedObject<Transformer3D>();
    loaded->LoadFromMap(saved.map, &controllerTable, &nodeTable, &shapeTable, PatternList(), 0, QString());
    Transformer3D::LinkControllers(loaded, saved.map, &controllerTable, &nodeTable, &shapeTable);

    const std::vector<std::shared_ptr<Transformer>> after = AllNodes(loaded);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(before[i]->GetID(), after[i]->GetID()) << "node " << i;
        EXPECT_EQ(before[i]->GetSelfID(), after[i]->GetSelfID()) << "node " << i;
        EXPECT_EQ(before[i]->GetQStringName(), after[i]->GetQStringName()) << "node " << i;
        const auto entry = nodeTable.find(before[i]->GetID());
        ASSERT_NE(nodeTable.end(), entry) << "node " << i;
        EXPECT_EQ(after[i], entry->second);
    }
    EXPECT_EQ(before.size(), nodeTable.size());

    ASSERT_EQ(3u, loaded->GetChildren().size());
    const auto joint = std::dynamic_pointer_cast<Joint>(loaded->GetChildren()[0]);
    ASSERT_TRUE(joint);
    EXPECT_TRUE(joint->IsPinRotation());
    EXPECT_EQ(Translation(0, 100, 0), joint->GetMatrix());
    EXPECT_EQ(Translation(0, 100, 0), joint->GetGlobalMatrix());
    const auto slider = std::dynamic_pointer_cast<Transformer3D>(loaded->GetChildren()[1]);
    EXPECT_EQ(ToCode(ElementTypeCode::ZipperSliderNode), slider->GetElementType());
    const auto puller = std::dynamic_pointer_cast<Transformer3D>(slider->GetChildren()[0]);
    EXPECT_EQ(ToCode(ElementTypeCode::ZipperPullerNode), puller->GetElementType());
    ASSERT_EQ(1u, puller->GetMatShapes().size());
    EXPECT_TRUE(std::dynamic_pointer_cast<ZipperObjMatShape>(puller->GetMatShapes()[0]));
    // Other kinds of 3D node come back as plain nodes.
    EXPECT_EQ(ToCode(ElementTypeCode::Transformer), loaded->GetChildren()[2]->GetElementType());

    // The render shape without geometry was not written.
    ASSERT_EQ(1u, loaded->GetMatShapes().size());
    const auto shape = std::dynamic_pointer_cast<MatShape>(loaded->GetMatShapes()[0]);
    ASSERT_TRUE(shape);
    ASSERT_TRUE(shape->GetShape());
    EXPECT_EQ(3u, shape->GetVertexCount());
    EXPECT_EQ(loaded, shape->GetParent());
    EXPECT_EQ(shape->GetShape(), shapeTable[geometryId]);
    const auto& references = Library::GetInstance()->GetMatShapeReferences();
    EXPECT_TRUE(std::any_of(references.begin(), references.end(),
        [&](const std::weak_ptr<MatShape>& entry) { return entry.lock() == shape; }));

    ASSERT_EQ(2u, loaded->GetAnimationMatrices().size());
    EXPECT_EQ(Mat4::Identity(), loaded->GetAnimationMatrices()[0]);
    EXPECT_EQ(Translation(1, 2, 3), loaded->GetAnimationMatrices()[1]);

    ASSERT_EQ(1u, loaded->GetControllers().size());
    const auto controller = std::dynamic_pointer_cast<SkinController>(loaded->GetControllers()[0]);
    ASSERT_TRUE(controller);
    EXPECT_EQ(loaded, controller->GetParent());
    EXPECT_TRUE(controller->IsBound());
    EXPECT_EQ(shape->GetShape(), controller->GetShape());
    EXPECT_EQ(joint, controller->GetJoint(0));
    ASSERT_EQ(3u, controller->GetJointWeights().size());
    EXPECT_EQ(1.0f, controller->GetJointWeights()[2].arrWeight[0]);
    EXPECT_EQ(controller, controllerTable[555]);
    const auto& registered = Library::GetInstance()->GetControllers();
    EXPECT_TRUE(std::any_of(registered.begin(), registered.end(),
        [&](const std::weak_ptr<Controller>& entry) { return entry.lock() == controller; }));
}

TEST(Transformer3DSaveLoad, SkinControllerWithoutKnownShapeStaysUnbound)
{
    SavedTree saved;
    TsVariantList controllers;
    TsMap skin;
    skin.Set("enElementType", TsVariant(ToCode(ElementTypeCode::SkinController)));
    skin.Set("uiShapeID", TsVariant(std::uint32_t(0xdeadbeef)));
    skin.Set("uiJointCount", TsVariant(std::uint32_t(1000000000)));
    controllers.Append(TsVariant(skin));
    saved.map.Set("listController", TsVariant(controllers));

    NodeTable nodes;
    const auto loaded = MakeSharedObject<Transformer3D>();
    loaded->LoadFromMap(saved.map, nullptr, &nodes, nullptr, PatternList(), 0, QString());
    testing::internal::CaptureStdout();
    Transformer3D::LinkControllers(loaded, saved.map, nullptr, &nodes, nullptr);
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Fail to make the Skin Controller"));
    ASSERT_EQ(1u, loaded->GetControllers().size());
    const auto controller = std::dynamic_pointer_cast<SkinController>(loaded->GetControllers()[0]);
    EXPECT_FALSE(controller->IsBound());
    EXPECT_EQ(0u, controller->GetJointCount());
}

TEST(Transformer3DSaveLoad, EntriesWithoutTypeOrIdAreSkipped)
{
    TsMap map;
    TsVariantList children;
    TsMap typed;
    typed.Set("enElementType", TsVariant(ToCode(ElementTypeCode::Joint)));
    typed.Set("uiID", TsVariant(std::uint32_t(1)));
    TsMap untyped;
    untyped.Set("uiID", TsVariant(std::uint32_t(2)));
    children.Append(TsVariant(typed));
    children.Append(TsVariant(untyped));
    children.Append(TsVariant(std::int32_t(3)));
    map.Set("listChildrenTransformer3D", TsVariant(children));
    TsVariantList shapes;
    TsMap shapeWithoutType;
    shapes.Append(TsVariant(shapeWithoutType));
    map.Set("listMatShape", TsVariant(shapes));
    TsVariantList animation;
    animation.Append(TsVariant(TsMap()));
    map.Set("listAnimationMatrix", TsVariant(animation));

    NodeTable nodes;
    const auto node = MakeSharedObject<Transformer3D>();
    node->SetAnimationMatrix(0, Translation(1, 0, 0), false);
    node->LoadFromMap(map, nullptr, &nodes, nullptr, PatternList(), 0, QString());
    ASSERT_EQ(1u, node->GetChildren().size());
    EXPECT_TRUE(std::dynamic_pointer_cast<Joint>(node->GetChildren()[0]));
    EXPECT_TRUE(node->GetMatShapes().empty());
    // Appended after what the node held; an entry without a matrix adds I.
    ASSERT_EQ(2u, node->GetAnimationMatrices().size());
    EXPECT_EQ(Mat4::Identity(), node->GetAnimationMatrices()[1]);
    EXPECT_EQ(1u, nodes.size());
}

TEST(Transformer3DSaveLoad, ShapesUnderZipperNodesAreZipperShapes)
{
    const auto stopper = MakeSharedObject<Transformer3D>();
    stopper->SetElementType(ToCode(ElementTypeCode::ZipperStopperNode));
    stopper->AddMatShape(TriangleShape());
    TsMap map;
    stopper->Save(map);
    TsVariantList shapes;
    map.GetList("listMatShape", shapes);
    TsMap otherType;
    otherType.Set("enElementType", TsVariant(std::int32_t(17)));
    shapes.Append(TsVariant(otherType));
    map.Remove("listMatShape");
    map.Set("listMatShape", TsVariant(shapes));

    const auto loaded = MakeSharedObject<Transformer3D>();
    loaded->SetElementType(ToCode(ElementTypeCode::ZipperStopperNode));
    loaded->Load(map, PatternList(), 0, QString());
    ASSERT_EQ(1u, loaded->GetMatShapes().size());
    EXPECT_TRUE(std::dynamic_pointer_cast<ZipperObjMatShape>(loaded->GetMatShapes()[0]));
}

TEST(Transformer3DSaveLoad, GlueRecordStoresThePatternIndex)
{
    auto editor = std::make_shared<PatternEditor>();
    Library::GetInstance()->SetPatternEditor(editor);
    PatternList patterns;
    for (int i = 0; i < 3; ++i) {
        patterns.push_back(MakeSharedObject<Pattern>());
    }
    editor->GetPatternList() = patterns;

    const auto node = MakeSharedObject<Transformer3D>();
    GlueData record;
    record.uiGluedPatternID = patterns[1]->GetID();
    record.iGluedPatternTriangleIndex = 4;
    record.v2LocalAxisXOnGluedPattern = Vec2(0, 1);
    record.bGlueToOtherPatternPossible = false;
    node->SetGlueData(record);
    TsMap map;
    node->Save(map);
    TsMap glue;
    ASSERT_TRUE(map.GetMap("mapGlueData", glue));
    std::int32_t index = -5;
    ASSERT_TRUE(glue.GetInt("iPatternIndex", index));
    EXPECT_EQ(1, index);

    // Read into a garment that already held two patterns: offset 2.
    PatternList combined;
    combined.push_back(MakeSharedObject<Pattern>());
    combined.push_back(MakeSharedObject<Pattern>());
    combined.insert(combined.end(), patterns.begin(), patterns.end());
    const auto loaded = MakeSharedObject<Transformer3D>();
    loaded->Load(map, combined, 2, QString());
    const GlueData read = loaded->GetGlueData();
    EXPECT_EQ(patterns[1]->GetID(), read.uiGluedPatternID);
    EXPECT_EQ(4, read.iGluedPatternTriangleIndex);
    EXPECT_EQ(Vec2(0, 1), read.v2LocalAxisXOnGluedPattern);
    EXPECT_FALSE(read.bGlueToOtherPatternPossible);

    // An index beyond the supplied patterns leaves the node unglued.
    const auto beyond = MakeSharedObject<Transformer3D>();
    beyond->Load(map, combined, 10, QString());
    EXPECT_EQ(0u, beyond->GetGlueData().uiGluedPatternID);

    // A pattern that left the garment saves -1.
    editor->GetPatternList().clear();
    TsMap orphan;
    node->Save(orphan);
    orphan.GetMap("mapGlueData", glue);
    glue.GetInt("iPatternIndex", index);
    EXPECT_EQ(-1, index);
    Library::GetInstance()->SetPatternEditor(nullptr);
}

TEST(Transformer3DSaveLoad, DamagedGeometryCountsAreCutToTheBytesPresent)
{
    TsMap source;
    source.Set("enType", TsVariant(std::int32_t(3)));
    source.Set("enDataType", TsVariant(std::int32_t(0)));
    source.Set("uiCount", TsVariant(std::uint32_t(1000000000)));
    const float position[6] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    source.Set("baArray", TsVariant(position, sizeof(position)));
    TsVariantList sources;
    sources.Append(TsVariant(source));
    TsMap mesh;
    mesh.Set("enType", TsVariant(std::int32_t(4)));
    mesh.Set("uiIndexCount", TsVariant(std::uint32_t(4000000000u)));
    const std::uint32_t indices[6] = {0, 1, 0, 0, 1, 7};
    mesh.Set("baPositionIndex", TsVariant(indices, sizeof(indices)));
    TsVariantList meshes;
    meshes.Append(TsVariant(mesh));
    TsMap geometry;
    geometry.Set("listSource", TsVariant(sources));
    geometry.Set("listIndexedMesh", TsVariant(meshes));

    auto shape = MakeSharedObject<Shape>();
    shape->LoadGeometry(geometry, PatternList());
    ASSERT_EQ(2u, shape->GetVertexCount());
    EXPECT_EQ(Vec3(4, 5, 6), shape->GetPositions()[1]);
    // The second triangle names vertex 7, which does not exist.
    EXPECT_EQ((std::vector<std::uint32_t> {0, 1, 0}), shape->GetTriangleIndices());
}

TEST(Transformer3DSaveLoad, PoseFormSkipsAccessoriesAndKeepsSavedIds)
{
    const auto root = MakeSharedObject<Transformer3D>(QStringLiteral("root"));
    const auto a = MakeSharedObject<Transformer3D>(QStringLiteral("a"));
    const auto accessory = MakeSharedObject<Transformer3D>(QStringLiteral("hat"));
    const auto b = MakeSharedObject<Transformer3D>(QStringLiteral("b"));
    accessory->SetAccessoryTree(true);
    accessory->AddChild(MakeSharedObject<Transformer3D>());
    root->AddChild(a);
    root->AddChild(accessory);
    root->AddChild(b);
    a->SetMatrix(Translation(1, 0, 0));
    b->SetMatrix(Translation(0, 2, 0));
    TsMap map;
    root->SavePose(map);

    const auto pose = MakeSharedObject<Transformer3D>();
    pose->LoadPose(map);
    ASSERT_EQ(2u, pose->GetChildren().size());
    EXPECT_EQ(root->GetID(), pose->GetSelfID());
    const auto poseB = std::dynamic_pointer_cast<Transformer3D>(pose->GetChildren()[1]);
    EXPECT_EQ(b->GetID(), poseB->GetSelfID());
    EXPECT_EQ(QStringLiteral("b"), poseB->GetQStringName());
    EXPECT_EQ(Translation(0, 2, 0), poseB->GetMatrix());

    // Pairing by child index only: the live tree's second child is the hat.
    std::vector<std::shared_ptr<Transformer3D>> nodes;
    std::vector<Mat4> matrices;
    Transformer3D::CollectPoseTargets(root, pose, nodes, matrices, false);
    ASSERT_EQ(3u, nodes.size());
    EXPECT_EQ(accessory, nodes[2]);
    EXPECT_EQ(Translation(0, 2, 0), matrices[2]);

    nodes.clear();
    matrices.clear();
    Mat4 turned;
    turned.At(0, 0) = 0.0f;
    turned.At(1, 0) = 2.0f;
    turned.At(0, 1) = -2.0f;
    turned.At(1, 1) = 0.0f;
    turned.SetTranslation(Vec3(9, 9, 9));
    std::dynamic_pointer_cast<Transformer3D>(pose->GetChildren()[0])->SetMatrix(turned);
    Transformer3D::CollectPoseTargets(root, pose, nodes, matrices, true);
    EXPECT_EQ(Vec3(1, 0, 0), matrices[1].GetTranslation());
    EXPECT_NEAR(1.0f, matrices[1].At(1, 0), 1e-6f);
    EXPECT_NEAR(-1.0f, matrices[1].At(0, 1), 1e-6f);
}

} // namespace
} // namespace Tessaro

namespace Tessaro {
namespace {

void PutNodeChainU32(QByteArray& bytes, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

// The byte form of a chain of depth + 1 nested 3D nodes, each a map of
// "enElementType", "listChildrenTransformer3D" (one child) and "uiID" (its
// level + 1), the last without children. Written straight into one buffer:
// building it map by map would copy it at every level.
QByteArray NodeChainBytes(int depth)
{
    constexpr int kPrefix = 19 + 13 + 4 + 25 + 9; // header, type, list key, list header
    constexpr int kSuffix = 4 + 4;                // "uiID" and its value
    constexpr int kLeaf = 13 + 13 + 4 + 4 + 4;
    const std::int32_t type = ToCode(ElementTypeCode::Transformer);
    QByteArray bytes(depth * (kPrefix + kSuffix) + kLeaf, '\0');
    for (int level = 0; level < depth; ++level) {
        const int at = level * kPrefix;
        const int child = (depth - level - 1) * (kPrefix + kSuffix) + kLeaf;
        const char header[] = {3, 13, 25, 4, TsVariant::TypeInt, TsVariant::TypeList, TsVariant::TypeUInt};
        std::memcpy(bytes.data() + at, header, sizeof header);
        PutNodeChainU32(bytes, at + 7, 4);
        PutNodeChainU32(bytes, at + 11, static_cast<std::uint32_t>(child + 9));
        PutNodeChainU32(bytes, at + 15, 4);
        std::memcpy(bytes.data() + at + 19, "enElementType", 13);
        PutNodeChainU32(bytes, at + 32, static_cast<std::uint32_t>(type));
        std::memcpy(bytes.data() + at + 36, "listChildrenTransformer3D", 25);
        PutNodeChainU32(bytes, at + 61, 1);
        bytes[at + 65] = TsVariant::TypeMap;
        PutNodeChainU32(bytes, at + 66, static_cast<std::uint32_t>(child));
        const int suffix = bytes.size() - (level + 1) * kSuffix;
        std::memcpy(bytes.data() + suffix, "uiID", 4);
        PutNodeChainU32(bytes, suffix + 4, static_cast<std::uint32_t>(level + 1));
    }
    const int leaf = depth * kPrefix;
    const char header[] = {2, 13, 4, TsVariant::TypeInt, TsVariant::TypeUInt};
    std::memcpy(bytes.data() + leaf, header, sizeof header);
    PutNodeChainU32(bytes, leaf + 5, 4);
    PutNodeChainU32(bytes, leaf + 9, 4);
    std::memcpy(bytes.data() + leaf + 13, "enElementType", 13);
    PutNodeChainU32(bytes, leaf + 26, static_cast<std::uint32_t>(type));
    std::memcpy(bytes.data() + leaf + 30, "uiID", 4);
    PutNodeChainU32(bytes, leaf + 34, static_cast<std::uint32_t>(depth + 1));
    return bytes;
}

// The nodes from node down its first children.
std::vector<std::shared_ptr<Transformer3D>> FirstChildChain(const std::shared_ptr<Transformer3D>& node)
{
    std::vector<std::shared_ptr<Transformer3D>> chain;
    for (auto current = node; current;) {
        chain.push_back(current);
        current = current->GetChildren().empty()
            ? nullptr
            : std::dynamic_pointer_cast<Transformer3D>(current->GetChildren().front());
    }
    return chain;
}

TEST(Transformer3DSaveLoad, DeepTreesLoadToABoundedDepth)
{
    // A chain of 10,001 nodes (780 KB) overflowed the stack of every tree
    // loader, each level copying the bytes below it.
    TsMap map;
    ASSERT_TRUE(map.FromByteArray(NodeChainBytes(10000)));
    const std::size_t kept = Transformer3D::kMaxNodeTreeDepth + 1;

    ControllerTable controllers;
    NodeTable nodes;
    ShapeTable shapes;
    const auto loaded = MakeSharedObject<Transformer3D>();
    loaded->LoadFromMap(map, &controllers, &nodes, &shapes, PatternList(), 0, QString());
    const auto chain = FirstChildChain(loaded);
    ASSERT_EQ(chain.size(), kept);
    EXPECT_EQ(nodes.size(), kept);
    EXPECT_EQ(nodes[static_cast<std::uint32_t>(kept)], chain.back());

    // The controller pass walks the same levels; every saved id is known.
    NodeTable everyId;
    for (std::uint32_t id = 1; id <= 10001; ++id) {
        everyId.emplace(id, loaded);
    }
    Transformer3D::LinkControllers(loaded, map, &controllers, &everyId, &shapes);
    EXPECT_TRUE(loaded->GetControllers().empty());

    const auto pose = MakeSharedObject<Transformer3D>();
    pose->LoadPose(map);
    const auto poseChain = FirstChildChain(pose);
    ASSERT_EQ(poseChain.size(), kept);
    EXPECT_EQ(poseChain.back()->GetSelfID(), kept);

    // A chain within the bound comes back whole, down to its last node.
    TsMap shallow;
    ASSERT_TRUE(shallow.FromByteArray(NodeChainBytes(5)));
    const auto whole = MakeSharedObject<Transformer3D>();
    whole->LoadPose(shallow);
    const auto wholeChain = FirstChildChain(whole);
    ASSERT_EQ(wholeChain.size(), 6u);
    EXPECT_EQ(wholeChain.back()->GetSelfID(), 6u);
}

} // namespace
} // namespace Tessaro
