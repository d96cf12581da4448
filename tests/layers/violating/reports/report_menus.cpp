// A part that calls a part beside it directly instead of through a hook; the case form below is
// allowed.
#include "caseform/allowed.h"
#include "search/search_now.h"
