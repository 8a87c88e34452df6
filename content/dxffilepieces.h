#ifndef DXFFILEPIECES_H
#define DXFFILEPIECES_H

#include <QString>
#include <QtGlobal>

// A DXF file read a piece at a time, twice over (once to check and plan its
// repair, once into dxflib), so the import never holds the whole file nor
// takes fresh memory for it on every import. Only a regular file (a link to
// one is fine) is opened, without waiting on it, as logoimport::readLogoFile
// does; the file stays open between the two passes.
class DxfFilePieces
{
public:
    static constexpr int PieceSize = 64 * 1024;

    // Pieces of another size only for tests: every line and pair then
    // crosses a piece's end somewhere.
    explicit DxfFilePieces(int pieceSize = PieceSize) : m_pieceSize(pieceSize > 0 ? pieceSize : PieceSize) {}
    ~DxfFilePieces();
    DxfFilePieces(const DxfFilePieces&) = delete;
    DxfFilePieces& operator=(const DxfFilePieces&) = delete;

    // False when the path is not a regular file that opens (or is a
    // resource): logoimport::readLogoFile then tells why.
    bool open(const QString& path);
    // Reads piece `index` (pieceSize() bytes from index * pieceSize()) into
    // `into`; the bytes read (fewer only at the end), -1 on an error.
    int read(qint64 index, char* into) const;
    int pieceSize() const { return m_pieceSize; }
    // The file's size when it was opened.
    qint64 size() const { return m_size; }

private:
    int m_pieceSize;
    qint64 m_size = 0;
    int m_descriptor = -1;
};

#endif
