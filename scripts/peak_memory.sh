#!/usr/bin/env bash
# Peak memory (maximum resident set) of the game drawing through GL on the software rasteriser: start-up
# alone, and a night from its title card through the monitor's pages and a heat death to the game over.
#   scripts/peak_memory.sh [BINARY]
set -euo pipefail
bin=${1:-build/night-guard}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LP_NUM_THREADS=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

peak() {  # name, then the game's arguments
  local name=$1
  shift
  rm -rf "$work/save" && mkdir -p "$work/save"
  /usr/bin/time -f %M -o "$work/rss" "$bin" --headless --gl --quiet --save-dir "$work/save" --dump room "$@" \
    >"$work/out" 2>/dev/null
  printf '%-22s %6.1f MB  ends in %s\n' "$name" "$(($(cat "$work/rss") * 10 / 1024))e-1" \
    "$(grep -o '"room":"[A-Za-z]*"' "$work/out" | cut -d'"' -f4)"
}

peak start-up --frames 120
peak night-to-game-over --frames 2100 --room NightOpening --input "$(dirname "$0")/night_through_a_death.txt"
