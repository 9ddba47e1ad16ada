// Drawing of 3D node trees with the fixed-function matrix stack, render modes,
// skin controller switches and skin smoothing.
//
// When a node starts drawing, the matrix stack holds only the view matrix:
// each node pushes, multiplies its own global matrix, draws its own shapes
// and pops; its children draw outside that push.
#include "scenegraph/sceneobject/transformer3d.h"

#include "api/benefit/fittingscenerenderflag.h"
#include "renderer/realtime/glshader.h"
#include "renderer/realtime/glshadermanager.h"
#include "renderer/realtime/glstateguards.h"
#include "renderer/realtime/picking.h"
#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/controller/skincontroller.h"
#include "scenegraph/library.h"
#include "scenegraph/rendershape/matmesh.h"
#include "scenegraph/rendershape/matshape.h"
#include "scenegraph/rendershape/shape.h"
#include "utility/tsassert.h"

#include <GL/glew.h>

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace Tessaro {

namespace {
// The fitting renderer's own program.
constexpr int kFittingProgramId = 7;

bool IsAccessoryHiddenMode(int mode)
{
    return (mode >= 2 && mode <= 8) || mode == 37;
}

class MatrixPush
{
public:
    explicit MatrixPush(const Mat4& matrix)
    {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glMultMatrixf(matrix.m);
    }
    ~MatrixPush() { glPopMatrix(); }
    MatrixPush(const MatrixPush&) = delete;
    MatrixPush& operator=(const MatrixPush&) = delete;
};

// Weight record of a vertex that splits the edge (a, b): the union of both
// joints, each weighted half.
JointWeight AverageWeights(const JointWeight& a, const JointWeight& b)
{
    std::set<std::uint32_t> joints;
    const auto addJoints = [&joints](const JointWeight& w) {
        const std::size_t count
            = std::min<std::size_t>({w.uiInfluenceCount, w.arrJointIndex.size(), w.arrWeight.size()});
        joints.insert(w.arrJointIndex.begin(), w.arrJointIndex.begin() + static_cast<std::ptrdiff_t>(count));
    };
    addJoints(a);
    addJoints(b);
    JointWeight result;
    result.uiInfluenceCount = static_cast<std::uint32_t>(joints.size());
    for (std::uint32_t joint : joints) {
        bool inA = false;
        bool inB = false;
        const float weightA = a.GetWeightOf(joint, &inA);
        const float weightB = b.GetWeightOf(joint, &inB);
        result.arrJointIndex.push_back(joint);
        result.arrWeight.push_back(((inA ? weightA : 0.0f) + (inB ? weightB : 0.0f)) * 0.5f);
    }
    return result;
}
} // namespace

void Transformer3D::Render(int renderPass, glShader* shader)
{
    if (IsVisible()) {
        Library* library = Library::GetInstance();
        if (bAccessory && IsAccessoryHiddenMode(library->GetCurrent3DMode())) {
            return;
        }
        if (FittingSceneRenderFlag && shader != glShaderManager::FindProgram(kFittingProgramId)) {
            return;
        }
        for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
            child->Render(renderPass, shader);
        }
        {
            MatrixPush push(m4LtoW);
            RenderLit(renderPass, shader, false);
        }
    }
    if (dynamic_cast<AvatarRoot*>(this)) {
        AvatarManager* avatars = Library::GetInstance()->GetAvatarManager();
        if (avatars->GetCurrentAvatar().get() == this) {
            avatars->RenderOverlays(renderPass, shader);
        }
    }
}

void Transformer3D::RenderPicking(int renderPass, glShader* shader, int pickValue)
{
    if (IsVisible()) {
        for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
            child->RenderPicking(renderPass, shader, pickValue);
        }
        MatrixPush push(m4LtoW);
        RenderLitPicking(renderPass, shader, false, pickValue);
    }
    if (dynamic_cast<AvatarRoot*>(this)) {
        AvatarManager* avatars = Library::GetInstance()->GetAvatarManager();
        if (avatars->GetCurrentAvatar().get() == this) {
            avatars->RenderOverlays(renderPass, shader);
        }
    }
}

void Transformer3D::RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool flag, int value)
{
    if (!IsVisible()) {
        return;
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        child->RenderWithMatrix(node, flag, value);
    }
    MatrixPush push(m4LtoW);
    for (const std::shared_ptr<SceneObject>& shape : SceneObjectList(listMatShape)) {
        if (shape) {
            shape->RenderWithMatrix(node, flag, value);
        }
    }
}

