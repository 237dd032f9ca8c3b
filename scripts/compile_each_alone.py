#!/usr/bin/env python3
"""Compiles every source file of a batch on its own, to find a file that
leans on the includes of its batch-mates (sources compile eight to a
translation unit, see cmake/SourceBatches.cmake).

Usage: compile_each_alone.py [BUILD_FOLDER] [-j JOBS]

Takes each batch's compile command from BUILD_FOLDER/compile_commands.json
(default: build) and runs it on each file the batch includes, checking the
syntax only (no object is written). A test file is compiled after the
prelude its batch starts with, on which test files may rely. Prints each
file that fails with the compiler's message and exits 1 when one does.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

BATCH_LINE = re.compile(r'^#include "([^"]+)"$')


def alone_commands(entry):
    """The batch's compile command once for each file it includes."""
    batch = pathlib.Path(entry["file"])
    if batch.parent.name != "batches":
        return []
    arguments = shlex.split(entry["command"])
    # The compiler cache's launcher goes: only the compiler and its flags stay.
    while arguments and not re.search(r"(^|/)(c\+\+|g\+\+|clang\+\+)[-0-9.]*$", arguments[0]):
        arguments.pop(0)
    flags, skip = [], False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument not in ("-MD", "-MMD") and argument != entry["file"]:
            flags.append(argument)
    lines = [m.group(1) for m in map(BATCH_LINE.match, batch.read_text().splitlines()) if m]
    # The batch's first line may be the prelude of the test files.
    prelude = [line for line in lines if line.endswith(".h")]
    sources = [line for line in lines if line.endswith(".cpp")]
    commands = []
    for source in sources:
        include = []
        for header in prelude:
            include += ["-include", header]
        commands.append((source, [arguments[0], *flags, "-fsyntax-only", *include, "-x", "c++", "-"]))
    return commands


def run(job):
    source, command, directory = job
    # The file is read through the same #include line as in its batch,
    # found through the batch's include path.
    result = subprocess.run(command, input=f'#include "{source}"\n', text=True, capture_output=True, cwd=directory)
    return source, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    entries = json.loads((pathlib.Path(options.build) / "compile_commands.json").read_text())
    jobs = []
    for entry in entries:
        for source, command in alone_commands(entry):
            jobs.append((source, command, entry["directory"]))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for done, (name, code, errors) in enumerate(pool.map(run, jobs), 1):
            if done % 50 == 0:
                print(f"{done} of {len(jobs)} files", file=sys.stderr, flush=True)
            if code != 0:
                failed += 1
                print(f"--- {name} does not compile alone:\n{errors}")
    print(f"{len(jobs) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
