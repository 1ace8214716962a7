#!/usr/bin/env bash
# Runs the game headless to its quit with the saves during play switched off, so that only the quit save
# writes the store, and checks what the process leaves when it ends without freeing the game: the quit
# save is in the file and the log is whole, with the quit's line and no line cut.
#   tests/app/quit_save_test.sh HALDO
set -uo pipefail
haldo=${1:?usage: quit_save_test.sh HALDO}
command -v sqlite3 > /dev/null || { echo "quit_save_test needs the sqlite3 command"; exit 1; }
dir=$(mktemp -d /tmp/haldo-quit-save.XXXXXX)
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "quit_save_test: $*"
  echo "-- the log's last lines:"
  tail -n 5 "$dir/run.log" 2> /dev/null
  exit 1
}

# A store past the prologue: the whole save runs from there on.
mkdir -p "$dir/data"
sqlite3 "$dir/data/settings.sqlite3" "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL \
  CHECK(kind IN ('int','float','string')), value NOT NULL); INSERT INTO prefs VALUES('INTRO_CHK','int',100);"
seconds=12
HALDO_NO_PLAY_SAVE=1 "$haldo" --headless --data-dir "$dir/data" --seed 1 --seconds "$seconds" \
  --log "$dir/run.log" 2> "$dir/stderr"
code=$?
[ "$code" -eq 0 ] || fail "the game exited with $code: $(tail -n 3 "$dir/stderr")"

store="$dir/data/settings.sqlite3"
row() { sqlite3 "file:$store?mode=ro" "SELECT kind || ':' || value FROM prefs WHERE key = '$1'"; }
# Written by the game manager's and the hearts' quit saves.
for key in SAVE_GAME_CLOSE_TIME LastHealthUpdate STAGE_NUM; do
  [ -n "$(row "$key")" ] || fail "the quit save left no $key in the store"
done

[ -s "$dir/run.log" ] || fail "the log is empty"
[ "$(tail -c 1 "$dir/run.log" | od -An -c | tr -d ' ')" = '\n' ] || fail "the log's last line is cut"
# A build that frees the game at its end (a sanitizer build) logs the teardown after the quit.
grep -q "Quit after $((seconds * 60)) frames\$" "$dir/run.log" || fail "the log lacks the quit's line"
grep -q 'health kaydedildi' "$dir/run.log" || fail "the log lacks the hearts' quit save"
echo "quit_save_test: the quit save is in the store and the log is whole"
