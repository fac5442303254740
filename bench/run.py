#!/usr/bin/env python3
"""Runs Korvane and its baselines in turns on the current X display (one
without a window manager) and prints a table of medians and one line per
figure: "name: value unit (ratio x against baseline)".

Usage: run.py --bench-dir build/bench --korvane build/linux/Korvane
              [--exe build/windows/Korvane.exe] [--pairs N] [--warmup N] [--quick]
              [--other NAME=PATH ...] [--other-core NAME=PATH ...]

--other runs another build of Korvane (an earlier commit's, say) in the same
rounds and prints its start-up and memory against the same floors, so that
a change is measured before and after in one invocation. --other-core does
the same for another build's core_bench, on the same CPU.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's, which python3-tk serves
RUN_TIMEOUT = 30  # seconds for one start; Wine's first ones take longer
WINE_TIMEOUT = 90


class Bench:
    def __init__(self, args):
        self.args = args
        self.measure = os.path.join(args.bench_dir, "measure")
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)  # a real X window, not offscreen
        self.tempdirs = []

    def runtime_dir(self):
        """A fresh private XDG_RUNTIME_DIR (mode 0700), so no start finds
        another copy's lock."""
        path = tempfile.mkdtemp(prefix="korvane-bench-")
        self.tempdirs.append(path)
        return path

    def snapshot(self, path):
        """A private copy of a program under its own name."""
        copy = os.path.join(self.runtime_dir(), os.path.basename(path))
        shutil.copy2(path, copy)
        return copy

    def cleanup(self):
        for path in self.tempdirs:
            shutil.rmtree(path, ignore_errors=True)

    def run(self, command, until="map", env=None, timeout=RUN_TIMEOUT):
        """One measured start: (milliseconds, peak RSS in KiB)."""
        cmd = [self.measure, "--until", until, "--timeout", str(timeout), "--"] + command
        for attempt in range(3):
            done = subprocess.run(cmd, env=env or self.env, capture_output=True, text=True,
                                  timeout=timeout + 10)
            if done.returncode == 0:
                ms, rss = done.stdout.split()
                return float(ms), int(rss)
            sys.stderr.write(f"bench: {' '.join(command)}: {done.stderr.strip()} (attempt {attempt + 1})\n")
        raise SystemExit(f"bench: {' '.join(command)} failed three times")

    def with_runtime(self, path):
        env = dict(self.env)
        env["XDG_RUNTIME_DIR"] = path
        return env


def interleave(bench, subjects, pairs, warmup):
    """Runs every subject once per round, the order reversed every other
    round; the first `warmup` rounds are discarded. Returns name -> list of
    (ms, rss)."""
    results = {name: [] for name, _ in subjects}
    for round_no in range(warmup + pairs):
        order = subjects if round_no % 2 == 0 else list(reversed(subjects))
        for name, start in order:
            sample = start()
            if round_no >= warmup:
                results[name].append(sample)
    return results


def hold_korvane(bench, korvane, runtime):
    """A running Korvane holding the lock in `runtime`; ends when its
    stdin closes."""
    holder = subprocess.Popen([bench.measure, "--hold", "--", korvane], env=bench.with_runtime(runtime),
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    if not holder.stdout.readline():
        raise SystemExit("bench: the first Korvane did not come up")
    return holder


def linux_rows(bench, args):
    b = args.bench_dir
    held = bench.runtime_dir()
    holder = hold_korvane(bench, args.korvane, held)
    try:
        subjects = [
            ("Korvane", lambda: bench.run([args.korvane], env=bench.with_runtime(bench.runtime_dir()))),
            ("minimal Qt", lambda: bench.run([os.path.join(b, "min_qt")],
                                             env=bench.with_runtime(bench.runtime_dir()))),
            ("one-field Qt", lambda: bench.run([os.path.join(b, "text_qt")],
                                               env=bench.with_runtime(bench.runtime_dir()))),
            ("one-label Qt", lambda: bench.run([os.path.join(b, "label_qt")],
                                               env=bench.with_runtime(bench.runtime_dir()))),
            ("Tk", lambda: bench.run([PYTHON, os.path.join(HERE, "tk_window.py")],
                                     env=bench.with_runtime(bench.runtime_dir()))),
            ("bare Xlib", lambda: bench.run([os.path.join(b, "bare_xlib")])),
            ("second Korvane", lambda: bench.run([args.korvane], until="exit", env=bench.with_runtime(held))),
        ]
        for name, path in args.other:
            subjects.append((name, lambda path=path: bench.run([path], env=bench.with_runtime(bench.runtime_dir()))))
        return interleave(bench, subjects, args.pairs, args.warmup)
    finally:
        holder.stdin.close()
        holder.wait(timeout=10)


WINE_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "wine-run.sh")


