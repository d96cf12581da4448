// A core header that reaches up into a part.
#pragma once
#include "logon/attach.h"
#include "platform/controls/form.h"
