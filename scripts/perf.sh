#!/usr/bin/env bash
# The performance figures: instructions counted by callgrind (exact, whatever else the machine is
# doing), times with their spread, and peak memory. Usage: scripts/perf.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
probe="$build/bench/cricket_perf"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
if ! command -v valgrind >/dev/null 2>&1; then
  echo "perf: valgrind is missing (apt-get install valgrind)" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Instructions of the collected region (inclusive in FUNCTION, or all of it without one) divided by
# the frames the probe reports.
instructions() {  # NAME FUNCTION PROBE-ARGS...
  local name=$1 fn=$2
  shift 2
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$name.cg" \
    "$probe" "$@" >"$out/$name.txt" 2>"$out/$name.err"
  local total
  if [ -n "$fn" ]; then
    total=$(callgrind_annotate --inclusive=yes "$out/$name.cg" 2>/dev/null |
      grep -F -m1 "$fn [" | awk '{gsub(",", "", $1); print $1}')
  else
    total=$(callgrind_annotate "$out/$name.cg" 2>/dev/null |
      grep -m1 'PROGRAM TOTALS' | awk '{gsub(",", "", $1); print $1}')
  fi
  local frames
  frames=$(awk '$1 == "frames" {print $2}' "$out/$name.txt")
  echo $(( total / ${frames:-1} ))
}
k() { awk -v n="$1" 'BEGIN { printf "%.1fk", n / 1000 }'; }
m() { awk -v n="$1" 'BEGIN { printf "%.2fM", n / 1000000 }'; }

frame_fn='rt::Runtime::frame(rt::Canvas*)'
startup=$(instructions startup "$frame_fn" startup 300)
in_play=$(instructions in-play "$frame_fn" in-play 1000)
render=$(instructions render 'rt::Runtime::draw(rt::Canvas*)' render 10)
"$probe" render 10 >"$out/render-times.txt"
read -r _ r_med r_lo r_hi < <(grep '^render_ms' "$out/render-times.txt")
read -r _ f_med _ _ < <(grep '^fill_ms' "$out/render-times.txt")
read -r _ q_med q_lo q_hi < <(grep '^ratio' "$out/render-times.txt")
"$probe" memory 2 >"$out/memory.txt"
rss1=$(awk '$1 == "match" && $2 == 1 {print $6}' "$out/memory.txt")
rss2=$(awk '$1 == "match" && $2 == 2 {print $8}' "$out/memory.txt")
cold=$(instructions cold '' first-frame)
cold_ms=$("$probe" first-frame | awk '$1 == "cold_ms" {print $2}')

printf '| figure | measured |\n|---|---|\n'
printf '| instructions a frame, start-up scene | %s |\n' "$(k "$startup")"
printf '| instructions a frame with a ball in play (only such frames counted) | %s |\n' "$(k "$in_play")"
printf '| instructions for one rendered 640 x 600 frame | %s (%s ms, %s to %s); %sx a plain std::fill of the buffer (%s ms; %s to %s) |\n' \
  "$(m "$render")" "$r_med" "$r_lo" "$r_hi" "$q_med" "$f_med" "$q_lo" "$q_hi"
bash "$(dirname "$0")/perf_window.sh" "$build"  # the window's rows, in a real window under Xvfb
printf '| headless, drawing every frame: peak RSS after one five-over match / added by a second | %s MB / %s MB |\n' \
  "$rss1" "$rss2"
for n in 100 400 1600; do
  c=$(instructions "contacts-$n" "$frame_fn" contacts "$n" 10)
  t=$("$probe" contacts "$n" 10 | awk '$1 == "contacts" {printf "%s ms (%s to %s), %s pairs", $6, $7, $8, $4}')
  printf '| contacts with %s instances of a type that touches its own type | %s a frame, %s |\n' "$n" "$(k "$c")" "$t"
done
printf '| from an empty runtime to the first drawn frame, cold (a fresh process) | %s, %s ms |\n' "$(m "$cold")" "$cold_ms"
