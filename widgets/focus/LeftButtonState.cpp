/*
 * Answers from the toolkit unless a test has stored 0 or 1 through the hook functions below; all
 * of them share one static value.
 */
#include "widgets/focus/LeftButtonState.h"
#include "widgets/focus/LeftButtonStateTestHook.h"

#include <QGuiApplication>

namespace {
// -1: ask the toolkit; 0 or 1: the answer a test set.
int& leftButtonAnswerForTest()
{
    static int answer = -1;
    return answer;
}
}  // namespace

bool LeftButtonState::isHeld()
{
    const int answer = leftButtonAnswerForTest();
    if (answer >= 0)
        return answer != 0;
    // Qt updates this state as it handles mouse events.
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

void setLeftButtonHeldForTest(bool held) { leftButtonAnswerForTest() = held ? 1 : 0; }
void resetLeftButtonHeldForTest() { leftButtonAnswerForTest() = -1; }
