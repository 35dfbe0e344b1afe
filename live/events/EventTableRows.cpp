#include "live/events/EventTableRows.h"

#include "live/events/EventLogParser.h"

#include <QFont>
#include <QTableWidget>
#include <QTextDocument>

namespace {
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
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void append(QTableWidget* table, const EventLogEntry& event)
{
    const QString texts[] = {fromRecorder(event.type), QString::number(event.camera), fromRecorder(event.dateTime),
                             fromRecorder(event.msg)};
    const QFont font(QStringLiteral("Arial"), kEventRowFontPoints);
    const QColor colour = levelColour(event.level);
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < int(std::size(texts)); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setFont(font);
        item->setForeground(colour);
        if (column == kEventLogColumn)
            item->setToolTip(plainToolTip(texts[column]));
        table->setItem(row, column, item);
    }
    table->sortItems(kEventDateColumn, Qt::DescendingOrder);
}

}  // namespace EventTableRows
