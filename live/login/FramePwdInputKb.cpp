// The login page: construction, showing, the fields and their Set buttons,
// the remember options and the language.
#include "live/login/FramePwdInputKb.h"

#include "core/DebugLog.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "live/login/LoginInputGate.h"
#include "live/login/LoginStatusCheck.h"
#include "live/login/LoginTimers.h"
#include "live/login/RememberedLogin.h"
#include "widgets/boxes/CDialog.h"
#include "widgets/focus/CHotKey.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// Row selected when the stored language matches no entry of the list.
constexpr int kEnglishIndex = 3;
constexpr int kLanguageNameSize = 32;
constexpr int kLanguageBoxVisibleItems = 8;

}  // namespace

FramePwdInputKb::FramePwdInputKb(QWidget* parent) : QFrame(parent)
{
    // The form comes first, as the rest of the constructor works on its widgets. It also connects
    // their signals, so the check boxes set further down already run their slots, and filling the
    // language box has to block its signals.
    buildForm();
    fillLanguageBox();
    m_ui.lineEdit_Pwd->setEchoMode(QLineEdit::Password);
    DebugOutput("FramePwdInputKb--this->width()=[%d], this->height()=[%d]\n", width(), height());

    m_dialog = new CDialog(this);
    connect(m_dialog, &QDialog::accepted, this, &FramePwdInputKb::slotDialogAccepted);

    m_cleanupTimer = new QTimer(this);
    m_cleanupTimer->setSingleShot(true);
    connect(m_cleanupTimer, &QTimer::timeout, this, &FramePwdInputKb::slotLogoutTimeout);

    m_inputGate = new LoginInputGate(this);
    m_statusCheck = new LoginStatusCheck(this);
    connect(m_statusCheck, &LoginStatusCheck::finished, this, &FramePwdInputKb::statusChecked);

    for (QCheckBox* box : {m_ui.checkBox_SaveIpPort, m_ui.checkBox_SaveIdPwd}) {
        box->show();
        box->setEnabled(true);
        box->setChecked(true);
    }
    m_ui.lineEdit_Port->setText(QStringLiteral("80"));
}

FramePwdInputKb::~FramePwdInputKb()
{
    // A status request still waiting is given up first, while the page it would report to is
    // whole.
    abandonLogin();
    if (rootWidget && m_hotKey)
        rootWidget->removeEventFilter(m_hotKey);
    delete m_hotKey;
}

void FramePwdInputKb::setEchoType(int type) { m_ui.textEdit->setEchoType(type); }

void FramePwdInputKb::setPageTitle(const QString&) {}

void FramePwdInputKb::fillLanguageBox()
{
    // The names are shown in their own language, from a translation used
    // only here.
    QTranslator names;
    if (!names.load(QStringLiteral(":/translations/langlist/tr_lang.qm")))
        DebugOutput("language names not loaded\n");
    // Adding the first row to an empty combo box makes it current and emits currentIndexChanged.
    // Unblocked, that slot would overwrite the stored language with the first of the list whenever
    // the page is built.
    const QSignalBlocker quiet(m_ui.comboBox);
    for (int i = 0; i < g_qstrLangList.size(); ++i) {
        const QByteArray listName = g_qstrLangList.at(i).toUtf8();
        QString shown = names.translate("Language", listName.constData());
        // A name without a translation is shown as it stands in the list. No entry is skipped, so
        // row i stays list entry i, which the index slot and selectStoredLanguage rely on.
        if (shown.isEmpty())
            shown = g_qstrLangList.at(i);
        m_ui.comboBox->insertItem(i, QStringLiteral(" %1").arg(shown));
    }
    m_ui.comboBox->setMaxVisibleItems(kLanguageBoxVisibleItems);
}

