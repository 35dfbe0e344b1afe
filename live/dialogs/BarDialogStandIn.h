#pragma once
#include "widgets/boxes/QFramedBox.h"

// Common ground of the bar's dialogs that are not built yet: a framed box
// centred on the screen with no controls of its own. Whoever drives it
// (a test, a screenshot) ends it with finish, as its OK or Cancel would.
class BarDialogStandIn : public QFramedBox {
    Q_OBJECT
public:
    // Centred, 400 x 200; 0.
    int adjustSize(int screenWidth, int screenHeight);
    // Ends the dialog as OK (true) or Cancel (false) would.
    void finish(bool ok) { closeWith(ok); }

protected:
    BarDialogStandIn(QWidget* parent, const QString& objectName);
    QList<QWidget*> pointerZoneControls() const override { return {}; }
    void retranslate() override {}
};
