#pragma once

// Shared set-up of the fuzz harnesses: an offscreen QGuiApplication, a
// private work folder (temporary files, settings, the program's work
// folders) and helpers for readers that take files or streams.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Tessaro::Fuzz {

// Once per process; LLVMFuzzerInitialize calls it.
void Initialize();

// The private work folder, ending with "/".
QString WorkFolder();

// The input written to a file of that name in the work folder; its path.
QString WriteInput(const std::uint8_t* data, std::size_t size, const QString& name);

// The input in an anonymous temporary file, at its start; null on failure.
// The caller closes it.
std::FILE* InputStream(const std::uint8_t* data, std::size_t size);

// Deletes everything below the folder and the folder itself.
void RemoveFolder(const QString& path);

// Everything the readers left in the work folder, removed (keeps the
// settings), and the stored-name table emptied.
void ClearWorkFolder();

QByteArray Bytes(const std::uint8_t* data, std::size_t size);

} // namespace Tessaro::Fuzz
