#!/usr/bin/env bash
# Kill safety of the saved game: runs `cratewick simulate` on a data folder and kills it with SIGKILL at
# random moments. After every kill the game starts again on the folder: it must load without a warning
# or an error, and with no fewer coins than at the load before.
# Usage: scripts/kill-test.sh [the game's program, default build/cratewick] [kills, default 25]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/cratewick}
kills=${2:-25}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "kill test: $*" >&2
    exit 1
}

# Starts the game on the folder and quits at once; prints the coins it loaded.
load() {
    local summary
    summary=$("$game" simulate --data-dir "$folder" --seconds 0 2>"$folder/load.log") ||
        fail "the game did not start after a kill: $(cat "$folder/load.log")"
    if grep -q '^\[\(warning\|error\)\]' "$folder/load.log"; then
        fail "loading after a kill complained: $(cat "$folder/load.log")"
    fi
    sed -n 's/.*"coins":\([^,]*\),.*/\1/p' <<<"$summary"
}

previous=$(load)
for ((kill = 1; kill <= kills; kill++)); do
    "$game" simulate --data-dir "$folder" --seconds 100000 >/dev/null 2>"$folder/run.log" &
    running=$!
    # The game saves after every truck, hundreds of times a second of this fast-forward.
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 1.2 }')"
    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    coins=$(load)
    awk -v now="$coins" -v before="$previous" 'BEGIN { exit !(now + 0 >= before + 0) }' ||
        fail "kill $kill: the game loaded $coins coins, fewer than the $previous of the load before"
    echo "kill $kill: loaded $coins coins"
    previous=$coins
done
awk -v coins="$previous" 'BEGIN { exit !(coins + 0 > 0) }' || fail "the game never saved any coins"
echo "kill test: $kills kills, every start loaded, coins never fell"
