/*
 * Builds an event list dialog from a constant table of widgets and manages the keyboard routes
 * between them. setupUi creates the widgets in table order and stores them in the public members
 * by index, then applies the texts and the key navigation. retranslateUi relies on that same
 * order, so the table, the casts and the text list must change together. The navigation is
 * computed from which buttons are shown and enabled at that moment, so setKeyboardControlOrder has
 * to run again after such a state changes.
 */
#include "live/events/EventDialogForm.h"

#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/style/FocusMarkPainter.h"
#include "widgets/style/SharedStyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstring>
#include <span>

namespace {

constexpr const char* kEventDialogContext = "QEventNotificationDialogClass";
constexpr const char* kEventTableStyleSheet =
    "QToolTip {background-color: rgb(200,200,255);border-color: darkslategray;border-width: 1px;border-style: "
    "solid;padding: 3px;font-size: 14pt;font-family: Arial;font: bold;border-radius: 0px;opacity: 200;}";
constexpr int kEventFilterTableSize = 104;
constexpr int kEventFocusGroup = 2;

enum class EventFormKind { CheckBox, PushButton, Label, Table };

// One widget of the form. The object name is also the key for designRect, the geometry is in frame
// coordinates, and the text is null where there is nothing to translate.
struct EventFormRow {
    const char* objectName;
    EventFormKind kind;
    QRect geometry;
    const char* text;  // source text in the dialog's context
};

// The order is part of the contract: setupUi casts entries 0 to 5 to fixed types, and
// retranslateUi pairs entries 0 to 4 with its own widget list. Inserting or swapping a row without
// adjusting both would give wrong casts or texts on the wrong widgets.
constexpr EventFormRow kEventFormRows[] = {
    {"buzzerCheckbox", EventFormKind::CheckBox, QRect(20, 464, 250, 32),
     QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Alert sound")},
    {"pushButton", EventFormKind::PushButton, QRect(330, 460, 190, 40),
     QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Clear")},
    {"pushButton_2", EventFormKind::PushButton, QRect(540, 460, 190, 40),
     QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Clear All")},
    {"pushButton_3", EventFormKind::PushButton, QRect(750, 460, 190, 40),
     QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Close")},
    {"label", EventFormKind::Label, QRect(22, 10, 920, 50),
     QT_TRANSLATE_NOOP("QEventNotificationDialogClass",
                       "The system event logs are shown in this dialog. Click \"Clear All\" to delete all logs.")},
    {"tableWidget", EventFormKind::Table, QRect(20, 70, 920, 370), nullptr},
};

constexpr const char* kEventDialogTitle = QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Event Notification");
// The widths add up to 150 + 100 + 250 + 416 = 916, just under the table's 920. The array is
// indexed together with kEventColumnHeaders, so both must keep the same column order.
constexpr int kEventColumnWidths[Ui_QEventNotificationDialog::kColumnCount] = {150, 100, 250, 416};
constexpr const char* kEventColumnHeaders[Ui_QEventNotificationDialog::kColumnCount] = {
    QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Type"),
    QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Camera"),
    QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Date & Time"),
    QT_TRANSLATE_NOOP("QEventNotificationDialogClass", "Log")};

// The source text is the lookup key, and translate() returns it unchanged when no translation is
// found.
QString eventDialogText(const char* source) { return QCoreApplication::translate(kEventDialogContext, source); }

// Makes an empty, read-only table in which a click selects one whole row.
QTableWidget* makeEventTable(QFrame* frame)
{
    auto* table = new QTableWidget(0, Ui_QEventNotificationDialog::kColumnCount, frame);
    table->setStyleSheet(QString::fromLatin1(kEventTableStyleSheet));
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // With sorting on, QTableWidget may move a row as soon as a cell in the sort column is set,
    // and code filling the remaining cells by row number would write into another row.
    table->setSortingEnabled(false);
    FocusMarkPainter::install(table);
    for (int column = 0; column < Ui_QEventNotificationDialog::kColumnCount; ++column) {
        table->setColumnWidth(column, kEventColumnWidths[column]);
        // The header items start without text, but they must exist: retranslateUi fetches them by
        // column and sets their text without a null check. The table takes ownership of them.
        auto* header = new QTableWidgetItem;
        header->setFont(frame->font());
        table->setHorizontalHeaderItem(column, header);
    }
    return table;
}

// Creates the widget for one row; name and rectangle are applied once at the end for all kinds. A
// null result makes setupUi fail.
QWidget* makeEventFormWidget(QFrame* frame, const EventFormRow& row)
{
    QWidget* widget = nullptr;
    switch (row.kind) {
    case EventFormKind::CheckBox: {
        auto* box = new QCheckBox(frame);
        // QWidget::setStyle does not take ownership, so the shared style object has to outlive the
        // check box.
        box->setStyle(SharedStyles::fusion());
        box->setFont(frame->font());
        FocusMarkPainter::install(box);
        widget = box;
        break;
    }
    case EventFormKind::PushButton:
        widget = FramedBoxLook::makeButton(frame, row.objectName);
        break;
    case EventFormKind::Label: {
        QLabel* label = FramedBoxLook::makeLabel(frame, row.objectName);
        // Lets a long translation of the info text break into further lines within the 920 x 50
        // rectangle.
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case EventFormKind::Table:
        widget = makeEventTable(frame);
        break;
    }
    if (widget) {
        widget->setObjectName(QString::fromLatin1(row.objectName));
        widget->setGeometry(row.geometry);
    }
    return widget;
}

// Uses isHidden() because isVisible() would be false for all children while the frame itself is
// not yet shown, and setupUi already computes the routes at that stage.
bool usable(const QWidget* widget) { return widget && !widget->isHidden() && widget->isEnabled(); }

}  // namespace

Ui_QEventNotificationDialog::Ui_QEventNotificationDialog() = default;

// Filters are released first, while the controls they watch still exist. Deleting a child widget
// also removes it from its parent, so the frame does not delete it again; the frame must still be
// alive when this runs.
Ui_QEventNotificationDialog::~Ui_QEventNotificationDialog()
{
    m_filters.clear();
    delete tableWidget;
    delete label;
    delete pushButton_3;
    delete pushButton_2;
    delete pushButton;
    delete buzzerCheckbox;
}

// Reads the constant table, so it works before setupUi and ignores later moves of the widget.
// Names are compared by content and must not be null; an unknown name gives a null QRect.
QRect Ui_QEventNotificationDialog::designRect(const char* objectName)
{
    for (const EventFormRow& row : kEventFormRows) {
        if (std::strcmp(row.objectName, objectName) == 0)
            return row.geometry;
    }
    return QRect();
}

int Ui_QEventNotificationDialog::setupUi(QFrame* frame, int screenWidth, int screenHeight)
{
    // Placed before the early return below, so each call recentres the frame. On 1920 x 1080 the
    // corner is at (1920 - 960) / 2 = 480 and (1080 - 520) / 2 = 280.
    frame->setGeometry((screenWidth - kDialogWidth) / 2, (screenHeight - kDialogHeight) / 2, kDialogWidth,
                       kDialogHeight);
    // tableWidget is the last member assigned, so a non-null value means that the whole form was
    // built.
    if (tableWidget)
        return 0;
    // Widgets are gathered locally first, so the members are set only once all of them exist and a
    // failure leaves the members null.
    QWidget* made[std::size(kEventFormRows)] = {};
    for (size_t i = 0; i < std::size(kEventFormRows); ++i) {
        made[i] = makeEventFormWidget(frame, kEventFormRows[i]);
        if (!made[i])
            return -1;
    }
    // These casts are unchecked; they are right only because each index matches the kind in that
    // row of kEventFormRows.
    buzzerCheckbox = static_cast<QCheckBox*>(made[0]);
    pushButton = static_cast<QPushButton*>(made[1]);
    pushButton_2 = static_cast<QPushButton*>(made[2]);
    pushButton_3 = static_cast<QPushButton*>(made[3]);
    label = static_cast<QLabel*>(made[4]);
    tableWidget = static_cast<QTableWidget*>(made[5]);
    // Hidden before the key order is computed below, so the routes pass over it.
    pushButton->hide();
    pushButton_3->setDefault(true);
    pushButton_3->setAutoDefault(true);
    retranslateUi(frame);
    setKeyboardControlOrder();
    return 0;
}

void Ui_QEventNotificationDialog::retranslateUi(QFrame* frame)
{
    frame->setWindowTitle(eventDialogText(kEventDialogTitle));
    // The title can be set at any time, but the remaining texts need the widgets, so a call before
    // setupUi stops here.
    if (!tableWidget)
        return;
    // Same order as the first rows of kEventFormRows, because the text is taken by index. The
    // table is left out: its row has a null text, and its headers are handled separately below.
    const QList<QWidget*> widgets{buzzerCheckbox, pushButton, pushButton_2, pushButton_3, label};
    for (size_t i = 0; i < size_t(widgets.size()); ++i) {
        const QString text = eventDialogText(kEventFormRows[i].text);
        if (auto* button = qobject_cast<QAbstractButton*>(widgets[qsizetype(i)]))
            button->setText(text);
        else if (auto* shown = qobject_cast<QLabel*>(widgets[qsizetype(i)]))
            shown->setText(text);
    }
    for (int column = 0; column < kColumnCount; ++column)
        tableWidget->horizontalHeaderItem(column)->setText(eventDialogText(kEventColumnHeaders[column]));
}

void Ui_QEventNotificationDialog::setKeyboardControlOrder()
{
    if (!tableWidget)
        return;
    // Destroying a filter also takes it off the control it was installed on, so rebuilding does
    // not leave two filters on one control.
    m_filters.clear();
    QPushButton* clearAll = usable(pushButton_2) ? pushButton_2 : nullptr;
    // Worked out for the state after setupUi, with Clear hidden and Clear All usable: the check
    // box leads to Clear All, and going back from Close also reaches Clear All. With Clear All
    // disabled as well, the check box leads straight to Close and Close leads back to the check
    // box.
    QWidget* afterBuzzer = usable(pushButton) ? pushButton : clearAll ? static_cast<QWidget*>(clearAll) : pushButton_3;
    QWidget* beforeClose = clearAll ? static_cast<QWidget*>(clearAll) : buzzerCheckbox;
    struct Links {
        QWidget* control;
        QWidget* left;
        QWidget* right;
        QWidget* tab;
        QWidget* backtab;
        bool arrowsToControl;
    };
    // Hidden or disabled buttons get a row too, which does no harm: the two Clear buttons appear
    // as targets only through the usable() choices above.
    const Links links[] = {
        {buzzerCheckbox, nullptr, afterBuzzer, afterBuzzer, tableWidget, false},
        {pushButton, buzzerCheckbox, clearAll ? static_cast<QWidget*>(clearAll) : pushButton_3,
         clearAll ? static_cast<QWidget*>(clearAll) : pushButton_3, buzzerCheckbox, false},
        {pushButton_2, buzzerCheckbox, pushButton_3, pushButton_3, buzzerCheckbox, false},
        {pushButton_3, beforeClose, nullptr, tableWidget, beforeClose, false},
        {tableWidget, nullptr, nullptr, buzzerCheckbox, pushButton_3, true},
    };
    for (const Links& link : links) {
        auto filter = std::make_unique<CKbMsFilter>(kEventFilterTableSize, !link.arrowsToControl, kEventFocusGroup,
                                                    link.control, !link.arrowsToControl);
        // The table gets no arrow routes, so the arrow keys stay with it for moving the selection;
        // on the other controls Up and Down lead nowhere.
        if (!link.arrowsToControl) {
            filter->RegisterKbAction(Qt::Key_Up, nullptr);
            filter->RegisterKbAction(Qt::Key_Down, nullptr);
            filter->RegisterKbAction(Qt::Key_Left, link.left);
            filter->RegisterKbAction(Qt::Key_Right, link.right);
        }
        filter->RegisterKbAction(Qt::Key_Tab, link.tab);
        // Qt reports Shift+Tab as Key_Backtab, a key of its own, so the way back needs a separate
        // route.
        filter->RegisterKbAction(Qt::Key_Backtab, link.backtab);
        link.control->installEventFilter(filter.get());
        // installEventFilter does not take ownership; m_filters keeps each filter alive until the
        // next rebuild or the destructor.
        m_filters.push_back(std::move(filter));
    }
}
