/*
 * Builds a design piece by piece from its parsed file and keeps the result aside until it is
 * handed over. The first step fills the staged header, and later steps turn stored blocks into
 * live ones that collect in a pending list. Reading and handing over walk the same designfields
 * tables, so a header row added there is both read and copied. One layout allowance is shared by
 * the texts of the whole design. The pending blocks belong to the assembly until handOver empties
 * the list.
 */
#include "designassembly.h"

#include <QDebug>

#include <exception>

#include "baseblockentity.h"
#include "designblockfactory.h"
#include "designblockreader.h"
#include "designfields.h"
#include "xmlfileslog.h"

namespace {

void readHeader(const ElementIndex& values, designobj& design)
{
    for (const designfields::Field<designobj>& field : designfields::headerFields())
        field.set(design, values.value(field.kind, QString::fromLatin1(field.tag)));
    for (const designfields::CodeTable<designobj>& table : designfields::headerCodeTables()) {
        const QString word = QString::fromLatin1(table.word);
        for (int i = 0; i < table.count; ++i)
            table.set(design, i, values.text(word + QString::number(i)));
    }
}

// Only the values the file carries: the rest of the design stays as it was.
void copyHeader(designobj& from, designobj& to)
{
    for (const designfields::Field<designobj>& field : designfields::headerFields())
        field.set(to, field.get(from));
    for (const designfields::CodeTable<designobj>& table : designfields::headerCodeTables()) {
        for (int i = 0; i < table.count; ++i)
            table.set(to, i, table.get(from, i));
    }
}

}

DesignAssembly::DesignAssembly(ParsedDesign parsed, designblockfactory* factory)
    : stored(std::move(parsed))
    , factory(factory)
{
}

DesignAssembly::~DesignAssembly() { qDeleteAll(blocks); }

bool DesignAssembly::step(QString* failure)
{
    // Text blocks find the whole header in place (they make their marking
    // string from its code tables), so it comes first.
    try {
        if (!headerRead) {
            readHeader(stored.header, staged);
            headerRead = true;
            return true;
        }
        // A step past the last block does nothing and still succeeds.
        if (next >= stored.blocks.size())
            return true;
        const StoredBlock& block = stored.blocks.at(next);
        // Advanced before the read, so next is already this block's number counted from 1 when the
        // refusal below names it.
        ++next;
        baseblockentity* made = designblockreader::readBlock(block, &staged, factory, &found,
                                                             designblockreader::Source::DesignFile, &allowance);
        if (allowance.exceeded) {
            // This block never joined the pending list, so the destructor would not free it.
            delete made;
            if (failure)
                *failure = designblockreader::allowanceRefusal(QStringLiteral("design"), MaxTextElements, block, next);
            return false;
        }
        if (made)
            blocks.append(made);
        return true;
    } catch (const std::exception& error) {
        qCDebug(lcXmlFiles) << "Design not read:" << error.what();
        if (failure)
            *failure = QStringLiteral("The design could not be read: %1").arg(QString::fromLocal8Bit(error.what()));
        return false;
    }
}

ParsedDesign DesignAssembly::takeStored() { return std::move(stored); }

void DesignAssembly::handOver(designobj* design, bool announce)
{
    copyHeader(staged, *design);
    const QList<baseblockentity*> made = blocks;
    // Emptied first, so the destructor no longer deletes blocks that now belong to the caller.
    blocks.clear();
    if (announce && factory) {
        for (baseblockentity* block : made)
            factory->addanobjecttoscene(block);
    }
    // Runs after the announcements: the factory sees a block before the design lists it.
    design->setBlocks(made);
}
