#pragma once
#include <QProxyStyle>

// A style over the built-in "Windows" style that draws no focus rectangle:
// focus then shows only through the style sheets' focus pictures. One
// instance serves every widget and lives as long as the application.
class CDialogStyle : public QProxyStyle {
    Q_OBJECT
public:
    static CDialogStyle* instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    CDialogStyle();
};
