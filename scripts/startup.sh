#!/usr/bin/env bash
# Start-up time (process start to the first full menu frame on an 80 x 25 pseudo-terminal,
# TERM=xterm-256color) over several runs, and the peak memory of the running program:
#   scripts/startup.sh BINARY [RUNS]
# Each run is paired with one of a minimal curses program that draws one full screen and waits
# for a key (bench/startup/curses_floor.cpp, built here), in alternating order, so both see the
# same load on the machine; the ratio of the two medians is printed.
# The frame counts as full at the last byte of the first burst of output that holds the last
# button's caption; the time is taken at that byte's arrival, so the quiet wait that tells the
# burst has ended is not counted.
set -euo pipefail
# The timing is done in Python, which a minimal Debian installation lacks.
"$(dirname "$0")/setup.sh" python3
binary=$(realpath "$1")
runs=${2:-20}
floor_source=$(realpath "$(dirname "$0")/../bench/startup/curses_floor.cpp")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# shellcheck disable=SC2046  # the flags are separate words
c++ -O2 -o curses_floor "$floor_source" $(pkg-config --cflags --libs ncursesw)
python3 - "$binary" "$runs" "$work/curses_floor" <<'EOF'
import fcntl, os, pty, select, signal, statistics, struct, sys, termios, time

binary, runs, floor = sys.argv[1], int(sys.argv[2]), sys.argv[3]
marker = b"it Program"  # "E" "x" "it Program ": the hot letter splits the caption
quiet = 0.05            # no output for this long ends the first frame


def start(binary):
    began = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = dict(os.environ, TERM="xterm-256color", LINES="25", COLUMNS="80")
        os.execve(binary, [binary], env)
    return began, pid, fd


def read_frame(fd, began):
    seen, last, out = False, None, b""
    deadline = began + 10
    while time.perf_counter() < deadline:
        ready, _, _ = select.select([fd], [], [], quiet if seen else 1.0)
        if not ready:
            if seen:
                return last - began, out
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        last = time.perf_counter()
        out += chunk
        seen = seen or marker in out
    sys.exit("no menu frame after 10 s")


def drain(fd, seconds):
    end = time.perf_counter() + seconds
    while (left := end - time.perf_counter()) > 0:
        if select.select([fd], [], [], left)[0]:
            try:
                if not os.read(fd, 65536):
                    return
            except OSError:
                return


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


# Ends the run and returns the CPU time (user and system) the process used from start to exit.
def finish(pid, fd):
    os.write(fd, b"\x1bx")  # Alt+X: Exit Program
    drain(fd, 0.3)
    done, _, usage = os.wait4(pid, os.WNOHANG)
    if not done:
        os.kill(pid, signal.SIGTERM)
        _, _, usage = os.wait4(pid, 0)
    os.close(fd)
    return (usage.ru_utime + usage.ru_stime) * 1000


def run_program(binary, walk=False):
    began, pid, fd = start(binary)
    elapsed, _ = read_frame(fd, began)
    peak = None
    if walk:
        # Walk a screen so the peak covers more than the menu: Capital Required, then back.
        for keys in (b"\x1bc", b"\x1b"):
            os.write(fd, keys)
            drain(fd, 0.3)
        peak = peak_kb(pid)
    cpu = finish(pid, fd)
    return elapsed * 1000, peak, cpu


times, floor_times = [], []
cpu, floor_cpu = [], []
for i in range(runs):
    # Alternating order, so neither side is always the one that runs first.
    order = ("program", "floor") if i % 2 == 0 else ("floor", "program")
    for which in order:
        if which == "program":
            walk = i == runs - 1
            elapsed, seen_peak, used = run_program(binary, walk)
            times.append(elapsed)
            if walk:
                peak = seen_peak
            else:
                cpu.append(used)
        else:
            elapsed, _, used = run_program(floor)
            floor_times.append(elapsed)
            floor_cpu.append(used)

times.sort()
floor_times.sort()
print(f"start-up to the first full menu frame over {runs} runs: median "
      f"{statistics.median(times):.1f} ms, min {times[0]:.1f} ms, max {times[-1]:.1f} ms "
      "(target 20 ms)")
print(f"minimal curses program, one full screen: median {statistics.median(floor_times):.1f} ms, "
      f"min {floor_times[0]:.1f} ms, max {floor_times[-1]:.1f} ms")
print(f"ratio of the medians: {statistics.median(times) / statistics.median(floor_times):.2f} "
      "(target 1.25)")
# CPU time is less swayed by other work on the machine than the time to the frame; the run
# that walks a screen is left out of it.
cpu.sort()
floor_cpu.sort()
print(f"CPU time from start to exit: median {statistics.median(cpu):.2f} ms "
      f"(min {cpu[0]:.2f}, max {cpu[-1]:.2f}), minimal curses program "
      f"{statistics.median(floor_cpu):.2f} ms (min {floor_cpu[0]:.2f}, max {floor_cpu[-1]:.2f}), "
      f"ratio {statistics.median(cpu) / statistics.median(floor_cpu):.2f}")
print(f"peak memory: {peak} kB (target 8192 kB)")
EOF
