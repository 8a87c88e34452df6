#!/usr/bin/env python3
"""Runs copies of the same tests side by side, as a loaded CI machine does.

    tools/stress/side-by-side.py BUILD_FOLDER REGEX [--copies 8] [--rounds 3] [--spin 4]

Each test that ctest lists under REGEX is started COPIES times at once, in
ROUNDS rounds, each copy in a folder of its own with the environment and
working folder ctest gives it; SPIN more processes meanwhile keep as many
cores busy. Every run that fails is named with the end of its output. Exits
non-zero when any run failed.
"""
import argparse
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile
import time


def spin(stop):
    while not stop.is_set():
        pass


def tests_of(build, regex):
    listing = subprocess.run(["ctest", "--test-dir", build, "-R", regex, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    found = []
    for test in json.loads(listing)["tests"]:
        environment = {}
        directory = build
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                for item in prop["value"]:
                    key, _, value = item.partition("=")
                    environment[key] = value
            elif prop["name"] == "WORKING_DIRECTORY":
                directory = prop["value"]
        found.append((test["name"], test["command"], environment, directory))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("regex")
    parser.add_argument("--copies", type=int, default=8)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--spin", type=int, default=4)
    parser.add_argument("--timeout", type=int, default=1500)
    args = parser.parse_args()
    os.environ["BRIVOLTE_LOOPBACK_ONLY"] = "1"
    tests = tests_of(os.path.abspath(args.build), args.regex)
    if not tests:
        print("no test matches", args.regex)
        return 2
    stop = multiprocessing.Event()
    spinners = [multiprocessing.Process(target=spin, args=(stop,)) for _ in range(args.spin)]
    for spinner in spinners:
        spinner.start()
    failures = []
    runs = 0
    try:
        for name, command, environment, directory in tests:
            for round_number in range(args.rounds):
                started = time.monotonic()
                running = []
                for copy in range(args.copies):
                    home = tempfile.mkdtemp(prefix=f"side-{name}-")
                    env = dict(os.environ)
                    env.update(environment)
                    env.update({"TMPDIR": home, "HOME": home, "XDG_DATA_HOME": home + "/data",
                                "XDG_CONFIG_HOME": home + "/config", "XDG_CACHE_HOME": home + "/cache"})
                    log = open(os.path.join(home, "output.txt"), "w+")
                    running.append((subprocess.Popen(command, cwd=directory, env=env, stdout=log,
                                                     stderr=subprocess.STDOUT), log))
                for process, log in running:
                    runs += 1
                    try:
                        code = process.wait(timeout=args.timeout)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        code = "timed out"
                    if code != 0:
                        log.seek(0)
                        tail = log.read()[-3000:]
                        failures.append((name, round_number, code, tail))
                    log.close()
                print(f"{name} round {round_number + 1}: {len(failures)} failed so far, "
                      f"{time.monotonic() - started:.0f} s", flush=True)
    finally:
        stop.set()
        for spinner in spinners:
            spinner.join()
    for name, round_number, code, tail in failures:
        print(f"\n==== {name} round {round_number + 1}: exit {code}\n{tail}")
    print(f"\n{runs - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
