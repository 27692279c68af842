#pragma once

#include <time.h>

namespace kolvik::bench {

// The processor time the calling thread has used, in seconds: what a bench
// measures, whatever else the machine does meanwhile.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace kolvik::bench
