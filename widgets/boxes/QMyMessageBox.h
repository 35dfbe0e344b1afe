#pragma once
#include "widgets/boxes/QOkCancelBox.h"

class Ui_QMyMessageBox;

// Framed message box: one text and an OK button, or OK and Cancel (type 1).
class QMyMessageBox : public QOkCancelBox {
    Q_OBJECT
public:
    QMyMessageBox(QWidget* parent, Qt::WindowFlags flags, int type);
    ~QMyMessageBox() override;

    // Lays the box out centred on a screen of the given size, boxWidth wide
    // (540 below 301) and 220 high, making its widgets the first time.
    // Returns 0, or -1 when a widget could not be made.
    int adjustSize(int screenWidth, int screenHeight, int boxWidth);
    void setText(QString text);
    Ui_QMyMessageBox* form() const { return m_ui; }

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;

private:
    Ui_QMyMessageBox* m_ui;
};
