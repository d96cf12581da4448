// The memory the benchmark's own process holds, as the kernel reports it.
#pragma once

#include <string>

namespace benchsupport {

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); -1 when the kernel gives none.
long processStatusKb(const std::string& field);

} // namespace benchsupport
