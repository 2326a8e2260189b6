#!/usr/bin/env python3
"""Runs the program's figures against their bare Qt baselines and prints one
table. Started by scripts/bench.sh, which builds the programs, writes the
dictionary and provides the display, the session bus and a scratch home.

Every timed figure but the key press one is paired: each run of the program
goes with a run of its baseline, in alternating order, and the ratio is taken
per pair, so that the load of a busy machine falls on both alike. The key
press figure has both its time stamps from the program itself. Nothing here
fails on a figure; it fails only when a program cannot be run or shows no
frame.
"""

import argparse
import json
import os
import re
import selectors
import signal
import statistics
import subprocess
import sys
import time

FRAME_CATEGORY = "qt.scenegraph.time.renderloop"
# The program's own time stamps of each key it takes ("key <code>") and each
# page it puts up ("page <address>").
TIMING_CATEGORY = "tavrino.timing"
# The render loop's own timing line marks each frame on screen, in both
# programs alike; its time stamp is the monotonic clock the spawn is timed on.
FRAME_ENV = {
    "QT_LOGGING_RULES": FRAME_CATEGORY + "=true;" + TIMING_CATEGORY + ".debug=true",
    "QT_MESSAGE_PATTERN": "%{time boot} %{category} %{message}",
}
FRAME_TIMEOUT = 60.0
HOME_PAGES = ("qrc:/qml/MainScreen.qml", "qrc:/qml/GraphicalCascadeScreen.qml")
KEY_RIGHT, KEY_LEFT = 0x01000014, 0x01000012
NAVIGATION_PRESSES = 20


class BenchError(Exception):
    pass


def median(values):
    return statistics.median(values) if values else float("nan")


def spawn(command, cwd):
    env = dict(os.environ)
    env.update(FRAME_ENV)
    started = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    return process, started


# The settings of a unit whose first-run wizard has been done (United
# Kingdom, English, the clock set): the start-up figures are about reaching
# the home page, which a unit first switched on reaches only after the wizard.
CONFIGURED_UNIT = {"CountrySelected": "224", "LanguageSelected": "31", "WizardTimeSet": "true"}
SETTINGS_FILE = "PL5VX7.json"
# The idle figures are taken on the home page in each language (Qt's
# country and language numbers): in German more of its texts are too long
# for their boxes and run.
IDLE_LANGUAGES = (("English", {"CountrySelected": "224", "LanguageSelected": "31"}),
                  ("German", {"CountrySelected": "82", "LanguageSelected": "42"}))
# Pages that go up over the home page by themselves: the sample
# installation's error shows as a popup, which select hides.
POPUP_PAGES = ("qrc:/qml/ErrorPopup.qml", "qrc:/qml/WaterErrorPopup.qml")


def configure_unit(folder):
    """Adds the wizard's settings to the program's settings file where they
    are missing; every other setting stays as it is."""
    path = os.path.join(folder, SETTINGS_FILE)
    settings = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            try:
                settings = json.load(file)
            except ValueError:
                raise BenchError("%s is not a settings file; move it away to measure" % path)
    missing = {key: value for key, value in CONFIGURED_UNIT.items() if key not in settings}
    if missing:
        settings.update(missing)
        with open(path, "w", encoding="utf-8") as file:
            json.dump(settings, file, indent=4)


class UnitLanguage:
    """The unit's settings set to a language for a while; the settings file
    is put back as it was afterwards."""

    def __init__(self, folder, settings):
        self.path = os.path.join(folder, SETTINGS_FILE)
        self.settings = settings
        self.before = None

    def __enter__(self):
        with open(self.path, "rb") as file:
            self.before = file.read()
        settings = json.loads(self.before.decode("utf-8"))
        settings.update(self.settings)
        with open(self.path, "w", encoding="utf-8") as file:
            json.dump(settings, file, indent=4)
        return self

    def __exit__(self, *exc):
        with open(self.path, "wb") as file:
            file.write(self.before)
        return False


