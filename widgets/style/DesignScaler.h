#pragma once
#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Rescales a form laid out for a 1920x1080 screen to the real screen.
//
// Screens smaller than the design in either dimension scale every recorded
// widget: x and widths by width/1920, y and heights by height/1080 (single
// precision, rounded to the nearest integer, halves away from zero), font
// point sizes by width/1920 only. Screens of the design size or larger keep
// the design geometry and fonts; the caller may shift the widgets to centre
// them in the larger area.
class DesignScaler {
public:
    static constexpr int kDesignWidth = 1920;
    static constexpr int kDesignHeight = 1080;

    static float factorX(QSize screen) { return float(screen.width()) / float(kDesignWidth); }
    static float factorY(QSize screen) { return float(screen.height()) / float(kDesignHeight); }
    static bool isSmallerThanDesign(QSize screen)
    {
        return screen.width() < kDesignWidth || screen.height() < kDesignHeight;
    }
    static bool isLargerThanDesign(QSize screen)
    {
        return screen.width() > kDesignWidth || screen.height() > kDesignHeight;
    }
    static int roundScaled(int value, float factor);
    static QRect scaleRect(const QRect& rect, QSize screen);
    static QFont scaleFont(const QFont& font, QSize screen);
    // The size of a whole form: each dimension scaled and truncated.
    static QSize scaleSizeTruncated(QSize size, QSize screen);

    // Records the widget's current geometry and font as its design values,
    // under its object name.
    void record(QWidget* widget);
    // Replaces the design geometry recorded under objectName.
    void setDesignGeometry(const QString& objectName, const QRect& geometry);
    // Applies the design values for the screen; on a screen that is not
    // smaller, shift moves every widget from its design position.
    void apply(QSize screen, QPoint shiftOnLargerScreen = QPoint()) const;
    // The shift that centres a design-sized area on a larger screen: half the
    // extra width and height, truncated toward zero; (0, 0) otherwise.
    static QPoint centringShift(QSize screen);
    // Applies the design values for the screen; on a larger screen only
    // centred (one of the recorded widgets, typically the panel that holds
    // the others) moves, by centringShift.
    void applyCentring(QSize screen, QWidget* centred) const;
    // The same for a form made of several top-level blocks: on a larger
    // screen each of centred moves by centringShift from its design position.
    void applyCentring(QSize screen, const QList<QWidget*>& centred) const;

    const QList<QWidget*>& widgets() const { return m_widgets; }
    QRect designGeometry(const QString& objectName) const { return m_geometries.value(objectName); }
    QFont designFont(const QString& objectName) const { return m_fonts.value(objectName); }

private:
    QList<QWidget*> m_widgets;
    QHash<QString, QRect> m_geometries;
    QHash<QString, QFont> m_fonts;
};
