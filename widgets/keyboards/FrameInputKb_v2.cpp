/*
 * Runs an on-screen keyboard that types letters, digits and symbols into its edit field. m_keyMap
 * gives the keys other than Done and Cancel a code, and pushBtn_clicked turns the clicked key's
 * code into an edit, a mode switch or a character. The flags m_shift and m_symbolMode decide
 * captions and characters, so a switch must refresh the keys along with the flag. Arrow and Tab
 * movement comes from a filter per key, with some links swapped in symbol mode. The constructor
 * fills the key map first, because connections, symbol tables and styles are read from it.
 */
#include "widgets/keyboards/FrameInputKb_v2.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/keyboards/FrameInputKb_v2Sheets.h"
#include "widgets/keyboards/KeyCodes.h"
#include "widgets/keyboards/KeyboardNavigation.h"
#include "widgets/keyboards/Ui_FrameInputKb_v2.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Key codes besides the characters they enter.
constexpr quint8 kSpace = 32;
// The codes from 128 up lie outside ASCII, so they cannot clash with a character that a key types.
constexpr quint8 kShift = 128;
constexpr quint8 kSymbol = 129;
constexpr quint8 kCursorLeft = 130;
constexpr quint8 kCursorRight = 131;
constexpr quint8 kBlank = 132;

// The tables compare with this value; a symbol with any other allowance gets no key.
constexpr quint8 kAllowed = 1;

// The symbols, in the order they go onto the keys: 22 for the letters a
// to v, then 10 for the digits 1 to 9 and 0.
constexpr char kGroupA[22] = {'[', ']', '{', '}', '-', '_', '=', '+',  ';', ':', '\'',
                              '"', ',', '.', '<', '>', '/', '?', '\\', '|', '`', '~'};
constexpr char kGroupB[10] = {'!', '@', '#', '$', '%', '^', '&', '*', '(', ')'};

// Places in the key symbols: a to z, 1 to 9, 0, dot, slash.
constexpr int kLetterSlots = 26;
// 1 to 9 take places 26 to 34 and 0 takes 35, so 0 comes last here, not first.
constexpr int kFirstDigitSlot = 26;
constexpr int kDotSlot = 36;
constexpr int kSlashSlot = 37;
constexpr int kLettersWithSymbols = 22;

// Gives the key's place in m_keySymbols: c gives 2, 1 gives 26 and 0 gives 35. Keys without a
// place, such as space and Shift, give -1, which must be tested before indexing.
int symbolSlot(quint8 code)
{
    if (code >= 'a' && code <= 'z')
        return code - 'a';
    if (code >= '1' && code <= '9')
        return kFirstDigitSlot + (code - '1');
    if (code == '0')
        return kFirstDigitSlot + 9;
    if (code == '.')
        return kDotSlot;
    if (code == '/')
        return kSlashSlot;
    return -1;
}

}  // namespace

