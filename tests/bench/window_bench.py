#!/usr/bin/env python3
"""Figures of the real window under a private Xvfb (run by hand, never a timed test):
start-up to the visible table (median of 5), idle CPU over 5 s while the game waits
for a click (no music, and a song playing), resident memory 5 s after start with the
music open (each soundfont). Uses /work/shared/tools/xgame.py (or XGAME_DIR).

    python3 tests/bench/window_bench.py [BUILD_DIR]

Without a sound server the song is rendered in real time by FluidSynth's "file"
driver into /dev/null, which costs what a real output costs."""
import os, statistics, struct, subprocess, sys, tempfile, time

sys.path.insert(0, os.environ.get("XGAME_DIR", "/work/shared/tools"))
import xgame  # noqa: E402

TIMGM = "/usr/share/sounds/sf2/TimGM6mb.sf2"
FLUIDR3 = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def write_song(path, seconds=90):
    """A three-voice tune (piano, strings, bass) long enough to outlast a measurement."""
    def vlq(n):
        out = [n & 0x7F]
        n >>= 7
        while n:
            out.append((n & 0x7F) | 0x80)
            n >>= 7
        return bytes(reversed(out))
    ev = vlq(0) + bytes([0xFF, 0x51, 3]) + (500000).to_bytes(3, "big")
    ev += vlq(0) + bytes([0xC0, 0]) + vlq(0) + bytes([0xC1, 48]) + vlq(0) + bytes([0xC2, 32])
    scale = [60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62]
    for i in range(seconds * 4):  # a quaver each 0.25 s at 120 bpm, 480 ticks a beat
        n = scale[i % len(scale)]
        ev += vlq(0) + bytes([0x90, n, 90]) + vlq(0) + bytes([0x91, n - 12, 60]) + vlq(0) + bytes([0x92, n - 24, 80])
        ev += vlq(240) + bytes([0x80, n, 0]) + vlq(0) + bytes([0x81, n - 12, 0]) + vlq(0) + bytes([0x82, n - 24, 0])
    ev += vlq(0) + bytes([0xFF, 0x2F, 0])
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(ev)) + ev)


def audio_drivers():
    """The program's own drivers when a sound server answers, else real-time rendering to /dev/null."""
    has_pulse = subprocess.run(["pactl", "info"], capture_output=True).returncode == 0 if \
        subprocess.run(["which", "pactl"], capture_output=True).returncode == 0 else False
    return "pulseaudio,alsa" if has_pulse else "file"


def run(binary, env, seconds=5.0, measure=None):
    g = xgame.Game(binary, env=env)
    try:
        if not g.start():
            raise RuntimeError(f"{binary}: the window did not appear")
        return g.startup_ms if measure is None else measure(g, seconds)
    finally:
        g.stop()


def main(argv):
    build = os.path.abspath(argv[1] if len(argv) > 1 else "build")
    program = os.path.join(build, "tarsolox2")
    bench = os.path.join(build, "tests", "bench_window")
    tmp = tempfile.mkdtemp(prefix="tarsolo-bench-")
    song = os.path.join(tmp, "song.mid")
    write_song(song)
    drivers = audio_drivers()

    for name, binary in (("tarsolox2", program), ("bench_window", bench)):
        times = [run(binary, {}) for _ in range(5)]
        print(f"start-up to visible table, {name}: median {statistics.median(times):.0f} ms "
              f"(runs {', '.join(f'{t:.0f}' for t in times)})")

    def idle_cpu(g, seconds):
        time.sleep(1.0)  # past the start-up and the soundfont
        return g.idle_cpu_percent(seconds)

    print(f"idle CPU over 5 s, waiting for a click, no music: {run(bench, {}, measure=idle_cpu):.2f} %")
    # CPU time is counted in clock ticks (10 ms): 0 ticks in 5 s only says < 0.2 %.
    print(f"idle CPU over 20 s, waiting for a click, no music: "
          f"{run(bench, {}, seconds=20.0, measure=idle_cpu):.3f} %")
    music = {"TARSOLO_BENCH_SONG": song, "TARSOLO_BENCH_DRIVERS": drivers}
    print(f"idle CPU over 5 s, waiting for a click, a song playing ({drivers}): "
          f"{run(bench, music, measure=idle_cpu):.2f} %")

    def rss_after(g, seconds):
        time.sleep(seconds)
        return g.rss_mib()

    for label, extra in (("TimGM6mb, samples on demand", {"TARSOLO_BENCH_SOUNDFONT": TIMGM}),
                         ("TimGM6mb, all samples at start", {"TARSOLO_BENCH_SOUNDFONT": TIMGM, "TARSOLO_BENCH_DYNAMIC": "0"}),
                         ("FluidR3_GM, samples on demand", {"TARSOLO_BENCH_SOUNDFONT": FLUIDR3})):
        if not os.path.exists(extra["TARSOLO_BENCH_SOUNDFONT"]):
            print(f"RSS with the music open, {label}: soundfont not installed")
            continue
        rss = run(bench, dict(music, **extra), measure=rss_after)
        print(f"RSS 5 s after start, a song playing, {label}: {rss:.1f} MiB")
    print(f"RSS 5 s after start, no music: {run(bench, {}, measure=rss_after):.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
