// A lower part that uses a higher part's behaviour, a higher part's state and the Qt view; a
// lower part's header is allowed.
#include "casestore/allowed.h"
#include "logon/log_on.h"
#include "logon/log_on_state.h"
#include "platform/qtview/view.h"