class Lines:
    """The error output of a program, line by line, each with its time stamp
    in seconds on the clock the spawn is timed on."""

    def __init__(self, process, name):
        self.process, self.name = process, name
        self.pending = b""
        self.ready = []
        self.last = ""

    def next(self, deadline):
        while not self.ready:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            selector = selectors.DefaultSelector()
            selector.register(self.process.stderr, selectors.EVENT_READ)
            try:
                if not selector.select(timeout=remaining):
                    continue
            finally:
                selector.close()
            chunk = os.read(self.process.stderr.fileno(), 65536)
            if not chunk:
                raise BenchError("%s ended (exit %s)" % (self.name, self.process.wait()))
            self.pending += chunk
            *lines, self.pending = self.pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                match = re.match(r"\s*(\d+)\.(\d+)\s", text)
                stamp = int(match.group(1)) + int(match.group(2)) / 1000.0 if match else time.monotonic()
                self.ready.append((stamp, text))
        return self.ready.pop(0)

    def wait_for(self, what, predicate, timeout=FRAME_TIMEOUT):
        """The time stamp of the next line the predicate accepts."""
        deadline = time.monotonic() + timeout
        while True:
            line = self.next(deadline)
            if line is None:
                raise BenchError("%s: no %s within %d s" % (self.name, what, timeout))
            if predicate(line[1]):
                self.last = line[1]
                return line[0]

    def frame(self, what="frame", timeout=FRAME_TIMEOUT):
        return self.wait_for(what, lambda text: FRAME_CATEGORY in text, timeout)

    def page(self, pages, timeout=FRAME_TIMEOUT):
        """The time stamp of the first frame after one of the pages went up."""
        self.wait_for("page " + pages[0], lambda text: TIMING_CATEGORY in text and
                      any(text.rstrip().endswith("page " + page) for page in pages), timeout)
        return self.frame("frame of " + pages[0], timeout)

    def key(self, code, timeout=FRAME_TIMEOUT):
        return self.wait_for("key %d" % code, lambda text: TIMING_CATEGORY in text and
                             text.rstrip().endswith("key %d" % code), timeout)


def drain(process):
    """Keeps reading the error output so that a chatty program never blocks."""
    try:
        os.set_blocking(process.stderr.fileno(), False)
        while os.read(process.stderr.fileno(), 65536):
            pass
    except (BlockingIOError, OSError):
        pass


def stop(process):
    """Ends the program and returns its peak resident memory in MiB."""
    drain(process)
    process.send_signal(signal.SIGTERM)
    try:
        _, _, usage = os.wait4(process.pid, 0)
    except ChildProcessError:
        return float("nan")
    process.returncode = 0
    process.stderr.close()
    return usage.ru_maxrss / 1024.0


def threads_of(pid):
    try:
        return os.listdir("/proc/%d/task" % pid)
    except FileNotFoundError:
        return []


