/*
 * Maps draws from the shared gen_ onto caller ranges; empty ranges consume no draw.
 */
#include "engine/RandomSource.h"

namespace engine {

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Both bounds are inclusive, hence the -1: Range(0, 3) gives 0 to 2.
    std::uniform_int_distribution<long long> d(min, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(gen_));
}

float RandomSource::Range(float min, float max) {
    // Negated so a NaN bound also returns min.
    if (!(max > min)) return min;
    std::uniform_real_distribution<double> d(0.0, 1.0);
    double t = d(gen_);
    // Rounding to float can yield max itself.
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

}  // namespace engine
