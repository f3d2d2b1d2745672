// The fuzzing host's controls: which bytes the keyboard serves next, how
// many break-key polls the current input may use, and whether the screen is
// copied to standard error.
#pragma once

#include <cstddef>

void fake_host_begin(const unsigned char* input, size_t size, long poll_budget);
void fake_host_set_echo(bool on);
bool fake_host_budget_spent();
