#pragma once

namespace Tessaro {

// The kinds of file the Library remembers one record for (TsFileInfo): the
// file last loaded or saved of that kind. Loaders compare a file against its
// record to tell whether it is already loaded.
enum class FileRecordKind
{
    AvatarFile,
    AvatarModel,
    AvatarSize,
    Pose,
    Animation,
    ArrangementBoundingVolume,
    ArrangementPoint,
    Hair,
    LeftShoe,
    RightShoe,
    Measure,
    AvatarTape,
    Garment,
    Project,
    Texture,
    ButtonPreset,
    ButtonholePreset,
    Count
};

} // namespace Tessaro
