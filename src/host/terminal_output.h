// Inside the Linux terminal's host layer: what the output part
// (terminal_output.cpp) offers the session beside host_write and
// host_flush. Not for other layers.
#pragma once

// Writes what the output buffer holds, where a fatal signal stopped the
// program: no exit, no hook, nothing but write. Empties the buffer.
void terminal_output_write_at_fault();
// The program's exit is under way: an output that fails now changes only
// the exit status.
void terminal_output_exiting();