void FramePwdInputKb::selectStoredLanguage()
{
    // The returned array belongs to the caller and is freed here with delete[].
    const std::unique_ptr<char[]> current(getLangText());
    const QByteArray language(current.get());
    int index = kEnglishIndex;
    for (int i = 0; i < g_qstrLangList.size(); ++i) {
        const QByteArray listName = g_qstrLangList.at(i).toLower().toUtf8();
        // The stored text only has to begin with the lower-case list name, and the first match
        // wins: a stored "french_x" would select an entry "French". The comparison suits the
        // lower-case form written by on_comboBox_currentIndexChanged.
        if (language.startsWith(listName)) {
            index = i;
            break;
        }
    }
    // Showing the stored choice must not count as a new one, which would write the setting again
    // and pull the focus to the box.
    const QSignalBlocker quiet(m_ui.comboBox);
    m_ui.comboBox->setCurrentIndex(index);
}

void FramePwdInputKb::connectFieldFocusSignals()
{
    // This runs at each showing of the page. Without the unique type a third showing would leave
    // three connections, and one focus change would run its slot three times.
    const auto unique = Qt::UniqueConnection;
    connect(m_ui.textEdit, &CQSTextEdit::focusInSignal, this, &FramePwdInputKb::slotUserNameEditFocusIn, unique);
    connect(m_ui.textEdit, &CQSTextEdit::focusOutSignal, this, &FramePwdInputKb::slotUserNameEditFocusOut, unique);
    connect(m_ui.lineEdit_Pwd, &CLineEdit_v2::focusInSignal, this, &FramePwdInputKb::slotUserPwdEditFocusIn, unique);
    connect(m_ui.lineEdit_Pwd, &CLineEdit_v2::focusOutSignal, this, &FramePwdInputKb::slotUserPwdEditFocusOut, unique);
    connect(m_ui.lineEdit_Ip, &CLineEdit_v2::focusInSignal, this, &FramePwdInputKb::slotIpEditFocusIn, unique);
    connect(m_ui.lineEdit_Ip, &CLineEdit_v2::focusOutSignal, this, &FramePwdInputKb::slotIpEditFocusOut, unique);
    connect(m_ui.lineEdit_Port, &CLineEdit_v2::focusInSignal, this, &FramePwdInputKb::slotPortEditFocusIn, unique);
    connect(m_ui.lineEdit_Port, &CLineEdit_v2::focusOutSignal, this, &FramePwdInputKb::slotPortEditFocusOut, unique);
}

void FramePwdInputKb::showEvent(QShowEvent* event)
{
    DebugOutput("void FramePwdInputKb::showEvent(QShowEvent *event)\n");
    // The fields are refilled at each showing, so text typed earlier but not remembered is
    // replaced, as is the port 80 set by the constructor.
    const RememberedLogin remembered = RememberedLogin::read();
    m_ui.lineEdit_Ip->setText(QString::fromLocal8Bit(remembered.address));
    m_ui.lineEdit_Port->setText(QString::fromLocal8Bit(remembered.port));
    setUserName(QString::fromLocal8Bit(remembered.user));
    m_ui.lineEdit_Pwd->setText(QString::fromLocal8Bit(remembered.password));

    LoadLangSetting();
    selectStoredLanguage();
    connectFieldFocusSignals();

    // Hidden before the address field takes the focus: its focus-in slot shows the address Set
    // button, which a later hide would take away again.
    for (QPushButton* button :
         {m_ui.pushBtn_SetIp, m_ui.pushBtn_SetPort, m_ui.pushBtn_SetUserName, m_ui.pushBtn_SetPassword})
        button->hide();
    m_ui.lineEdit_Ip->setFocus();

    // Starting a timer that is already running restarts it, so the clean-up delay counts from the
    // latest showing.
    m_cleanupTimer->start(loginTimers().cleanupAfterShowMs);
    QFrame::showEvent(event);
}

QString FramePwdInputKb::userName() const
{
    // In masked mode the visible text is not what the user entered, so the kept value is read
    // instead.
    return m_ui.textEdit->echoType() == CQSTextEdit::kMaskedEcho ? m_ui.textEdit->hiddenValue()
                                                                 : m_ui.textEdit->toPlainText();
}

void FramePwdInputKb::setUserName(const QString& text)
{
    m_ui.textEdit->setEchoType(m_ui.textEdit->echoType());
    m_ui.textEdit->clear();
    m_ui.textEdit->insertPlainText(text);
}

