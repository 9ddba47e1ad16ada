#pragma once

#include "scenegraph/cloth/clothitems/trimobject/gluedata.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/transformer.h"
#include "scenegraph/sceneobject/transformer3dloadtables.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Tessaro {

class AvatarRoot;
class Controller;
class JointWeight;
class MatShape;
class PatternList;
class SkinController;
class TsMap;
class UnReMultipleOperations;

// The node of every 3D transform tree. It keeps a local matrix and a cached
// global (local-to-world) matrix, owns its render shapes and controllers
// besides its child nodes, keeps animation matrices and the joint editor's
// parameters, and carries the glue record that pins it to a pattern triangle.
//
// The global matrix is the parent's global matrix times the local matrix. It
// is a cache: it is right only after one of the update operations has run
// since the last change of a local matrix on the path from the top of the
// chain. Every child of a 3D node is a 3D node.
class Transformer3D : public Transformer, public GlueData
{
public:
    using SceneObjectList = std::vector<std::shared_ptr<SceneObject>>;
    using ControllerList = std::vector<std::shared_ptr<Controller>>;

    // Type code 3 until a caller sets another.
    Transformer3D();
    // The name is trimmed and inner white space collapsed.
    explicit Transformer3D(const QString& name);
    ~Transformer3D() override;

    // --- Overrides of Element and SceneObject ---------------------------------

    // Moves the node by the offset in world space; joints of an avatar in
    // posing mode go to its posing solver, slider and puller nodes to their
    // zipper. A glued node re-records its place on the triangle.
    void Transform(const Vec3& offset) override;
    // Scales along an axis of the frame (3: the frame's first two axes).
    void ScaleInFrame(float factor, const Mat3& frame, int axis) override;
    // Rotates about the line through centre along axis (angle in radians).
    void RotateAroundAxis(const Vec3& axis, float angle, const Vec3& centre) override;
    // The new global matrix becomes matrix x the current one.
    void TransformGlobal(const Mat4& matrix) override;
    // Glues the node to triangle t of the pattern at the weights without
    // moving it; without a pattern it is unglued. oldRecord receives the
    // previous record.
    std::shared_ptr<Element> GlueTo(
        std::shared_ptr<Pattern> pattern, int triangleIndex, const Vec3& weights, GlueData& oldRecord) override;
    bool IsGlueIndexValid() override;
    bool IsGlueToOtherPatternPossible() const override;
    std::shared_ptr<Pattern> GetGluedPattern() override;
    Vec3 GetPosition() override;
    Vec3 GetCenter() override;
    Vec3 GetAxis(int axis) override;
    Vec3 TransformDirection(const Vec3& direction) override;
    Mat4 GetWorldMatrix() override;
    void CollectSelected(std::vector<std::shared_ptr<Element>>& selected) override;
    void Save(TsMap& map) override;
    void Render(int renderPass, glShader* shader) override;
    void RenderPicking(int renderPass, glShader* shader, int pickValue) override;
    void RenderWithMatrix(std::shared_ptr<Transformer3D> node, bool flag, int value) override;
    void RenderShadow(std::shared_ptr<Transformer3D> camera, bool flag) override;
    void RenderGeometryOnly() override;

    // --- Overrides of Transformer ---------------------------------------------

    void DeselectTree() override;
    bool HasAnimatedParent() override;
    bool HasAnimatedChild() override;
    void ResetAnimation() override;
    void ResetAnimationTree() override;
    void UpdateGlobalMatrix() override;
    // Slider children (type 69) keep their own children.
    void RemoveAllChildren() override;

    // --- Operations added by the 3D node, in their fixed order ------------------

