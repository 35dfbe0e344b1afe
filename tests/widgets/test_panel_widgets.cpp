// Panel skin and panel widgets: the skin and strip state pictures as
// painted, the cut-out offset, the spin box's rules, the slider style, the
// combo box's popup signals and the tree's release signal.
#include "WidgetTestRoot.h"
#include "tests/support/TimerBounds.h"
#include "widgets/panel/QBaseControlPanel.h"
#include "widgets/panel/QPanelButton.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"
#include "widgets/panel/QPanelSpinBox.h"
#include "widgets/panel/QPanelStyle.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paints each skin picture or strip frame in a flat colour of its own, so that one pixel read back
// tells which of them was drawn. The strip tests write a PNG to a temporary directory, load it
// into a button, step the button through the values of Shown and compare with a table of frames.
// Hover is mostly set by events sent straight to the button; where the pointer's path matters, a
// WidgetTestRoot moves it. The spin box, slider, combo box and tree tests check values and signals
// instead of pixels.
const QRgb kStateColours[7] = {qRgb(10, 10, 10),  qRgb(200, 0, 0),   qRgb(0, 200, 0),  qRgb(0, 0, 200),
                               qRgb(200, 200, 0), qRgb(0, 200, 200), qRgb(200, 0, 200)};

QPixmap solid(QSize size, QRgb colour)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(colour));
    return pixmap;
}

// Sends the enter or leave event straight to the widget, so hover changes without a shown window
// or a real pointer move.
void setHovered(QWidget* button, bool hovered)
{
    if (hovered) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }
}

// Renders through grab(), so the widget need not be shown. The point is read in image pixels,
// which match widget coordinates at a device pixel ratio of 1.
QRgb paintedAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixel(at); }

// A strip of `frames` frames, frameWidth wide each, frame i filled with
// colour index i (wrapping over the seven colours plus one more).
QString writeStrip(const QTemporaryDir& dir, int frames, int frameWidth, int height, int extraWidth = 0)
{
    QImage strip(frames * frameWidth + extraWidth, height, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int i = 0; i < frames; ++i)
        painter.fillRect(i * frameWidth, 0, frameWidth, height, QColor(kStateColours[i % 7]));
    // Frame 7 was first filled with colour 0, as 7 % 7 is 0. Repainting it grey keeps it apart
    // from frame 0, which an eight-frame strip is expected to show.
    if (frames > 7)
        painter.fillRect(7 * frameWidth, 0, frameWidth, height, QColor(qRgb(90, 90, 90)));
    painter.end();
    // Strips that differ in frame count or extra width can share a directory; one that differs
    // only in frame size would overwrite the other.
    const QString path = dir.filePath(QStringLiteral("strip_%1_%2.png").arg(frames).arg(extraWidth));
    strip.save(path);
    return path;
}

// The order counts: the values index the frame lists of stripFrameTable_data and are cast to
// QPanelButton::State, so all three must follow the same sequence.
enum Shown { Normal, Hover, Pressed, Checked, CheckedHover, CheckedPressed, Disabled };

void putInState(QPanelButton* button, int state)
{
    button->setEnabled(state != Disabled);
    button->setCheckable(true);
    // setChecked(true) has no effect on a button that is not checkable, hence the call before it.
    // Disabled is entered with the button checked as well, so the tests show that it wins over the
    // checked state.
    button->setChecked(state == Checked || state == CheckedHover || state == CheckedPressed || state == Disabled);
    button->setDown(state == Pressed || state == CheckedPressed);
    setHovered(button, state == Hover || state == CheckedHover);
}

}  // namespace

