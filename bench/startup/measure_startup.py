#!/usr/bin/env python3
"""Time from process start to a visible window with a given caption.

Runs every program under an Xvfb display of its own and watches it from
outside, so the program needs no hook: the clock starts just before the
process is spawned and stops when a look over an X11 connection (every 5 ms)
first finds a mapped top-level window with the caption. The process group is
then killed.

Three cases, each the median of --runs runs:
  diary-cold  a fresh copy of the diary in an empty folder (it writes rj.fdb)
  diary-warm  the diary in a folder where rj.fdb already exists
  minimal     bench_minimal_window, one captioned QWidget: the floor

Standard library only; needs the Debian package xvfb.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from x11_windows import X11Windows

LOGIN_CAPTION = "日记登录窗口"
MINIMAL_CAPTION = "最小窗口"
POLL_SECONDS = 0.005
TIMEOUT_SECONDS = 60.0


def start_xvfb():
    """Starts Xvfb on a free display; returns (process, display name)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def program_environment(display):
    env = dict(os.environ)
    env["DISPLAY"] = display
    env["QT_QPA_PLATFORM"] = "xcb"
    env["QT_MEDIA_BACKEND"] = "gstreamer"
    if os.geteuid() == 0:
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    return env


def time_to_window(program, caption, folder, env, windows):
    """Milliseconds from spawning `program` in `folder` to its shown window."""
    start = time.perf_counter()
    process = subprocess.Popen([program], cwd=folder, env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not windows.shown_with_caption(caption):
            if process.poll() is not None:
                raise RuntimeError(f"{program} exited with {process.returncode} before showing '{caption}'")
            if time.perf_counter() - start > TIMEOUT_SECONDS:
                raise RuntimeError(f"{program} showed no '{caption}' within {TIMEOUT_SECONDS} s")
            time.sleep(POLL_SECONDS)
        return (time.perf_counter() - start) * 1000.0
    finally:
        # The web engine runs helper processes in the same group.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def copy_program(binary, scratch, name):
    folder = os.path.join(scratch, name)
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(binary))
    shutil.copy2(binary, copy)
    return folder, copy


def measure(label, runs, run_once):
    times = [run_once(i) for i in range(runs)]
    print(f"{label:12s} median {statistics.median(times):7.1f} ms   "
          f"min {min(times):7.1f}   max {max(times):7.1f}   runs {len(times)}", flush=True)
    return statistics.median(times)


def look_cost_ms(windows):
    """What one look for a window costs: with the poll interval, the
    resolution of every figure."""
    samples = []
    for _ in range(20):
        start = time.perf_counter()
        windows.shown_with_caption("no such window")
        samples.append((time.perf_counter() - start) * 1000.0)
    return statistics.median(samples)


def main():
    build = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-bench"))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--diary", default=os.path.join(build, "diary"))
    parser.add_argument("--minimal", default=os.path.join(build, "bench", "startup", "bench_minimal_window"))
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    for program in (args.diary, args.minimal):
        if not os.access(program, os.X_OK):
            sys.exit(f"not built: {program}")
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb is missing: apt-get install -y xvfb")

    xvfb, display = start_xvfb()
    env = program_environment(display)
    windows = X11Windows(display)
    try:
        with tempfile.TemporaryDirectory(prefix="diary-startup-") as scratch:
            print(f"display {display}, one window look costs {look_cost_ms(windows):.2f} ms, "
                  f"polled every {POLL_SECONDS * 1000:.0f} ms", flush=True)

            def cold(i):
                folder, program = copy_program(args.diary, scratch, f"cold{i}")
                return time_to_window(program, LOGIN_CAPTION, folder, env, windows)

            warm_folder, warm_program = copy_program(args.diary, scratch, "warm")
            time_to_window(warm_program, LOGIN_CAPTION, warm_folder, env, windows)  # writes rj.fdb
            if not os.path.isfile(os.path.join(warm_folder, "rj.fdb")):
                sys.exit("the diary wrote no rj.fdb before its login window showed")

            def warm(_):
                return time_to_window(warm_program, LOGIN_CAPTION, warm_folder, env, windows)

            minimal_folder, minimal_program = copy_program(args.minimal, scratch, "minimal")

            def minimal(_):
                return time_to_window(minimal_program, MINIMAL_CAPTION, minimal_folder, env, windows)

            # One unmeasured start of each fills the file cache for all runs.
            time_to_window(minimal_program, MINIMAL_CAPTION, minimal_folder, env, windows)
            cold_ms = measure("diary-cold", args.runs, cold)
            warm_ms = measure("diary-warm", args.runs, warm)
            minimal_ms = measure("minimal", args.runs, minimal)
            print(f"diary-cold / minimal {cold_ms / minimal_ms:.2f}x   "
                  f"diary-warm / minimal {warm_ms / minimal_ms:.2f}x")
    finally:
        windows.close()
        xvfb.kill()
        xvfb.wait()


if __name__ == "__main__":
    main()
