#include "widgets/focus/CCallBack.h"

// The hook's meta-object lives here, beside its header.
