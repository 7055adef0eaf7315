#pragma once
// How much a step raises the process's memory at its peak, as the kernel
// counts it (the high-water mark of resident memory), for tests that a big
// input is refused without being copied.

#include <cstddef>
#include <functional>
#include <optional>

// The peak resident memory during the action, above what was resident before
// it, in bytes; nothing where the kernel cannot reset its mark.
std::optional<std::size_t> PeakMemoryGrowth(const std::function<void()>& action);
