#!/usr/bin/env bash
# Synthesises the game's two sounds with sox:
#   assets/sounds/carta.wav   a card dealt onto the table (120 ms)
#   assets/sounds/Notify.wav  a soft two-note chime (780 ms)
# Mono, 22050 Hz, 16-bit PCM. Run from anywhere; the output is the same every
# time (sox -R seeds its noise generators with a fixed number).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=22050
fmt=(-r "$rate" -c 1 -b 16 -e signed-integer)
# -R: repeatable noise; -D: no dither, so silence stays exactly zero.
sx() { sox -R -D "$@"; }
# Synthesis at the final rate (sox's null input would otherwise run at its own
# rate and be resampled): gen CHANNELS OUTPUT EFFECTS...
gen() {
  local channels=$1
  shift
  sx -r "$rate" -c "$channels" -n -b 16 -e signed-integer "$@"
}
# Milliseconds as a whole number of samples.
ms() { echo "$(($1 * rate / 1000))s"; }
# A linear fade-out over the whole sound, applied three times, is a cubic
# decay, (1 - t/T)^3: close to the die-away of a struck object, and exactly
# zero at the end.
decay() { # length in ms
  local t
  t="$(ms "$1")"
  echo fade t 0 -0 "$t" fade t 0 -0 "$t" fade t 0 -0 "$t"
}

# --- carta: the card slides for a moment, then slaps the cloth ---------------
# The slide: a faint hiss of bright noise that swells over 30 ms.
gen 1 "$work/slide.wav" synth "$(ms 35)" whitenoise gain -6 sinc 2500-8000 \
  fade t "$(ms 30)" -0 "$(ms 5)" gain -16
# The slap: a burst of pink noise, dull enough not to tick, dying in 90 ms.
# (The noise is turned down before the band filters, whose ripple would
# otherwise push full-scale noise past the limit.)
# shellcheck disable=SC2046
gen 1 "$work/slap.wav" synth "$(ms 90)" pinknoise gain -6 sinc 300-4500 \
  fade q 0.001 $(decay 90)
# The table under the cloth: a low knock beneath the slap, gone in 50 ms.
# shellcheck disable=SC2046
gen 1 "$work/knock.wav" synth "$(ms 50)" sine 150 \
  fade q 0.001 $(decay 50) gain -15
# The slap lands as the slide ends. The whole is 120 ms, so cards dealt every
# 130 ms keep 10 ms of silence between them and sound separate and even.
sx -m -v 1 "$work/slide.wav" -v 1 "|sox -R -D $work/slap.wav -p pad $(ms 30)" \
  -v 1 "|sox -R -D $work/knock.wav -p pad $(ms 30)" "$work/carta_raw.wav"
sx "$work/carta_raw.wav" "${fmt[@]}" "$out/carta.wav" \
  highpass 60 gain -n -4 fade q 0.001 -0 "$(ms 8)"

# --- Notify: two soft bell notes, E5 then A5 ---------------------------------
# Each note: the fundamental, a quiet octave and a fainter twelfth, which is
# what makes a sine sound like a small glass bell rather than a test tone.
note() { # file frequency length-in-ms
  gen 3 "$work/tones.wav" synth "$(ms "$3")" \
    sine "$2" sine "$(awk "BEGIN { print $2 * 2 }")" sine "$(awk "BEGIN { print $2 * 3 }")"
  # shellcheck disable=SC2046
  sx "$work/tones.wav" "${fmt[@]}" "$1" remix 1v0.8 2v0.2 3v0.06 fade q 0.004 $(decay "$3")
}
note "$work/e5.wav" 659.255 780
note "$work/a5.wav" 880.000 670
sx -m -v 1 "$work/e5.wav" -v 0.9 "|sox -R -D $work/a5.wav -p pad $(ms 110)" "$work/notify_raw.wav"
sx "$work/notify_raw.wav" "${fmt[@]}" "$out/Notify.wav" \
  highpass 60 gain -n -6 fade q 0.004 -0 "$(ms 30)"

for f in "$out/carta.wav" "$out/Notify.wav"; do
  printf '%s: %s s, %s bytes\n' "${f#"$root"/}" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
