#pragma once
// The picture behind a full-screen page, held only while the page shows:
// the login page's picture is as large as the screen (8 MB at 1920x1080)
// and stays hidden for a whole session. It is read from its file each time
// the page shows, past Qt's pixmap cache, which would otherwise keep it.

#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

class PageBackground {
public:
    explicit PageBackground(QString path) : m_path(std::move(path)) {}

    // The page shows: the picture is read unless it is held already.
    void take();
    // The page hides: the picture goes.
    void drop() { m_picture = QPixmap(); }
    bool held() const { return !m_picture.isNull(); }
    // Draws the picture scaled to target.
    void paint(QPainter& painter, const QRect& target) const;

private:
    QString m_path;
    QPixmap m_picture;
};
