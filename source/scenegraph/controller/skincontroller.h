#pragma once

#include "scenegraph/controller/controller.h"
#include "scenegraph/controller/jointweight.h"
#include "scenegraph/sceneobject/transformer3dloadtables.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class MatMesh;
class Shape;
class TsMap;

// Skins a render mesh to joints (type code 7): one JointWeight record per
// vertex of the bound geometry. Only the binding and the weight records are
// kept so far; the deformation itself comes with the skinning code.
class SkinController : public Controller
{
public:
    SkinController();
    ~SkinController() override;

    // Leaves depth and texture state as it found them; draws nothing.
    void RenderShadow(std::shared_ptr<Transformer3D> camera, bool flag) override;

    // A record of a node's "listController": "mapElement", "uiID" (entered
    // into controllers), "uiShapeID" (looked up in shapes), the joint ids
    // (looked up in nodes) and "listJointWeight". Without a known shape the
    // controller stays unbound ("Fail to make the Skin Controller" on the
    // standard output) and the remaining keys are not read.
    void LoadLinkedUnderParent(
        const TsMap& map, ControllerTable* controllers, const NodeTable& nodes, const ShapeTable& shapes);

    // Takes over the owner, the joints, the weights and the settings of
    // another controller.
    void InitializeFrom(const std::shared_ptr<SkinController>& other, const std::shared_ptr<Transformer3D>& owner);
    // Binds the controller to the render mesh and its geometry; false when
    // the mesh has no render shape with geometry. Weight records are kept
    // when there is one per vertex and reset otherwise.
    bool BindMatMesh(const std::shared_ptr<MatMesh>& mesh);
    std::shared_ptr<MatMesh> GetSkinnedMatMesh() const { return m_wpSkinnedMesh.lock(); }

    std::uint32_t GetVertexCount() const;
    std::uint32_t GetJointCount() const { return uiJointCount; }
    void SetJointCount(std::uint32_t count);
    std::shared_ptr<Transformer3D> GetJoint(std::uint32_t index) const;
    void SetJoint(std::uint32_t index, const std::shared_ptr<Transformer3D>& joint);
    const std::vector<JointWeight>& GetJointWeights() const { return arrJointWeight; }
    void SetJointWeights(std::vector<JointWeight> weights) { arrJointWeight = std::move(weights); }
    std::shared_ptr<Shape> GetShape() const { return m_pShape; }
    bool IsBound() const { return bBound; }
    // The skin offset: how far the cloth keeps off the skinned surface.
    float GetSkinOffset() const { return fSkinOffset; }
    void SetSkinOffset(float offset) { fSkinOffset = offset; }

    std::shared_ptr<SkinController> GetSharedSkinController();

protected:
    std::vector<std::weak_ptr<Transformer3D>> vecRootJoint;
    std::vector<JointWeight> arrJointWeight;
    std::uint32_t uiJointCount;
    std::vector<std::weak_ptr<Transformer3D>> vecJoint;
    std::shared_ptr<Shape> m_pShape;
    std::weak_ptr<MatMesh> m_wpSkinnedMesh;
    bool bBound;
    float fSkinOffset;
};

} // namespace Tessaro