void Transformer3D::RenderShadow(std::shared_ptr<Transformer3D> camera, bool flag)
{
    if (!IsVisible()) {
        return;
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        child->RenderShadow(camera, flag);
    }
    MatrixPush push(m4LtoW);
    for (const std::shared_ptr<SceneObject>& shape : SceneObjectList(listMatShape)) {
        if (shape) {
            shape->RenderShadow(camera, flag);
        }
    }
    for (const std::shared_ptr<Controller>& controller : ControllerList(listController)) {
        if (controller) {
            controller->RenderShadow(camera, flag);
        }
    }
}

void Transformer3D::RenderGeometryOnly()
{
    if (!IsVisible()) {
        return;
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        child->RenderGeometryOnly();
    }
    MatrixPush push(m4LtoW);
    RenderLit(0, nullptr, true);
}

void Transformer3D::RenderLit(int renderPass, glShader* shader, bool geometryOnly)
{
    RenderOwnStep(renderPass, shader, geometryOnly, false, 0);
}

void Transformer3D::RenderLitPicking(int renderPass, glShader* shader, bool geometryOnly, int pickValue)
{
    RenderOwnStep(renderPass, shader, geometryOnly, true, pickValue);
}

void Transformer3D::ApplyMarkerState(glShader* shader)
{
    ActiveTextureGuard textureUnit;
    // Some drivers lose the current colour restored by the attribute pop
    // when lighting changes inside; it is put back by hand as well.
    GLfloat savedColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glGetFloatv(GL_CURRENT_COLOR, savedColour);
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    PickingLoadName(uiID);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    if (shader) {
        shader->SetUniform1i("bUseLight", 0);
        glShaderManager::ResetSamplerUniforms(shader);
    }
    glDisable(GL_LIGHTING);
    // The marker draws no geometry yet; its colour is chosen and restored by
    // the attribute pop.
    const std::vector<std::uint32_t> pelvisIds = Library::GetInstance()->GetAvatarManager()->GetPelvisIDs();
    const bool isPelvis = std::find(pelvisIds.begin(), pelvisIds.end(), uiID) != pelvisIds.end();
    const std::shared_ptr<Transformer3D> group = Library::GetInstance()->GetAvatarManager()->GetAvatarGroup();
    if (isPelvis) {
        if (IsSelected()) {
            glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
        } else {
            glColor3f(0.46666667f, 0.050980393f, 0.72156864f);
        }
    } else if (group.get() != this && !bAccessory) {
        if (IsSelected()) {
            glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
        } else {
            glColor4f(0.3f, 0.9f, 0.3f, 1.0f);
        }
    }
    glPopAttrib();
    glColor4fv(savedColour);
    if (shader) {
        shader->SetUniform1i("bUseLight", 1);
    }
}

void Transformer3D::RenderOwnStep(int renderPass, glShader* shader, bool geometryOnly, bool picking, int pickValue)
{
    if (bTransformerShapeRender) {
        ApplyMarkerState(shader);
    }
    for (const std::shared_ptr<SceneObject>& shape : SceneObjectList(listMatShape)) {
        if (!shape) {
            continue;
        }
        if (!geometryOnly) {
            if (picking) {
                shape->RenderPicking(renderPass, shader, pickValue);
            } else {
                shape->Render(renderPass, shader);
            }
            continue;
        }
        if (const auto* matShape = dynamic_cast<const MatShape*>(shape.get())) {
            const std::shared_ptr<MatMesh> first = matShape->GetMatMeshAt(0);
            if (!first || first->IsPrintOverlay()) {
                continue;
            }
        }
        shape->RenderGeometryOnly();
    }
}

void Transformer3D::RenderChildren()
{
    {
        MatrixPush push(m4LtoW);
        for (const std::shared_ptr<SceneObject>& shape : SceneObjectList(listMatShape)) {
            if (auto* matShape = dynamic_cast<MatShape*>(shape.get())) {
                matShape->RenderHighlight();
            }
        }
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->RenderChildren();
        }
    }
}

void Transformer3D::SetShapeRenderModeTree(std::int32_t renderMode, std::int32_t renderFlag)
{
    for (const std::shared_ptr<SceneObject>& shape : listMatShape) {
        auto* matShape = dynamic_cast<MatShape*>(shape.get());
        // Only material shapes belong in the list; another entry is skipped.
        if (!matShape) {
            tsAssertRecovered("matShape != nullptr", __FILE__, __LINE__);
            continue;
        }
        matShape->SetRenderMode(renderMode);
        matShape->SetRenderFlag(renderFlag);
    }
    for (const std::shared_ptr<Transformer>& child : listChildren) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->SetShapeRenderModeTree(renderMode, renderFlag);
        }
    }
}

