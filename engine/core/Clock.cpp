/*
 * Computes the local calendar year from the virtual now().
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

int Clock::localYear() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900, so 124 gives 2024.
    return local.tm_year + 1900;
}

}  // namespace engine
