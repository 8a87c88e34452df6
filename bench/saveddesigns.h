// Designs the benchmarks open, made as the program makes them and saved as
// it saves them.
#ifndef BENCH_SAVEDDESIGNS_H
#define BENCH_SAVEDDESIGNS_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class baseblockentity;

namespace saveddesigns {

using Blocks = std::vector<std::unique_ptr<baseblockentity>>;

// Texts of eight characters ("LOT 0042") in the built-in stroke font,
// spread over the marking window.
Blocks strokeTexts(int count);

// The design file's bytes of a design of these blocks.
QByteArray saved(const QString& name, const Blocks& blocks);

// How many of the blocks are texts with their text: what a benchmark
// opening strokeTexts() checks it opened.
int textsWithText(const QList<baseblockentity*>& blocks);

}

#endif