FrameInputKb_v2::FrameInputKb_v2(QWidget* parent, Qt::WindowFlags f)
    : OnScreenKeyboardFrame(parent, f, "FrameInputKb_v2", KeyboardFitting::LogStyle::Colon),
      m_form(std::make_unique<Ui_FrameInputKb_v2>())
{
    m_form->setupUi(this);
    const Ui_FrameInputKb_v2& ui = *m_form;
    attachForm(ui.label, ui.lineEdit, ui.widget);

    InitPushBtnMap();
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        // The blank key stays unconnected: pushBtn_clicked has no case for its code and would
        // insert 132 as a character.
        if (it.value() != kBlank)
            connect(it.key(), &QPushButton::clicked, this, &FrameInputKb_v2::pushBtn_clicked);
    }
    connect(ui.pushBtn_done, &QPushButton::clicked, this, &FrameInputKb_v2::pushBtn_done_clicked);
    connect(ui.pushBtn_cancel, &QPushButton::clicked, this, &FrameInputKb_v2::pushBtn_cancel_clicked);
    InitKbMsFilter();

    // These three calls build on each other: the source list, then the symbols by place, then the
    // symbols by key code.
    InitSymbolEnableMap(kAllowed);
    CreateSymbolMapTable();
    CreateSymbolMap();

    ui.lineEdit->clear();
    ui.lineEdit->installEventFilter(this);
    ui.pushBtn_done->installEventFilter(this);
    ui.pushBtn_cancel->installEventFilter(this);
    ui.pushBtn_none->setEnabled(false);
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        it.key()->installEventFilter(this);
        if (isCharacterCode(it.value()) || it.value() == kBlank)
            it.key()->setStyleSheet(g_btn_general);
    }

    for (QWidget* w :
         {static_cast<QWidget*>(ui.label), static_cast<QWidget*>(ui.lineEdit), ui.widget, ui.widget_keyboard,
          static_cast<QWidget*>(ui.pushBtn_done), static_cast<QWidget*>(ui.pushBtn_cancel)})
        fitting().record(w);
    fitting().styleRecordedButtons();

    hide();
    const QSize size = KeyboardFitting::parentSize(parent);
    // Comes after the recording above, so that the first fitting has all the widgets to work on.
    slotChgResolution(size.width(), size.height());
}

// The list owns the filters; m_filterOf and m_symbolLinks only point to the same objects.
FrameInputKb_v2::~FrameInputKb_v2() { qDeleteAll(m_filters); }

// The second range runs from 46 to 57 and so takes in dot, slash and the digits.
bool FrameInputKb_v2::isCharacterCode(int code) { return (code >= 'a' && code <= 'z') || (code >= '.' && code <= '9'); }

void FrameInputKb_v2::InitPushBtnMap()
{
    const Ui_FrameInputKb_v2& ui = *m_form;
    QList<QPair<QPushButton*, quint8>> keys;
    for (int i = 0; i < 26; ++i)
        keys.append({ui.letterKey(i), quint8('a' + i)});
    for (int d = 0; d < 10; ++d)
        keys.append({ui.digitKey(d), quint8('0' + d)});
    keys.append({ui.pushBtn_dot, quint8('.')});
    keys.append({ui.pushBtn_slash, quint8('/')});
    keys.append({ui.pushBtn_upper, kShift});
    keys.append({ui.pushBtn_symbol, kSymbol});
    keys.append({ui.pushBtn_space, kSpace});
    keys.append({ui.pushBtn_backspace, kBackspaceKeyCode});
    keys.append({ui.pushBtn_left, kCursorLeft});
    keys.append({ui.pushBtn_right, kCursorRight});
    keys.append({ui.pushBtn_none, kBlank});
    for (const auto& [key, code] : keys) {
        m_keyMap.insert(key, code);
        fitting().record(key);
    }
}

