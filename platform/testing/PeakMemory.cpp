#include "testing/PeakMemory.h"

#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status in bytes ("VmHWM:   13652 kB").
std::optional<std::size_t> statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> PeakMemoryGrowth(const std::function<void()>& action) {
    // "5" sets the high-water mark back to what is resident now.
    std::ofstream reset("/proc/self/clear_refs");
    if (!(reset << "5" << std::flush)) return std::nullopt;
    const std::optional<std::size_t> before = statusBytes("VmRSS");
    action();
    const std::optional<std::size_t> peak = statusBytes("VmHWM");
    if (!before || !peak) return std::nullopt;
    return *peak > *before ? *peak - *before : 0;
}
