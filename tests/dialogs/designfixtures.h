#ifndef DESIGNFIXTURES_H
#define DESIGNFIXTURES_H

// Small design files in the Designs folder, written by the program's own
// writer, and the tools that judge them from outside (xmllint).

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <memory>
#include <vector>

#include "childprocess.h"
#include "createmachinexml.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "readallxml.h"

namespace designfixtures {

// A design of `points` point blocks, the first at (x, y) millimetres, the
// others one millimetre apart. A header value holds a carriage return,
// which a copy made line by line in text mode would lose.
struct Design
{
    designobj design;
    std::vector<std::unique_ptr<linecurvepathitem>> blocks;

    explicit Design(const QString& name, int points = 1, double x = 10, double y = 10)
    {
        design.SetDesignDefaults();
        design.SetDesignName(name);
        design.shift2hour = QStringLiteral("a\r\nb");
        for (int i = 0; i < points; ++i) {
            auto* block = new linecurvepathitem;
            blocks.emplace_back(block);
            const QPointF at((x + i % 50) * 10, (y + (i / 50) % 50) * 10);
            QPainterPath square;
            square.addRect(QRectF(at - QPointF(5, 5), at + QPointF(5, 5)));
            block->setmyPath(square);
            block->SetInsertPoint(at);
            block->SetTypeofBlock(CommonFunctions::Point);
            design.AddBlocktoList(block);
        }
    }

    bool save()
    {
        createmachinexml writer;
        return writer.CreateDesignXML(&design);
    }
};

inline QString designPath(const QString& name) { return gDesignsFolder + name + QStringLiteral(".sim"); }

inline bool writeDesign(const QString& name, int lines = 1, double x = 10, double y = 10)
{
    Design d(name, lines, x, y);
    return d.save();
}

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A design file of `count` empty blocks (each a drawn shape with every value
// at its default), as small as a file of that many blocks can be.
inline QByteArray emptyBlocks(int count)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign>\n <DesignName>many</DesignName>\n <Blocks>\n"
        + QByteArray("  <Block/>\n").repeated(count) + " </Blocks>\n</GlemoraDesign>\n";
}

// xmllint's verdict: true when it finds the file well-formed.
inline bool xmllintAccepts(const QString& path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    return testsupport::childFinishes(lint) && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

inline bool haveXmllint() { return !QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(); }

// The bytes with the DesignName element's text left out.
inline QByteArray withoutDesignName(QByteArray bytes)
{
    const int open = bytes.indexOf("<DesignName>");
    const int close = bytes.indexOf("</DesignName>");
    if (open >= 0 && close > open)
        bytes.remove(open, close - open);
    return bytes;
}

// The design read back in memory: its name, block count and the header
// value that holds a carriage return; false when the reader refuses it.
struct ReadBack
{
    bool read = false;
    QString name;
    int blocks = 0;
    bool loaded = false;
    QString shift2hour;
};

inline ReadBack readBack(const QString& path)
{
    ReadBack result;
    designobj design;
    readallxml reader;
    result.read = reader.readdesignxml(path, &design, nullptr, false);
    result.name = design.DesignName();
    result.blocks = design.blocks().size();
    result.loaded = design.IsDesignLoaded();
    result.shift2hour = design.shift2hour;
    qDeleteAll(design.blocks());
    return result;
}

// Every file and folder below root, as paths relative to it.
inline QStringList everythingBelow(const QString& root)
{
    QStringList out;
    QDir dir(root);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : entries) {
        out << dir.relativeFilePath(info.absoluteFilePath());
        if (info.isDir()) {
            for (const QString& inner : everythingBelow(info.absoluteFilePath()))
                out << dir.relativeFilePath(info.absoluteFilePath()) + QLatin1Char('/') + inner;
        }
    }
    return out;
}

}

#endif
