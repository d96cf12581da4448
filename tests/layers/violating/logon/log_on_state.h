// A state header that includes a part's behaviour.
#pragma once
#include "caseform/tab_order.h"
#include "core/program.h"
