#ifndef DXFFILECHUNKS_H
#define DXFFILECHUNKS_H

#include <QString>
#include <QtGlobal>

// A DXF file read a chunk at a time, twice over (once to check and plan its
// repair, once into dxflib), so the import never holds the whole file nor
// takes fresh memory for it on every import. Only a regular file (a link to
// one is fine) is opened, without waiting on it, as logoimport::readLogoFile
// does; the file stays open between the two passes.
class DxfFileChunks
{
public:
    static constexpr int ChunkSize = 64 * 1024;

    // Chunks of another size only for tests: every line and pair then
    // crosses a chunk's end somewhere.
    explicit DxfFileChunks(int chunkSize = ChunkSize)
        : m_chunkSize(chunkSize > 0 ? chunkSize : ChunkSize)
    {
    }
    ~DxfFileChunks();
    DxfFileChunks(const DxfFileChunks&) = delete;
    DxfFileChunks& operator=(const DxfFileChunks&) = delete;

    // False when the path is not a regular file that opens (or is a
    // resource): logoimport::readLogoFile then tells why.
    bool open(const QString& path);
    // Reads chunk `index` (chunkSize() bytes from index * chunkSize()) into
    // `into`; the bytes read (fewer only at the end), -1 on an error.
    int read(qint64 index, char* into) const;
    int chunkSize() const { return m_chunkSize; }
    // The file's size when it was opened.
    qint64 size() const { return m_size; }

private:
    int m_chunkSize;
    qint64 m_size = 0;
    int m_descriptor = -1;
};

#endif