    // Reads the full saved form into a node that was just constructed. The
    // node table (may be null) receives each saved "uiID" with the new node.
    virtual void LoadFromMap(const TsMap& map, ControllerTable* controllers, NodeTable* nodes, ShapeTable* shapes,
        const PatternList& patterns, int patternIndexOffset, const QString& folder);
    virtual void SetEnableExportOBJ(bool enable);
    virtual void SetGlueToOtherPatternPossible(bool possible);
    // Stores the local matrix; bMatrixChanged tells whether it differed. The
    // global matrix is left to the caller.
    virtual void SetMatrix(const Mat4& matrix);
    // The node's own drawing step: marker state and render shapes.
    virtual void RenderLit(int renderPass, glShader* shader, bool geometryOnly);
    // The highlight pass of the subtree.
    virtual void RenderChildren();
    // Turns the local matrix about an axis given in frame; axis receives the
    // axis in the parent's frame.
    virtual void RotateLocal(Vec3& axis, float angle, const Mat4& frame);
    // Scales about centre along an axis (3: all three) while the new extent
    // stays between 1 mm and 10000 mm; outside that the scale factor goes
    // back to 1 and nothing is scaled.
    virtual void SetScale(const Vec3& centre, float factor, int axis);
    virtual float GetScale() const;

    // --- Queries --------------------------------------------------------------

    GlueData GetGlueData() const;
    void SetGlueData(const GlueData& record);
    bool IsAccessory() const { return bAccessory; }
    std::int32_t GetAccessoryPart() const { return enAccessoryPart; }
    bool IsEnableExportOBJ() const { return bEnableExportOBJ; }
    bool GetLockAspectRatio() const { return bLockAspectRatio; }
    bool IsMatrixChanged() const { return bMatrixChanged; }
    bool IsTransformerShapeRender() const { return bTransformerShapeRender; }
    float GetJointScaleX() const { return v3JointScale.x; }
    float GetJointScaleY() const { return v3JointScale.y; }
    float GetJointScaleZ() const { return v3JointScale.z; }
    float GetJointRotationX() const { return v3JointRotation.x; }
    float GetJointRotationY() const { return v3JointRotation.y; }
    float GetJointRotationZ() const { return v3JointRotation.z; }
    float GetJointTranslationX() const { return v3JointTranslation.x; }
    float GetJointTranslationY() const { return v3JointTranslation.y; }
    float GetJointTranslationZ() const { return v3JointTranslation.z; }
    const Vec3& GetJointScale() const { return v3JointScale; }
    const Vec3& GetJointRotation() const { return v3JointRotation; }
    const Vec3& GetJointTranslation() const { return v3JointTranslation; }
    const Vec3& GetInverseParentJointScale() const { return v3InverseParentJointScale; }
    const Mat4& GetMatrix() const { return m4Matrix; }
    const Mat4& GetGlobalMatrix() const { return m4LtoW; }
    Vec3 GetLocalPosition() const;
    Vec3 GetGlobalPosition() const;
    float GetGlobalPositionX();
    float GetGlobalPositionY();
    float GetGlobalPositionZ();
    // The parent's cached global matrix when the parent is a 3D node, else I.
    Mat4 GetParentGlobalMatrix() const;
    std::shared_ptr<Transformer> GetSharedTransformer();
    std::shared_ptr<Transformer3D> GetSharedTransformer3D();
    std::shared_ptr<Transformer> GetChild(std::size_t index) const;
    bool HasAnimatedRelative();
    // For a zipper part node: the slider node (type 69) at or above it within
    // two steps; the node itself for a stopper (84).
    std::shared_ptr<Transformer3D> FindZipperSliderRoot();

    // Animation matrices.
    const std::vector<Mat4>& GetAnimationMatrices() const { return listAnimationMatrix; }
    const Mat4& GetUnifiedAnimationMatrix() const { return m4UnifiedAnimationMatrix; }
    bool IsUseUnifiedAnimationMatrix() const { return bUseUnifiedAnimationMatrix; }
    bool IsReflectAM() const { return bReflectAM; }
    void SetReflectAM(bool reflect) { bReflectAM = reflect; }
    void SetUseUnifiedAnimationMatrix(bool use) { bUseUnifiedAnimationMatrix = use; }
    void SetUnifiedAnimationMatrix(const Mat4& matrix) { m4UnifiedAnimationMatrix = matrix; }

    // --- Global matrix --------------------------------------------------------

