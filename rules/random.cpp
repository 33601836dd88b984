#include "rules/random.h"

#include <bit>

namespace {

// splitmix64: small, fast, and the same numbers on every platform, so a
// stored deal order for a given clock reading stays valid.
uint64_t mix(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Rng::seed(int32_t fixed)
{
    state_ = static_cast<uint64_t>(static_cast<int64_t>(fixed)) * 0xD1B54A32D192ED03ull;
    mix(state_);
}

void Rng::reseed(double clockSeconds)
{
    state_ ^= std::bit_cast<uint64_t>(clockSeconds);
    mix(state_);
}

double Rng::next()
{
    // The top 53 bits make a double in [0, 1) exactly.
    return static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
}
