// The process's own memory figures: see process_status.h.
#include "bench/support/process_status.h"

#include <cstdlib>
#include <fstream>

namespace benchsupport {

long processStatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

} // namespace benchsupport