// Lays the keys out as a grid, derives each key's neighbours from it and gives each key a filter
// with those links. Keys outside the grid get theirs by hand.
void FrameInputKb_v2::InitKbMsFilter()
{
    using KeyboardNavigation::Links;
    const Ui_FrameInputKb_v2& ui = *m_form;
    QPushButton* const none = ui.pushBtn_none;

    // The key grid: nine letter columns, then three digit columns.
    QPushButton* grid[4][12];
    // Row 2 starts at s (2 * 9 = 18) and has z in column 7; column 8 would ask for a 27th letter,
    // so the blank key fills it. For the digits, row 1 starts at 1 * 3 + 0 + 1 = 4.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 9; ++c)
            grid[r][c] = (r == 2 && c == 8) ? none : ui.letterKey(r * 9 + c);
        for (int c = 0; c < 3; ++c)
            grid[r][9 + c] = ui.digitKey(r * 3 + c + 1);
    }
    // A wide key is repeated over the columns it spans, so a column index finds the key below:
    // space in 2 to 6, backspace in 7 and 8.
    QPushButton* const lastRow[12] = {ui.pushBtn_upper,     ui.pushBtn_symbol, ui.pushBtn_space, ui.pushBtn_space,
                                      ui.pushBtn_space,     ui.pushBtn_space,  ui.pushBtn_space, ui.pushBtn_backspace,
                                      ui.pushBtn_backspace, ui.pushBtn_0,      ui.pushBtn_dot,   ui.pushBtn_slash};
    std::copy(std::begin(lastRow), std::end(lastRow), grid[3]);

    // Neighbour in a row, passing over the blank key and the rest of a wide key.
    auto along = [&](int r, int c, int step) -> QWidget* {
        // From z in column 7 a step to the right passes the blank key and gives 7 in column 9. At
        // the end of a row the result is null; there is no wrapping round.
        for (int i = c + step; i >= 0 && i < 12; i += step) {
            if (grid[r][i] != grid[r][c] && grid[r][i] != none)
                return grid[r][i];
        }
        return nullptr;
    };
    auto linksOf = [&](int r, int c) {
        QPushButton* key = grid[r][c];
        // The Tab cycle: edit field, the keys (entered at a), Done or Cancel.
        Links links{nullptr, nullptr, along(r, c, -1), along(r, c, +1), ui.pushBtn_done, ui.lineEdit};
        // Row 0 has no row above it and row 3 none below, so both are caught before r - 1 or r + 1
        // is used as an index.
        if (r == 0)
            links.up = ui.lineEdit;
        else if (key == ui.pushBtn_backspace)
            links.up = ui.pushBtn_x;
        else
            links.up = grid[r - 1][c];
        // Two exceptions to the plain column rule: r stands above the blank key and leads to z,
        // while x and y stand above space but lead to backspace.
        if (r == 3)
            links.down = ui.pushBtn_done;
        else if (r == 1 && grid[2][c] == none)
            links.down = ui.pushBtn_z;
        else if (r == 2 && (key == ui.pushBtn_x || key == ui.pushBtn_y))
            links.down = ui.pushBtn_backspace;
        else
            links.down = grid[r + 1][c];
        // Backspace and 0 are neighbours in the row but not linked, which parts the letter side
        // from the digit side there.
        if (key == ui.pushBtn_backspace)
            links.right = nullptr;
        if (key == ui.pushBtn_0)
            links.left = nullptr;
        return links;
    };

    auto add = [this](QWidget* owner, bool swallow, const Links& links) {
        // Kept in the list for deletion and by owner for InitSymbolLinks and the duplicate check
        // below.
        CKbMsFilter* filter = KeyboardNavigation::makeFilter(owner, swallow, links);
        m_filters.append(filter);
        m_filterOf.insert(owner, filter);
    };
    // A wide key is added once, at its leftmost column, since later columns find it in m_filterOf.
    // Space thus takes its links from column 2, and Up leads to u.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 12; ++c) {
            QPushButton* key = grid[r][c];
            if (key != none && !m_filterOf.contains(key))
                add(key, true, linksOf(r, c));
        }
    }
    add(ui.pushBtn_left, true,
        {ui.pushBtn_z, ui.pushBtn_done, ui.pushBtn_backspace, ui.pushBtn_right, ui.pushBtn_done, ui.lineEdit});
    add(ui.pushBtn_right, true,
        {ui.pushBtn_z, ui.pushBtn_done, ui.pushBtn_left, nullptr, ui.pushBtn_done, ui.lineEdit});
    // Tab from the keys leads to Done; Cancel is reached from there with Left.
    add(ui.pushBtn_done, true, {ui.pushBtn_0, nullptr, ui.pushBtn_cancel, nullptr, ui.lineEdit, ui.pushBtn_a});
    add(ui.pushBtn_cancel, true, {ui.pushBtn_0, nullptr, nullptr, ui.pushBtn_done, ui.lineEdit, ui.pushBtn_a});
    // Blocked arrows pass on in the field, so Left and Right move its cursor.
    add(ui.lineEdit, false, {nullptr, ui.pushBtn_a, nullptr, nullptr, ui.pushBtn_a, ui.pushBtn_done});
    InitSymbolLinks();
}

