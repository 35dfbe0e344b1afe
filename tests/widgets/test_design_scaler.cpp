// The rescaling of forms laid out for 1920x1080: factors, rounding of
// halves, fonts by width only, centring shift on larger screens.
#include "widgets/style/DesignScaler.h"

#include <QLabel>
#include <QtTest>

class TestDesignScaler : public QObject {
    Q_OBJECT
private slots:
    void scaleRect_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QRect>("scaled");
        // Factor 0.5 gives 1.5, 2.5, 3.5 and 4.5, which become 2, 3, 4 and 5; rounding halves to
        // even would give 2, 2, 4 and 4.
        QTest::newRow("halves round away from zero") << QSize(960, 540) << QRect(3, 5, 7, 9) << QRect(2, 3, 4, 5);
        // Both factors are 2/3: 440 gives 293.33 and so 293, 385 gives 256.67 and so 257.
        QTest::newRow("two thirds") << QSize(1280, 720) << QRect(440, 385, 151, 51) << QRect(293, 257, 101, 34);
        // Each axis has its own factor: 1600/1920 turns 100 into 83, while 1080/1080 leaves y and
        // the height alone.
        QTest::newRow("width only smaller")
            << QSize(1600, 1080) << QRect(100, 100, 100, 100) << QRect(83, 100, 83, 100);
    }
    void scaleRect()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, design);
        QFETCH(QRect, scaled);
        QCOMPARE(DesignScaler::scaleRect(design, screen), scaled);
    }

    void fontsFollowTheWidthOnly()
    {
        QFont font("Arial", 17);
        QCOMPARE(DesignScaler::scaleFont(font, QSize(960, 1080)).pointSize(), 9);   // 8.5 rounds up
        QCOMPARE(DesignScaler::scaleFont(font, QSize(1920, 540)).pointSize(), 17);  // height does not count
        // A third of one point would round to 0, so the expected 1 pins a lower limit.
        QCOMPARE(DesignScaler::scaleFont(QFont("Arial", 1), QSize(640, 360)).pointSize(), 1);
    }

    void applyScalesShiftsAndRestores()
    {
        QWidget form;
        auto* label = new QLabel(&form);
        label->setObjectName("label");
        label->setGeometry(30, 100, 561, 271);
        label->setFont(QFont("Arial", 18));
        DesignScaler scaler;
        scaler.record(label);
        QCOMPARE(scaler.designGeometry("label"), QRect(30, 100, 561, 271));

        scaler.apply(QSize(1280, 720));
        QCOMPARE(label->geometry(), QRect(20, 67, 374, 181));
        QCOMPARE(label->font().pointSize(), 12);

        // A larger screen adds the given shift but enlarges nothing: 30 + 103 = 133 and 100 + 74 =
        // 174. The full 561x271 right after 374x181 shows that apply() starts from the recorded
        // design, not from the current geometry.
        scaler.apply(QSize(2560, 1440), QPoint(103, 74));
        QCOMPARE(label->geometry(), QRect(133, 174, 561, 271));
        QCOMPARE(label->font().pointSize(), 18);

        scaler.apply(QSize(1920, 1080));
        QCOMPARE(label->geometry(), QRect(30, 100, 561, 271));

        scaler.setDesignGeometry("label", QRect(0, 0, 10, 10));
        // No widget of this name was recorded, so the call must leave no entry behind.
        scaler.setDesignGeometry("nobody", QRect(1, 1, 1, 1));
        scaler.apply(QSize(1920, 1080));
        QCOMPARE(label->geometry(), QRect(0, 0, 10, 10));
        QVERIFY(scaler.designGeometry("nobody").isNull());
        // Unlike apply(), this enlarges too: 446 * 1200 / 1080 = 495.56, cut to 495 where rounding
        // would give 496.
        QCOMPARE(DesignScaler::scaleSizeTruncated(QSize(621, 446), QSize(1920, 1200)), QSize(621, 495));
    }

    void centringMovesOnlyThePanel()
    {
        QCOMPARE(DesignScaler::centringShift(QSize(2560, 1440)), QPoint(320, 180));
        QCOMPARE(DesignScaler::centringShift(QSize(1921, 1081)), QPoint(0, 0));  // halves truncate
        QCOMPARE(DesignScaler::centringShift(QSize(1920, 1200)), QPoint(0, 60));
        QCOMPARE(DesignScaler::centringShift(QSize(1920, 1080)), QPoint(0, 0));
        QCOMPARE(DesignScaler::centringShift(QSize(2560, 720)), QPoint(0, 0));  // smaller in one dimension

        QWidget form;
        auto* panel = new QWidget(&form);
        panel->setObjectName("panel");
        panel->setGeometry(450, 200, 931, 591);
        auto* key = new QLabel(panel);
        key->setObjectName("key");
        key->setGeometry(10, 10, 60, 60);
        DesignScaler scaler;
        scaler.record(key);
        scaler.record(panel);
        // The shift (320, 180) goes to the panel alone: its child's position is relative to it, so
        // shifting the child too would count the shift twice.
        scaler.applyCentring(QSize(2560, 1440), panel);
        QCOMPARE(panel->geometry(), QRect(770, 380, 931, 591));
        QCOMPARE(key->geometry(), QRect(10, 10, 60, 60));
        // Below the design size both widgets scale by 2/3 and nothing is shifted: the panel's
        // width 931 gives 620.67 and so 621, the key's 10 gives 7.
        scaler.applyCentring(QSize(1280, 720), panel);
        QCOMPARE(panel->geometry(), QRect(300, 133, 621, 394));
        QCOMPARE(key->geometry(), QRect(7, 7, 40, 40));
        scaler.applyCentring(QSize(1920, 1080), panel);
        QCOMPARE(panel->geometry(), QRect(450, 200, 931, 591));
    }
};

QTEST_MAIN(TestDesignScaler)
#include "test_design_scaler.moc"
