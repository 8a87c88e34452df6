#ifndef SYMBOLREADERS_H
#define SYMBOLREADERS_H

#include <QByteArray>
#include <QString>

// A text matrix turned back into modules, checked for shape on the way.
struct SymbolGrid
{
    int width = 0;
    int height = 0;
    QByteArray dark;    // one byte per module, 1 dark
    QString shapeError; // empty when the matrix has the promised shape
};

SymbolGrid gridFromMatrix(const char* matrix, int width, int height);

// What a decoder made of a rendered symbol.
struct ReadResult
{
    bool ok = false;
    QByteArray bytes;
    QString level; // error-correction level when the reader reports one
    bool mirrored = false;
};

ReadResult readQrWithZxing(const SymbolGrid& grid);
ReadResult readDataMatrixWithZxing(const SymbolGrid& grid);
ReadResult readDataMatrixWithLibdmtx(const SymbolGrid& grid);

#endif
