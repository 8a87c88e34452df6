#ifndef DESIGNASSEMBLY_H
#define DESIGNASSEMBLY_H

#include <QList>
#include <QString>
#include <QStringList>

#include "designblockreader.h"
#include "designfilesinks.h"
#include "designobj.h"

class baseblockentity;
class designblockfactory;

// The design reader's second half: a parsed design file made into blocks
// one step at a time (the header first, then one stored block per step),
// so a caller on the window thread can spread the work over turns of its
// event loop. Nothing reaches the target design before handOver; whatever
// was made and not handed over is freed with the assembly.
class DesignAssembly
{
public:
    // The path elements the texts of a design may lay out between them:
    // half as much again as 10,000 texts of five characters take (550,000),
    // several times what the 127 blocks a machine holds take with 100
    // characters each, yet a file of long texts that would take gigabytes
    // is refused once it reaches it. A design at the bound, every point
    // shown as a dot, opens and paints within some 900 MB.
    static constexpr int MaxTextElements = 800000;

    // factory: where blocks come from for the canvas; null builds plain
    // blocks in memory.
    DesignAssembly(ParsedDesign parsed, designblockfactory* factory);
    ~DesignAssembly();
    DesignAssembly(const DesignAssembly&) = delete;
    DesignAssembly& operator=(const DesignAssembly&) = delete;

    int count() const { return stored.blocks.size(); }
    int built() const { return next; }
    bool atEnd() const { return headerRead && next >= stored.blocks.size(); }
    // One step; false, with the reason, when it failed (the assembly is
    // then of no further use).
    bool step(QString* failure);
    // The file's header values and the blocks into design (its block list
    // replaced, the blocks the caller's); with announce, each block is then
    // handed to the factory in file order. Only once atEnd().
    void handOver(designobj* design, bool announce);
    QStringList warnings() const { return found; }
    // What was read from the file, to be freed elsewhere: millions of small
    // values of a large file take the allocator a while to give back.
    ParsedDesign takeStored();

private:
    ParsedDesign stored;
    designblockfactory* factory;
    designobj staged;
    QList<baseblockentity*> blocks;
    QStringList found;
    designblockreader::LayoutAllowance allowance { MaxTextElements };
    int next = 0;
    bool headerRead = false;
};

#endif