// Records both targets of each link that differs in symbol mode. The normal one is read from the
// filter, so this runs after all filters are made and before any relinking; a widget without a
// filter would give a null pointer here.
void FrameInputKb_v2::InitSymbolLinks()
{
    const Ui_FrameInputKb_v2& ui = *m_form;
    auto link = [this](QWidget* from, int qtKey, QWidget* symbolTarget) {
        CKbMsFilter* filter = m_filterOf.value(from);
        auto* normal = qobject_cast<QWidget*>(filter->findRegisteredWidgetByKey(qtKey));
        m_symbolLinks.append({filter, qtKey, normal, symbolTarget});
    };
    // Around the disabled keys w to z, dot and slash.
    for (QWidget* key : {ui.pushBtn_n, ui.pushBtn_o, ui.pushBtn_p, ui.pushBtn_q, ui.pushBtn_r, ui.pushBtn_w,
                         ui.pushBtn_x, ui.pushBtn_y, ui.pushBtn_z})
        link(key, Qt::Key_Down, ui.pushBtn_v);
    link(ui.pushBtn_v, Qt::Key_Right, ui.pushBtn_7);
    for (QWidget* key : {ui.pushBtn_backspace, ui.pushBtn_left, ui.pushBtn_right})
        link(key, Qt::Key_Up, ui.pushBtn_v);
    link(ui.pushBtn_7, Qt::Key_Left, ui.pushBtn_v);
    // 8 and 9 stand above dot and slash, which are off in symbol mode, so Down leads to 0 instead.
    link(ui.pushBtn_8, Qt::Key_Down, ui.pushBtn_0);
    link(ui.pushBtn_9, Qt::Key_Down, ui.pushBtn_0);
    link(ui.pushBtn_0, Qt::Key_Right, nullptr);
}

// Sets the symbol targets. ResumeKbMsFilter walks the same list to undo this, so a link relinked
// outside the list would not be put back.
void FrameInputKb_v2::ResetKbMsFilter()
{
    for (const SymbolLink& link : m_symbolLinks)
        KeyboardNavigation::relink(link.filter, link.qtKey, link.symbol);
}

void FrameInputKb_v2::ResumeKbMsFilter()
{
    for (const SymbolLink& link : m_symbolLinks)
        KeyboardNavigation::relink(link.filter, link.qtKey, link.normal);
}

// Puts the letter group at 0 to 21 and the digit group at 22 to 31; CreateSymbolMapTable relies on
// this split.
void FrameInputKb_v2::InitSymbolEnableMap(char allowance)
{
    std::copy(std::begin(kGroupA), std::end(kGroupA), m_symbolSource);
    std::copy(std::begin(kGroupB), std::end(kGroupB), m_symbolSource + 22);
    for (char c : kGroupA)
        m_groupAAllowed.insert(c, quint8(allowance));
    for (char c : kGroupB)
        m_groupBAllowed.insert(c, quint8(allowance));
}

// Packs the allowed symbols onto the keys without gaps. Places left at '\0' have no symbol; with
// all symbols allowed these are w to z, dot and slash.
void FrameInputKb_v2::CreateSymbolMapTable()
{
    std::fill(std::begin(m_keySymbols), std::end(m_keySymbols), '\0');
    int letter = 0;
    for (int i = 0; i < 22; ++i) {
        const char c = m_symbolSource[i];
        if (m_groupAAllowed.value(c) == kAllowed)
            m_keySymbols[letter++] = c;
    }
    int digit = 0;
    for (int i = 22; i < 32; ++i) {
        const char c = m_symbolSource[i];
        if (m_groupBAllowed.value(c) != kAllowed)
            continue;
        // The second group first fills letter places the first left free. With one symbol of the
        // first group refused, ! goes to v, @ to 1, and 0 is left without a symbol.
        if (letter < kLettersWithSymbols)
            m_keySymbols[letter++] = c;
        else if (digit < 10)
            m_keySymbols[kFirstDigitSlot + digit++] = c;
    }
    static_assert(kLettersWithSymbols <= kLetterSlots);
}

