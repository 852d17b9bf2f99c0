#!/usr/bin/env python3
"""Kills the game at random moments while it saves, and checks the save folder after every kill.

The target (build/save-churn) dies on night 1 in a loop, each death saved as the office saves it: the run
file's _Deaths[0] and the records file's _DeathRecord[0] both go up by one, so in every consistent pair
the two are equal. After each SIGKILL the game binary is started once on the folder (its start-up
finishes a save that was cut short), then both files must parse as the game writes them (one JSON object,
one zero byte) and agree, and no death may have been lost. Not part of ./check: it takes minutes.

    scripts/kill_saves.py [KILLS] [BUILD_DIR]
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

VERSION = "2-13-25"
RUN, RECORDS = f"savedata{VERSION}.vevoz", f"records{VERSION}.vevoz"


def read_save(path):
    """The JSON object of a save file, or the reason it is damaged."""
    try:
        data = open(path, "rb").read()
    except OSError as e:
        return None, f"unreadable: {e}"
    if not data.endswith(b"\0") or data.index(b"\0") != len(data) - 1:
        return None, "not text followed by exactly one zero byte"
    try:
        obj = json.loads(data[:-1].decode("utf-8"))
    except ValueError as e:
        return None, f"not JSON: {e}"
    if not isinstance(obj, dict):
        return None, "not a JSON object"
    return obj, None


def counts(folder):
    """(deaths in the run file, deaths in the records file, faults) of the folder."""
    run, run_fault = read_save(os.path.join(folder, RUN))
    rec, rec_fault = read_save(os.path.join(folder, RECORDS))
    faults = [f"{RUN}: {run_fault}"] * bool(run_fault) + [f"{RECORDS}: {rec_fault}"] * bool(rec_fault)
    if faults:
        return None, None, faults
    return run["_Deaths"][0], rec["_DeathRecord"][0], []


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    build = sys.argv[2] if len(sys.argv) > 2 else "build"
    work = tempfile.mkdtemp(prefix="ng-kills-")
    # Copies, so that a build during the loop cannot pull a binary away under it.
    churn, game = os.path.join(work, "save-churn"), os.path.join(work, "night-guard")
    shutil.copy2(os.path.join(build, "save-churn"), churn)
    shutil.copy2(os.path.join(build, "night-guard"), game)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    rng = random.Random(int(os.environ.get("KILL_SEED", "1")))
    folder = os.path.join(work, "save")
    os.mkdir(folder)
    damaged = mismatched = lost = cut_mid_commit = split_on_disk = temporaries = 0
    before_ready = 0
    last = 0
    started = time.monotonic()
    for k in range(1, kills + 1):
        p = subprocess.Popen([churn, folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        # One kill in ten lands during start-up (which may itself be finishing a cut-short save); the rest
        # while the deaths and their saves follow each other.
        if rng.random() < 0.1:
            time.sleep(rng.uniform(0, 0.15))
            before_ready += 1
        else:
            if p.stdout.readline() != b"ready\n":
                sys.exit(f"kill {k}: the churn did not start")
            time.sleep(rng.uniform(0, 0.05))
        p.send_signal(signal.SIGKILL)
        p.wait()
        p.stdout.close()
        names = os.listdir(folder)
        cut_mid_commit += ".pending-saves" in names
        temporaries += any(n.startswith(".") and n != ".pending-saves" for n in names)
        run_deaths, rec_deaths, _ = counts(folder)
        split_on_disk += run_deaths is not None and run_deaths != rec_deaths
        # The next start finishes what the kill cut short, before anything reads the files.
        subprocess.run([game, "--headless", "--quiet", "--frames", "1", "--save-dir", folder], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        run_deaths, rec_deaths, faults = counts(folder)
        leftovers = [n for n in os.listdir(folder) if n.startswith(".")]
        if faults or leftovers:
            damaged += 1
            print(f"kill {k}: {'; '.join(faults + leftovers)}", flush=True)
            continue
        if run_deaths != rec_deaths:
            mismatched += 1
            print(f"kill {k}: {run_deaths} deaths in the run file, {rec_deaths} in the records file")
        if rec_deaths < last:
            lost += 1
            print(f"kill {k}: the records went back from {last} to {rec_deaths} deaths")
        last = rec_deaths
    took = time.monotonic() - started
    print(f"kills: {kills} ({before_ready} during start-up)")
    print(f"deaths saved: {last}")
    print(f"kills that cut a commit short (journal pending): {cut_mid_commit}")
    print(f"kills that left the two files apart on disk until the next start: {split_on_disk}")
    print(f"kills that left a temporary file: {temporaries}")
    print(f"damaged files after the next start: {damaged}")
    print(f"mismatched pairs after the next start: {mismatched}")
    print(f"saves lost: {lost}")
    print(f"time: {took:.0f} s")
    shutil.rmtree(work)
    return 1 if damaged or mismatched or lost else 0


if __name__ == "__main__":
    sys.exit(main())