def cpu_and_wakeups(pid):
    """CPU seconds and voluntary context switches, summed over the threads."""
    cpu = 0.0
    switches = 0
    for tid in threads_of(pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                cpu += int(f.read().split()[0]) / 1e9
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return cpu, switches


class Figure:
    def __init__(self, name, unit, target, digits=0, paired=True):
        self.name, self.unit, self.target, self.digits = name, unit, target, digits
        # A figure without a baseline of bare Qt.
        self.paired = paired
        self.program, self.baseline = [], []
        self.note = None

    def add(self, program, baseline):
        self.program.append(program)
        self.baseline.append(baseline)

    def ratios(self):
        return [p / b for p, b in zip(self.program, self.baseline) if b > 0]

    def row(self):
        fmt = "%%.%df %%s" % self.digits
        if self.note and not self.program:
            return [self.name, "—", "—", "—", "0", "—", self.target + "; " + self.note]
        program = fmt % (median(self.program), self.unit)
        baseline = fmt % (median(self.baseline), self.unit) if self.paired else "—"
        ratios = self.ratios()
        if ratios and median(self.baseline) > 0:
            ratio = "%.2f" % median(ratios)
            spread = "%.2f / %.2f / %.2f" % (min(ratios), median(ratios), max(ratios))
        else:
            ratio, spread = "—", "—"
        target = self.target + ("; " + self.note if self.note else "")
        return [self.name, program, baseline, ratio, str(len(self.program)), spread, target]


def measure_start(args, start_figure, memory_figure, home_figure):
    build = args.program_build or args.build
    program = ([os.path.join(build, "tavrino"), "--sim"], build, "tavrino --sim")
    baseline = ([os.path.join(build, "bench", "bench_window")], build, "bare window")
    for run in range(args.runs):
        pair = {}
        for which in ((program, baseline) if run % 2 == 0 else (baseline, program)):
            command, cwd, name = which
            process, started = spawn(command, cwd)
            home = None
            try:
                lines = Lines(process, name)
                frame = lines.frame("first frame") - started
                if which is program:
                    try:
                        home = lines.page(HOME_PAGES) - started
                    except BenchError as error:
                        home_figure.note = "not measured: %s" % error
                # What the first frame set off (the bus simulation, the
                # status bar) is in the peak too.
                time.sleep(args.linger)
            finally:
                rss = stop(process)
            pair[name] = (frame * 1000.0, rss, home)
        start_figure.add(pair["tavrino --sim"][0], pair["bare window"][0])
        memory_figure.add(pair["tavrino --sim"][1], pair["bare window"][1])
        if pair["tavrino --sim"][2] is not None:
            home_figure.add(pair["tavrino --sim"][2] * 1000.0, pair["bare window"][0])


def window_of(process):
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                          check=True, stdout=subprocess.PIPE, text=True).stdout.split()[0]


def reach_home(process, lines, settle):
    """Waits for the home page, hides a popup that goes up over it (select)
    and returns once no page has gone up for `settle` seconds."""
    lines.page(HOME_PAGES)
    deadline = time.monotonic() + settle
    while True:
        line = lines.next(deadline)
        if line is None:
            return
        page = page_of(line[1])
        if page is None:
            continue
        if page in POPUP_PAGES:
            xdotool("windowfocus", "--sync", window_of(process))
            xdotool("key", "Right")
            lines.key(KEY_RIGHT)
        elif page not in HOME_PAGES:
            raise BenchError("%s went up over the home page" % page)
        deadline = time.monotonic() + settle


def idle_period(lines, seconds):
    """Reads the program's output for that long (so that it never blocks on
    a full pipe); the frames drawn and the pages that went up meanwhile."""
    deadline = time.monotonic() + seconds
    frames, pages = 0, []
    while True:
        line = lines.next(deadline)
        if line is None:
            return frames, pages
        if FRAME_CATEGORY in line[1]:
            frames += 1
        elif page_of(line[1]) is not None:
            pages.append(page_of(line[1]))


def measure_idle(args, figures):
    """The program idles on its home page, its popup hidden, beside the bare
    window, once for each language: CPU, wake-ups (voluntary context
    switches, a count that does not depend on the machine's load) and frames
    drawn, over the same period. `figures` maps each language to its three
    figures."""
    build = args.program_build or args.build
    program = ([os.path.join(build, "tavrino"), "--sim"], build, "tavrino --sim")
    baseline = ([os.path.join(build, "bench", "bench_window")], build, "bare window")
    for language, settings in IDLE_LANGUAGES:
        cpu_figure, wakeup_figure, frame_figure = figures[language]
        with UnitLanguage(build, settings):
            for run in range(args.idle_runs):
                pair = {}
                processes = []
                try:
                    # Both idle side by side over the same period.
                    for command, cwd, name in (program, baseline):
                        process, _ = spawn(command, cwd)
                        processes.append((process, name))
                        lines = Lines(process, name)
                        lines.frame("first frame")
                        if name == "tavrino --sim":
                            reach_home(process, lines, args.settle)
                            program_lines = lines
                    time.sleep(args.settle)
                    before = {name: cpu_and_wakeups(p.pid) for p, name in processes}
                    begin = time.monotonic()
                    frames, pages = idle_period(program_lines, args.idle_seconds)
                    for p, name in processes:
                        drain(p)
                    elapsed = time.monotonic() - begin
                    after = {name: cpu_and_wakeups(p.pid) for p, name in processes}
                    for name in before:
                        cpu = (after[name][0] - before[name][0]) / elapsed * 100.0
                        wakeups = (after[name][1] - before[name][1]) / elapsed
                        pair[name] = (cpu, wakeups)
                    if pages:
                        cpu_figure.note = "%s went up while idle" % ", ".join(pages)
                finally:
                    for p, _ in processes:
                        stop(p)
                cpu_figure.add(pair["tavrino --sim"][0], pair["bare window"][0])
                wakeup_figure.add(pair["tavrino --sim"][1], pair["bare window"][1])
                frame_figure.add(frames / elapsed, 0.0)


