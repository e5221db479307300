#!/usr/bin/env python3
"""Prints the goals of one benchmark run as a Markdown table, each as the ratio the run
measured beside the most it may be, from the JSON of --benchmark_out=FILE
--benchmark_out_format=json. Medians where the run repeated a case."""

import json
import re
import sys

# (case pattern, counter, most it may be, the goal in words); None: the case's time.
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

# Figures shown beside the ratio.
BESIDE = ["floor_ms", "map_floor_ms", "read_floor_ms", "per_map_floor", "second_ms", "second_per_first",
          "unsearched_ms", "steady_MiB", "fresh_MiB"]


def case_name(benchmark):
    name = benchmark.get("run_name", benchmark["name"])
    return re.sub(r"/(iterations:\d+|repeats:\d+|manual_time)", "", name)


def chosen_runs(benchmarks):
    runs = {}
    for benchmark in benchmarks:
        median = benchmark.get("aggregate_name") == "median"
        if benchmark.get("run_type") == "aggregate" and not median:
            continue
        name = case_name(benchmark)
        if median or name not in runs:
            runs[name] = benchmark
    return runs


def main(path):
    with open(path, encoding="utf-8") as file:
        runs = chosen_runs(json.load(file)["benchmarks"])
    print("| goal | case | time ms | ratio | most | met | beside |")
    print("|---|---|---:|---:|---:|---|---|")
    for pattern, counter, most, words in GOALS:
        for name, run in runs.items():
            if not re.search(pattern, name) or counter not in run:
                continue
            value = run[counter]
            beside = ", ".join(f"{key} {run[key]:.3g}" for key in BESIDE if key in run)
            print(f"| {words} | {name} | {run['real_time']:.3g} | {value:.3g} | {most:g} | "
                  f"{'yes' if value <= most else '**no**'} | {beside} |")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: goals_table.py RUN.json")
    main(sys.argv[1])
