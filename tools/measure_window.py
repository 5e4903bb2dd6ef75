#!/usr/bin/env python3
"""Measures the game in a window on a virtual display (Xvfb), as a player's machine
without a GPU runs it: the time from exec to the first shown frame, the resident
memory in the level and the share of one core it keeps busy at 60 frames a second.
Several runs; prints each run and the medians.

    xvfb-run -a -s "-screen 0 1920x1080x24" tools/measure_window.py [--runs 5] build/gemhop [--scene 1]

(its own options come before the program; what follows the program is passed to it)

Run it under xvfb-run (or with DISPLAY set). The character runs right and jumps now and
then, so the view scrolls as in play. Sound goes to SDL's dummy device unless
SDL_AUDIODRIVER says otherwise.
"""
import argparse
import datetime
import os
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def threads(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


def stamp_seconds(line):
    # spdlog's "[2026-01-01 12:00:00.123] [info] ..."
    text = line[1:24]
    return datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S.%f").timestamp()


def replay(path, frames):
    with open(path, "w") as f:
        f.write("# run right, jump every two seconds\n1 key Right down\n")
        for frame in range(200, frames, 120):
            f.write(f"{frame} key Space down\n{frame + 20} key Space up\n")


def one_run(command, settle, window, workdir):
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    start = time.time()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
    first = None
    log = []
    # The log arrives on the pipe; read it until the first frame is announced.
    while first is None:
        line = proc.stdout.readline()
        if not line:
            break
        log.append(line)
        if "The first frame is shown" in line:
            first = (stamp_seconds(line) - start) * 1000
    # Drain the rest of the log in the background so the game never blocks on it.
    drain = subprocess.Popen(["cat"], stdin=proc.stdout, stdout=subprocess.DEVNULL)
    time.sleep(settle)
    c0, t0 = cpu_seconds(proc.pid), time.time()
    time.sleep(window)
    c1, t1 = cpu_seconds(proc.pid), time.time()
    rss, n = rss_mib(proc.pid), threads(proc.pid)
    proc.terminate()
    proc.wait(timeout=10)
    drain.wait(timeout=10)
    if first is None:
        sys.stderr.write("".join(log))
        raise SystemExit("the game did not report its first frame")
    return {"first_ms": first, "rss_mib": rss, "cpu_percent": 100 * (c1 - c0) / (t1 - t0), "threads": n}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="the gemhop program")
    parser.add_argument("args", nargs=argparse.REMAINDER, help="its options (default: --scene 1)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=4.0, help="seconds before measuring (the ready banner)")
    parser.add_argument("--window", type=float, default=6.0, help="seconds the CPU time is measured over")
    options = parser.parse_args()
    if "DISPLAY" not in os.environ:
        raise SystemExit("no DISPLAY: run this under xvfb-run")
    with tempfile.TemporaryDirectory(prefix="gemhop-measure-") as workdir:
        frames = int((options.settle + options.window + 5) * 60)
        inputs = os.path.join(workdir, "run.input")
        replay(inputs, frames)
        args = options.args or ["--scene", "1"]
        results = []
        for i in range(options.runs):
            data = os.path.join(workdir, f"data{i}")
            command = [options.game, *args, "--data-dir", data, "--input", inputs]
            r = one_run(command, options.settle, options.window, workdir)
            results.append(r)
            print(f"run {i + 1}: first frame {r['first_ms']:.0f} ms, RSS {r['rss_mib']:.1f} MiB, "
                  f"CPU {r['cpu_percent']:.1f} % of a core, {r['threads']} threads", flush=True)
        med = {k: statistics.median(r[k] for r in results) for k in results[0]}
        print(f"median: first frame {med['first_ms']:.0f} ms, RSS {med['rss_mib']:.1f} MiB, "
              f"CPU {med['cpu_percent']:.1f} % of a core, {med['threads']:.0f} threads")


if __name__ == "__main__":
    main()