def load_times(command):
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True).stdout
    times = [int(line) / 1000.0 for line in output.split()]
    if not times:
        raise BenchError("%s printed no time" % command[0])
    return times


def measure_dictionary(args, first_figure, later_figure):
    program = [os.path.join(args.build, "bench", "bench_dictionary"), args.dictionary, str(1 + args.loads)]
    baseline = [os.path.join(args.build, "bench", "bench_xmlpass"), args.dictionary, str(1 + args.loads)]
    for run in range(args.runs):
        if run % 2 == 0:
            mine, bare = load_times(program), load_times(baseline)
        else:
            bare, mine = load_times(baseline), load_times(program)
        first_figure.add(mine[0], bare[0])
        later_figure.add(median(mine[1:]), median(bare[1:]))


def instructions(command):
    result = subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=benchLoad",
                             "--callgrind-out-file=/dev/null"] + command,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    match = re.search(r"Collected\s*:\s*(\d+)", result.stderr)
    if result.returncode != 0 or not match:
        raise BenchError("callgrind failed on %s:\n%s" % (command[0], result.stderr[-2000:]))
    return int(match.group(1)) / 1e6


def measure_instructions(args, figure):
    program = [os.path.join(args.build, "bench", "bench_dictionary"), args.dictionary, "1"]
    baseline = [os.path.join(args.build, "bench", "bench_xmlpass"), args.dictionary, "1"]
    # Counted, not timed: one run each gives the same count every time.
    figure.add(instructions(program), instructions(baseline))


def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def page_of(text):
    """The page address of a timing line that reports one, else None."""
    match = re.search(TIMING_CATEGORY + r" page (\S+)\s*$", text)
    return match.group(1) if match else None


def measure_navigation(args, figure):
    """Key press to the new page's first frame, through the program's own
    keyboard path: once the home page has settled, the menu key opens the
    main menu, the dial moves to its settings row, and then select opens the
    settings menu and back returns, again and again. Both time stamps are the
    program's own: when its key filter took the select key, and the first
    frame after the new page went up. A page the presses did not ask for (an
    error popup) ends the measuring; the presses timed so far count."""
    menus = ("qrc:/qml/DialWrapMenu.qml", "qrc:/qml/ListViewMenu.qml")
    build = args.program_build or args.build
    process, _ = spawn([os.path.join(build, "tavrino"), "--sim"], build)
    try:
        lines = Lines(process, "tavrino --sim")
        lines.page(HOME_PAGES)
        # The sample installation is discovered twice at start-up: wait until
        # no page has gone up for a while. Frames go on meanwhile (a tile that
        # blinks draws one every second), so only a page restarts the wait.
        deadline = time.monotonic() + args.settle
        while True:
            line = lines.next(deadline)
            if line is None:
                break
            if page_of(line[1]) is not None:
                deadline = time.monotonic() + args.settle
        xdotool("windowfocus", "--sync", window_of(process))
        xdotool("key", "Delete")
        lines.page(menus, timeout=5.0)
        xdotool("key", "Down")
        lines.frame("frame after the dial", timeout=5.0)
        for _ in range(NAVIGATION_PRESSES):
            xdotool("key", "Right")
            pressed = lines.key(KEY_RIGHT)
            lines.wait_for("a page", lambda text: page_of(text) is not None, timeout=5.0)
            opened = page_of(lines.last)
            if opened not in menus:
                figure.note = "stopped: %s went up" % opened
                break
            shown = lines.frame("frame of " + opened)
            figure.add((shown - pressed) * 1000.0, 0.0)
            xdotool("key", "Left")
            lines.key(KEY_LEFT)
            lines.frame("frame after back")
            time.sleep(0.05)
    except (BenchError, subprocess.CalledProcessError, OSError, IndexError) as error:
        figure.note = "not measured: %s" % error
    finally:
        stop(process)