void Transformer3D::SetSkinControllersActive(bool active)
{
    std::vector<std::shared_ptr<SkinController>> controllers;
    CollectSkinControllers(controllers);
    for (const std::shared_ptr<SkinController>& controller : controllers) {
        controller->SetSimulating(active);
    }
}

void Transformer3D::BackupSkinWeights(const JointWeight* weights, std::size_t count, std::size_t index)
{
    if (index >= listSkinWeightBackup.size()) {
        listSkinWeightBackup.resize(index + 1);
    }
    if (!weights) {
        listSkinWeightBackup[index].reset();
        return;
    }
    listSkinWeightBackup[index] = std::make_unique<std::vector<JointWeight>>(weights, weights + count);
}

const std::vector<JointWeight>* Transformer3D::GetSkinWeightBackup(std::size_t index) const
{
    return index < listSkinWeightBackup.size() ? listSkinWeightBackup[index].get() : nullptr;
}

void Transformer3D::SetSkinSmoothing(bool smoothing, std::vector<std::shared_ptr<SkinController>>& newControllers)
{
    Library* library = Library::GetInstance();
    const ControllerList controllers = listController;
    listSkinWeightBackup.resize(controllers.size());
    const std::shared_ptr<Transformer3D> self = GetSharedTransformer3D();
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        library->SetProgress(QCoreApplication::translate("Transformer3D", "Controller Smoothing"),
            static_cast<int>(static_cast<float>(i) / static_cast<float>(controllers.size()) * 100.0f));
        const auto old = std::dynamic_pointer_cast<SkinController>(controllers[i]);
        if (!old) {
            continue;
        }
        const std::shared_ptr<MatMesh> mesh = old->GetSkinnedMatMesh();
        const std::shared_ptr<MatShape> shape = mesh ? mesh->GetMatShape() : nullptr;
        if (!shape) {
            continue;
        }
        if (!shape->SetMeshSmoothing(smoothing)) {
            continue;
        }
        if (!listSkinWeightBackup[i]) {
            listSkinWeightBackup[i] = std::make_unique<std::vector<JointWeight>>(old->GetJointWeights());
        }
        library->SetProgress(QCoreApplication::translate("Transformer3D", "Skin Smoothing"), 0);
        auto fresh = MakeSharedObject<SkinController>();
        fresh->InitializeFrom(old, self);
        std::vector<JointWeight> weights;
        const std::vector<JointWeight>& backup = *listSkinWeightBackup[i];
        if (smoothing) {
            const std::uint32_t n = shape->GetVertexCountBeforeSmoothing();
            weights.resize(shape->GetVertexCount());
            const std::vector<JointWeight>& oldWeights = old->GetJointWeights();
            for (std::uint32_t v = 0; v < n && v < weights.size() && v < oldWeights.size(); ++v) {
                weights[v] = oldWeights[v];
            }
            if (old->GetJointCount() > 1) {
                for (const auto& [entry, vertices] : shape->GetSubdivisionMap()) {
                    (void)entry;
                    for (const auto& [vertex, edge] : vertices) {
                        const bool isEdge = edge.size() == 2;
                        if (!isEdge) {
                            tsAssertRecovered("isEdge", __FILE__, __LINE__);
                            continue;
                        }
                        if (vertex >= weights.size() || edge[0] >= weights.size() || edge[1] >= weights.size()) {
                            continue;
                        }
                        weights[vertex] = AverageWeights(weights[edge[0]], weights[edge[1]]);
                    }
                }
            } else if (!weights.empty()) {
                for (std::size_t v = n; v < weights.size(); ++v) {
                    weights[v] = weights[0];
                }
            }
        } else {
            const std::size_t n = shape->GetVertexCount();
            weights.assign(backup.begin(), backup.begin() + static_cast<std::ptrdiff_t>(std::min(n, backup.size())));
            weights.resize(n);
        }
        fresh->SetJointWeights(std::move(weights));
        library->SetProgress(QCoreApplication::translate("Transformer3D", "Skin Smoothing"), 80);
        if (mesh) {
            fresh->BindMatMesh(mesh);
            fresh->SetSkinOffset(old->GetSkinOffset());
            newControllers.push_back(fresh);
            if (const std::shared_ptr<Shape> geometry = shape->GetShape()) {
                geometry->UpdateGeometry(true);
            }
            AddController(fresh);
            library->AddController(fresh);
        }
    }
    for (const std::shared_ptr<Transformer>& child : TransformerList(listChildren)) {
        if (auto* node = dynamic_cast<Transformer3D*>(child.get())) {
            node->SetSkinSmoothing(smoothing, newControllers);
        }
    }
}

} // namespace Tessaro
