#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the goals of a benchmark run as Markdown tables: first every goal, each the worst
case of its size beside the most it may be, then the figures of each family of cases. Reads
the JSON of --benchmark_out=FILE --benchmark_out_format=json; medians where the run repeated
a case. Given the runs of the code before a change as well (run one after the other), shows
both. Every table of docs/performance.md that a run measures comes from here.

Usage: goals_table.py [--before BEFORE.json... --] RUN.json..."""

import json
import re
import sys

# (case pattern, counter, most it may be, the goal in words). A case's records are the first
# number in its name; a goal is judged by its worst case of each size.
GOALS = [
    (r"^(Action|Keystroke)_Window/", "per_floor", 3.0, "list action ≤ 3 × its floor (8-bit scan + repaint)"),
    (r"^(Action|Keystroke)_Window/", "per_limit", 1.0, "list action ≤ 16, 50, 150 ms at 1M, 3M, 10M"),
    (r"^Action_Window/[^/]+/10000000$", "per_key_read", 1.5,
     "list action ≤ 1.5 × one single-core read of the keys + a plain repaint at 10M"),
    (r"^Action_Window/[^/]+/10000000$", "per_frame", 1.0, "list action within one frame (16 ms) at 10M"),
    (r"^Navigate_Window/", "per_limit", 1.0, "click, Down, Page Down, End, wheel ≤ 2 ms"),
    (r"^FileLoad_FreshProcess/", "per_limit", 1.0, "File > Load ≤ 20 ms at 10k"),
    (r"^FileLoad_FreshProcess/(?!10000$)", "per_read_floor", 1.5, "File > Load ≤ 1.5 × the read floor"),
    (r"^FileLoad_FreshProcess/10000000$", "second_per_first", 1.3, "second load ≤ 1.3 × the first at 10M"),
    # Below a million records the process's own start outweighs the file.
    (r"^FileLoad_FreshProcess/\d{7,}$", "first_peak_per_file", 1.2, "peak memory of a first load ≤ 1.2 × the file"),
    (r"^FileLoad_FreshProcess/\d{7,}$", "second_peak_per_file", 2.3, "peak memory of a second load ≤ 2.3 × the file"),
    (r"^FileLoad_SmallOverBig/", "extra_MiB", 50.0, "steady MiB after a small load over a big one, beyond a fresh start"),
    (r"^LongMatch_Repaint/65535", "per_unsearched", 2.0, "long-match repaint ≤ 2 × the same rows without a search"),
    (r"^StartUp_FreshProcess", "per_floor", 1.1, "start-up ≤ 1.1 × a one-label Qt Widgets program"),
]

# (title, case pattern, columns): each column a header and a counter ("real_time" for the
# case's own time in ms), one row per case.
FIGURES = [
    ("File > Load and memory", r"^FileLoad_FreshProcess/", [
        ("file MiB", "file_MiB"), ("map floor ms", "map_floor_ms"), ("read floor ms", "read_floor_ms"),
        ("File > Load ms", "real_time"), ("× read floor (≤ 1.5)", "per_read_floor"),
        ("× map floor", "per_map_floor"), ("second load ms", "second_ms"),
        ("second × first", "second_per_first"), ("peak first × file (≤ 1.2)", "first_peak_per_file"),
        ("peak second × file (≤ 2.3)", "second_peak_per_file")]),
    ("A small load over a big one", r"^FileLoad_SmallOverBig/", [
        ("small load ms", "real_time"), ("steady MiB", "steady_MiB"), ("fresh start MiB", "fresh_MiB"),
        ("beyond a fresh start, MiB (≤ 50)", "extra_MiB")]),
    ("Start-up, exec to the first frame", r"^StartUp_FreshProcess", [
        ("viewer ms", "real_time"), ("one-label program ms", "floor_ms"), ("× floor (≤ 1.1)", "per_floor")]),
    ("List actions", r"^(Action|Keystroke)_Window/", [
        ("ms", "real_time"), ("floor ms", "floor_ms"), ("× floor", "per_floor"), ("× limit", "per_limit"),
        ("× key read", "per_key_read"), ("× 16 ms", "per_frame")]),
    ("Moving in the function list", r"^Navigate_Window/", [("ms", "real_time"), ("× 2 ms", "per_limit")]),
]


def case_name(benchmark):
    name = benchmark.get("run_name", benchmark["name"])
    return re.sub(r"/(iterations:\d+|repeats:\d+|manual_time)", "", name)


def records(name):
    found = re.search(r"/(\d+)(/|$)", name)
    return int(found.group(1)) if found else 0


# A case without a library, the start-up, has no records.
def shown_records(size):
    return f"{size:,}" if size else "–"


# What tells a case from the others of its family and size: "Action_Window/FirstInStr/1000000"
# => "FirstInStr"; nothing for a family of one case a size.
def label(name):
    parts = name.split("/")[1:]
    return "/".join(part for part in parts if part != str(records(name)))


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


def value(run, counter):
    if not run:
        return None
    if counter == "real_time":
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
        return run["real_time"] * scale
    return run.get(counter)


def shown(number):
    if number is None:
        return "–"
    return f"{number:,.0f}" if abs(number) >= 1000 else f"{number:.3g}"


# "before → after" where a run of the code before is given.
def cell(before, after, counter):
    now = shown(value(after, counter))
    return now if before is None else f"{shown(value(before, counter))} → {now}"


def print_goals(before, after):
    then = "before | " if before else ""
    print(f"| goal | records | {then}after | met |")
    print("|---|---:|" + ("---:|" if before else "") + "---:|---|")
    for pattern, counter, most, words in GOALS:
        worst = {}
        for name, run in after.items():
            if re.search(pattern, name) and counter in run:
                size = records(name)
                if size not in worst or run[counter] > after[worst[size]][counter]:
                    worst[size] = name
        for size in sorted(worst):
            name = worst[size]
            ratio = shown(after[name][counter]) + (f" ({label(name)})" if label(name) else "")
            met = "yes" if after[name][counter] <= most else "**no**"
            old = f"{shown(value(before.get(name), counter))} | " if before else ""
            print(f"| {words} | {shown_records(size)} | {old}{ratio} | {met} |")


def print_figures(before, after):
    for title, pattern, columns in FIGURES:
        names = sorted((name for name in after if re.search(pattern, name)), key=lambda n: (records(n), n))
        if not names:
            continue
        print(f"\n### {title}\n")
        labelled = any(label(name) for name in names)
        print("| records | " + ("case | " if labelled else "") + " | ".join(header for header, _ in columns) + " |")
        print("|---:|" + ("---|" if labelled else "") + "---:|" * len(columns))
        for name in names:
            cells = [cell(before.get(name) if before else None, after[name], counter) for _, counter in columns]
            case = f"{label(name)} | " if labelled else ""
            print(f"| {shown_records(records(name))} | {case}" + " | ".join(cells) + " |")


def main(before_paths, after_paths):
    before = chosen_runs(before_paths)
    after = chosen_runs(after_paths)
    print_goals(before, after)
    print_figures(before, after)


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
