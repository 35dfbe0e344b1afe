// The keyboards' texts are the ones the program's translations carry: with
// the German translation installed every keyboard shows it, and a language
// change while a keyboard exists switches its texts.
#include "KeyboardTestKit.h"
#include "translations/TranslationResources.h"
#include "widgets/keyboards/FrameInputKb_v2.h"
#include "widgets/keyboards/FrameInputNumKb.h"
#include "widgets/keyboards/FrameIpAddrInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace KeyboardTestKit;

// Installs the real German translation over one keyboard of each kind and checks both ways a text
// can be set: by the language change event on a keyboard that already exists, and by the
// constructor of one made later. Removing the translator has to bring the English texts back.
class TestKeyboardTranslations : public QObject {
    Q_OBJECT
private:
    static QString title(QWidget* keyboard, const char* name)
    {
        return keyboard->findChild<QLabel*>(QLatin1String(name))->text();
    }

private slots:
    void germanTexts()
    {
        // Checked first, so that missing resources are told apart from a translation that fails to
        // load.
        QVERIFY(translationResourcesPresent());
        // Declared before the keyboards, so they are destroyed first and the parent has no stack
        // objects left to delete.
        QWidget parent;
        parent.resize(1920, 1080);
        FrameInputKb_v2 full(&parent);
        FrameInputNumKb numeric(&parent);
        FrameIpAddrInput address(&parent);

        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/tr_deutsch.qm")));
        QCoreApplication::installTranslator(&german);
        // The windows get the language change as a posted event, so the texts switch here and not
        // at installation.
        QCoreApplication::processEvents();
        QCOMPARE(title(&full, "label"), QStringLiteral("Wert eingeben:"));
        QCOMPARE(button(&full, "pushBtn_done")->text(), QStringLiteral("Fertig"));
        QCOMPARE(button(&full, "pushBtn_cancel")->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(title(&numeric, "label"), QStringLiteral("Wert eingeben:"));
        QCOMPARE(button(&numeric, "pushBtn_done")->text(), QStringLiteral("Fertig"));
        QCOMPARE(title(&address, "label_PageTitle"), QStringLiteral("IP-Adresse"));
        QCOMPARE(button(&address, "pushBtn_Ok")->text(), QStringLiteral("Fertig"));
        QCOMPARE(button(&address, "pushBtn_Cancel")->text(), QStringLiteral("Abbrechen"));

        // No event is processed after this line, so the German title must come from construction.
        FrameInputKb_v2 later(&parent);  // made while German is in place
        QCOMPARE(title(&later, "label"), QStringLiteral("Wert eingeben:"));
        QCOMPARE(button(&later, "pushBtn_a")->text(), QStringLiteral("a"));  // key caps stay untranslated

        QCoreApplication::removeTranslator(&german);
        QCoreApplication::processEvents();
        QCOMPARE(button(&numeric, "pushBtn_cancel")->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestKeyboardTranslations)
#include "test_keyboard_translations.moc"
