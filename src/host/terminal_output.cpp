// The Linux terminal's standard output: the buffer the console fills
// (host_put, host_write) written in blocks, riding out interruptions,
// short writes and a non-blocking descriptor, and the end of the run when
// the output can no longer be written.
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <poll.h>
#include <unistd.h>

#include "core/hooks.h"
#include "host/host_terminal.h"
#include "host/terminal_output.h"
#include "host/terminal_session.h"

namespace {

// The status of a run whose output pipe closed: what a shell reports for a
// filter that SIGPIPE ended, so pipelines and pipefail see the usual thing.
constexpr int EXIT_BROKEN_PIPE = 128 + SIGPIPE;

// Standard output can no longer be written (a closed pipe): output is
// dropped and the run ends. exiting: the exit handlers are running.
bool output_lost = false;
bool exiting = false;

// Writes the whole block. False when the output cannot be written.
bool write_all(const char* data, size_t n) {
    while (n > 0) {
        ssize_t done = write(TERMINAL_OUTPUT_FD, data, n);
        if (done > 0) {
            data += done;
            n -= static_cast<size_t>(done);
        } else if (done < 0 && errno == EAGAIN) {
            pollfd wait_out = {TERMINAL_OUTPUT_FD, POLLOUT, 0};
            poll(&wait_out, 1, -1);
        } else if (done == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Writes a block to standard output. When the reader of the output has gone
// (a pipe whose other end closed) the run ends without a word, as the usual
// filters do, with the status of a filter ended by SIGPIPE; any other
// failure (a full disk, an I/O error) ends it with one line on standard
// error and a failing status. Either way the files keep what was written to
// them.
void write_or_end(const char* data, size_t n) {
    if (output_lost || write_all(data, n)) return;
    int error = errno;
    output_lost = true;
    int status = EXIT_BROKEN_PIPE;
    if (error != EPIPE) {
        hooks.report_lost_output("standard output", error);
        status = EXIT_OUTPUT_LOST;
    }
    if (exiting) {
        if (status != EXIT_BROKEN_PIPE) _exit(status);  // exit is under way: only the status can still change
        return;
    }
    if (int file_error = hooks.flush_open_files()) {
        hooks.report_lost_output("file", file_error);
        status = EXIT_OUTPUT_LOST;
    }
    exit(status);  // the exit handler puts the terminal back
}

}  // namespace

// The inline path's state (host_terminal.h).
HostOutput host_output = {write_or_end, 0, {}};

void host_write(const char* data, size_t n) { host_output_write(&host_output, data, n); }

void host_flush() { host_output_flush(&host_output); }

void terminal_output_write_at_fault() {
    if (host_output.length > 0 && !output_lost) write_all(host_output.bytes, host_output.length);
    host_output.length = 0;
}

void terminal_output_exiting() { exiting = true; }
