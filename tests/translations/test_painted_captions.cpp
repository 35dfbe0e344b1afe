// The captions the side panels and the playback bar paint themselves
// ("Presets", "Playback speed", "From:", "To:") and the clocks' dates fit
// their rectangles at the design size in every interface language.
#include "core/ClockDateText.h"
#include "live/panels/VPanelGeometry.h"
#include "playback/panels/PHPanelLayout.h"
#include "playback/panels/PlaybackPanelLayout.h"
#include "tests/support/CodePageNames.h"
#include "tests/support/TestAppTree.h"
#include "widgets/panel/FittedFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTranslator>
#include <QtTest>

namespace {

// The panels paint their captions in Arial 13 pt, normal weight.
constexpr int kCaptionPoints = 13;
// The smallest size a clock's date may shrink to.
constexpr int kSmallestDatePoints = 10;
// Painted inside their rectangles inset by 1 on the left and the right.
constexpr int kCaptionSideInsets = 2;

struct Caption {
    const char* source;  // in the context QObject
    int width;
};

QList<Caption> captionsAtDesignSize()
{
    const int fromWidth = playbackPanelRect(PlaybackPanelPart::FromCaption, 1080).width() - kCaptionSideInsets;
    const int toWidth = playbackPanelRect(PlaybackPanelPart::ToCaption, 1080).width() - kCaptionSideInsets;
    return {{"Presets", VPanelLayout::compute(1080).presetLabel.width()},
            {"Playback speed", PHPanelGeometry::compute(1920).speedCaption.width() - kCaptionSideInsets},
            {"From:", fromWidth},
            {"To:", toWidth}};
}

QFont captionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kCaptionPoints);
    font.setWeight(QFont::Normal);
    return font;
}

QString needsHas(const QString& shown, int needs, int has)
{
    return QStringLiteral("\"%1\" needs %2 px, has %3 px").arg(shown).arg(needs).arg(has);
}

}  // namespace

class TestPaintedCaptions : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { putLanguageInForce("english"); }

    void fitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QString::fromLatin1(POMIX_TRANSLATION_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }

    void fitInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/tr_%1.qm").arg(language)));
        const QFontMetrics metrics(captionFont());
        for (const Caption& caption : captionsAtDesignSize()) {
            QVERIFY(caption.width > 0);
            const QString shown = translator.translate("QObject", caption.source);
            QVERIFY2(!shown.isEmpty(), caption.source);
            QVERIFY2(metrics.horizontalAdvance(shown) <= caption.width,
                     qPrintable(needsHas(shown, metrics.horizontalAdvance(shown), caption.width)));
        }
    }

    // Every month's date, with the widest day, in the live side panel's
    // clock and the search panel's: one too wide for its rectangle at the
    // panels' size shrinks to fit.
    void clockDatesFitInEveryLanguage_data() { fitInEveryLanguage_data(); }

    void clockDatesFitInEveryLanguage()
    {
        QFETCH(QString, language);
        putLanguageInForce(qPrintable(language));
        const QFontMetrics metrics(captionFont());
        const struct {
            const char* context;
            int width;
        } clocks[] = {{"MainwinClass", VPanelLayout::compute(1080).date.width()},
                      {"PlaybackClass", playbackPanelRect(PlaybackPanelPart::DateText, 1080).width()}};
        for (const auto& clock : clocks) {
            QString widest;
            for (int month = 1; month <= 12; ++month) {
                const QString shown = clockDateText(month, 28, QCoreApplication::translate(clock.context, "day_"));
                if (metrics.horizontalAdvance(shown) > metrics.horizontalAdvance(widest))
                    widest = shown;
            }
            // A date that does not fit is drawn smaller, still legible.
            const QFont fitted = fittedFont(captionFont(), widest, clock.width);
            const int needs = QFontMetrics(fitted).horizontalAdvance(widest);
            QVERIFY2(needs <= clock.width, qPrintable(needsHas(widest, needs, clock.width)));
            QVERIFY2(fitted.pointSize() >= kSmallestDatePoints, qPrintable(widest));
            if (metrics.horizontalAdvance(widest) <= clock.width)
                QCOMPARE(fitted.pointSize(), kCaptionPoints);
        }
    }

private:
    TestAppTree m_tree;
};

QTEST_MAIN(TestPaintedCaptions)
#include "test_painted_captions.moc"
