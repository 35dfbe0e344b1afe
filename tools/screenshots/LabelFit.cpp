/*
 * Walks the widgets below a screen and reports each checked text whose first line is wider than
 * its room. Ordinary widgets give their text and room through textAndRoom, while table headers
 * take a path of their own because their titles live in the model. Both paths strip mnemonics with
 * shownLine, measure with the font in use and word a finding through tooWideLine. Nothing is
 * changed on the screen, and a text exactly as wide as its room counts as fitting.
 */
#include "LabelFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The first line of a text without its mnemonic marks ("&&" shows one "&").
QString shownLine(QString text)
{
    text = text.section(QLatin1Char('\n'), 0, 0);
    // Double marks are parked as a control character first, or the next step would remove them
    // too. "&Save && Quit" thus becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// Room beside a check box's or radio button's indicator.
int indicatorRoom(const QAbstractButton* button)
{
    const QStyle* style = button->style();
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    // Check boxes and radio buttons have separate style metrics. Any button that is not a check
    // box is measured as a radio button, so the caller must pass one of the two.
    const int indicator =
        style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
    const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                           nullptr, button);
    return indicator + spacing;
}

// Text and the width it may take, for the widgets whose text is checked.
bool textAndRoom(const QWidget* widget, QString* text, int* room)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // mightBeRichText catches labels left on automatic format, whose textFormat is not
        // RichText even when markup is shown.
        if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return false;
        *text = label->text();
        // The margin applies on both sides, the indent on one. An unset indent is -1 and counts as
        // 0: 100 px with margin 2 leaves 96.
        const int margins = 2 * label->margin() + qMax(label->indent(), 0);
        *room = label->contentsRect().width() - margins;
        return true;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        *text = button->text();
        *room = button->contentsRect().width();
        // Both kinds are abstract buttons too, so they arrive here and lose the indicator's share:
        // 120 px with a 16 px indicator and 6 px spacing leaves 98.
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
            *room -= indicatorRoom(button);
        return true;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        *text = group->title();
        *room = group->contentsRect().width();
        return true;
    }
    return false;
}

QString tooWideLine(const QString& name, const QString& line, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4 px").arg(name, line).arg(needed).arg(room);
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The column or row titles of a table header against their sections.
void checkHeader(const QHeaderView* header, QStringList& found)
{
    const QAbstractItemModel* model = header->model();
    if (!model)
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        // A hidden section has size 0, so its title would be reported every time.
        if (header->isSectionHidden(section))
            continue;
        const QString line = shownLine(model->headerData(section, header->orientation()).toString());
        if (line.isEmpty())
            continue;
        // A font supplied by the model for this section takes precedence over the header's own
        // when the title is painted.
        const QVariant fontData = model->headerData(section, header->orientation(), Qt::FontRole);
        const QFont font = fontData.isValid() ? fontData.value<QFont>() : header->font();
        const int needed = QFontMetrics(font).horizontalAdvance(line);
        const int room = header->sectionSize(section) - 2 * margin;
        if (needed > room)
            found << tooWideLine(QStringLiteral("%1 section %2").arg(nameOf(header)).arg(section), line, needed, room);
    }
}

}  // namespace

QStringList LabelFit::tooWide(const QWidget* screen)
{
    QStringList found;
    for (const QWidget* widget : screen->findChildren<const QWidget*>()) {
        // Asks whether the widget would show if the screen were shown, so the check also works on
        // a screen that is not shown itself.
        if (!widget->isVisibleTo(screen))
            continue;
        if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            checkHeader(header, found);
            continue;
        }
        QString text;
        int room = 0;
        if (!textAndRoom(widget, &text, &room))
            continue;
        const QString line = shownLine(text);
        if (line.isEmpty())
            continue;
        const int needed = widget->fontMetrics().horizontalAdvance(line);
        if (needed > room)
            found << tooWideLine(nameOf(widget), line, needed, room);
    }
    return found;
}
