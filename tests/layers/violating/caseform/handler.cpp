// A lower part that uses a higher part's behaviour and the Qt view; a higher part's state and a
// lower part's header are allowed.
#include "casestore/allowed.h"
#include "logon/log_on.h"
#include "logon/log_on_state.h"
#include "platform/qtview/view.h"
