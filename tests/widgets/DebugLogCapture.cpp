/*
 * Ends the debug log once, in text() or else on destruction, while the temporary tree still
 * exists.
 */
#include "DebugLogCapture.h"

#include "tests/support/LogCapture.h"

DebugLogCapture::DebugLogCapture() { DebugOutput_Start(); }

DebugLogCapture::~DebugLogCapture()
{
    if (m_running)
        DebugOutput_End();
}

QByteArray DebugLogCapture::text()
{
    if (m_running) {
        DebugOutput_End();
        m_running = false;
    }
    return readLogFolder(m_tree.logDir());
}
