#!/usr/bin/env python3
"""Reads the window's frame log (SALON_FRAME_LOG=FILE salon) and reports the longest frame gap of
each scene and at each scene change.

A scene change counts from the last frame of the scene before until 0.6 s after the new scene
started running (its 0.5 s fade and a little after), so a stall while the fade runs, when the new
scene first shows or just after, is caught. Exit status 1 when a frame gap passes --limit ms.
"""
import argparse
import sys


def read(path):
    frames = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            t, gap, update, pictures, draw, fade, scene = line.split(maxsplit=6)
            frames.append({"t": float(t), "gap": float(gap), "update": float(update),
                           "pictures": float(pictures), "draw": float(draw), "fade": fade == "1",
                           "scene": scene.strip()})
    return frames


def worst(frames):
    return max(frames, key=lambda f: f["gap"])


def describe(f):
    return (f"{f['gap']:6.1f} ms at {f['t']:7.3f} s (update {f['update']:.1f}, pictures {f['pictures']:.1f}, "
            f"draw {f['draw']:.1f})")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("log")
    ap.add_argument("--limit", type=float, default=34.0, help="longest allowed frame gap in ms (default 34)")
    ap.add_argument("--after", type=float, default=0.6, help="seconds after a change that belong to it")
    a = ap.parse_args()
    frames = [f for f in read(a.log)][1:]  # the first frame has no gap
    if not frames:
        print(f"{a.log}: no frames")
        return 1
    print(f"{a.log}: {len(frames) + 1} frames over {frames[-1]['t'] - frames[0]['t']:.1f} s")
    print("longest frame per scene:")
    runs = []  # consecutive frames of one scene
    for f in frames:
        if not runs or runs[-1][0] != f["scene"]:
            runs.append((f["scene"], []))
        runs[-1][1].append(f)
    for scene, fs in runs:
        steady = sorted(x["gap"] for x in fs)
        print(f"  {scene:<16} {len(fs):5d} frames, median {steady[len(steady) // 2]:5.1f} ms, "
              f"95 % within {steady[int(0.95 * (len(steady) - 1))]:5.1f} ms, longest {describe(worst(fs))}")
    print("longest frame at each scene change:")
    over = changes_over = False
    for i in range(1, len(runs)):
        before, after = runs[i - 1][1][-1], runs[i][1][0]
        window = [f for f in frames if before["t"] <= f["t"] <= after["t"] + a.after]
        w = worst(window)
        changes_over |= w["gap"] > a.limit
        # The most time a frame of the change spent making pictures, apart from its drawing.
        busiest = max(window, key=lambda f: f["pictures"])
        print(f"  {runs[i - 1][0]} -> {runs[i][0]}: {describe(w)}; most pictures in a frame "
              f"{busiest['pictures']:.1f} ms")
    longest = worst(frames)
    over = changes_over or longest["gap"] > a.limit
    print(f"longest frame of the run: {describe(longest)} [{longest['scene']}]")
    if len(runs) > 1:
        print(f"limit {a.limit:.0f} ms at the scene changes: {'exceeded' if changes_over else 'held'}")
    print(f"limit {a.limit:.0f} ms: {'exceeded' if over else 'held'}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
