// Saving and loading of 3D node trees: the full form, the legacy controller
// list and the pose form.
#include "scenegraph/sceneobject/transformer3d.h"

#include "scenegraph/avatar/joint.h"
#include "scenegraph/cloth/clothitems/zipper/zipperobjmatshape.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/geometry/quaternion.h"
#include "scenegraph/library.h"
#include "scenegraph/property/tsproperty.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"

#include <QtGlobal>

#include <string_view>
#include <vector>

namespace Tessaro {

namespace {
bool IsZipperNodeType(std::int32_t type)
{
    return type == ToCode(ElementTypeCode::ZipperSlider) || type == ToCode(ElementTypeCode::ZipperSliderNode)
        || type == ToCode(ElementTypeCode::ZipperPullerNode) || type == ToCode(ElementTypeCode::ZipperStopperNode);
}

constexpr std::string_view kNodeChildrenKey = "listChildrenTransformer3D";

// The entries of a list value that are maps; other entries are skipped.
std::vector<TsMap> MapEntries(const TsMap& map, const char* key)
{
    std::vector<TsMap> entries;
    TsVariantList list;
    if (!map.GetList(key, list)) {
        return entries;
    }
    entries.reserve(list.Count());
    for (const TsVariant& value : list) {
        TsMap entry;
        if (value.toMap(entry)) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// Node trees are read level by level from the bytes of the outermost map:
// each child map is parsed without its own children list, which stays where
// it lies and is walked in place one level down. So no level copies the
// bytes below it, and the nesting depth is bounded by kMaxNodeTreeDepth.
struct NodeTreeLevel
{
    const TsMap* map = nullptr; // the child map the level belongs to
    TsValueView children;       // its children list, in place
    int depth = 0;
};

// Handed from a parent to the loader of a child it has just parsed (the
// loaders are virtual and keep their signatures); keyed by the child map.
thread_local NodeTreeLevel t_nodeTreeNextLevel;

NodeTreeLevel TakeNodeTreeLevel(const TsMap& map)
{
    if (t_nodeTreeNextLevel.map == &map) {
        const NodeTreeLevel level = t_nodeTreeNextLevel;
        t_nodeTreeNextLevel = NodeTreeLevel();
        return level;
    }
    return NodeTreeLevel {&map, map.Value(kNodeChildrenKey).View(), 0};
}

// Calls visit(entry, level) for each map element of the level's children
// list, entry parsed without its children list and level describing it.
// Past the depth bound the children are left out with a warning.
template <typename Visit> void ForEachNodeTreeChild(const NodeTreeLevel& level, Visit&& visit)
{
    std::vector<TsValueView> elements;
    if (level.children.type != TsVariant::TypeList || !TsVariant::ListElements(level.children, elements)) {
        return;
    }
    if (!elements.empty() && level.depth >= Transformer3D::kMaxNodeTreeDepth) {
        qWarning("3D node tree nested deeper than %d levels: the deeper nodes are not loaded",
            Transformer3D::kMaxNodeTreeDepth);
        return;
    }
    std::vector<TsVariant::MapEntryView> fields;
    for (const TsValueView& element : elements) {
        if (element.type != TsVariant::TypeMap || !TsVariant::MapEntries(element, fields)) {
            continue;
        }
        TsMap entry;
        TsValueView children;
        for (const auto& [key, value] : fields) {
            if (key == kNodeChildrenKey) {
                children = value;
            } else {
                entry.Set(key, TsVariant(value));
            }
        }
        visit(entry, NodeTreeLevel {&entry, children, level.depth + 1});
    }
}
} // namespace

void Transformer3D::Save(TsMap& map)
{
    TsMap glue;
    GlueData::Save(glue);
    map.Set("mapGlueData", TsVariant(glue));

    TsVariantList children;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        TsMap childMap;
        childMap.Set("enElementType", TsVariant(child->GetElementType()));
        child->Save(childMap);
        children.Append(TsVariant(childMap));
    }
    map.Set("listChildrenTransformer3D", TsVariant(children));

    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    map.Set("uiID", TsVariant(uiID));
    map.Set("uiSelfID", TsVariant(uiSelfID));
    map.Set("m4Matrix", TsVariant(m4Matrix));
    map.Set("m4LtoW", TsVariant(m4LtoW));
    map.Set("bReflectAM", TsVariant(bReflectAM));
    map.Set("bTransformerShapeRender", TsVariant(bTransformerShapeRender));
    map.Set("bUseUnifiedAnimationMatrix", TsVariant(bUseUnifiedAnimationMatrix));
    map.Set("m4UnifiedAnimationMatrix", TsVariant(m4UnifiedAnimationMatrix));
    map.Set("bAccessory", TsVariant(bAccessory));
    map.Set("enAccessoryPart", TsVariant(enAccessoryPart));
    map.Set("bEnableExportOBJ", TsVariant(bEnableExportOBJ));

    TsVariantList shapes;
    for (const std::shared_ptr<SceneObject>& shape : listMatShape) {
        if (!shape) {
            continue;
        }
        if (shape->GetElementType() == ToCode(ElementTypeCode::MatShape)) {
            if (const auto* matShape = dynamic_cast<const MatShape*>(shape.get()); matShape && !matShape->GetShape()) {
                continue;
            }
        }
        TsMap shapeMap;
        shapeMap.Set("enElementType", TsVariant(shape->GetElementType()));
        shape->Save(shapeMap);
        shapes.Append(TsVariant(shapeMap));
    }
    map.Set("listMatShape", TsVariant(shapes));

    TsVariantList animation;
    for (const Mat4& matrix : listAnimationMatrix) {
        TsMap entry;
        entry.Set("m4AnimationMatrix", TsVariant(matrix));
        animation.Append(TsVariant(entry));
    }
    map.Set("listAnimationMatrix", TsVariant(animation));
}

void Transformer3D::LoadFromMap(const TsMap& map, ControllerTable* controllers, NodeTable* nodes, ShapeTable* shapes,
    const PatternList& patterns, int patternIndexOffset, const QString& folder)
{
    TsMap glue;
    if (map.GetMap("mapGlueData", glue)) {
        GlueData::Load(glue, patterns, patternIndexOffset);
    }

    const std::shared_ptr<Transformer3D> self = GetSharedTransformer3D();
    const NodeTreeLevel level = TakeNodeTreeLevel(map);
    ForEachNodeTreeChild(level, [&](const TsMap& entry, const NodeTreeLevel& childLevel) {
        std::int32_t type = 0;
        // An entry without a readable type cannot say what to build.
        if (!entry.GetInt("enElementType", type)) {
            return;
        }
        std::shared_ptr<Transformer3D> child;
        if (type == ToCode(ElementTypeCode::Joint)) {
            child = MakeSharedObject<Joint>();
        } else {
            child = MakeSharedObject<Transformer3D>();
            if (type == ToCode(ElementTypeCode::ZipperSliderNode)
                || type == ToCode(ElementTypeCode::ZipperPullerNode)) {
                child->SetElementType(type);
            }
        }
        t_nodeTreeNextLevel = childLevel;
        child->LoadFromMap(entry, controllers, nodes, shapes, patterns, patternIndexOffset, folder);
        t_nodeTreeNextLevel = NodeTreeLevel();
        AddChild(child);
    });

    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    std::uint32_t savedId = 0;
    if (map.GetUInt("uiID", savedId) && nodes) {
        nodes->emplace(savedId, self);
    }
    map.GetUInt("uiSelfID", uiSelfID);
    map.GetMat4("m4Matrix", m4Matrix);
    map.GetMat4("m4LtoW", m4LtoW);
    map.GetBool("bReflectAM", bReflectAM);
    map.GetBool("bTransformerShapeRender", bTransformerShapeRender);
    map.GetBool("bUseUnifiedAnimationMatrix", bUseUnifiedAnimationMatrix);
    map.GetMat4("m4UnifiedAnimationMatrix", m4UnifiedAnimationMatrix);
    map.GetBool("bAccessory", bAccessory);
    map.GetInt("enAccessoryPart", enAccessoryPart);
    map.GetBool("bEnableExportOBJ", bEnableExportOBJ);

    ShapeTable localShapes;
    ShapeTable& shapeTable = shapes ? *shapes : localShapes;
    for (const TsMap& entry : MapEntries(map, "listMatShape")) {
        std::int32_t type = 0;
        if (!entry.GetInt("enElementType", type) || type != ToCode(ElementTypeCode::MatShape)) {
            continue;
        }
        std::shared_ptr<MatShape> shape;
        if (IsZipperNodeType(GetElementType())) {
            shape = MakeSharedObject<ZipperObjMatShape>();
        } else {
            shape = MakeMatShape();
        }
        shape->Load(entry, shapeTable, folder, patterns, patternIndexOffset);
        AddMatShape(shape);
        Library::GetInstance()->AddMatShapeReference(shape);
    }

    for (const TsMap& entry : MapEntries(map, "listAnimationMatrix")) {
        Mat4 matrix;
        entry.GetMat4("m4AnimationMatrix", matrix);
        listAnimationMatrix.push_back(matrix);
    }
}

void Transformer3D::LinkControllers(const std::shared_ptr<Transformer3D>& node, const TsMap& map,
    ControllerTable* controllers, NodeTable* nodes, ShapeTable* shapes)
{
    if (!node) {
        return;
    }
    const NodeTable noNodes;
    const ShapeTable noShapes;
    const NodeTreeLevel level = TakeNodeTreeLevel(map);
    ForEachNodeTreeChild(level, [&](const TsMap& entry, const NodeTreeLevel& childLevel) {
        std::uint32_t savedId = 0;
        if (!nodes || !entry.GetUInt("uiID", savedId)) {
            return;
        }
        const auto found = nodes->find(savedId);
        if (found != nodes->end()) {
            t_nodeTreeNextLevel = childLevel;
            LinkControllers(found->second, entry, controllers, nodes, shapes);
            t_nodeTreeNextLevel = NodeTreeLevel();
        }
    });
    for (const TsMap& entry : MapEntries(map, "listController")) {
        std::int32_t type = 0;
        if (!entry.GetInt("enElementType", type) || type != ToCode(ElementTypeCode::SkinController)) {
            continue;
        }
        auto controller = MakeSharedObject<SkinController>();
        controller->LoadLinkedUnderParent(entry, controllers, nodes ? *nodes : noNodes, shapes ? *shapes : noShapes);
        node->AddController(controller);
        Library::GetInstance()->AddController(controller);
    }
}

void Transformer3D::SavePose(TsMap& map)
{
    TsVariantList children;
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        auto* node = dynamic_cast<Transformer3D*>(child.get());
        if (!node || node->bAccessory) {
            continue;
        }
        TsMap childMap;
        node->SavePose(childMap);
        children.Append(TsVariant(childMap));
    }
    map.Set("listChildrenTransformer3D", TsVariant(children));
    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    map.Set("uiID", TsVariant(uiID));
    map.Set("m4Matrix", TsVariant(m4Matrix));
}

void Transformer3D::LoadPose(const TsMap& map)
{
    const NodeTreeLevel level = TakeNodeTreeLevel(map);
    ForEachNodeTreeChild(level, [&](const TsMap& entry, const NodeTreeLevel& childLevel) {
        auto child = MakeSharedObject<Transformer3D>();
        t_nodeTreeNextLevel = childLevel;
        child->LoadPose(entry);
        t_nodeTreeNextLevel = NodeTreeLevel();
        AddChild(child);
    });
    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    map.GetUInt("uiID", uiSelfID);
    map.GetMat4("m4Matrix", m4Matrix);
}

void Transformer3D::CollectPoseTargets(const std::shared_ptr<Transformer3D>& node,
    const std::shared_ptr<Transformer3D>& pose, std::vector<std::shared_ptr<Transformer3D>>& nodes,
    std::vector<Mat4>& matrices, bool rotationOnly)
{
    if (!node || !pose) {
        return;
    }
    nodes.push_back(node);
    if (rotationOnly) {
        Mat4 matrix = node->m4Matrix;
        pose->m4Matrix.ToQuaternion().ToMat4Rotation(matrix);
        matrices.push_back(matrix);
    } else {
        matrices.push_back(pose->m4Matrix);
    }
    const std::size_t count = std::min(node->listChildren.size(), pose->listChildren.size());
    for (std::size_t i = 0; i < count; ++i) {
        CollectPoseTargets(std::dynamic_pointer_cast<Transformer3D>(node->listChildren[i]),
            std::dynamic_pointer_cast<Transformer3D>(pose->listChildren[i]), nodes, matrices, rotationOnly);
    }
}

void Transformer3D::Load(const TsMap& map, const PatternList& patterns, int patternIndexOffset, const QString& folder)
{
    ControllerTable controllers;
    NodeTable nodes;
    ShapeTable shapes;
    LoadFromMap(map, &controllers, &nodes, &shapes, patterns, patternIndexOffset, folder);
}

} // namespace Tessaro