def wine_env(bench, prefix):
    env = dict(bench.env)
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


def windows_rows(bench, args):
    """Korvane.exe against the minimal Win32 window, both under Wine with a
    private prefix whose server stays up between the starts."""
    prefix = bench.runtime_dir()
    env = wine_env(bench, prefix)
    # Wine's daemons outlive these commands: they must not hold our pipes.
    quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # A copy of the project's one made prefix (scripts/wine-run.sh), made
        # before the server starts, which would otherwise write its own
        # empty registry over the copy when it ends.
        make = dict(quiet, env=dict(env, KORVANE_WINEPREFIX=prefix))
        subprocess.run([WINE_RUN], timeout=300, check=True, **make)
        subprocess.run(["wineserver", "-p"], timeout=30, check=True, **quiet)
        minimal = os.path.join(args.bench_dir, "min_win32.exe")
        controls = os.path.join(args.bench_dir, "controls_win32.exe")
        subjects = [
            ("Korvane.exe", lambda: bench.run(["wine", args.exe], env=env, timeout=WINE_TIMEOUT)),
            ("minimal Win32", lambda: bench.run(["wine", minimal], env=env, timeout=WINE_TIMEOUT)),
            ("controls Win32", lambda: bench.run(["wine", controls], env=env, timeout=WINE_TIMEOUT)),
        ]
        rows = interleave(bench, subjects, args.pairs, args.warmup)
        rows["boxes"] = box_rows(bench, args, ["wine", args.exe], env)
        return rows
    finally:
        subprocess.run(["wineserver", "-k"], timeout=30, **quiet)


def bench_times(binary, cpu, extra):
    """Every repetition's time of the core micro-benchmark, name -> [ns],
    run on the one CPU given."""
    done = subprocess.run([binary, "--benchmark_format=json"] + extra, capture_output=True, text=True,
                          timeout=180, check=True, preexec_fn=lambda: os.sched_setaffinity(0, {cpu}))
    times = {}
    for b in json.loads(done.stdout)["benchmarks"]:
        if b.get("run_type") == "iteration":
            times.setdefault(b["run_name"], []).append(b["real_time"])
    return times


def quiet_cpu(binary):
    """The CPU on which a short benchmark runs fastest, and the spread over
    all of them. On a shared host a CPU whose core a neighbour keeps busy
    runs branchy code up to twice as slowly, and the one-look baseline far
    less so: figures and baselines are all taken on one quiet CPU."""
    speeds = {cpu: bench_times(binary, cpu, ["--benchmark_filter=^CalcCheckSum$", "--benchmark_min_time=0.05"])
              ["CalcCheckSum"][0] for cpu in sorted(os.sched_getaffinity(0))}
    cpu = min(speeds, key=speeds.get)
    return cpu, min(speeds.values()), max(speeds.values())


def core_rows(args, binary, cpu):
    """Medians of the core micro-benchmark, name -> ns. The repetitions of
    all benchmarks run in a random order, so that a figure and its baseline
    meet the same spells of a busy machine."""
    reps = "1" if args.quick else "9"
    min_time = "0.01" if args.quick else "0.1"
    times = bench_times(binary, cpu, [f"--benchmark_min_time={min_time}", f"--benchmark_repetitions={reps}",
                                      "--benchmark_enable_random_interleaving=true"])
    return {name: statistics.median(v) for name, v in times.items()}


def median_ms(samples):
    return statistics.median(ms for ms, _ in samples)


