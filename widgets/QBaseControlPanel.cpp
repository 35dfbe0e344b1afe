/*
 * Defines the panel's constructor and destructor, both with default behaviour.
 */
#include "widgets/QBaseControlPanel.h"

QBaseControlPanel::QBaseControlPanel() = default;
QBaseControlPanel::~QBaseControlPanel() = default;