    // m4LtoW = parentGlobal x m4Matrix, then the children from it.
    void PropagateGlobalMatrix(const Mat4& parentGlobal);
    // Recomputes this node's global matrix from the top of its 3D chain; the
    // children stay as they are.
    void UpdateGlobalMatrixFromRoot();
    // Identity for this node, the children's own local matrices for them.
    void ResetGlobalMatrix();
    // The matrix to apply for the current animation state (clears the
    // one-shot bReflectAM).
    Mat4 GetEffectiveMatrix();

    // --- Render shapes and controllers ----------------------------------------

    void AddMatShape(const std::shared_ptr<SceneObject>& shape);
    bool RemoveMatShape(const std::shared_ptr<SceneObject>& shape);
    std::size_t RemoveMatShapesOfType(std::int32_t type);
    void RemoveAllMatShapes();
    const SceneObjectList& GetMatShapes() const { return listMatShape; }
    void AddController(const std::shared_ptr<Controller>& controller);
    void RemoveController(const std::shared_ptr<Controller>& controller);
    void RemoveAllControllers();
    const ControllerList& GetControllers() const { return listController; }
    // Frees the skin weight backups and empties both lists.
    void ClearMatShapesAndControllers();
    // Dismantles the node held by holder and empties the holder.
    static void DestroyTree(std::shared_ptr<Transformer3D>& holder);

    // --- Saving and loading ---------------------------------------------------

    // The loaders (LoadFromMap, LinkControllers, LoadPose) read node trees
    // this many levels deep at most; deeper nodes are left out with a
    // warning. Skeletons nest a few dozen levels.
    static constexpr int kMaxNodeTreeDepth = 256;

    // After LoadFromMap of the same map: loads the controllers that older
    // files keep under "listController".
    static void LinkControllers(const std::shared_ptr<Transformer3D>& node, const TsMap& map,
        ControllerTable* controllers, NodeTable* nodes, ShapeTable* shapes);
    // The tree shape, names and local matrices only.
    void SavePose(TsMap& map);
    // Reads a pose tree of plain nodes; each saved runtime id goes to
    // uiSelfID.
    void LoadPose(const TsMap& map);
    // Pairs this tree with a pose tree by child index and collects the target
    // local matrices (with rotationOnly, this node's translation is kept).
    static void CollectPoseTargets(const std::shared_ptr<Transformer3D>& node,
        const std::shared_ptr<Transformer3D>& pose, std::vector<std::shared_ptr<Transformer3D>>& nodes,
        std::vector<Mat4>& matrices, bool rotationOnly);
    // LoadFromMap with fresh tables that are dropped afterwards.
    void Load(const TsMap& map, const PatternList& patterns, int patternIndexOffset, const QString& folder);

    // --- Walks, copies and lookups --------------------------------------------

