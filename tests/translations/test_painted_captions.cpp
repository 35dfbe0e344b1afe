// The captions the side panels and the playback bar paint themselves
// ("Presets", "Playback speed", "From:", "To:") fit their rectangles at the
// design size in every interface language.
#include "live/panels/VPanelGeometry.h"
#include "playback/panels/PHPanelLayout.h"
#include "playback/panels/PlaybackPanelLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTranslator>
#include <QtTest>

namespace {

// The panels paint their captions in Arial 13 pt, normal weight.
constexpr int kCaptionPoints = 13;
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

}  // namespace

class TestPaintedCaptions : public QObject {
    Q_OBJECT
private slots:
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
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(kCaptionPoints);
        font.setWeight(QFont::Normal);
        const QFontMetrics metrics(font);
        for (const Caption& caption : captionsAtDesignSize()) {
            QVERIFY(caption.width > 0);
            const QString shown = translator.translate("QObject", caption.source);
            QVERIFY2(!shown.isEmpty(), caption.source);
            QVERIFY2(metrics.horizontalAdvance(shown) <= caption.width,
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3 px")
                                    .arg(shown)
                                    .arg(metrics.horizontalAdvance(shown))
                                    .arg(caption.width)));
        }
    }
};

QTEST_MAIN(TestPaintedCaptions)
#include "test_painted_captions.moc"
