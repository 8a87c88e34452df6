#ifndef DESIGNONSHOW_H
#define DESIGNONSHOW_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "designsend.h"

class PortMasterAllPorts;
class QUndoGroup;
class QWidget;
class designobj;
class mymainview;

// The design on show, as one object: the design the canvas shows with its
// undo history, its file, whether that history is clean, whether the
// machine holds it (held()), and the send of it under way. The machine
// session and the design file session both work through it; changed()
// tells the tools that follow any of that.
//
// held() compares the design's stream with the stream the machine
// confirmed, and so encodes the design, except while a send of it is under
// way and the design has not changed since its bytes were encoded: those
// bytes then stand for it.
class DesignOnShow : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes that say a save failed.
    DesignOnShow(QUndoGroup* undoGroup, QWidget* window);

    // The canvas that shows the design (its undo stack joins the group).
    void setView(mymainview* view);
    // The link, which knows what the machine holds; null without one.
    void setLink(PortMasterAllPorts* port);

    designobj* design() const;
    // The design shown from now on, its blocks on the canvas with a fresh
    // undo history; the one shown before is deleted with its blocks and its
    // history, and a send of it under way is settled as replaced. gDesign
    // (the model's global, which resetGlobals frees) and the canvas's
    // currentdesign are assigned here and nowhere else. Null: nothing is
    // shown (the window closes).
    void replace(designobj* design);
    // The design's blocks, read into it since it took the canvas, join the
    // canvas with a fresh undo history.
    void showAsItStands();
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
    // The design as it stands is saved: the history is kept, clean here.
    void markSaved();
    // The design differs from its file although nothing was undone.
    void markUnsaved();

    // --- the machine ---
    // True when the machine holds the design as it stands now.
    bool held() const;
    // Another design goes to the machine next: the one on show stops
    // counting as held.
    void forgetMachineDesign();
    // The design on show was read back from the machine's stream: the
    // machine holds that stream.
    void takeMachineDesign(const QByteArray& stream);
    // The machine reported the counters of the design it holds; false when
    // what it holds became unknown. The caller tells changed() once the
    // design on show has taken them.
    bool machineCountersStepped(const QByteArray& counterBytes);
    // Something outside the undo history changed the design (counters
    // stepped or read back, a design read in).
    void designTouched();
    // The machine confirmed or forgot a design, or the link changed.
    void machineRecordChanged() { emit changed(); }

    // --- the send under way ---
    // Encodes the design on show, once, for the machine: the send is under
    // way from now until it is settled. An empty design, and a new
    // machine's first design without blocks, travel without bytes. Null
    // when the design cannot be encoded (error says why); a send still
    // under way is settled as replaced either way. The barcode-counter
    // indication is left as the encoding set it.
    DesignSend* beginSend(DesignSend::Origin origin, QString* error = nullptr);
    // The send under way, or null.
    DesignSend* sendUnderWay() const { return send.get(); }
    // Ends the send numbered number, once: a send settled already, or
    // replaced by a later one, is left alone.
    void settleSend(int number, DesignSend::End end);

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
    // A send ended (emitted once for each, after it left).
    void sendSettled(int number, DesignSend::Origin origin, DesignSend::End end);

private:
    QByteArray encode(bool keepIndication, QString* error) const;
    // The canvas's undo stack joins the group, fresh.
    void startHistory();

    QUndoGroup* undogroup = nullptr;
    QWidget* window = nullptr;
    QPointer<mymainview> view;
    QPointer<PortMasterAllPorts> port;
    // Every change of the undo history or of the design outside it.
    quint64 revision = 0;
    bool clearing = false;
    bool openinginprogress = false;
    std::unique_ptr<DesignSend> send;
    int sendcount = 0;
    mutable int encodecount = 0;
    int writecount = 0;
};

#endif
