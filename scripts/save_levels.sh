#!/bin/sh
# Makes the shipped level files again from the layout rooms: in each room the level editor's number-pad key
# writes its level into a scratch save folder, whence it is copied to assets/levels/. Then rebuild.
# Usage: scripts/save_levels.sh [BINARY]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/night-guard}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$root/assets/levels"
n=1
for room in MerrytideBackup Merrytide_Backup2 Merrytide_Backup3 Merrytide_Backup4 Merrytide_Backup5; do
  # The number-pad keys are 97 to 101.
  printf '2 tap #%d\n' $((96 + n)) > "$dir/input.txt"
  "$bin" --headless --frames 5 --save-dir "$dir/save" --room "$room" --input "$dir/input.txt" > /dev/null
  cp "$dir/save/leveldata$n.txt" "$root/assets/levels/leveldata$n.txt"
  n=$((n + 1))
done
echo "wrote $root/assets/levels/leveldata1.txt to leveldata5.txt"
