// Glyph definitions of a text in a font the machine does not hold.
#include "commonviewfunc.h"

#include "textpathitem.h"

void commonviewfunc::MaketheFontBytestoSend(textpathitem* block)
{
    if (!block)
        return;
    block->SetCurveMarkBytes(QByteArray());
    refuse(tr("Texts in this font cannot be sent yet."));
}

void commonviewfunc::layOutText(textpathitem* block, designobj* design)
{
    Q_UNUSED(block)
    Q_UNUSED(design)
}
