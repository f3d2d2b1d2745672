"""quirn's device layer when standard input and output are pipes: every line
end is Enter, the end of the input finishes the line and ends the run, GET-KEY's codes (an
extended key in two calls, Ctrl-Z at the end of the input), the code 255
that is never shown, DOS through COMSPEC or /bin/sh with its output in
order and its failure code, a reader that goes away, and files dropped
without CLOSE under a small descriptor limit."""
import os
import resource
import subprocess
import sys

from harness import WAIT_SECONDS, check, child_env, run_cases

DIGITS_130 = "0123456789" * 13


def run_piped(opts, folder, keys, env=None, preexec=None):
    """The output after the banner line, and the exit status; the keys are
    bytes sent through a pipe or an open file."""
    feed = {"stdin": keys} if hasattr(keys, "fileno") else {"input": keys}
    proc = subprocess.run([opts.quirn], cwd=folder, env=child_env(env), **feed,
                          preexec_fn=preexec,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=WAIT_SECONDS)
    check(proc.stdout.startswith(b"QUIRN version"), "no banner: %r" % proc.stdout[:80])
    check(proc.stderr == b"", "errors: %r" % proc.stderr)
    return proc.stdout.split(b"\n", 1)[1], proc.returncode


def expect_dialogue(opts, folder, keys, expected, env=None, preexec=None):
    body, status = run_piped(opts, folder, keys, env, preexec)
    check(body == expected and status == 0,
          "status %d, output %r, expected %r" % (status, body, expected))


def test_line_ends_are_enter(opts, folder):
    expect_dialogue(opts, folder, b"(quote a)\r(quote b)\r\n(quote c)\n",
                    b"> (quote a)\nA\n> (quote b)\nB\n> (quote c)\nC\n> \n")


def test_end_of_input_finishes_the_line(opts, folder):
    # A last line without its line feed is read as if it had one.
    expect_dialogue(opts, folder, b"(+ 1 2)", b"> (+ 1 2)\n3\n> \n")
    expect_dialogue(opts, folder, b"(list 1\n2)", b"> (list 1\n1> 2)\n(1 2)\n> \n")


def test_get_key_codes(opts, folder):
    # A, then the NUL key (no character, scan code 3), then the end.
    expect_dialogue(opts, folder,
                    b"(get-key)\nA(list (get-key) (get-key))\n\x00(get-key)\n",
                    b"> (get-key)\n65\n> (list (get-key) (get-key))\n(0 3)\n"
                    b"> (get-key)\n26\n> \n")


def test_dos_and_hidden_code(opts, folder):
    expect_dialogue(opts, folder,
                    b'(dos "echo hi; exit 3")\n(dos 5)\n(write-char 255)\n',
                    b'> (dos "echo hi; exit 3")\nhi\nT\n'
                    b"> (dos 5)\nerror: bad argument type - 5\n"
                    b"> (write-char 255)\n255\n> \n")


def test_dos_command_reads_on_in_an_input_file(opts, folder):
    keys = os.path.join(folder, "keys.txt")
    with open(keys, "wb") as f:
        f.write(b'(dos "read x; echo got $x")\nhello\n(quote z)\n')
    with open(keys, "rb") as f:
        expect_dialogue(opts, folder, f,
                        b'> (dos "read x; echo got $x")\ngot hello\nT\n> (quote z)\nZ\n> \n')


def test_dos_interpreter_from_comspec(opts, folder):
    line = '(dos "%s")' % DIGITS_130
    expect_dialogue(opts, folder, line.encode() + b"\n",
                    b"> %s\n-c %s\nT\n> \n" % (line.encode(), DIGITS_130[:123].encode()),
                    env={"COMSPEC": "/bin/echo"})
    expect_dialogue(opts, folder, b'(dos "true")\n', b'> (dos "true")\n2\n> \n',
                    env={"COMSPEC": "/no/such/interpreter"})


def test_reader_going_away_ends_quietly(opts, folder):
    proc = subprocess.Popen([opts.quirn], cwd=folder, env=child_env(),
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    proc.stdin.write(b"(prog ((i 0)) top (print i) (setq i (1+ i)) (go top))\n")
    proc.stdin.close()
    proc.stdout.read(100000)
    proc.stdout.close()
    status = proc.wait(timeout=WAIT_SECONDS)
    errors = proc.stderr.read()
    # Quiet, with the status of a filter that SIGPIPE ended (128 + 13).
    check(status == 141 and errors == b"", "status %d, errors %r" % (status, errors))


def test_dropped_files_give_back_their_descriptors(opts, folder):
    # 16 descriptors, 3 of them the standard ones: the files that nothing
    # holds any more are closed by a collection when the host has no
    # descriptor left, so every open succeeds.
    with open(os.path.join(folder, "in.txt"), "w") as f:
        f.write("x\n")

    def few_descriptors():
        resource.setrlimit(resource.RLIMIT_NOFILE, (16, 16))

    loop = b'(dotimes (i 40) (and (openi "in.txt") (openo "out.txt") (setq n (1+ n))))'
    expect_dialogue(opts, folder, b"(setq n 0)\n" + loop + b"\nn\n",
                    b"> (setq n 0)\n0\n> " + loop + b"\nNIL\n> n\n40\n> \n",
                    preexec=few_descriptors)


if __name__ == "__main__":
    sys.exit(run_cases([
        test_line_ends_are_enter,
        test_end_of_input_finishes_the_line,
        test_get_key_codes,
        test_dos_and_hidden_code,
        test_dos_command_reads_on_in_an_input_file,
        test_dos_interpreter_from_comspec,
        test_reader_going_away_ends_quietly,
        test_dropped_files_give_back_their_descriptors,
    ]))
