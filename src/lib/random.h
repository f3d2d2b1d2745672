// The random source behind RANDOM: the same sequence in every run.
#pragma once

#include <cstdint>

// An integer from 0 to |n| - 1 (0 for n = 0).
int os_random(int16_t n);
