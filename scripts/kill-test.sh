#!/usr/bin/env bash
# Kill safety of the saved game: runs `cratewick simulate` on a data folder and kills it with SIGKILL at
# random moments. After every kill the game starts again on the folder: it must load without a warning
# or an error, and with no fewer coins than at the load before. After the kills every backup the game
# kept must read, none may be put back while a game runs, and the newest, put back, must load. Then the
# player bot plays with ads and is killed likewise: the count of ads shown that the game loads must hold
# every ad that reached the screen.
# Usage: scripts/kill-test.sh [the game's program, default build/cratewick] [kills, default 25] [ad kills, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/cratewick}
kills=${2:-25}
adKills=${3:-10}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "kill test: $*" >&2
    exit 1
}

# Starts the game on the folder and quits at once; prints a field of its summary (the coins it loaded, say).
load() {
    local summary
    summary=$("$game" simulate --data-dir "$folder" --seconds 0 2>"$folder/load.log") ||
        fail "the game did not start after a kill: $(cat "$folder/load.log")"
    if grep -q '^\[\(warning\|error\)\]' "$folder/load.log"; then
        fail "loading after a kill complained: $(cat "$folder/load.log")"
    fi
    sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" <<<"$summary"
}

# Sleeps a random moment, long enough for the game to get going.
pause() {
    sleep "$(awk -v seed="$RANDOM" -v least="$1" -v spread="$2" 'BEGIN { srand(seed); printf "%.3f", least + rand() * spread }')"
}

previous=$(load coins)
for ((kill = 1; kill <= kills; kill++)); do
    "$game" simulate --data-dir "$folder" --seconds 100000 >/dev/null 2>"$folder/run.log" &
    running=$!
    # The game saves after every truck, hundreds of times a second of this fast-forward.
    pause 0.05 1.2
    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    coins=$(load coins)
    awk -v now="$coins" -v before="$previous" 'BEGIN { exit !(now + 0 >= before + 0) }' ||
        fail "kill $kill: the game loaded $coins coins, fewer than the $previous of the load before"
    echo "kill $kill: loaded $coins coins"
    previous=$coins
done
awk -v coins="$previous" 'BEGIN { exit !(coins + 0 > 0) }' || fail "the game never saved any coins"
echo "kill test: $kills kills, every start loaded, coins never fell"

# The backups: the list's rows after its two lines of heading, newest first.
listBackups() {
    listing=$("$game" saves list --data-dir "$folder") || fail "saves list failed: $listing"
    if grep -q 'unreadable' <<<"$listing"; then
        fail "a backup does not read after the kills: $listing"
    fi
    newest=$(awk 'NR == 3 { print $1 }' <<<"$listing")
    listed_coins=$(awk 'NR == 3 { print $4 }' <<<"$listing")
    [ -n "$newest" ] || fail "the game kept no backup: $listing"
}
listBackups

# Whether a game holds its lock on the folder, as the system's lock table tells: taking the lock to see
# would refuse a game that starts in that moment.
gameHolds() {
    grep -q "FLOCK .*WRITE .*:$(stat -c %i "$folder/cratewick.lock" 2>/dev/null || echo none) " /proc/locks
}
"$game" simulate --data-dir "$folder" --seconds 100000 >/dev/null 2>"$folder/run.log" &
running=$!
for ((tries = 0; tries < 100; tries++)); do
    gameHolds && break
    sleep 0.1
done
if "$game" saves restore "$newest" --data-dir "$folder" >/dev/null 2>"$folder/restore.log"; then
    fail "backup $newest was put back while the game ran"
fi
grep -q 'the game is running' "$folder/restore.log" || fail "a refused restore did not say why: $(cat "$folder/restore.log")"
kill -KILL "$running"
wait "$running" 2>/dev/null || true

listBackups  # the game that ran meanwhile kept more, and let the oldest go
"$game" saves restore "$newest" --data-dir "$folder" >"$folder/restore.log" 2>&1 ||
    fail "backup $newest could not be put back: $(cat "$folder/restore.log")"
coins=$(load coins)
[ "$("$game" format "$coins")" = "$listed_coins" ] ||
    fail "backup $newest was listed with $listed_coins coins, but the game loaded $coins"
echo "kill test: $(($(wc -l <<<"$listing") - 2)) backups read; backup $newest, put back, loaded $coins coins"

# A shown ad is counted and made durable before the house-ad service puts it on screen (it logs it then), so
# after every kill the count loaded holds every interstitial and rewarded video the log says was shown.
rm -rf "${folder:?}"/*
shown=0
for ((kill = 1; kill <= adKills; kill++)); do
    "$game" simulate --data-dir "$folder" --autoplay --ads watch --seconds 100000 >/dev/null 2>"$folder/run.log" &
    running=$!
    pause 0.3 1.2
    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    shown=$((shown + $(grep -c 'House ad on screen: \(interstitial\|rewarded video\)' "$folder/run.log" || true)))
    counted=$(load adsSinceInstall)
    ((counted >= shown)) || fail "ad kill $kill: the game counted $counted ads of the $shown it showed"
    echo "ad kill $kill: $shown ads shown so far, $counted counted"
done
((shown > 0)) || fail "the player bot was never shown an ad"
echo "kill test: $adKills kills while ads showed, no shown ad went uncounted"
