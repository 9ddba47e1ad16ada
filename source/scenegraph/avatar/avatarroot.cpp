#include "scenegraph/avatar/avatarroot.h"

#include <QStringList>

namespace Tessaro {

AvatarRoot::AvatarRoot()
    : m_qsAvatarID(QStringLiteral("NULL"))
    , m_uiPelvisID(0xFFFFFFFFu)
    , m_bApplyAvatarScale(false)
    , m_fAvatarScale(1.0f)
    , m_bKeepMotionUnmapped(false)
{
}

AvatarRoot::~AvatarRoot() = default;

bool AvatarRoot::IsNumberedAvatar() const
{
    static const QStringList numbered = {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"),
        QStringLiteral("004"), QStringLiteral("005")};
    return numbered.contains(m_qsAvatarID);
}

bool AvatarRoot::IsModularAvatar() const
{
    return m_qsAvatarID.startsWith(QStringLiteral("Modular_"));
}

std::shared_ptr<Transformer3D> AvatarRoot::GetPelvis()
{
    return std::dynamic_pointer_cast<Transformer3D>(FindById(m_uiPelvisID));
}

bool AvatarRoot::IsJointHandledByPosingSolver(const std::shared_ptr<Transformer3D>& /*joint*/) const
{
    return false;
}

void AvatarRoot::MoveJointByPosingSolver(const std::shared_ptr<Transformer3D>& /*joint*/, const Vec3& /*translation*/,
    const Mat4& /*rotation*/, bool /*rotate*/)
{
}

void AvatarRoot::RefreshAfterMove() { }

} // namespace Tessaro
