#pragma once

#include <QString>

namespace Tessaro {

// PNG pictures of the 3D view written beside saved files.

// Renders the 3D view at width x height through the main frame and writes it
// as PNG to path. Sides outside 1..4096 are reported with "E12019"; false
// also for an empty path, a folder that fails the read/write probe, no main
// frame or no picture, and a file that cannot be written.
bool SaveViewThumbnail(const QString& path, int width, int height);

// For a ".zivi", ".zezi" or ".zblc" file (any case): SaveViewThumbnail to
// the same path with the extension "png". False for other paths.
bool SaveCompanionThumbnail(const QString& path, int width, int height);

} // namespace Tessaro
