#!/usr/bin/env bash
# Seeded headless runs whose whole end state (every global, every instance with its fields) is written to
# one file each, so that two builds can be compared with diff: a reshaping of the code must not change them.
#   scripts/state_runs.sh OUT_DIR [BINARY]
set -euo pipefail
out=${1:?usage: scripts/state_runs.sh OUT_DIR [BINARY]}
bin=${2:-build/night-guard}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dump=room,frame,messages,debug,instances,globals,fields
run() {  # name, then the game's arguments
  local name=$1
  shift
  rm -rf "$work/save" && mkdir -p "$work/save"
  "$bin" --headless --save-dir "$work/save" --date 2026-10-31 --dump "$dump" "$@" >"$out/$name.json" 2>"$out/$name.err" ||
    echo "exit $?" >>"$out/$name.err"
  for f in "$work/save"/*; do [ -f "$f" ] && cp "$f" "$out/$name.save.$(basename "$f")"; done
  return 0
}

# A night played with the tools: the monitor through every page, the shop, doors, mask, fan, heater.
cat >"$work/night.txt" <<'EOF'
60 mouse 320 180
120 tap S
180 tap 3
220 tap 6
260 click left 600 40
300 tap S
400 press A
460 release A
500 press D
560 release D
600 tap W
700 tap W
800 press Z
860 release Z
900 tap X
1000 tap S
1060 tap W
1120 tap E
1160 click left 500 300
1220 click left 560 300
1280 click left 620 300
1320 tap R
1360 click left 420 120
1400 tap Q
1440 tap S
2000 mouse 20 180
2100 mouse 620 180
2200 tap S
2260 tap 8
2300 tap S
EOF

for seed in 1 7; do
  run "night_seed$seed" --room Office --seed "$seed" --frames 22200 --input "$work/night.txt"
done
printf "30 tap X\n" >"$work/fan.txt"
run night_to_6am --room Office --seed 1 --frames 23500 --input "$work/fan.txt"
run night3_hard --room Office --seed 3 --frames 6000 --set Night=3 --set Difficulty=2 --input "$work/night.txt"
run night_custom --room Office --seed 5 --frames 3000 --set 'Night="Custom"' --set 'AILevels=[5,5,5,5]'
run night_power_out --room Office --seed 2 --frames 4000 --set Power=1 --input "$work/night.txt"
run night_hot --room Office --seed 2 --frames 4000 --set Temperature=39 --set Heater=true
run opening_to_office --room NightOpening --seed 4 --frames 600
run night_clear --room NightClear --seed 4 --frames 1200
run game_over --room GameOver --seed 4 --frames 900
run boot --seed 9 --frames 400

# Every room of the table, a few seconds each.
rooms=$(sed -n '/"rooms"/,/]/p' src/rooms/room_table.json | grep -o '"[A-Za-z0-9_]*"' | tr -d '"' | grep -v '^rooms$')
for room in $rooms; do
  run "room_$room" --room "$room" --seed 11 --frames 240
done
echo "wrote $(ls "$out"/*.json | wc -l) runs to $out"
