// The 3D node tree loader: the full form with its controller pass, and the
// pose form.
#include "fuzzsupport.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/sceneobject/transformer3d.h"
#include "scenegraph/sceneobject/transformer3dloadtables.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    TsMap map;
    if (!map.FromBytes(data, size)) {
        return 0;
    }
    {
        ControllerTable controllers;
        NodeTable nodes;
        ShapeTable shapes;
        auto root = MakeSharedObject<Transformer3D>();
        root->LoadFromMap(map, &controllers, &nodes, &shapes, PatternList(), 0, Fuzz::WorkFolder());
        Transformer3D::LinkControllers(root, map, &controllers, &nodes, &shapes);
        Transformer3D::DestroyTree(root);
    }
    {
        auto pose = MakeSharedObject<Transformer3D>();
        pose->LoadPose(map);
        Transformer3D::DestroyTree(pose);
    }
    return 0;
}
