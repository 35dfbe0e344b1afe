#pragma once
#include "widgets/boxes/QOkCancelBox.h"

class Ui_QMyMessageBox2;

// Framed warning box: warning picture, the title "Warning", a main and a
// second text, a check box with its own label, and OK or OK and Cancel
// (type 1). The pointer may always reach the check box. The check box keeps
// its state from one showing to the next.
class QMyMessageBox2 : public QOkCancelBox {
    Q_OBJECT
public:
    QMyMessageBox2(QWidget* parent, Qt::WindowFlags flags, int type);
    ~QMyMessageBox2() override;

    // Centred on the screen, boxWidth wide (540 below 301), 290 high.
    // Returns 0, or -1 when a widget could not be made.
    int adjustSize(int screenWidth, int screenHeight, int boxWidth);
    void setText(QString text);
    void setPsText(QString text);
    void setcheckBoxText(QString text);
    // Whether the check box is ticked; false before adjustSize.
    bool isShowCheckBoxEnabled() const;
    void setShowCheckBoxEnabled(bool enabled);
    Ui_QMyMessageBox2* form() const { return m_ui; }

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui_QMyMessageBox2* m_ui;
};