    void CollectAccessoryMatShapes(
        std::vector<std::shared_ptr<MatShape>>& shapes, bool onlyVisible, std::int32_t accessoryPart);
    void CollectMatShapesById(std::map<std::uint32_t, std::shared_ptr<MatShape>>& shapes, bool onlyExportable);
    void CollectNonAccessoryMatShapes(std::vector<std::shared_ptr<MatShape>>& shapes);
    void CollectSceneMatShapes(std::vector<std::shared_ptr<MatShape>>& shapes);
    void CollectOwnMatShapes(std::vector<std::shared_ptr<MatShape>>& shapes);
    void CollectShapesById(std::map<std::uint32_t, std::shared_ptr<Shape>>& shapes);
    std::shared_ptr<MatShape> FindFirstRenderableMatShape();
    bool HasNoBlendedMaterial(bool skipShapeType5);
    float GetShapeExtent(int axis);
    float GetShapeExtentX() { return GetShapeExtent(0); }
    float GetShapeExtentY() { return GetShapeExtent(1); }
    float GetShapeExtentZ() { return GetShapeExtent(2); }
    void CollectAllTransformers(std::vector<std::shared_ptr<Transformer>>& nodes);
    void CollectNonAccessoryTransformers(std::vector<std::shared_ptr<Transformer>>& nodes);
    void CollectJoints(std::vector<std::shared_ptr<Transformer>>& joints);
    void CollectAccessoryRoots(std::vector<std::shared_ptr<Transformer>>& roots);
    void CollectSkinControllers(std::vector<std::shared_ptr<SkinController>>& controllers);
    void CollectByName(std::map<QString, std::shared_ptr<Transformer>>& nodes);
    void CollectLocalMatrices(std::map<std::shared_ptr<Transformer>, Mat4>& matrices);
    void MarkNodesById(
        std::vector<bool>& flags, const std::vector<std::uint32_t>& ids, bool inherited, bool useRuntimeId);
    void MarkNodesById(std::vector<bool>& flags, std::uint32_t id, bool inherited, bool useRuntimeId);
    std::shared_ptr<Transformer3D> FindChildByName(const QString& name);
    void IsSameHierarchy(const std::shared_ptr<Transformer3D>& other, bool& result);
    void CloneTree(const std::shared_ptr<Transformer>& parentNode, bool skipShapeType5);
    void CopyHierarchy(const std::shared_ptr<Transformer3D>& source, const std::shared_ptr<Transformer>& parentNode,
        std::map<std::shared_ptr<Transformer3D>, std::shared_ptr<Transformer3D>>* table);
    void CopyHierarchyUnderSourceParent(const std::shared_ptr<Transformer3D>& source);
    void CreateHierarchyCopy(std::shared_ptr<Transformer3D>& out);
    void CopyLocalMatrices(const std::shared_ptr<Transformer3D>& source);
    void CopyRotations(const std::shared_ptr<Transformer3D>& source);
    void ReleaseClothJoints();
    void Initialize(std::int32_t typeCode, const QString& name, const Mat4& matrix);
    Mat4 GetReferenceLocalMatrix();
    float GetAngleToReference();
    void RebuildJointAndRefreshPicking();

    // --- Transforms and glue --------------------------------------------------

    void ScaleGlobal(float factor, int axis);
    void ScaleAroundPoint(const Vec3& centre, float factor, int axis);
    void SetTranslation(const Vec3& position);
    void MoveLocal(Vec3& offset, const Mat4& frame);
    void SetGlobalPositionX(float value);
    void SetGlobalPositionY(float value);
    void SetGlobalPositionZ(float value);
    void SetSizeX(float size);
    void SetSizeY(float size);
    void SetSizeZ(float size);
    void SetScaleAllAxes(const Vec3& centre, float factor);
    void SetScaleFactor(float factor) { fScale = factor; }
    void SetLockAspectRatio(bool lock) { bLockAspectRatio = lock; }
    void SetTransformerShapeRender(bool render) { bTransformerShapeRender = render; }
    void SetAccessoryPart(std::int32_t part) { enAccessoryPart = part; }
    void SetAccessoryTree(bool accessory);
    // The glued node follows its triangle.
    void FollowGlue();
    // After the pattern's 2D mesh was rebuilt: finds the triangle under the
    // stored 2D glue point again and keeps the node's place.
    void ReanchorGlue();
    // Recomputes the 2D glue point from the triangle and weights.
    void UpdateGluePosition2D();

    // --- Joint edits and animation --------------------------------------------

    void SetJointScaleX(float value);
    void SetJointScaleY(float value);
    void SetJointScaleZ(float value);
    void SetJointRotationX(float value);
    void SetJointRotationY(float value);
    void SetJointRotationZ(float value);
    void SetJointTranslationX(float value);
    void SetJointTranslationY(float value);
    void SetJointTranslationZ(float value);
    void EditJointScaleX(float value, UnReMultipleOperations& record);
    void EditJointScaleY(float value, UnReMultipleOperations& record);
    void EditJointScaleZ(float value, UnReMultipleOperations& record);
    void EditJointRotationX(float value, UnReMultipleOperations& record);
    void EditJointRotationY(float value, UnReMultipleOperations& record);
    void EditJointRotationZ(float value, UnReMultipleOperations& record);
    void EditJointTranslationX(float value, UnReMultipleOperations& record);
    void EditJointTranslationY(float value, UnReMultipleOperations& record);
    void EditJointTranslationZ(float value, UnReMultipleOperations& record);
    void StoreJointEditState();
    void RecordJointEdit(UnReMultipleOperations& record);
    void RebuildJointMatrix();
    void PropagateJointScale();
    void RebuildChildJoints();
    void SetAnimationMatrix(std::uint32_t index, const Mat4& matrix, bool unified);
    void ResetAnimationMatrices();
    void ApplyAnimation(const std::map<QString, Mat4>& referenceMatrices,
        const std::map<QString, std::shared_ptr<Transformer3D>>& nodes, const std::shared_ptr<AvatarRoot>& avatar);
    bool CollapseMatricesToNamed(const QString& name, Mat4& matrix);
    void RotateJointFromReference(float degrees);

