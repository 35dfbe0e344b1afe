// The login form fitted to screens of several sizes: design geometry kept
// and centred on larger screens, every widget and font scaled on smaller
// ones, the indicator and arrow sizes of the style sheets, and the fields'
// fonts at exactly 1024x768. Expected numbers are worked out by hand from
// the design (x, width and point size times width/1920, y and height times
// height/1080, rounded to the nearest integer).
#include "LoginFormFixture.h"
#include "live/login/LoginPageScaling.h"
#include "live/login/LoginStyleSheets.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

struct Scaled {
    const char* name;
    QRect geometry;
    int pointSize;  // 0: not compared (no font of its own)
};

// 1280x1024: sx = 0.6667, sy = 0.9481.
const Scaled k1280x1024[] = {
    {"groupBox", QRect(307, 389, 733, 474), 0},
    {"label_UserName", QRect(60, 109, 213, 62), 16},
    {"label_Pwd", QRect(60, 194, 213, 62), 16},
    {"pushBtn_Ok", QRect(333, 398, 133, 52), 12},
    {"widget", QRect(277, 109, 407, 61), 0},
    {"textEdit", QRect(0, 0, 367, 59), 19},
    {"pushBtn_SetUserName", QRect(367, 5, 36, 51), 11},
    {"lineEdit_Pwd", QRect(277, 194, 407, 62), 16},
    {"pushBtn_SetPassword", QRect(642, 199, 36, 51), 11},
    {"label_Ip", QRect(60, 24, 213, 62), 16},
    {"lineEdit_Ip", QRect(277, 24, 273, 62), 16},
    {"pushBtn_SetIp", QRect(507, 28, 36, 51), 11},
    {"label_Port", QRect(563, 24, 13, 62), 16},
    {"lineEdit_Port", QRect(583, 24, 100, 62), 16},
    {"pushBtn_SetPort", QRect(642, 28, 36, 51), 11},
    {"checkBox_SaveIpPort", QRect(277, 275, 407, 38), 13},
    {"checkBox_SaveIdPwd", QRect(277, 332, 407, 38), 13},
    {"comboBox", QRect(307, 891, 243, 58), 13},
};

// 1024x768: sx = 0.5333, sy = 0.7111; the fields' fonts follow the mean
// factor 0.6222 (29 -> 18, 24 -> 15); the language box keeps its minimum
// height of 50 (43 by the factor).
const Scaled k1024x768[] = {
    {"groupBox", QRect(245, 292, 587, 356), 0},
    {"label_UserName", QRect(48, 82, 171, 46), 13},
    {"label_Pwd", QRect(48, 146, 171, 46), 13},
    {"pushBtn_Ok", QRect(267, 299, 107, 39), 10},
    {"widget", QRect(221, 82, 326, 46), 0},
    {"textEdit", QRect(0, 0, 293, 44), 18},
    {"pushBtn_SetUserName", QRect(293, 4, 29, 38), 9},
    {"lineEdit_Pwd", QRect(221, 146, 325, 46), 15},
    {"pushBtn_SetPassword", QRect(514, 149, 29, 38), 9},
    {"label_Ip", QRect(48, 18, 171, 46), 13},
    {"lineEdit_Ip", QRect(221, 18, 219, 46), 15},
    {"pushBtn_SetIp", QRect(405, 21, 29, 38), 9},
    {"label_Port", QRect(451, 18, 11, 46), 13},
    {"lineEdit_Port", QRect(467, 18, 80, 46), 15},
    {"pushBtn_SetPort", QRect(514, 21, 29, 38), 9},
    {"checkBox_SaveIpPort", QRect(221, 206, 325, 28), 11},
    {"checkBox_SaveIdPwd", QRect(221, 249, 325, 28), 11},
    {"comboBox", QRect(245, 668, 195, 50), 11},
};

// 2048x1000: wider but lower than the design, so scaled (sx = 1.0667,
// sy = 0.9259), not shifted.
const Scaled k2048x1000[] = {
    {"groupBox", QRect(491, 380, 1173, 463), 0},
    {"label_UserName", QRect(96, 106, 341, 60), 26},
    {"label_Pwd", QRect(96, 190, 341, 60), 26},
    {"pushBtn_Ok", QRect(533, 389, 213, 51), 19},
    {"widget", QRect(443, 106, 652, 59), 0},
    {"textEdit", QRect(0, 0, 587, 57), 31},
    {"pushBtn_SetUserName", QRect(587, 5, 58, 50), 17},
    {"lineEdit_Pwd", QRect(443, 190, 651, 60), 26},
    {"pushBtn_SetPassword", QRect(1027, 194, 58, 50), 17},
    {"label_Ip", QRect(96, 23, 341, 60), 26},
    {"lineEdit_Ip", QRect(443, 23, 437, 60), 26},
    {"pushBtn_SetIp", QRect(811, 28, 58, 50), 17},
    {"label_Port", QRect(901, 23, 21, 60), 26},
    {"lineEdit_Port", QRect(933, 23, 160, 60), 26},
    {"pushBtn_SetPort", QRect(1027, 28, 58, 50), 17},
    {"checkBox_SaveIpPort", QRect(443, 269, 651, 37), 21},
    {"checkBox_SaveIdPwd", QRect(443, 324, 651, 37), 21},
    {"comboBox", QRect(491, 870, 389, 56), 21},
};