def median_mib(samples):
    return statistics.median(rss for _, rss in samples) / 1024


class Report:
    def __init__(self):
        self.rows = []   # table rows
        self.lines = []  # the closing one-line figures

    def figure(self, name, value, unit, baseline_value, baseline, target=None):
        ratio = value / baseline_value if baseline_value else float("nan")
        verdict = "" if target is None else ("met" if ratio <= target else "missed")
        goal = "" if target is None else f"≤ {target:g}x"
        self.rows.append((name, f"{value:.4g} {unit}", baseline, f"{baseline_value:.4g} {unit}",
                          f"{ratio:.2f}x", goal, verdict))
        self.lines.append(f"{name}: {value:.4g} {unit} ({ratio:.2f}x against {baseline})")

    def skipped(self, name, why):
        self.rows.append((name, "skipped", "", "", "", "", why))
        self.lines.append(f"{name}: skipped ({why})")

    def table(self):
        head = ("figure", "median", "baseline", "baseline median", "ratio", "target", "result")
        out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        out += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(out)


def linux_figures(report, r, others):
    k = median_ms(r["Korvane"])
    report.figure("start-up Korvane", k, "ms", median_ms(r["minimal Qt"]), "minimal Qt window", 1.25)
    report.figure("start-up Korvane vs Tk", k, "ms", median_ms(r["Tk"]), "Tk window", 0.4)
    report.figure("start-up Korvane vs one-label Qt", k, "ms", median_ms(r["one-label Qt"]), "one-label Qt window",
                  1.0)
    report.figure("start-up Korvane vs one-field Qt", k, "ms", median_ms(r["one-field Qt"]), "one-field Qt window")
    report.figure("start-up Korvane vs Xlib", k, "ms", median_ms(r["bare Xlib"]), "bare Xlib window")
    report.figure("start-up minimal Qt", median_ms(r["minimal Qt"]), "ms", median_ms(r["bare Xlib"]),
                  "bare Xlib window")
    report.figure("start-up one-label Qt", median_ms(r["one-label Qt"]), "ms", median_ms(r["minimal Qt"]),
                  "minimal Qt window")
    report.figure("start-up one-field Qt", median_ms(r["one-field Qt"]), "ms", median_ms(r["minimal Qt"]),
                  "minimal Qt window")
    report.figure("second start refused", median_ms(r["second Korvane"]), "ms", k, "full start", 0.5)
    report.figure("peak RSS Korvane", median_mib(r["Korvane"]), "MiB", median_mib(r["minimal Qt"]),
                  "minimal Qt window", 1.15)
    report.figure("peak RSS one-field Qt", median_mib(r["one-field Qt"]), "MiB", median_mib(r["minimal Qt"]),
                  "minimal Qt window")
    report.figure("peak RSS Korvane vs one-label Qt", median_mib(r["Korvane"]), "MiB",
                  median_mib(r["one-label Qt"]), "one-label Qt window", 1.0)
    report.figure("peak RSS Korvane vs one-field Qt", median_mib(r["Korvane"]), "MiB",
                  median_mib(r["one-field Qt"]), "one-field Qt window")
    report.figure("peak RSS Korvane vs Tk", median_mib(r["Korvane"]), "MiB", median_mib(r["Tk"]), "Tk window")
    for name in others:
        report.figure(f"start-up {name} vs one-label Qt", median_ms(r[name]), "ms", median_ms(r["one-label Qt"]),
                      "one-label Qt window")
        report.figure(f"start-up Korvane vs {name}", k, "ms", median_ms(r[name]), name)
        report.figure(f"peak RSS {name} vs one-label Qt", median_mib(r[name]), "MiB",
                      median_mib(r["one-label Qt"]), "one-label Qt window")


