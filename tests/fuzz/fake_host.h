// The fuzzing host's controls: which bytes the keyboard serves next, how
// many break-key polls the current input may use, a break key pressed in
// the middle of a computation, and whether the screen is copied to
// standard error.
#pragma once

#include <cstddef>

#include "console/device.h"

// The device the fuzzing session runs its console on.
extern const Device fake_device;

void fake_host_begin(const unsigned char* input, size_t size, long poll_budget);
// Makes break-key poll number `at` (counted from 1 in the current input)
// find `key` waiting, as if it had been pressed then.
void fake_host_plan_key(int key, long at);
void fake_host_set_echo(bool on);
bool fake_host_budget_spent();