class TestPanelWidgets : public QObject {
    Q_OBJECT
private slots:
    void skinStateTable_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("enabled");
        // The number indexes the skin's pictures and kStateColours alike. For example, hovered,
        // checked and down gives 5, painted as qRgb(0, 200, 200): down wins over hover, within the
        // checked pictures.
        QTest::addColumn<int>("picture");
        QTest::newRow("disabled checked shows N") << false << true << true << false << false << 1;
        QTest::newRow("disabled hovered shows N") << true << false << false << false << false << 1;
        QTest::newRow("hovered checked down: CS") << true << true << true << true << true << 5;
        QTest::newRow("hovered checked: CMI") << true << true << true << false << true << 6;
        QTest::newRow("hovered down: S") << true << false << false << true << true << 2;
        QTest::newRow("hovered: MI") << true << false << false << false << true << 3;
        QTest::newRow("checked down: CS") << false << true << true << true << true << 5;
        QTest::newRow("checked: CN") << false << true << true << false << true << 4;
        QTest::newRow("down: S") << false << false << false << true << true << 2;
        QTest::newRow("normal: N") << false << false << false << false << true << 1;
        QTest::newRow("checkable unchecked hovered: MI") << true << true << false << false << true << 3;
    }
    void skinStateTable()
    {
        QFETCH(bool, hovered);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, down);
        QFETCH(bool, enabled);
        QFETCH(int, picture);
        QBaseControlPanel skin;
        // Each picture gets the colour of its own index, so PictureCount must not exceed the seven
        // entries of kStateColours.
        for (int i = 0; i < QBaseControlPanel::PictureCount; ++i)
            skin.picture(QBaseControlPanel::Picture(i)) = solid(QSize(400, 200), kStateColours[i]);
        QWidget panel;
        panel.resize(400, 200);
        // The button is declared after its parent panel and so destroyed first; the other way
        // round the panel would delete an object on the stack.
        QPanelButton button(&panel, &skin);
        button.setGeometry(50, 60, 40, 30);
        button.setCheckable(checkable);
        button.setChecked(checked);
        button.setDown(down);
        button.setEnabled(enabled);
        setHovered(&button, hovered);
        QCOMPARE(button.isHovered(), hovered);
        QCOMPARE(paintedAt(&button, QPoint(20, 15)), kStateColours[picture]);
    }

    void releasedWithPointerStillOverShowsMouseIn()
    {
        QBaseControlPanel skin;
        for (int i = 0; i < QBaseControlPanel::PictureCount; ++i)
            skin.picture(QBaseControlPanel::Picture(i)) = solid(QSize(100, 100), kStateColours[i]);
        QWidget panel;
        QPanelButton button(&panel, &skin);
        button.setGeometry(0, 0, 20, 20);
        setHovered(&button, true);
        button.setDown(true);
        QCOMPARE(paintedAt(&button, QPoint(5, 5)), kStateColours[QBaseControlPanel::Pressed]);
        // Hover was not cleared while the button was down, so letting go falls back to MouseIn and
        // not to Normal; that takes the leave event below.
        button.setDown(false);
        QCOMPARE(paintedAt(&button, QPoint(5, 5)), kStateColours[QBaseControlPanel::MouseIn]);
        setHovered(&button, false);
        QCOMPARE(paintedAt(&button, QPoint(5, 5)), kStateColours[QBaseControlPanel::Normal]);
    }

    void cutOutFollowsPositionMinusOffset()
    {
        QImage coded(300, 200, QImage::Format_RGB32);
        // Each pixel stores its own coordinates in red and green, so a painted pixel tells where
        // in the picture it came from.
        for (int y = 0; y < coded.height(); ++y)
            for (int x = 0; x < coded.width(); ++x)
                coded.setPixel(x, y, qRgb(x % 256, y % 256, 77));
        QBaseControlPanel skin;
        skin.picture(QBaseControlPanel::Normal) = QPixmap::fromImage(coded);
        QWidget panel;
        QPanelButton button(&panel, &skin);
        button.setGeometry(50, 60, 40, 30);
        button.setOffset(10, 20);
        const QImage painted = button.grab().toImage();
        // The source point is position minus offset plus the point in the button: x = 50 - 10 + 0
        // = 40 and y = 60 - 20 + 0 = 40. The far corner (39, 29) gives 79 and 69, well below the
        // wrap at 256.
        QCOMPARE(painted.pixel(0, 0), qRgb(40, 40, 77));
        QCOMPARE(painted.pixel(3, 4), qRgb(43, 44, 77));
        QCOMPARE(painted.pixel(39, 29), qRgb(79, 69, 77));
    }

    void missingPicturePaintsNothing()
    {
        // The panel's own background shows through the buttons.
        const QRgb background = qRgb(1, 2, 3);
        QBaseControlPanel skin;
        QWidget panel;
        panel.resize(100, 40);
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, QColor(background));
        panel.setPalette(palette);
        QPanelButton button(&panel, &skin);
        button.setGeometry(0, 0, 20, 20);
        QPanelButton_V2 strip(&panel, &skin);
        strip.setGeometry(40, 0, 20, 20);
        strip.setImagePath(":/no/such/strip.png", 20, 20);
        QVERIFY(strip.strip().isNull());
        const QImage painted = panel.grab().toImage();
        QCOMPARE(painted.pixel(5, 5), background);
        QCOMPARE(painted.pixel(45, 5), background);
    }

    void hiddenButtonForgetsHover()
    {
        WidgetTestRoot root;
        QBaseControlPanel skin;
        auto* button = new QPanelButton(root.widget(), &skin);
        button->setGeometry(100, 100, 40, 40);
        button->show();
        // Starting outside makes the next move a real crossing into the button, which covers 100
        // to 139 on both axes.
        root.moveTo(QPoint(10, 10));
        root.moveTo(QPoint(120, 120));
        QTRY_VERIFY_WITH_TIMEOUT(button->isHovered(), kReadinessWaitMs);
        // The check follows hide() without a wait, so hover has to be dropped within that call and
        // not by a later leave event.
        button->hide();
        QVERIFY(!button->isHovered());
        root.moveTo(QPoint(10, 10));
        button->show();
        QVERIFY(!button->isHovered());
    }

    void stripFrameTable_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<int>>("shown");  // frame per state, in the order of Shown
        QTest::newRow("1 frame") << 1 << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("2 frames") << 2 << QList<int>{0, 1, 0, 0, 0, 0, 0};
        QTest::newRow("3 frames") << 3 << QList<int>{0, 1, 2, 0, 0, 0, 0};
        // Four frames hold a single checked frame, 3, shared by the three checked states. With
        // five, checked hover gets frame 4 and checked pressed still falls back to 3.
        QTest::newRow("4 frames") << 4 << QList<int>{0, 1, 2, 3, 3, 3, 0};
        QTest::newRow("5 frames") << 5 << QList<int>{0, 1, 2, 3, 4, 3, 0};
        QTest::newRow("6 frames") << 6 << QList<int>{0, 1, 2, 3, 4, 5, 0};
        QTest::newRow("7 frames") << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        // More than seven frames match no layout, so frame 0 is shown in every state.
        QTest::newRow("8 frames") << 8 << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }
    void stripFrameTable()
    {
        QFETCH(int, frames);
        QFETCH(QList<int>, shown);
        QTemporaryDir dir;
        const QString path = writeStrip(dir, frames, 20, 16);
        QBaseControlPanel skin;
        QWidget panel;
        QPanelButton_V2 button(&panel, &skin);
        button.setGeometry(0, 0, 20, 16);
        button.setImagePath(path.toLocal8Bit().constData(), 20, 16);
        QCOMPARE(button.strip().width(), frames * 20);
        for (int state = Normal; state <= Disabled; ++state) {
            putInState(&button, state);
            // The state is checked apart from the pixel, because in short strips several states
            // share a frame and the colour could not tell them apart.
            QCOMPARE(button.visualState(), QPanelButton::State(state));
            QCOMPARE(paintedAt(&button, QPoint(10, 8)), kStateColours[shown.at(state)]);
        }
    }

    void stripOfPartialFrameWidthShowsFirstFrame()
    {
        QTemporaryDir dir;
        QBaseControlPanel skin;
        QWidget panel;
        QPanelButton_V2 button(&panel, &skin);
        button.setGeometry(0, 0, 20, 16);
        // The strip is 3 * 20 + 10 = 70 pixels wide, three and a half frames, so it has no whole
        // frame count and frame 0 is shown throughout.
        button.setImagePath(writeStrip(dir, 3, 20, 16, 10).toLocal8Bit().constData(), 20, 16);
        for (int state = Normal; state <= Disabled; ++state) {
            putInState(&button, state);
            QCOMPARE(paintedAt(&button, QPoint(10, 8)), kStateColours[0]);
        }
    }

    void stripOffsetsNotSetKeepTheirValue()
    {
        QTemporaryDir dir;
        QBaseControlPanel skin;
        QWidget panel;
        QPanelButton_V2 button(&panel, &skin);
        button.setImagePath(writeStrip(dir, 7, 20, 16).toLocal8Bit().constData(), 20, 16);
        button.setImagePath(writeStrip(dir, 2, 20, 16).toLocal8Bit().constData(), 20, 16);
        // The two-frame strip sets hover to 1 * 20 = 20. Pressed and disabled keep what the
        // seven-frame strip gave them, 2 * 20 = 40 and 6 * 20 = 120.
        QCOMPARE(button.frameOffset(QPanelButton::StateHover), 20);
        QCOMPARE(button.frameOffset(QPanelButton::StatePressed), 40);
        QCOMPARE(button.frameOffset(QPanelButton::StateDisabled), 120);
    }

    void spinBoxValidation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("readBack");
        QTest::newRow("7 accepted at once") << "7" << int(QValidator::Acceptable) << 7;
        // The range starts at 3, yet 1 has to pass while typing, since it can be the start of 10
        // or 100. It also reads back as 1, not raised to the minimum.
        QTest::newRow("below minimum accepted") << "1" << int(QValidator::Acceptable) << 1;
        QTest::newRow("in range") << "3600" << int(QValidator::Acceptable) << 3600;
        QTest::newRow("emptied field reads 0") << "" << int(QValidator::Acceptable) << 0;
        QTest::newRow("letters refused") << "abc" << int(QValidator::Invalid) << 0;
        QTest::newRow("above maximum refused") << "99999" << int(QValidator::Invalid) << 0;
    }
    void spinBoxValidation()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(int, readBack);
        QPanelSpinBox spin;
        spin.setRange(3, 3600);
        spin.setValue(5);
        QString edited = text;
        int pos = edited.size();
        // validate() has to come first because it remembers the value; valueFromText() gives the
        // number for the remembered text and 0 for a different one.
        QCOMPARE(int(spin.validate(edited, pos)), state);
        QCOMPARE(spin.valueFromText(text), readBack);
    }

    void spinBoxKeepsRememberedValueOnInvalidText()
    {
        QPanelSpinBox spin;
        spin.setRange(3, 3600);
        QString text = "42";
        int pos = 2;
        QCOMPARE(spin.validate(text, pos), QValidator::Acceptable);
        QString bad = "4x";
        QCOMPARE(spin.validate(bad, pos), QValidator::Invalid);
        QCOMPARE(spin.valueFromText("42"), 42);
        // A text that differs from the remembered value reads as 0.
        QCOMPARE(spin.valueFromText("43"), 0);
    }

    void spinBoxTypedDigitReadsBack()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* spin = new QPanelSpinBox(root.widget());
        spin->setRange(3, 3600);
        spin->setValue(5);
        spin->show();
        spin->setFocus();
        // With the 5 selected, the typed 7 replaces it; otherwise the field would hold two digits.
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_7);
        QCOMPARE(spin->text(), QString("7"));
        QCOMPARE(spin->value(), 7);
    }

    void sliderJumpsToLeftClick_data()
    {
        QTest::addColumn<bool>("panelStyle");
        QTest::newRow("panel style") << true;
        QTest::newRow("plain Fusion steps by a page") << false;
    }
    void sliderJumpsToLeftClick()
    {
        QFETCH(bool, panelStyle);
        WidgetTestRoot root;
        auto* slider = new QSlider(Qt::Horizontal, root.widget());
        std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        // setStyle() does not take ownership, so fusion has to stay alive while the slider is in
        // use.
        slider->setStyle(panelStyle ? static_cast<QStyle*>(QPanelStyle::instance()) : fusion.get());
        slider->setRange(0, 100);
        slider->setPageStep(10);
        slider->setGeometry(100, 100, 400, 30);
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.widget()));
        // The click lands 300 pixels into a slider 400 wide, so the value should be about 300 /
        // 400 * 100 = 75; the bounds of 70 and 80 leave room for the handle. Plain Fusion moves
        // one page step from 0, to 10.
        root.clickAt(QPoint(100 + 300, 115));
        if (panelStyle)
            QVERIFY2(slider->value() >= 70 && slider->value() <= 80, qPrintable(QString::number(slider->value())));
        else
            QCOMPARE(slider->value(), 10);
        QCOMPARE(QPanelStyle::instance()->styleHint(QStyle::SH_Slider_PageSetButtons), int(Qt::RightButton));
    }

    void comboReportsPopup()
    {
        WidgetTestRoot root;
        auto* combo = new QPanelComboBox(root.widget());
        combo->addItems({"a", "b"});
        combo->show();
        QSignalSpy spy(combo, &QPanelComboBox::popupChanged);
        combo->showPopup();
        combo->hidePopup();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }

    void treeReportsReleaseAfterSelecting()
    {
        WidgetTestRoot root;
        auto* tree = new QPanelTreeWidget(root.widget());
        QVERIFY(tree->styleSheet().contains("border-color:rgb(65, 115, 174)"));
        tree->setGeometry(100, 100, 300, 300);
        auto* first = new QTreeWidgetItem(tree, {"first"});
        auto* second = new QTreeWidgetItem(tree, {"second"});
        tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.widget()));
        // Another item is current before the click, so finding second inside the signal shows that
        // the selection had already moved by then.
        tree->setCurrentItem(first);
        QTreeWidgetItem* currentAtRelease = nullptr;
        // A failed QCOMPARE in here returns from the lambda only; currentAtRelease then stays null
        // and the last check fails as well.
        connect(tree, &QPanelTreeWidget::mouseRelease, this, [&](QMouseEvent* event) {
            QCOMPARE(event->type(), QEvent::MouseButtonRelease);
            currentAtRelease = tree->currentItem();
        });
        const QRect itemRect = tree->visualItemRect(second);
        // visualItemRect() is in viewport coordinates, so the point is mapped through the
        // viewport; the tree's own frame and header would shift it.
        root.clickAt(tree->viewport()->mapToGlobal(itemRect.center()));
        QCOMPARE(currentAtRelease, second);
    }
};

QTEST_MAIN(TestPanelWidgets)
#include "test_panel_widgets.moc"
