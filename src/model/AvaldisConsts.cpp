/*
 * Holds the process-wide decimal separator in an atomic, so threads may read and set it without a
 * data race.
 */
#include "model/AvaldisConsts.h"

#include <atomic>

namespace kolvik {

namespace {
std::atomic<char> decimalSeparator{','};
}  // namespace

char DecimalSeparator()
{
    return decimalSeparator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char separator)
{
    decimalSeparator.store(separator, std::memory_order_relaxed);
}

}  // namespace kolvik