    // --- Rendering and skin smoothing -----------------------------------------

    void RenderLitPicking(int renderPass, glShader* shader, bool geometryOnly, int pickValue);
    void SetShapeRenderModeTree(std::int32_t renderMode, std::int32_t renderFlag);
    void SetSkinControllersActive(bool active);
    void SetSkinSmoothing(bool smoothing, std::vector<std::shared_ptr<SkinController>>& newControllers);
    void BackupSkinWeights(const JointWeight* weights, std::size_t count, std::size_t index);
    // The backup of controller position index; empty when none was taken.
    const std::vector<JointWeight>* GetSkinWeightBackup(std::size_t index) const;

protected:
    // The steps shared by Transform and RotateAroundAxis after the special
    // kinds of node: re-records the glue of a glued node.
    void RecordGlueAfterMove();
    // Writes a global matrix back: local = inverse(P) x global, then the
    // subtree's global matrices.
    void WriteBackGlobal(const Mat4& global);
    void RenderOwnStep(int renderPass, glShader* shader, bool geometryOnly, bool picking, int pickValue);
    void ApplyMarkerState(glShader* shader);

    bool bMatrixChanged;
    Mat4 m4LtoW;
    std::vector<Mat4> listAnimationMatrix;
    Mat4 m4UnifiedAnimationMatrix;
    bool bUseUnifiedAnimationMatrix;
    bool bReflectAM;
    bool bTransformerShapeRender;
    SceneObjectList listMatShape;
    ControllerList listController;
    Mat4 m4Matrix;
    bool bAccessory;
    std::int32_t enAccessoryPart;
    bool bEnableExportOBJ;
    // One backup of skin weights per controller position; an entry may be
    // empty.
    std::vector<std::unique_ptr<std::vector<JointWeight>>> listSkinWeightBackup;
    bool bLockAspectRatio;
    float fScale;
    Vec3 v3JointScale;
    Vec3 v3InverseParentJointScale;
    Vec3 v3JointRotation;
    Vec3 v3JointTranslation;
    Mat4 m4SavedMatrix;
    Vec3 v3SavedJointScale;
    Vec3 v3SavedJointRotation;
    Vec3 v3SavedJointTranslation;
};

// Type codes of the zipper's 3D parts: 69 slider, 70 slider node, 71 puller
// node, 84 stopper node.
bool IsZipperPartType(const std::shared_ptr<SceneObject>& object);
bool IsZipperSliderType(const std::shared_ptr<SceneObject>& object);
bool IsZipperStopperType(const std::shared_ptr<SceneObject>& object);

// Camera page angles (radians) from a forward, up and side frame.
Vec3 EulerAnglesFromFrame(const Vec3& forward, const Vec3& up, const Vec3& side);
Vec3 EulerAnglesFromForward(const Vec3& forward, const Vec3& up);
Vec3 EulerAnglesFromFrameWrapped(const Vec3& forward, const Vec3& up, const Vec3& side);
// C gets B's local matrix with D's translation, pairwise down the trees.
void ApplyRelativePose(const std::shared_ptr<Transformer3D>& a, const std::shared_ptr<Transformer3D>& b,
    const std::shared_ptr<Transformer3D>& c, const std::shared_ptr<Transformer3D>& d);

} // namespace Tessaro
