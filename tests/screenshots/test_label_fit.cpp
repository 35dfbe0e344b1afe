// Texts against the widgets that show them: the check itself on small
// forms, then every screen of the screenshots program in every interface
// language at the design size 1920x1080.
#include "tools/screenshots/LabelFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// The screens with fixed-width texts: forms, dialogs, bars and panels.
const char* const kScreens[] = {"login",           "live-window",           "live-side-panel",      "playback-window",
                                "monitor-options", "monitor-options-video", "sequential-interval",  "event-dialog",
                                "camera-tree",     "control-bar-live",      "control-bar-playback", "export-dialog",
                                "export-progress"};

// The form and the text measurements share this font. Child widgets inherit it from the form, so a
// width taken from the form's metrics also holds for their texts.
QFont arial14()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    return font;
}

}  // namespace

// The first test checks widgets built in this process. The second starts the screenshots program
// once per language and judges it by how it exits.
class TestLabelFit : public QObject {
    Q_OBJECT
private slots:
    void findsTextsWiderThanTheirWidgets()
    {
        // The form is never shown, so isVisible() is false for every child. Only the explicit
        // hide() further down sets the hidden label apart.
        QWidget form;
        form.setFont(arial14());
        const QString text = QStringLiteral("Highlight video window when an event is triggered");
        // Every text-dependent width below derives from this measurement, so the cases keep their
        // meaning whatever font stands in for Arial.
        const int width = form.fontMetrics().horizontalAdvance(text);

        auto* fits = new QLabel(text, &form);
        fits->setObjectName(QStringLiteral("fits"));
        fits->setGeometry(0, 0, width + 4, 30);
        auto* narrow = new QLabel(text, &form);
        narrow->setObjectName(QStringLiteral("narrow"));
        narrow->setGeometry(0, 40, width - 10, 30);
        auto* wrapped = new QLabel(text, &form);
        // Half the width is enough here because the text may break into lines, so no report is
        // expected.
        wrapped->setWordWrap(true);
        wrapped->setGeometry(0, 80, width / 2, 60);
        // The indicator takes room of its own: text and box do not fit in
        // the text's width alone.
        auto* box = new QCheckBox(text, &form);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(0, 150, width + 2, 30);
        auto* button = new QPushButton(QStringLiteral("Clear &All"), &form);
        button->setObjectName(QStringLiteral("button"));
        // The ampersand marks the shortcut letter and is not drawn, so the width is that of "Clear
        // All" plus 2 pixels. Counting the ampersand would report a button that fits.
        button->setGeometry(0, 190, form.fontMetrics().horizontalAdvance(QStringLiteral("Clear All")) + 2, 40);
        auto* group = new QGroupBox(text, &form);
        group->setObjectName(QStringLiteral("group"));
        group->setGeometry(0, 240, width / 2, 60);
        // A column title wider than its column; the other one fits.
        auto* table = new QTableWidget(0, 2, &form);
        table->setObjectName(QStringLiteral("table"));
        table->setGeometry(0, 350, 600, 100);
        table->setHorizontalHeaderLabels({QStringLiteral("Date & Time"), QStringLiteral("Camera")});
        table->setColumnWidth(0, 250);
        table->setColumnWidth(1, form.fontMetrics().horizontalAdvance(QStringLiteral("Camera")) / 2);
        auto* hidden = new QLabel(text, &form);
        hidden->setGeometry(0, 310, 10, 30);
        hidden->hide();
        form.resize(1000, 500);

        const QStringList found = LabelFit::tooWide(&form);
        // The exact count also covers the widgets that must stay out of the list: the fitting
        // label, the wrapped one, the button, the first column and the hidden label.
        QCOMPARE(found.size(), 4);
        // The space and opening quote after the name tie the match to the end of the object name,
        // where the quoted text begins.
        QVERIFY2(found.filter(QStringLiteral("narrow \"")).size() == 1, qPrintable(found.join('\n')));
        QVERIFY2(found.filter(QStringLiteral("box \"")).size() == 1, qPrintable(found.join('\n')));
        QVERIFY2(found.filter(QStringLiteral("group \"")).size() == 1, qPrintable(found.join('\n')));
        // Sections count from zero, so section 1 is the second column.
        QVERIFY2(found.filter(QStringLiteral("section 1 \"Camera\"")).size() == 1, qPrintable(found.join('\n')));
    }

    void everyLanguageFitsAtTheDesignSize_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = QString::fromLatin1(POMIX_TRANSLATION_LANGUAGES).split(QLatin1Char(','));
        // A language added to or dropped from the build's list fails here until this number
        // follows.
        QCOMPARE(languages.size(), 20);
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLanguageFitsAtTheDesignSize()
    {
        QFETCH(QString, language);
        QStringList arguments{QStringLiteral("--check-fit"), QStringLiteral("--language"), language,
                              QStringLiteral("--size"), QStringLiteral("1920x1080")};
        // The option is repeated for each screen, so one process covers all of them for a
        // language.
        for (const char* screen : kScreens)
            arguments << QStringLiteral("--screen") << QString::fromLatin1(screen);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An inherited platform setting would keep the program from choosing the offscreen one
        // itself.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(SCREENSHOTS_PROGRAM), arguments);
        // The limit is two minutes for all screens together. A program that cannot start fails
        // here too.
        QVERIFY(process.waitForFinished(120000));
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        // The exit code means something only after a normal exit, so the status is tested first.
        // The program's own output becomes the failure message.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
    }
};

QTEST_MAIN(TestLabelFit)
#include "test_label_fit.moc"
