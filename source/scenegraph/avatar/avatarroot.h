#pragma once

#include "scenegraph/sceneobject/transformer3d.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaro {

class Joint;
class Measure;

// The avatar in the 3D scene: the root node under which its skeleton, its
// skinned body, accessories and measures hang. Only what the 3D nodes ask of
// an avatar is kept so far.
class AvatarRoot : public Transformer3D
{
public:
    AvatarRoot();
    ~AvatarRoot() override;

    const QString& GetAvatarID() const { return m_qsAvatarID; }
    void SetAvatarID(const QString& id) { m_qsAvatarID = id; }
    // One of the numbered avatars "001" to "005".
    bool IsNumberedAvatar() const;
    // Avatars assembled from modules ("Modular_..." ids).
    bool IsModularAvatar() const;

    std::uint32_t GetPelvisID() const { return m_uiPelvisID; }
    void SetPelvisID(std::uint32_t id) { m_uiPelvisID = id; }
    // The joint with the pelvis id in the avatar's tree; empty when none.
    std::shared_ptr<Transformer3D> GetPelvis();

    // Motions scale the pelvis movement by the avatar scale while this is on.
    bool IsApplyAvatarScale() const { return m_bApplyAvatarScale; }
    void SetApplyAvatarScale(bool apply) { m_bApplyAvatarScale = apply; }
    float GetAvatarScale() const { return m_fAvatarScale; }
    void SetAvatarScale(float scale) { m_fAvatarScale = scale; }
    // Modular avatars take motions as they are, without mapping them onto
    // their reference pose, while this is on.
    bool IsKeepMotionUnmapped() const { return m_bKeepMotionUnmapped; }
    void SetKeepMotionUnmapped(bool keep) { m_bKeepMotionUnmapped = keep; }

    // The avatar's reference copy of its joint tree (initial pose).
    std::shared_ptr<Transformer3D> GetJointRoot() const { return m_pInitPoseRoot; }
    void SetJointRoot(std::shared_ptr<Transformer3D> root) { m_pInitPoseRoot = std::move(root); }

    // The posing solver: whether it moves this joint, and the move itself.
    virtual bool IsJointHandledByPosingSolver(const std::shared_ptr<Transformer3D>& joint) const;
    virtual void MoveJointByPosingSolver(
        const std::shared_ptr<Transformer3D>& joint, const Vec3& translation, const Mat4& rotation, bool rotate);
    // Brings the avatar's dependent data up to date after a node moved.
    virtual void RefreshAfterMove();

    // The avatar's measuring tapes, in order.
    std::vector<std::shared_ptr<Measure>>& GetMeasures() { return m_measures; }
    const std::vector<std::shared_ptr<Measure>>& GetMeasures() const { return m_measures; }

protected:
    QString m_qsAvatarID;
    std::uint32_t m_uiPelvisID;
    bool m_bApplyAvatarScale;
    float m_fAvatarScale;
    bool m_bKeepMotionUnmapped;
    std::shared_ptr<Transformer3D> m_pInitPoseRoot;
    std::vector<std::shared_ptr<Measure>> m_measures;
};

} // namespace Tessaro
