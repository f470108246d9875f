#!/usr/bin/env python3
"""The diary's start-up and idle memory beside a bare web view program.

Runs every program under an Xvfb display of its own. Time to a first window
is watched from outside, so the program needs no hook: the clock starts just
before the process is spawned and stops when a look over an X11 connection
(every 5 ms) first finds a mapped top-level window with the caption. The
process group is then killed.

Cases, each the median of --runs runs:
  minimal       bench_minimal_window, one captioned QWidget: the floor
  bare-webview  bench_bare_webview, one QWebEngineView: the baseline
  diary-cold    a fresh copy of the diary in an empty folder (it writes rj.fdb)
  diary-warm    the diary in a folder where rj.fdb already exists
  enter-at-once bench_login_driver types the password as soon as the login
                window has painted: Enter to the main window shown with the
                editor ready, timed inside the program
  enter-after-1s the same after a pause of one second
Then the idle memory, resident and proportional (PSS), of the whole process
group (the web engine's helper processes included): the diary's main window
three seconds after the editor got ready, the bare view three seconds after
its page loaded.

Targets: diary-warm within 0.6x bare-webview; enter-at-once within 1.2x
bare-webview; enter-after-1s within 100 ms; the diary's PSS within 1.3x the
bare program's.

Every program talks to a session bus of the harness's own, started with the
display and ended with it: without one, each start would launch a bus of
its own that outlives the killed process group.

Standard library only; needs the Debian packages xvfb and dbus-daemon.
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
BARE_CAPTION = "裸网页窗口"
IDLE_SECONDS = 3.0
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


def start_session_bus():
    """Starts a private session bus; returns (process, its address)."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        bus.wait()
        sys.exit("dbus-daemon did not start")
    return bus, address


def program_environment(display, bus_address):
    env = dict(os.environ)
    env["DISPLAY"] = display
    env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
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
        kill_group(process)


def read_line_until(process, wanted):
    """Reads the program's output until a line starting with `wanted`."""
    for line in process.stdout:
        if line.startswith(wanted):
            return line.strip()
    raise RuntimeError(f"the program ended before printing '{wanted}'")


def enter_to_ready_ms(driver, folder, pause_ms, env):
    """The driver's own figure: Enter to the main window with a ready editor."""
    process = subprocess.Popen([driver, folder, str(pause_ms)], cwd=folder, env=env, start_new_session=True,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        return float(read_line_until(process, "enter_to_ready_ms").split()[1])
    finally:
        kill_group(process)


def group_memory_kib(group):
    """Resident and proportional memory of every process in the group."""
    rss = pss = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if int(fields[2]) != group:
                continue
            with open(f"/proc/{entry}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            continue
    return rss, pss


def idle_memory(command, folder, env, ready_line, settle_seconds):
    process = subprocess.Popen(command, cwd=folder, env=env, start_new_session=True,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        read_line_until(process, ready_line)
        time.sleep(settle_seconds)
        return group_memory_kib(process.pid)
    finally:
        kill_group(process)


def kill_group(process):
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
    parser.add_argument("--bare", default=os.path.join(build, "bench", "startup", "bench_bare_webview"))
    parser.add_argument("--driver", default=os.path.join(build, "bench", "startup", "bench_login_driver"))
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    args.diary, args.minimal, args.bare, args.driver = map(os.path.abspath, (args.diary, args.minimal, args.bare, args.driver))
    for program in (args.diary, args.minimal, args.bare, args.driver):
        if not os.access(program, os.X_OK):
            sys.exit(f"not built: {program}")
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb is missing: apt-get install -y xvfb")
    if shutil.which("dbus-daemon") is None:
        sys.exit("dbus-daemon is missing: apt-get install -y dbus-daemon")

    xvfb, display = start_xvfb()
    bus = windows = None
    try:
        bus, bus_address = start_session_bus()
        env = program_environment(display, bus_address)
        windows = X11Windows(display)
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

            bare_folder, bare_program = copy_program(args.bare, scratch, "bare")

            def bare(_):
                return time_to_window(bare_program, BARE_CAPTION, bare_folder, env, windows)

            # One unmeasured start of each fills the file cache for all runs.
            time_to_window(minimal_program, MINIMAL_CAPTION, minimal_folder, env, windows)
            time_to_window(bare_program, BARE_CAPTION, bare_folder, env, windows)
            minimal_ms = measure("minimal", args.runs, minimal)
            bare_ms = measure("bare-webview", args.runs, bare)
            cold_ms = measure("diary-cold", args.runs, cold)
            warm_ms = measure("diary-warm", args.runs, warm)
            at_once_ms = measure("enter-at-once", args.runs,
                                 lambda _: enter_to_ready_ms(args.driver, warm_folder, 0, env))
            later_ms = measure("enter-after-1s", args.runs,
                               lambda _: enter_to_ready_ms(args.driver, warm_folder, 1000, env))

            diary_rss, diary_pss = idle_memory([args.driver, warm_folder, "0", "--idle"], warm_folder, env, "idle", 0)
            bare_rss, bare_pss = idle_memory([bare_program], bare_folder, env, "loaded", IDLE_SECONDS)

            def verdict(met):
                return "" if met else "  MISSED"

            print()
            print(f"diary-cold / minimal {cold_ms / minimal_ms:.2f}x   diary-warm / minimal {warm_ms / minimal_ms:.2f}x")
            print(f"login window:   diary-warm / bare-webview {warm_ms / bare_ms:.2f}x (target 0.6x)"
                  f"{verdict(warm_ms <= 0.6 * bare_ms)}")
            print(f"Enter at once:  {at_once_ms:.1f} ms = {at_once_ms / bare_ms:.2f}x bare-webview (target 1.2x)"
                  f"{verdict(at_once_ms <= 1.2 * bare_ms)}")
            print(f"Enter after 1s: {later_ms:.1f} ms (target 100 ms){verdict(later_ms <= 100)}")
            print(f"idle memory:    diary RSS {diary_rss / 1024:.0f} MiB, PSS {diary_pss / 1024:.0f} MiB; "
                  f"bare-webview RSS {bare_rss / 1024:.0f} MiB, PSS {bare_pss / 1024:.0f} MiB; "
                  f"PSS ratio {diary_pss / bare_pss:.2f}x (target 1.3x){verdict(diary_pss <= 1.3 * bare_pss)}")
    finally:
        if windows:
            windows.close()
        for server in (bus, xvfb):
            if server:
                server.kill()
                server.wait()


if __name__ == "__main__":
    main()
