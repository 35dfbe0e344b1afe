/*
 * Turns event-log entries into table rows and keeps them newest first by their date text. append
 * adds one row and lets the table sort itself; appendAll works out the final order in a list
 * beforehand and then rebuilds the table once. Both create items through fillRow, so a row looks
 * the same whichever way it came.
 */
#include "live/events/EventTableRows.h"

#include "live/events/EventLogParser.h"

#include <QFont>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>

namespace {
// These two must match the order of the texts in fillRow.
constexpr int kEventDateColumn = 2;
constexpr int kEventLogColumn = 3;
constexpr int kEventRowFontPoints = 14;

QString fromRecorder(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace

namespace EventTableRows {

QColor levelColour(int level)
{
    if (level == 1)
        return QColor(255, 0, 0);
    if (level == 2)
        return QColor(0, 0, 255);
    return QColor(0, 0, 0);
}

QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Qt would render such text as markup. Escaping shows the tags as typed, and pre-wrap keeps
    // the blanks and line breaks that a paragraph would otherwise fold.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void fillRow(QTableWidget* table, int row, const EventLogEntry& event)
{
    const QString texts[] = {fromRecorder(event.type), QString::number(event.camera), fromRecorder(event.dateTime),
                             fromRecorder(event.msg)};
    const QFont font(QStringLiteral("Arial"), kEventRowFontPoints);
    const QColor colour = levelColour(event.level);
    for (int column = 0; column < int(std::size(texts)); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setFont(font);
        item->setForeground(colour);
        if (column == kEventLogColumn)
            item->setToolTip(plainToolTip(texts[column]));
        // The table takes ownership of the item and deletes any item the cell held before.
        table->setItem(row, column, item);
    }
}

void append(QTableWidget* table, const EventLogEntry& event)
{
    const int row = table->rowCount();
    table->insertRow(row);
    fillRow(table, row, event);
    // Sorting comes last: it needs the date item in place, and afterwards row may no longer be the
    // new row's number.
    table->sortItems(kEventDateColumn, Qt::DescendingOrder);
}

int appendAll(QTableWidget* table, const std::vector<EventLogEntry>& events, int maximumRows)
{
    // The rows in table order: a row of the table (event -1) or an event
    // (row -1). The sort is stable and newest first, so an appended row
    // goes after every row whose date is not older than its own.
    struct Slot {
        QString date;
        int row;
        int event;
    };
    std::vector<Slot> order;
    const int before = table->rowCount();
    for (int row = 0; row < before; ++row) {
        const QTableWidgetItem* item = table->item(row, kEventDateColumn);
        // A cell without an item counts as an empty date, which sorts as the oldest.
        order.push_back({item ? item->text() : QString(), row, -1});
    }
    for (int e = 0; e < int(events.size()); ++e) {
        // The last row goes before the event is placed, even if the event is older still. With a
        // maximum of 3 and dates 09, 07, 05, event 08 drops 05 and leaves 09, 08, 07.
        if (int(order.size()) >= maximumRows && !order.empty())
            order.pop_back();
        const QString date = fromRecorder(events[size_t(e)].dateTime);
        // Finds the first row older than the event, which needs the list to be newest first
        // already. In 09, 07, 05 an event of 07 goes to index 2, behind the equal date.
        const auto at = std::upper_bound(order.begin(), order.end(), date,
                                         [](const QString& d, const Slot& slot) { return slot.date < d; });
        order.insert(at, Slot{date, -1, e});
    }
    // The kept rows' items taken out, the table refilled in the new order.
    std::vector<std::vector<QTableWidgetItem*>> kept(static_cast<size_t>(before));
    const int columns = table->columnCount();
    for (const Slot& slot : order) {
        if (slot.row < 0)
            continue;
        // takeItem hands the items over to this function, so emptying the table below does not
        // delete them. Items of dropped rows stay behind and are deleted with their rows.
        for (int column = 0; column < columns; ++column)
            kept[size_t(slot.row)].push_back(table->takeItem(slot.row, column));
    }
    table->setRowCount(0);
    table->setRowCount(int(order.size()));
    for (int row = 0; row < int(order.size()); ++row) {
        const Slot& slot = order[size_t(row)];
        // Events get their items only now, so one that a later event pushed out again never costs
        // any.
        if (slot.row < 0) {
            fillRow(table, row, events[size_t(slot.event)]);
            continue;
        }
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, kept[size_t(slot.row)][size_t(column)]);
    }
    // The net change, not the number of events: a table already at its maximum gives 0, even
    // though new rows replaced old ones.
    return int(order.size()) - before;
}

}  // namespace EventTableRows
