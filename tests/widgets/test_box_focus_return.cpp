// Where the focus goes when a message box closes: back to the control the
// operator was on, also when the action it started disabled it meanwhile
// (the toolkit then hands the focus to a neighbour), else to the owner's
// fallback.
#include "WidgetTestRoot.h"

#include "widgets/focus/BoxFocusReturn.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class TestBoxFocusReturn : public QObject {
    Q_OBJECT

private slots:
    void focusComesBack_data();
    void focusComesBack();
    void standInHoldsTheFocusWhileTheActionRuns_data();
    void standInHoldsTheFocusWhileTheActionRuns();
};

void TestBoxFocusReturn::focusComesBack_data()
{
    QTest::addColumn<bool>("actionDisables");
    QTest::addColumn<bool>("enabledAtClose");
    QTest::addColumn<bool>("movedBeforeTheBox");
    QTest::addColumn<QString>("expected");

    // The control stays as it was (a refused Play).
    QTest::newRow("control kept") << false << true << false << "acting";
    // Search disabled for its search, enabled again when the box closes.
    QTest::newRow("disabled, enabled again") << true << true << false << "acting";
    // Search still disabled (the camera lost its right): the fallback.
    QTest::newRow("disabled, still disabled") << true << false << false << "fallback";
    // The operator went on to another control before the box opened.
    QTest::newRow("operator moved on") << true << true << true << "other";
}

void TestBoxFocusReturn::focusComesBack()
{
    QFETCH(bool, actionDisables);
    QFETCH(bool, enabledAtClose);
    QFETCH(bool, movedBeforeTheBox);
    QFETCH(QString, expected);

    WidgetTestRoot root;
    auto* acting = new QPushButton(QStringLiteral("Search"), root.widget());
    auto* neighbour = new QPushButton(QStringLiteral("Tree"), root.widget());
    auto* other = new QPushButton(QStringLiteral("Play"), root.widget());
    auto* fallback = new QPushButton(QStringLiteral("Panel"), root.widget());
    auto* box = new QPushButton(QStringLiteral("OK"), root.widget());
    acting->setObjectName(QStringLiteral("acting"));
    other->setObjectName(QStringLiteral("other"));
    fallback->setObjectName(QStringLiteral("fallback"));
    for (QWidget* w : {acting, neighbour, other, fallback, box})
        w->show();
    QVERIFY(root.activate());
    acting->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(acting->hasFocus());

    BoxFocusReturn focusReturn;
    if (actionDisables) {
        focusReturn.disableActing(acting);
        QVERIFY(!acting->hasFocus());
        QVERIFY(QApplication::focusWidget() != nullptr);
    }
    if (movedBeforeTheBox)
        other->setFocus(Qt::TabFocusReason);
    focusReturn.boxOpens();
    box->setFocus(Qt::OtherFocusReason);
    acting->setEnabled(enabledAtClose);
    box->hide();
    focusReturn.boxClosed(fallback);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

void TestBoxFocusReturn::standInHoldsTheFocusWhileTheActionRuns_data()
{
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<bool>("backToControl");
    QTest::addColumn<QString>("expected");

    // Search by Return finds recordings: the playing tile keeps the keys.
    QTest::newRow("the action plays") << false << false << "tile";
    // It ends without a playback and without a box: back to Search.
    QTest::newRow("the action ends with nothing") << false << true << "acting";
    // "No recording files were found.": the box gives the focus to Search.
    QTest::newRow("a box tells of its end") << true << true << "acting";
}

// A control that starts an action by Return and disables itself meanwhile
// hands the focus to the stand-in the owner names (Search to the tile that
// is to play), not to whatever neighbour the toolkit picks (the camera
// tree), and has it back when the action ends without its result.
void TestBoxFocusReturn::standInHoldsTheFocusWhileTheActionRuns()
{
    QFETCH(bool, withBox);
    QFETCH(bool, backToControl);
    QFETCH(QString, expected);

    WidgetTestRoot root;
    // The toolkit's chain: the tile, Search, then the tree next to it.
    auto* tile = new QPushButton(QStringLiteral("Tile"), root.widget());
    auto* acting = new QPushButton(QStringLiteral("Search"), root.widget());
    auto* neighbour = new QPushButton(QStringLiteral("Tree"), root.widget());
    auto* box = new QPushButton(QStringLiteral("OK"), root.widget());
    neighbour->setObjectName(QStringLiteral("tree"));
    acting->setObjectName(QStringLiteral("acting"));
    tile->setObjectName(QStringLiteral("tile"));
    for (QWidget* w : {neighbour, acting, tile})
        w->show();
    QVERIFY(root.activate());
    acting->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(acting->hasFocus());

    BoxFocusReturn focusReturn;
    focusReturn.disableActing(acting, tile);
    QCOMPARE(QApplication::focusWidget(), tile);
    QVERIFY(!acting->isEnabled());
    if (withBox) {
        focusReturn.boxOpens();
        box->show();
        box->setFocus(Qt::OtherFocusReason);
    }
    acting->setEnabled(true);
    focusReturn.actionEnded(backToControl);
    if (withBox) {
        box->hide();
        focusReturn.boxClosed(neighbour);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

QTEST_MAIN(TestBoxFocusReturn)
#include "test_box_focus_return.moc"
