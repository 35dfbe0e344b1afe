/*
 * Holds the one changeable set of steps that all callers share.
 */
#include "live/login/SessionSteps.h"

SessionSteps& sessionSteps()
{
    static SessionSteps steps;
    return steps;
}
