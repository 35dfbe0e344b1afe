/*
 * Supplies the pointer, background, labels and buttons from which the framed boxes' forms are
 * assembled. Nothing is kept here between calls: the widgets belong to the frame passed in, and
 * layOutOkCancel hands buttons and filters back through the caller's pointers, which must start
 * out null.
 */
#include "widgets/boxes/FramedBoxLook.h"

#include "widgets/boxes/BoxButtonFilters.h"
#include "widgets/style/SharedStyles.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace FramedBoxLook {

QCursor arrowCursor()
{
    const QPixmap arrow(QStringLiteral(":/res/res/Arrow_48.png"));
    if (arrow.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(arrow, 3, 3);
}

void applyBackground(QFrame* frame) { frame->setStyleSheet(QStringLiteral("background-color: rgb(214,214,214);")); }

QLabel* makeLabel(QFrame* frame, const char* objectName)
{
    auto* label = new QLabel(frame);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFont(frame->font());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* makeButton(QFrame* frame, const char* objectName)
{
    auto* button = new QPushButton(frame);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFont(frame->font());
    // A widget does not take ownership of a style set this way, so one style object can serve many
    // buttons.
    button->setStyle(SharedStyles::focusMark());
    return button;
}

bool layOutOkCancel(QFrame* frame, int type, int boxWidth, int y, QPushButton*& ok, QPushButton*& cancel,
                    CKbMsFilter*& okFilter, CKbMsFilter*& cancelFilter)
{
    // Read before the buttons are made, because ok is no longer null afterwards. Filters are made
    // only on that first call, so its type decides between the pair and the single filter.
    const bool firstTime = !ok;
    if (!ok)
        ok = makeButton(frame, "okButton");
    if (!cancel)
        cancel = makeButton(frame, "cancelButton");
    if (!ok || !cancel)
        return false;
    // Two buttons and their gap take 120 + 10 + 120 = 250. In a box 540 wide, type 1 puts OK at
    // 145 and Cancel at 275, ending at 395 with 145 left over; otherwise OK stands alone at 210.
    const int okX = type == 1 ? (boxWidth - 250) / 2 : (boxWidth - 120) / 2;
    ok->setGeometry(okX, y, 120, 40);
    cancel->setGeometry(okX + 120 + 10, y, 120, 40);
    cancel->setVisible(type == 1);
    if (firstTime) {
        if (type == 1)
            BoxButtonFilters::makePair(ok, cancel, &okFilter, &cancelFilter);
        else
            okFilter = BoxButtonFilters::makeSingle(ok);
    }
    return true;
}

}  // namespace FramedBoxLook
