/*
 * Nothing is loaded here: a new skin holds null pictures until they are assigned.
 */
#include "widgets/panel/QBaseControlPanel.h"

QBaseControlPanel::QBaseControlPanel() = default;
QBaseControlPanel::~QBaseControlPanel() = default;