void addRow(QSize screen, QSize before, const char* name, QRect geometry, int pointSize)
{
    const QByteArray tag = QByteArray::number(screen.width()) + "x" + QByteArray::number(screen.height()) + " " + name;
    QTest::newRow(tag.constData()) << screen << before << QString::fromLatin1(name) << geometry << pointSize;
}

template <std::size_t N>
void addRows(QSize screen, QSize before, const Scaled (&rows)[N])
{
    for (const Scaled& row : rows)
        addRow(screen, before, row.name, row.geometry, row.pointSize);
}

// The check box's indicator as its style lays it out.
QSize indicatorOf(QCheckBox* box)
{
    box->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).size();
}

}  // namespace

class TestLoginScaling : public QObject {
    Q_OBJECT
private slots:
    // Each row first fits the form to another screen ("before"), so that
    // what the row's fitting leaves behind is checked as well.
    void geometryAndFonts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pointSize");
        const QSize small(1024, 768);
        const QSize large(2560, 1440);
        for (const DesignedWidget& w : kDesignedWidgets)
            addRow(QSize(1920, 1080), small, w.name, w.geometry, w.pointSize);
        // Larger: the design, with the group box and the language box moved
        // by half the extra space (320, 180).
        for (const DesignedWidget& w : kDesignedWidgets) {
            QRect geometry = w.geometry;
            if (qstrcmp(w.name, "groupBox") == 0)
                geometry = QRect(780, 590, 1100, 500);
            else if (qstrcmp(w.name, "comboBox") == 0)
                geometry = QRect(780, 1120, 365, 61);
            addRow(large, small, w.name, geometry, w.pointSize);
        }
        // Larger in height only: moved down by 60.
        addRow(QSize(1920, 1200), small, "groupBox", QRect(460, 470, 1100, 500), 0);
        addRow(QSize(1920, 1200), small, "comboBox", QRect(460, 1000, 365, 61), 20);
        addRow(QSize(1920, 1200), small, "lineEdit_Ip", QRect(415, 25, 410, 65), 24);
        addRows(QSize(1280, 1024), large, k1280x1024);
        addRows(small, large, k1024x768);
        addRows(QSize(2048, 1000), small, k2048x1000);
    }
    void geometryAndFonts()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, before);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, pointSize);
        LoginFormOnFrame f;
        LoginPageScaling scaling;
        scaling.record(f.form);
        scaling.apply(&f.page, f.form, before);
        scaling.apply(&f.page, f.form, screen);
        QCOMPARE(f.page.size(), screen);
        QWidget* widget = f.page.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        if (pointSize > 0)
            QCOMPARE(widget->font().pointSize(), pointSize);
    }

    void scaledFontsKeepTheirFace()
    {
        LoginFormOnFrame f;
        LoginPageScaling scaling;
        scaling.record(f.form);
        scaling.apply(&f.page, f.form, QSize(1024, 768));
        const QFont button = f.form.pushBtn_SetIp->font();
        QCOMPARE(button.family(), QStringLiteral("Times New Roman"));
        QVERIFY(button.bold() && button.italic());
        QCOMPARE(f.form.lineEdit_Pwd->font().family(), QStringLiteral("Arial"));
    }

    // Indicator: 40 x 40 by both factors. Arrow: 30 x 27 by both factors,
    // 25 x 25 once the width would drop below 25.
    void indicatorAndArrowSizes_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("indicator");
        QTest::addColumn<QSize>("arrow");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(40, 40) << QSize(30, 27);
        QTest::newRow("2560x1440") << QSize(2560, 1440) << QSize(53, 53) << QSize(40, 36);
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(27, 38) << QSize(25, 25);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(21, 28) << QSize(25, 25);
        QTest::newRow("2048x1000") << QSize(2048, 1000) << QSize(43, 37) << QSize(32, 25);
        QTest::newRow("1600x1080, arrow width exactly 25") << QSize(1600, 1080) << QSize(33, 40) << QSize(25, 27);
    }
    void indicatorAndArrowSizes()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, indicator);
        QFETCH(QSize, arrow);
        QCOMPARE(LoginPageScaling::checkIndicatorSize(screen), indicator);
        QCOMPARE(LoginPageScaling::comboArrowSize(screen), arrow);

        LoginFormOnFrame f;
        LoginPageScaling scaling;
        scaling.record(f.form);
        scaling.apply(&f.page, f.form, screen);
        QCOMPARE(indicatorOf(f.form.checkBox_SaveIpPort), indicator);
        QCOMPARE(indicatorOf(f.form.checkBox_SaveIdPwd), indicator);
        QCOMPARE(f.form.comboBox->styleSheet(),
                 QString::fromLatin1(g_pchComboBoxStyleSheet).arg(arrow.width()).arg(arrow.height()));
    }
};

QTEST_MAIN(TestLoginScaling)
#include "test_login_scaling.moc"
