// Packing and unpacking throughput of the document zip code on a 50 MB set
// of files made at run time: half of them compress well (text-like), half
// not at all (like encoded textures). Set TS_ZIP_BENCH_DATA to a folder to
// keep the generated files there (for comparing with other zip tools).

#include "utility/zippacking.h"
#include "utility/zipunpacking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>

namespace {

constexpr int kFileCount = 50;
constexpr int kFileSize = 1 << 20;

QByteArray MakeContents(int index)
{
    QByteArray bytes(kFileSize, '\0');
    unsigned state = 2654435761u * unsigned(index + 1);
    if (index % 2 == 0) {
        // Text-like: words from a small vocabulary with varying numbers.
        static const char* words[] = {"seam ", "hem ", "dart ", "pleat ", "yoke ", "cuff ", "collar ", "\n"};
        int pos = 0;
        while (pos < kFileSize) {
            state = state * 1664525u + 1013904223u;
            QByteArray word = QByteArray(words[(state >> 24) % 8]) + QByteArray::number((state >> 8) % 1000);
            for (char c : word) {
                if (pos < kFileSize) {
                    bytes[pos++] = c;
                }
            }
        }
    } else {
        for (int i = 0; i < kFileSize; ++i) {
            state = state * 1664525u + 1013904223u;
            bytes[i] = static_cast<char>(state >> 24);
        }
    }
    return bytes;
}

struct Dataset
{
    std::unique_ptr<QTemporaryDir> temporary;
    QString folder;
    std::set<QString> files;
};

Dataset& GetDataset()
{
    static Dataset dataset = [] {
        static int argc = 1;
        static char name[] = "zip_bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            new QCoreApplication(argc, argv);
        }
        Dataset data;
        data.folder = qEnvironmentVariable("TS_ZIP_BENCH_DATA");
        if (data.folder.isEmpty()) {
            data.temporary = std::make_unique<QTemporaryDir>();
            data.folder = data.temporary->path();
        }
        QDir().mkpath(data.folder + QStringLiteral("/files"));
        for (int i = 0; i < kFileCount; ++i) {
            const QString path = data.folder + QStringLiteral("/files/part_%1.%2").arg(i).arg(i % 2 ? "png" : "txt");
            QFile file(path);
            if (!file.exists() && file.open(QIODevice::WriteOnly)) {
                file.write(MakeContents(i));
            }
            data.files.insert(path);
        }
        return data;
    }();
    return dataset;
}

void BM_ZipFiles(benchmark::State& state)
{
    Dataset& data = GetDataset();
    const QString zipPath = data.folder + QStringLiteral("/bench.zip");
    for (auto _ : state) {
        if (!Tessaro::ZipFiles(zipPath, data.files, {}, false)) {
            state.SkipWithError("packing failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kFileCount) * kFileSize);
    state.counters["zip_bytes"] = double(QFile(zipPath).size());
}

void BM_UnzipFiles(benchmark::State& state)
{
    Dataset& data = GetDataset();
    const QString zipPath = data.folder + QStringLiteral("/unpack/bench.zip");
    QDir().mkpath(data.folder + QStringLiteral("/unpack"));
    QFile::remove(zipPath);
    if (!Tessaro::ZipFiles(zipPath, data.files, {}, false)) {
        state.SkipWithError("packing failed");
        return;
    }
    for (auto _ : state) {
        QStringList files;
        QString folder;
        QString log;
        if (!Tessaro::UnzipFiles(zipPath, files, folder, log, false)) {
            state.SkipWithError("unpacking failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kFileCount) * kFileSize);
}

BENCHMARK(BM_ZipFiles)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_UnzipFiles)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
