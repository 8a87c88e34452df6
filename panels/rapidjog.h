#ifndef RAPIDJOG_H
#define RAPIDJOG_H

#include <QByteArray>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "basegraphicentity.h"
class designobj;
namespace Ui {
class rapidjog;
}

// The jog panel: positions one graphic block by moving the marking head.
// Its X and Y boxes show the block's reference point; a change of either
// moves the block (one undo step through the view) and sends the head there
// (command 0x8B). The arrows step X or Y by the chosen increment within the
// travel, Move Boundry traces the block's outline (command 0x91), Prev. and
// Next ask for the neighbouring block of the marking order.
//
// The head never leaves its travel: go-to and boundary coordinates are
// clamped to 0..travel (the block still goes where it was typed) and the
// panel says where the head stopped. A position the link could not take
// because it was still busy with the last one is sent again once it is
// free, so the head always ends at the last position asked for.
class rapidjog : public QWidget
{
    Q_OBJECT
public:
    explicit rapidjog(QWidget* parent = nullptr);
    ~rapidjog() override;

    // Binds the panel to the block: fills the boxes (no undo step), sends
    // the head to the block and finds its place in the design's list.
    void populatevalues(basegraphicentity* block, designobj* design);

    basegraphicentity* block() const { return jogblock; }
    int blockIndex() const { return index; }

    // The 24-byte boundary frame for an outline rectangle in scene units
    // (0.1 mm), each corner clamped to the travel given in millimetres.
    static QByteArray boundaryFrame(const QRectF& outline, double xTravel, double yTravel);

signals:
    void ShowBlockProperties(int index);

private slots:
    void on_btn_yminus_clicked();
    void on_btn_yplus_clicked();
    void on_btn_xminus_clicked();
    void on_btn_xplus_clicked();
    void on_txt_x_valueChanged(double value);
    void on_txt_y_valueChanged(double value);
    void on_btn_moveboundry_clicked();
    void on_btn_prev_clicked();
    void on_btn_next_clicked();
    void on_opt_point1_clicked();
    void on_opt_one_clicked();
    void on_opt_ten_clicked();
    void resendPending();

private:
    void showposition();
    void applyposition();
    QPointF referencePoint() const;
    void moveReferenceTo(const QPointF& scenePoint);
    void setStep(double value);
    // Sends the head to the boxes' position, clamped to the travel.
    void sendHeadToBoxes();
    // Hands a go-to (millimetres) or a boundary frame to the port; one the
    // port refused while its link is busy waits for it (only the latest such
    // command is kept).
    void sendGoTo(double xmm, double ymm);
    void sendBoundary(const QByteArray& frame);
    bool trySend();
    void showLimit(const QString& text);

    Ui::rapidjog* ui = nullptr;
    bool ready = false;
    QPointer<basegraphicentity> jogblock;
    double unitfactor = 1.0;
    designobj* design = nullptr;
    int index = -1;
    double step = 1.0;
    double xlimit = 0.0;
    double ylimit = 0.0;

    struct Command
    {
        bool boundary = false;
        double x = 0.0;
        double y = 0.0;
        QByteArray frame;
    };
    Command pending;
    bool hasPending = false;
    int pendingTries = 0;
    QTimer resendTimer;
};

#endif
