/*
 * Passes every event to QObject's filter, which lets it through.
 */
#include "widgets/focus/CAbstractKbMsFilter.h"

bool CAbstractKbMsFilter::eventFilter(QObject* watched, QEvent* event) { return QObject::eventFilter(watched, event); }
