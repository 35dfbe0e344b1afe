#include "live/panels/HPanel.h"

HPanel::HPanel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) { hide(); }

HPanel::~HPanel() = default;

int HPanel::adjustSize(int width, int height)
{
    setGeometry(0, 0, width, qMin(kBarHeight, height));
    return 0;
}

void HPanel::updatePanel()
{
    if (isHidden())
        return;
    ++m_updates;
}

void HPanel::reset() { ++m_resets; }

void HPanel::saveAndHide() { hide(); }

void HPanel::checkEventLog() { ++m_eventLogChecks; }
