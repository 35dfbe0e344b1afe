#pragma once
#include <QProxyStyle>

// The panels' slider style (over Fusion): a left click on a slider's groove
// puts the handle where the click is, a right click moves it by a page.
class QPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    QPanelStyle();
    // One instance that lives as long as the application.
    static QPanelStyle* instance();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
