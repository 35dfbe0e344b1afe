// A page's full-screen picture is in memory only while the page shows, and
// is drawn again, scaled, after each show.
#include "live/login/PageBackground.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// Paints a small one-colour picture through PageBackground onto a larger white image and reads
// pixels back to tell whether it was drawn. One test goes twice through take, paint, drop and
// paint; the other gives a path with no file behind it.
class TestPageBackground : public QObject {
    Q_OBJECT

private slots:
    void heldFromShowToHide()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("background.png"));
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(10, 40, 200));
        QVERIFY(picture.save(path));

        PageBackground background(path);
        QVERIFY(!background.held());
        // The second round shows that take() can bring the picture back after a drop().
        for (int show = 0; show < 2; ++show) {
            background.take();
            QVERIFY(background.held());
            QImage page(80, 40, QImage::Format_RGB32);
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                background.paint(painter, page.rect());
            }
            QCOMPARE(page.pixelColor(0, 0), QColor(10, 40, 200));
            // Unscaled, the 40x20 picture would end at pixel (39, 19), so this corner has its
            // colour only if the picture is stretched.
            QCOMPARE(page.pixelColor(79, 39), QColor(10, 40, 200));

            background.drop();
            QVERIFY(!background.held());
            // Without this wipe the check below would still see the first paint's colour.
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                background.paint(painter, page.rect());
            }
            QCOMPARE(page.pixelColor(40, 20), QColor(Qt::white));
        }
    }

    void missingFileDrawsNothing()
    {
        PageBackground background(QStringLiteral("/nonexistent/background.png"));
        background.take();
        QVERIFY(!background.held());
        QImage page(8, 8, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        background.paint(painter, page.rect());
        QCOMPARE(page.pixelColor(4, 4), QColor(Qt::white));
    }
};

QTEST_MAIN(TestPageBackground)
#include "test_page_background.moc"
