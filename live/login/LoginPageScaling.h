#pragma once
#include "widgets/style/DesignScaler.h"

#include <QSize>

class QFrame;
class Ui_FramePwdInputKb;

// Fits the login page, designed for 1920x1080, to the screen: on a screen at
// least as large it keeps the design and centres its two blocks (the group
// box and the language box); on a smaller one it scales every widget and
// font. The check boxes' indicators and the language box's arrow follow the
// scale through their style sheets.
class LoginPageScaling {
public:
    // Records the design geometry and font of the form's 18 widgets.
    void record(const Ui_FramePwdInputKb& form);
    // Resizes page to screen and lays the form out for it.
    void apply(QFrame* page, const Ui_FramePwdInputKb& form, QSize screen) const;

    // Size of the language box's arrow and of the check boxes' indicators
    // on a screen of the given size.
    static QSize comboArrowSize(QSize screen);
    static QSize checkIndicatorSize(QSize screen);

private:
    DesignScaler m_scaler;
};
