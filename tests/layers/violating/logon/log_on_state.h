// A state header that reads the state of a part beside its own; the case form below is allowed.
#pragma once
#include "caseform/allowed.h"
#include "core/program.h"
#include "search/search_state.h"
