#pragma once
// The rows of the event table: four items (type, camera, date and time,
// message) in Arial 14 pt, coloured by the event's level, the message also
// its tool tip. Recorder text is shown as plain text, tool tip included.

#include <QColor>
#include <QString>

#include <vector>

class QTableWidget;
struct EventLogEntry;

namespace EventTableRows {
// Red for level 1, blue for level 2, black for any other.
QColor levelColour(int level);
// A tool tip that shows text as it is, whatever markup it holds.
QString plainToolTip(const QString& text);
// Appends the event's row and sorts the table by the date column, newest
// first (the text of the recorder's dates sorts by time).
void append(QTableWidget* table, const EventLogEntry& event);
// The table that appending each event in turn would leave, where each
// append at maximumRows rows first removes the last row; made with one
// pass over the rows however many events there are. Returns the rows
// added less the rows removed.
int appendAll(QTableWidget* table, const std::vector<EventLogEntry>& events, int maximumRows);
}  // namespace EventTableRows
