#pragma once
// Style sheets of the login page's form. Pictures come from the program's
// resources (":/common_buttons/images/common_button/", ":/res/res/ldsetting/");
// buttons draw theirs with border-image, so they stretch when the form is
// scaled.

#include "live/login/LoginFormTable.h"

#include <QSize>
#include <QString>

// The remember boxes: %1 and %2 are the indicator's width and height in
// pixels (fill them with QString::arg).
extern const char* const g_pchCheckBoxStyleSheet;
// The language box: %1 and %2 are its arrow's width and height in pixels.
extern const char* const g_pchComboBoxStyleSheet;

namespace LoginStyleSheets {

// Design sizes of the check boxes' indicators and of the language box's arrow.
constexpr QSize kDesignIndicator{40, 40};
constexpr QSize kDesignArrow{30, 27};

// The page's own sheet: white text for everything on it.
QString page();
// The sheet of a look; the check boxes and the language box at their design
// sizes.
QString forLook(LoginForm::Look look);
QString checkBox(QSize indicator);
QString comboBox(QSize arrow);

}  // namespace LoginStyleSheets
