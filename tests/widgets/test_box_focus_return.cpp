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

QTEST_MAIN(TestBoxFocusReturn)
#include "test_box_focus_return.moc"
