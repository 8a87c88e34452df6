#ifndef DESIGNONSHOW_H
#define DESIGNONSHOW_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class MachineDesignSync;
class QUndoGroup;
class QWidget;
class designobj;
class mymainview;

// The design on show, as one object: the design the canvas shows, its
// file, whether its undo history is clean, and whether the machine holds
// it (held()). The machine session and the design file session both work
// through it; changed() tells the tools that follow any of that.
//
// held() asks the machine's record (MachineDesignSync) and so encodes the
// design, except while one transfer's bytes are known to be the design as
// it stands: from the encoding for a send until that send is settled, with
// no edit in between, the sent bytes stand for the design.
class DesignOnShow : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes that say a save failed.
    DesignOnShow(QUndoGroup* undoGroup, QWidget* window);

    // The canvas that shows the design (its undo stack joins the group).
    void setView(mymainview* view);
    // What the machine holds, as the link knows it; null without a link.
    void setMachineRecord(MachineDesignSync* record);

    designobj* design() const;
    // The design shown from now on; the one shown before is deleted. Its
    // blocks have left the canvas already. gDesign (the model's global: no
    // floor below reads it, and resetGlobals frees what it holds) and the
    // canvas's currentdesign are assigned here and nowhere else: the window
    // reads the design through design().
    void replace(designobj* design);
    // At start: the design read in already, else a new, untitled one until
    // one is opened.
    void showStartingDesign();
    // The design's file in the Designs folder (its name's).
    QString filePath() const;

    // --- the undo history ---
    // Clean: no change since the last save or confirmed sync.
    bool isClean() const;
    // The design as it stands is saved or synced: the history starts afresh.
    void clearHistory();
    // The design differs from its file although nothing was undone.
    void markUnsaved();

    // --- the machine ---
    // True when the machine holds the design as it stands now.
    bool held() const;
    // The design's stream to send; empty when it cannot be encoded (error
    // says why). The barcode-counter indication is left as the encoding
    // set it.
    QByteArray encodeToSend(QString* error = nullptr);
    // The bytes just encoded go to the machine: until the send is settled
    // they stand for the design while it does not change.
    void sendStarted(const QByteArray& bytes);
    void sendSettled();
    // Counts the sends started: a settlement belongs to one send.
    int sendNumber() const { return sendcount; }
    // Something outside the undo history changed the design (counters
    // stepped or read back, a design read in).
    void designTouched();
    // The machine confirmed or forgot a design.
    void machineRecordChanged() { emit changed(); }

    // --- the file ---
    // Writes the design to its file, its synced mark ("FalseOrigin") taken
    // from held(). False when nothing was written; reason says why.
    bool write(QString* reason);
    // Writes, and tells the user why when nothing was written. While a
    // design is being opened nothing is written.
    bool save();
    bool isOpening() const { return openinginprogress; }
    // Held while an opened design takes the canvas.
    class Opening
    {
    public:
        explicit Opening(DesignOnShow* onShow)
            : shown(onShow)
        {
            shown->openinginprogress = true;
        }
        ~Opening() { shown->openinginprogress = false; }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        DesignOnShow* shown;
    };

    // How often the design was encoded and its file written: what one Sync
    // or Mark costs can be counted.
    int encodings() const { return encodecount; }
    int writes() const { return writecount; }

signals:
    // The clean state, the design on show or what the machine holds may
    // have changed: Sync and the display follow.
    void changed();

private:
    QByteArray encode(bool keepIndication, QString* error) const;

    QUndoGroup* undogroup = nullptr;
    QWidget* window = nullptr;
    QPointer<mymainview> view;
    MachineDesignSync* record = nullptr;
    // Every change of the undo history or of the design outside it.
    quint64 revision = 0;
    bool clearing = false;
    bool openinginprogress = false;
    // The bytes of a send under way, of this design at this revision.
    QByteArray sentbytes;
    QPointer<designobj> sentdesign;
    quint64 sentrevision = 0;
    int sendcount = 0;
    mutable int encodecount = 0;
    int writecount = 0;
};

#endif
