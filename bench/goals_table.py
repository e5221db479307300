#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the goals of a benchmark run as a Markdown table: each as the ratio the run
measured beside the most it may be. Reads the JSON of --benchmark_out=FILE
--benchmark_out_format=json; medians where the run repeated a case. Given two runs (the
code before a change and after it, run one after the other), shows both.

Usage: goals_table.py [--before BEFORE.json... --] RUN.json..."""

import json
import re
import sys

# (case pattern, counter, most it may be, the goal in words).
GOALS = [
    (r"^(Action|Keystroke)_Window/", "per_floor", 3.0, "list action / floor (8-bit scan + repaint)"),
    (r"^(Action|Keystroke)_Window/", "per_limit", 1.0, "list action / 16, 50, 150 ms at 1M, 3M, 10M"),
    (r"^Navigate_Window/", "per_limit", 1.0, "navigation / 2 ms"),
    (r"^FileLoad_FreshProcess/(?!10000$)", "per_read_floor", 2.0, "File > Load / read floor"),
    (r"^FileLoad_FreshProcess/", "per_limit", 1.0, "File > Load / 20 ms at 10k"),
    # Below a million records the process's own start outweighs the file.
    (r"^FileLoad_FreshProcess/\d{7,}$", "first_peak_per_file", 1.2, "peak memory, first load / file"),
    (r"^FileLoad_FreshProcess/\d{7,}$", "second_peak_per_file", 2.3, "peak memory, second load / file"),
    (r"^FileLoad_SmallOverBig/", "extra_MiB", 50.0, "steady MiB after small over big, beyond a fresh start"),
    (r"^LongMatch_Repaint/65535", "per_unsearched", 2.0, "long-match repaint / without a search"),
]

# Figures shown beside the ratio, where the case has them.
BESIDE = ["floor_ms", "map_floor_ms", "read_floor_ms", "per_map_floor", "second_ms", "second_per_first",
          "unsearched_ms", "steady_MiB", "fresh_MiB"]


def case_name(benchmark):
    name = benchmark.get("run_name", benchmark["name"])
    return re.sub(r"/(iterations:\d+|repeats:\d+|manual_time)", "", name)


def chosen_runs(paths):
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            benchmarks = json.load(file)["benchmarks"]
        for benchmark in benchmarks:
            median = benchmark.get("aggregate_name") == "median"
            if benchmark.get("run_type") == "aggregate" and not median:
                continue
            name = case_name(benchmark)
            if median or name not in runs:
                runs[name] = benchmark
    return runs


def figure(run, counter):
    return f"{run[counter]:.3g}" if run and counter in run else "–"


def beside(run):
    return ", ".join(f"{key} {run[key]:.3g}" for key in BESIDE if key in run)


def main(before_paths, after_paths):
    before = chosen_runs(before_paths)
    after = chosen_runs(after_paths)
    if before:
        print("| goal | case | before ms | before ratio | after ms | after ratio | most | met after | after, beside |")
        print("|---|---|---:|---:|---:|---:|---:|---|---|")
    else:
        print("| goal | case | time ms | ratio | most | met | beside |")
        print("|---|---|---:|---:|---:|---|---|")
    for pattern, counter, most, words in GOALS:
        for name, run in after.items():
            if not re.search(pattern, name) or counter not in run:
                continue
            met = "yes" if run[counter] <= most else "**no**"
            now = f"{run['real_time']:.3g} | {run[counter]:.3g}"
            if before:
                old = before.get(name)
                then = f"{figure(old, 'real_time')} | {figure(old, counter)}"
                print(f"| {words} | {name} | {then} | {now} | {most:g} | {met} | {beside(run)} |")
            else:
                print(f"| {words} | {name} | {now} | {most:g} | {met} | {beside(run)} |")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if not arguments:
        sys.exit(__doc__)
    # --before FILE... -- marks the runs of the code before.
    if arguments[0] == "--before":
        split = arguments.index("--")
        main(arguments[1:split], arguments[split + 1:])
    else:
        main([], arguments)
