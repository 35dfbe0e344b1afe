#include "live/panels/HPanel.h"

HPanel::HPanel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) { hide(); }

HPanel::~HPanel() = default;

int HPanel::adjustSize(int width, int height)
{
    setGeometry(0, 0, width, qMin(kBarHeight, height));
    return 0;
}
