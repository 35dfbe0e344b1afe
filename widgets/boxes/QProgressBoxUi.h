#pragma once

class CKbMsFilter;
class QFrame;
class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;

// Form of the progress box: a running animation, a progress bar (0..100)
// and a Cancel button. Widgets are made by the first setupUi.
class Ui_QProgressBox {
public:
    QPushButton* cancelButton = nullptr;
    QLabel* gifLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    CKbMsFilter* cancelFilter = nullptr;
    QMovie* movie = nullptr;

    Ui_QProgressBox() = default;
    ~Ui_QProgressBox();
    Ui_QProgressBox(const Ui_QProgressBox&) = delete;
    Ui_QProgressBox& operator=(const Ui_QProgressBox&) = delete;

    // 380 x 160, centred on the screen. Returns 0, or -1 when a widget
    // could not be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight);
    void retranslateUi(QFrame* frame);

    // Both do nothing before the widgets exist.
    void setProgressBarValue(int value);
    void setMovieEnable(bool enable);
};
