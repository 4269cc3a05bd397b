#!/usr/bin/env bash
# The window's rows of the performance table, in a real X window (Xvfb, started here and stopped
# again): exec to the game's first drawn frame against exec to exit of a bare SDL program that
# opens a window, run by run in the same run, and the game's peak memory over 300 frames.
# Usage: scripts/perf_window.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-11}
if ! command -v Xvfb >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb >/dev/null
  else
    echo "perf: Xvfb is missing (apt-get install xvfb)" >&2
    exit 1
  fi
fi
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
xvfb=$!
exec 3>&-
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=$(cat "$work/display")

DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" TMPDIR="$work" \
  "$build/perf/window_perf" "$build/app/cricket" "$build/perf/bare_window" \
  "$(realpath "$build/perf/libfirst_present.so")" "$runs" >"$work/window.txt"
read -r _ b_med b_lo b_hi < <(grep '^bare_exit_ms' "$work/window.txt")
read -r _ g_med g_lo g_hi < <(grep '^game_first_frame_ms' "$work/window.txt")
read -r _ q_med q_lo q_hi < <(grep '^ratio' "$work/window.txt")
read -r _ m_med m_lo m_hi < <(grep '^game_rss_mb' "$work/window.txt")
printf '| exec to first drawn frame, real window (Xvfb) | %s ms (%s to %s); %sx (%s to %s) a bare SDL window'"'"'s exec to exit, %s ms (%s to %s) |\n' \
  "$g_med" "$g_lo" "$g_hi" "$q_med" "$q_lo" "$q_hi" "$b_med" "$b_lo" "$b_hi"
printf '| peak RSS of the window after 300 frames (Xvfb) | %s MB (%s to %s) |\n' "$m_med" "$m_lo" "$m_hi"