void FrameInputKb_v2::CreateSymbolMap()
{
    m_symbolMap.clear();
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        const int slot = symbolSlot(it.value());
        if (slot >= 0)
            m_symbolMap.insert(it.value(), m_keySymbols[slot]);
    }
    // Space has no place in the table; without this entry it would type nothing in symbol mode.
    m_symbolMap.insert(kSpace, ' ');
}

QString FrameInputKb_v2::capText(quint8 code) const
{
    if (m_symbolMode) {
        const char symbol = m_symbolMap.value(code, '\0');
        // A single & in a button text marks a shortcut and is not drawn, so the caption doubles
        // it; a click still inserts one.
        if (symbol == '&')
            return QStringLiteral("&&");
        return symbol ? QString(QLatin1Char(symbol)) : QString();
    }
    const QChar c = QLatin1Char(char(code));
    return QString(m_shift ? c.toUpper() : c);
}

void FrameInputKb_v2::setButtonStyle()
{
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        if (isCharacterCode(it.value()))
            it.key()->setText(capText(it.value()));
    }
}

void FrameInputKb_v2::SetSymbolButtonSEnable()
{
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        // Leaving symbol mode enables all character keys again, whatever the map holds.
        if (isCharacterCode(it.value()))
            it.key()->setEnabled(!m_symbolMode || m_symbolMap.value(it.value(), '\0') != '\0');
    }
}

void FrameInputKb_v2::pushBtn_clicked()
{
    auto* key = qobject_cast<QPushButton*>(sender());
    // A sender that is not in the map gives 0, and the click is dropped.
    const quint8 code = m_keyMap.value(key, 0);
    const Ui_FrameInputKb_v2& ui = *m_form;
    switch (code) {
    case 0:
        return;
    case kBackspaceKeyCode:
        ui.lineEdit->backspace();
        return;
    case kShift:
        // Shift has no effect on symbols, so it is ignored until symbol mode ends.
        if (m_symbolMode)
            return;
        m_shift = !m_shift;
        setButtonStyle();
        ui.pushBtn_upper->setStyleSheet(m_shift ? g_btn_upper_enable : g_btn_upper_disable);
        return;
    case kSymbol:
        m_symbolMode = !m_symbolMode;
        // Shift is dropped on entry, so leaving symbol mode brings back small letters.
        if (m_symbolMode)
            m_shift = false;
        // Follows the flag changes, because the captions and the enabling are worked out from
        // them.
        setButtonStyle();
        ui.pushBtn_symbol->setStyleSheet(m_symbolMode ? g_btn_symbol_enable : g_btn_symbol_disable);
        ui.pushBtn_upper->setStyleSheet(g_btn_upper_disable);
        SetSymbolButtonSEnable();
        if (m_symbolMode)
            ResetKbMsFilter();
        else
            ResumeKbMsFilter();
        return;
    case kCursorLeft:
        ui.lineEdit->cursorBackward(false, 1);
        return;
    case kCursorRight:
        ui.lineEdit->cursorForward(false, 1);
        return;
    default:
        break;
    }
    QChar c = QLatin1Char(char(code));
    if (m_symbolMode)
        c = QLatin1Char(m_symbolMap.value(code, '\0'));
    else if (m_shift)
        c = c.toUpper();
    // Reached in symbol mode by a key without a symbol.
    if (c.isNull())
        return;
    ui.lineEdit->insert(QString(c));
}

void FrameInputKb_v2::setDefaultEditText(QString text) { typeDefaultText(text); }

void FrameInputKb_v2::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Apart from each other, no key links to these two, so hiding them leaves no arrow path that
    // ends on a hidden key.
    m_form->pushBtn_left->hide();
    m_form->pushBtn_right->hide();
    m_form->lineEdit->setFocus(Qt::OtherFocusReason);
}

void FrameInputKb_v2::retranslateForm() { m_form->retranslateUi(this); }