def windows_figures(report, args, bench):
    if not os.path.exists(args.exe):
        for name in ("start-up Korvane.exe under Wine", "peak RSS Korvane.exe under Wine", "size Korvane.exe"):
            report.skipped(name, f"no {args.exe}")
        return
    size = os.path.getsize(args.exe) / 1024
    report.figure("size Korvane.exe", size, "KiB",
                  os.path.getsize(os.path.join(args.bench_dir, "min_win32.exe")) / 1024, "minimal Win32 .exe")
    report.rows[-1] = report.rows[-1][:5] + ("≤ 400 KiB", "met" if size <= 400 else "missed")
    if not shutil.which("wine"):
        report.skipped("start-up Korvane.exe under Wine", "no wine")
        return
    w = windows_rows(bench, args)
    report.figure("start-up Korvane.exe under Wine", median_ms(w["Korvane.exe"]), "ms",
                  median_ms(w["minimal Win32"]), "minimal Win32 window", 1.2)
    report.figure("start-up seventeen-control Win32 under Wine", median_ms(w["controls Win32"]), "ms",
                  median_ms(w["minimal Win32"]), "minimal Win32 window")
    report.figure("start-up Korvane.exe vs seventeen-control Win32", median_ms(w["Korvane.exe"]), "ms",
                  median_ms(w["controls Win32"]), "seventeen-control Win32 window")
    report.figure("peak RSS Korvane.exe under Wine", median_mib(w["Korvane.exe"]), "MiB",
                  median_mib(w["minimal Win32"]), "minimal Win32 window")
    box_figures(report, w["boxes"], " Korvane.exe under Wine")


def box_rows(bench, args, command, env):
    """box_open's figures for one running program: the first round's
    (finder ms, Info ms) and the measured rounds' pairs."""
    done = subprocess.run([os.path.join(args.bench_dir, "box_open"), "--rounds", str(args.pairs), "--warmup",
                           str(args.warmup), "--"] + command, env=env, capture_output=True, text=True,
                          timeout=WINE_TIMEOUT + args.pairs * 5, check=True)
    lines = [line.split() for line in done.stdout.splitlines()]
    return tuple(float(v) for v in lines[0][1:]), [(float(f), float(i)) for f, i in lines[1:]]


def box_figures(report, boxes, suffix=""):
    """The finder box's opening from Ctrl+F against the Info box's from its
    button, both to the box's map, in turns within one running Korvane."""
    first, rows = boxes
    report.figure(f"finder box opening (Ctrl+F to its map){suffix}", statistics.median(f for f, _ in rows), "ms",
                  statistics.median(i for _, i in rows), "Info box (Space on Info to its map)", 1.2)
    report.figure(f"finder box's first opening (the box made){suffix}", first[0], "ms", first[1],
                  "Info box's first opening")


def core_figures(report, args):
    binary = os.path.join(args.bench_dir, "core_bench")
    cpu, fastest, slowest = quiet_cpu(binary)
    report.lines.append(f"core figures on CPU {cpu} (CalcCheckSum {fastest:.3g} ns there,"
                        f" {slowest:.3g} ns on the slowest CPU)")
    builds = [("", binary)] + [(f" ({name})", path) for name, path in args.other_core]
    for suffix, path in builds:
        core_build_figures(report, core_rows(args, path, cpu), suffix)
    memory_figures(report, args)


def core_build_figures(report, core, suffix):
    def figure(name, value, baseline_value, baseline, target=None):
        report.figure(name + suffix, value, "ns", baseline_value, baseline, target)

    figure("core CalcCheckSum", core["CalcCheckSum"], core["CopyByteFields"], "copying its 7 fields")
    figure("core BuildExclusiveText", core["BuildExclusiveText"], core["CopyMessageFields"], "copying its 8 fields")
    figure("core CheckExclusiveText, 64 KiB of messages", core["CheckExclusiveText"], core["ScanMessageText"],
           "one look at each byte of it", 5)
    figure("core NameGsMessage, every message of 64 KiB", core["NameGsMessages"], core["ScanGsMessageText"],
           "one look at each byte of the same text", 3)
    if "FinderKeystrokes" in core:  # not in a build from before the finder
        figure("core Ctrl+F filter, 14 keystrokes of \"reverb send 3\"", core["FinderKeystrokes"],
               core["ScanGsNames"], "one look at each byte of the names, 14 times")
        figure("core Ctrl+F filter, the whole list", core["FinderWholeList"], core["FinderKeystrokes"] / 14,
               "a keystroke's mean")
    for size, label in ((64 << 10, "64 KiB"), (2 << 20, "2 MiB")):
        scan = core[f"ScanCodeText/{size}"]
        figure(f"core CheckExclusiveText, {label} of C source", core[f"CheckCodeText/{size}"], scan,
               "one look at each byte of it", 3)
        figure(f"core Ctrl+Shift+V (reading, box, mend), {label} of C source",
               core[f"CheckBoxAndMendCodeText/{size}"], scan, "one look at each byte of it", 3)
    figure("core file check (reading, box), 10 MiB MIDI file", core["CheckMidiFile"],
           core["WalkMidiFileEvents"], "a walk that counts its chunks and events", 3)
    figure("core file check and its mended copy, 10 MiB MIDI file", core["CheckAndMendMidiFile"],
           core["WalkMidiFileEvents"], "a walk that counts its chunks and events")


