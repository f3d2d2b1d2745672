"""Under a limit on the address space (ulimit -v) QUIRN starts and runs
until its nodes really run out: then "insufficient node space", and the
session goes on once the nodes are free again. The node store can then not
cover every reference, so POKE leaves nodes alone (other memory it still
writes). Not in the sanitizer build, which cannot start under such a
limit, nor in the GC-stress build, which would take hours to fill it."""
import resource
import subprocess
import sys

from harness import WAIT_SECONDS, check, child_env, run_cases

KB = 1024
# Each list is twice the one before, until no node is left.
DEFINE_FILL = b"(defun fill (l) (fill (append l l)))\n"
FILL = DEFINE_FILL + b"(fill (list 1))\n"
RUN_OUT = b"> (fill (list 1))\nerror: insufficient node space\n"
ANSWERED = b"> (+ 1 2)\n3\n> \n"


def run_limited(opts, folder, limit_kb, keys, args=()):
    def limit_address_space():
        resource.setrlimit(resource.RLIMIT_AS, (limit_kb * KB, limit_kb * KB))

    proc = subprocess.run([opts.quirn] + list(args), cwd=folder, env=child_env(), input=keys, capture_output=True,
                          timeout=WAIT_SECONDS, preexec_fn=limit_address_space)
    check(proc.returncode == 0 and proc.stderr == b"",
          "under %d KB: status %d, errors %r, output %r"
          % (limit_kb, proc.returncode, proc.stderr[-300:], proc.stdout[-300:]))
    return proc.stdout


def test_starts_under_limits(opts, folder):
    keys = (b"(+ 1 2)\n(setq n 1000)\n(poke (+ (address-of n) 2) 7)\n(poke #x00400100 9)\n"
            b"(list n (peek #x00400100))\n")
    for limit_kb in (4000000, 100000):
        out = run_limited(opts, folder, limit_kb, keys)
        check(out.endswith(b"> (list n (peek #x00400100))\n(1000 9)\n> \n") and b"\n3\n" in out,
              "under %d KB: %r" % (limit_kb, out[-300:]))


def test_segments_up_to_the_limit(opts, folder):
    # EXPAND adds segments until the host refuses one, far fewer than the
    # node arena has room for; filling them all then runs the nodes out.
    # FILL's symbols are read before EXPAND: what the host has left after
    # it may be too little for a new symbol's name.
    expand = b"(let ((n (expand 30000))) (and (> n 100) (< n 30000)))\n"
    out = run_limited(opts, folder, 100000, b"(alloc 6552)\n" + DEFINE_FILL + expand + FILL + b"(+ 1 2)\n")
    check(b"> " + expand + b"T\n" in out and RUN_OUT in out and out.endswith(ANSWERED),
          "output %r" % out[-400:])


def test_store_grows_up_to_the_limit(opts, folder):
    # The collector adds a segment at each collection that leaves too few
    # free nodes, until the host refuses one.
    out = run_limited(opts, folder, 40000, FILL + b"(+ 1 2)\n")
    check(RUN_OUT in out and out.endswith(ANSWERED), "output %r" % out[-400:])


def test_proportional_growth_up_to_the_limit(opts, folder):
    # --grow=proportional adds many segments at a time, but stops where the
    # host refuses one, and runs out as the exact growth does.
    out = run_limited(opts, folder, 40000, FILL + b"(+ 1 2)\n", ["--grow=proportional"])
    check(RUN_OUT in out and out.endswith(ANSWERED), "output %r" % out[-400:])


if __name__ == "__main__":
    sys.exit(run_cases([
        test_starts_under_limits,
        test_segments_up_to_the_limit,
        test_store_grows_up_to_the_limit,
        test_proportional_growth_up_to_the_limit,
    ]))
