// The random source behind RANDOM: a multiplicative congruential generator
// of doubles in [0, 1) that nothing seeds, so every run of the program
// draws the same sequence.
#include "lib/random.h"

constexpr uint32_t GENERATOR_START = 100001;
constexpr uint32_t GENERATOR_MULTIPLIER = 125;
constexpr uint32_t GENERATOR_MODULUS = 2796203;

// Always below the modulus, so the product fits in 32 bits.
static uint32_t generator_state = GENERATOR_START;

static double next_uniform() {
    generator_state = generator_state * GENERATOR_MULTIPLIER % GENERATOR_MODULUS;
    return generator_state / static_cast<double>(GENERATOR_MODULUS);
}

// An integer from 0 to |n| - 1 (0 for n = 0): r × n truncated toward zero,
// made positive. As |r × n| < 32768 the truncation is already its own low
// 16 bits.
int os_random(int16_t n) {
    int value = static_cast<int>(next_uniform() * n);
    return value < 0 ? -value : value;
}