def print_table(figures, out):
    header = ["figure", "program", "bare Qt", "ratio", "runs", "ratio min / median / max", "target"]
    rows = [header] + [f.row() for f in figures]
    widths = [max(len(r[i]) for r in rows) for i in range(len(header))]
    for index, row in enumerate(rows):
        out.write("| " + " | ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)) + " |\n")
        if index == 0:
            out.write("|" + "|".join("-" * (w + 2) for w in widths) + "|\n")


def main():
    parser = argparse.ArgumentParser(description="Figures of the program against bare Qt.")
    parser.add_argument("--build", required=True, help="build directory with tavrino and bench/")
    parser.add_argument("--program-build", help="build directory of tavrino and bench/bench_window for the start "
                        "and idle figures, when not --build")
    parser.add_argument("--dictionary", required=True, help="dictionary file to load")
    parser.add_argument("--entries", type=int, default=0, help="entries of that file, for the table")
    parser.add_argument("--runs", type=int, default=10, help="paired runs of each timed figure")
    parser.add_argument("--loads", type=int, default=5, help="later loads per dictionary run")
    parser.add_argument("--idle-runs", type=int, default=1)
    parser.add_argument("--idle-seconds", type=float, default=60.0)
    parser.add_argument("--settle", type=float, default=3.0, help="seconds after the first frame before idling")
    parser.add_argument("--linger", type=float, default=0.5, help="seconds a start-up run lives on after its frame")
    args = parser.parse_args()

    dictionary = "dictionary of %s entries" % format(args.entries, ",") if args.entries else "dictionary"
    start = Figure("start to first frame (tavrino --sim, Xvfb, software, 480 × 272)", "ms", "≤ 1.5 ×")
    memory = Figure("peak resident memory, same runs", "MiB", "≤ 1.5 ×", 1)
    idle = {}
    for language, _ in IDLE_LANGUAGES:
        idle[language] = (
            Figure("idle CPU over %g s on the home page in %s, its popup hidden" % (args.idle_seconds, language),
                   "%", "≤ 2 % with its running texts", 3),
            Figure("wake-ups per second, same period", "/s", "none but the polls while nothing moves", 2),
            Figure("frames drawn per second, same period", "/s", "only while a text moves", 1, paired=False))
    first = Figure(dictionary + ", first load in a fresh process", "ms", "≤ 1.3 ×", 1)
    later = Figure(dictionary + ", later loads", "ms", "≤ 1.2 ×", 1)
    counted = Figure(dictionary + ", instructions (callgrind)", "M", "≤ 1.2 ×")
    home = Figure("start to the home page's first frame, against the bare window's first frame", "ms", "≤ 1.5 ×")
    navigation = Figure("select on a menu row to the new page's first frame (keyboard, median of %d)"
                        % NAVIGATION_PRESSES, "ms", "median ≤ 16 ms", 1, paired=False)

    try:
        configure_unit(args.program_build or args.build)
        measure_start(args, start, memory, home)
        measure_idle(args, idle)
        measure_dictionary(args, first, later)
        measure_instructions(args, counted)
        measure_navigation(args, navigation)
    except (BenchError, subprocess.CalledProcessError, OSError) as error:
        sys.stderr.write("bench: %s\n" % error)
        return 1

    idle_rows = [figure for language, _ in IDLE_LANGUAGES for figure in idle[language]]
    print_table([start, home, memory] + idle_rows + [first, later, counted, navigation], sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
