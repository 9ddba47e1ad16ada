#pragma once

#include <QString>
#include <QStringList>

namespace Tessaro {

// Content copies of asset files and zipper packages.

// A fresh work folder + "contents." + the extension of path; empty when no
// work folder can be made.
QString GetContentFilePath(const QString& path);

// Writes the content copy of an asset file: the container's content archive,
// or the whole file when it has no container header (an older plain file,
// logged "[old version file],"), into GetContentFilePath(path). contentPath
// starts as path and becomes the copy; written tells whether a copy was
// made. mode is the caller's access mode of the container; the copy is read
// through whole-file access either way. Each failure appends a bracketed
// item to log and gives false.
bool MakeContentToFile(const QString& path, int mode, int expectedType, QString& contentPath, bool& written,
    QString& log);

// Unpacks a zipper or trim package (a zip) into a fresh work folder and
// returns its ".obj" models and its ".png" image (the last one when there
// are several). The simulation is stopped meanwhile and restored after. An
// unpacking failure is reported with "E12013"; a package without a model
// and an image is refused with a message and its folder removed.
bool LoadZipperFile(const QString& path, QStringList& objFiles, QString& pngFile, int expectedType = 999);

} // namespace Tessaro
