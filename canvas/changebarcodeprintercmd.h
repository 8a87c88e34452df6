#ifndef CHANGEBARCODEPRINTERCMD_H
#define CHANGEBARCODEPRINTERCMD_H

#include <QString>
#include <QUndoCommand>

class designeditor;
class nongraphicentity;

// A barcode-printer block given a new printer location, PRN template or
// text mapping (the three together, as one step). Characters typed into the
// location field in one run (until the field's editing finishes) merge into
// one step; every other change is a step of its own.
class changebarcodeprintercmd : public QUndoCommand
{
public:
    // What a barcode-printer block holds that its panel edits.
    struct printersettings
    {
        QString location;
        QString templatefile;
        QString mapping;
        bool operator==(const printersettings& other) const
        {
            return location == other.location && templatefile == other.templatefile && mapping == other.mapping;
        }
        bool operator!=(const printersettings& other) const { return !(*this == other); }
    };

    enum { Id = 1601 };

    // typingrun: the number of the run of keystrokes in the location field
    // this change belongs to, 0 when it is no typing.
    changebarcodeprintercmd(nongraphicentity* block, const printersettings& wanted, int typingrun, designeditor* editor,
                            QUndoCommand* parent = nullptr);

    static printersettings settingsof(nongraphicentity* block);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void apply(const printersettings& settings);

    nongraphicentity* block = nullptr;
    designeditor* editor = nullptr;
    printersettings before;
    printersettings after;
    int typingrun = 0;
};

#endif