def memory_figures(report, args):
    """The peak memory one Ctrl+Shift+V's core work adds on the worst 2 MiB
    texts, against the text's own size; 10 MiB at most is 5x of 2 MiB."""
    done = subprocess.run([os.path.join(args.bench_dir, "check_memory")], capture_output=True, text=True,
                          timeout=120, check=True)
    for line in done.stdout.splitlines():
        row = json.loads(line)
        if row.get("file"):  # the file check: at most twice the file's size
            report.figure(f"core peak memory, {row['case']}", row["growth_kib"] / 1024, "MiB",
                          row["text_kib"] / 1024, "the file itself", 2)
            continue
        report.figure(f"core Ctrl+Shift+V peak memory, {row['case']}", row["growth_kib"] / 1024, "MiB",
                      row["text_kib"] / 1024, "the text itself", 5)


def name_paths(values):
    """NAME=PATH arguments as (name, path) pairs; ValueError for one
    without a name or a path, or named Korvane (the build measured)."""
    pairs = []
    for value in values:
        name, path = value.split("=", 1)
        if not name or not path or name == "Korvane":
            raise ValueError
        pairs.append((name, path))
    return pairs


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bench-dir", required=True)
    p.add_argument("--korvane", required=True)
    p.add_argument("--exe", default="build/windows/Korvane.exe")
    p.add_argument("--pairs", type=int, default=20)
    p.add_argument("--warmup", type=int, default=3)
    p.add_argument("--quick", action="store_true", help="few pairs: checks that everything runs")
    p.add_argument("--table", help="also write the table to this file")
    p.add_argument("--other", action="append", default=[], metavar="NAME=PATH",
                   help="another build of Korvane, run in the same rounds")
    p.add_argument("--other-core", action="append", default=[], metavar="NAME=PATH",
                   help="another build's core_bench, run on the same CPU after this one's")
    args = p.parse_args()
    try:
        args.other = name_paths(args.other)
        args.other_core = name_paths(args.other_core)
    except ValueError:
        p.error("--other and --other-core want NAME=PATH, NAME not Korvane")
    if args.quick:
        args.pairs, args.warmup = 3, 1
    bench = Bench(args)
    report = Report()
    try:
        # Snapshots, so that a rebuild during the run cannot pull a binary away.
        args.korvane = bench.snapshot(args.korvane)
        args.other = [(name, bench.snapshot(path)) for name, path in args.other]
        args.other_core = [(name, bench.snapshot(path)) for name, path in args.other_core]
        if os.path.exists(args.exe):
            args.exe = bench.snapshot(args.exe)
        linux_figures(report, linux_rows(bench, args), [name for name, _ in args.other])
        box_figures(report, box_rows(bench, args, [args.korvane], bench.with_runtime(bench.runtime_dir())))
        windows_figures(report, args, bench)
        core_figures(report, args)
    finally:
        bench.cleanup()
    table = report.table()
    if args.table:
        with open(args.table, "w", encoding="utf-8") as f:
            f.write(table + "\n")
    print(f"Medians of {args.pairs} interleaved runs each after {args.warmup} warm-up rounds"
          " (Xvfb, no window manager):\n")
    print(table)
    print()
    print("\n".join(report.lines))


if __name__ == "__main__":
    main()
