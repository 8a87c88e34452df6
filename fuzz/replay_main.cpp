// Replays a fuzz target's seed corpus through its entry function, so the
// ordinary test run (and the sanitizer build) exercises every seed.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Arguments are handled one after another, each as a single input file or as a directory searched
// with its subdirectories.
int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        QStringList files;
        if (QFileInfo(QString::fromLocal8Bit(argv[i])).isDir()) {
            QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << QString::fromLocal8Bit(argv[i]);
        }
        // Directory iteration has no guaranteed order, so the paths found under one argument are
        // sorted to make a replay repeatable.
        files.sort();
        for (const QString& file : files) {
            std::ifstream in(file.toStdString(), std::ios::binary);
            // The extra parentheses keep this from being parsed as a function declaration.
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // With no arguments or only empty directories nothing is replayed, and that counts as a
    // failure.
    return replayed > 0 ? 0 : 1;
}
