// The game's one pseudo-random generator. A shuffle seeds it with a fixed
// number and then reseeds it from the clock reading; the order it then makes
// depends only on that reading, so a given reading always gives the same deck.
#pragma once

#include <cstdint>

class Rng {
public:
    // Seeds with a fixed number (the shuffles use -1 and -5).
    void seed(int32_t fixed);
    // Reseeds from a clock reading (seconds since midnight), combined with the
    // fixed state left by `seed`.
    void reseed(double clockSeconds);
    // A uniform number u with 0 <= u < 1.
    double next();

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};
