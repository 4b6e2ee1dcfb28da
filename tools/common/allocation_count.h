#pragma once

#include <cstdint>

/// How often this thread has called operator new. A program that links this has that operator replaced.
std::int64_t AllocationCount();