void FramePwdInputKb::focusInEvent(QFocusEvent*) { m_ui.lineEdit_Ip->setFocus(); }

// The empty body leaves the event accepted, so a key release ends here and does not travel on to
// the parent widget.
void FramePwdInputKb::keyReleaseEvent(QKeyEvent*) {}

void FramePwdInputKb::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the form's texts follow a
    // language switch while the page is open.
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
}

void FramePwdInputKb::showOnlySetButton(QPushButton* button)
{
    // The others are hidden first, so at most one Set button is visible, the one beside the field
    // in use.
    for (QPushButton* other :
         {m_ui.pushBtn_SetIp, m_ui.pushBtn_SetPort, m_ui.pushBtn_SetUserName, m_ui.pushBtn_SetPassword}) {
        if (other != button)
            other->hide();
    }
    button->show();
    button->setEnabled(true);
}

void FramePwdInputKb::keepSetButtonIfFocused(QPushButton* button)
{
    // Clicking or tabbing to the Set button takes the focus from its field. Qt has moved the focus
    // by the time the field reports its loss, so the button is spared here; hiding it would lose
    // the click. It then stays until another field takes the focus.
    if (!button->hasFocus())
        button->hide();
}

void FramePwdInputKb::slotIpEditFocusIn() { showOnlySetButton(m_ui.pushBtn_SetIp); }
void FramePwdInputKb::slotPortEditFocusIn() { showOnlySetButton(m_ui.pushBtn_SetPort); }
void FramePwdInputKb::slotUserNameEditFocusIn() { showOnlySetButton(m_ui.pushBtn_SetUserName); }
void FramePwdInputKb::slotUserPwdEditFocusIn() { showOnlySetButton(m_ui.pushBtn_SetPassword); }
void FramePwdInputKb::slotIpEditFocusOut() { keepSetButtonIfFocused(m_ui.pushBtn_SetIp); }
void FramePwdInputKb::slotPortEditFocusOut() { keepSetButtonIfFocused(m_ui.pushBtn_SetPort); }
void FramePwdInputKb::slotUserNameEditFocusOut() { keepSetButtonIfFocused(m_ui.pushBtn_SetUserName); }
void FramePwdInputKb::slotUserPwdEditFocusOut() { keepSetButtonIfFocused(m_ui.pushBtn_SetPassword); }

void FramePwdInputKb::on_checkBox_SaveIpPort_stateChanged(int state)
{
    DebugOutput("on_checkBox_SaveIpPort_stateChanged--start \n");
    // State 0 is unchecked. The second box keeps its own check mark while disabled, and the Tab
    // key is re-pointed because a disabled box cannot take the focus.
    m_ui.checkBox_SaveIdPwd->setEnabled(state != 0);
    ChangeIpPortCheckBoxTabFocus(state);
}

void FramePwdInputKb::on_checkBox_SaveIdPwd_stateChanged(int)
{
    DebugOutput("on_checkBox_SaveIdPwd_stateChanged--start \n");
}

void FramePwdInputKb::on_comboBox_currentIndexChanged(int index)
{
    // Qt reports -1 when no row is current; nothing is stored then.
    if (index < 0 || index >= g_qstrLangList.size())
        return;
    char language[kLanguageNameSize] = {};
    const QByteArray name = g_qstrLangList.at(index).toLower().toUtf8();
    // At most 31 bytes are copied and the result is terminated; a longer name is cut.
    qstrncpy(language, name.constData(), sizeof language);
    DebugOutput("on_comboBox_currentIndexChanged--lang=[%s]\n", language);
    const QByteArray file = xmlcfg_settings_file();
    // The choice is written before LoadLangSetting runs, so that the load finds the new value.
    xmlcfg_set_str(file.constData(), language, "monitor_setting", "language");
    LoadLangSetting();
    m_ui.comboBox->setFocus();
}

// Picking the row that is already current emits this signal but not currentIndexChanged, so the
// focus returns to the box in that case too.
void FramePwdInputKb::on_comboBox_textActivated(const QString&) { m_ui.comboBox->setFocus(); }

void FramePwdInputKb::slotDialogAccepted() { m_ui.lineEdit_Ip->setFocus(); }
