#!/usr/bin/env bash
# Holds the rooms below the game to what each may use, by their includes of the project's headers:
#   platform/  the interfaces, headers only: itself alone;
#   engine/    the interfaces;
#   store/     the interfaces, and of the engine only its small runtime pieces (the log, clocks, culture,
#              date texts, exact powers);
#   services/  the interfaces, the engine and the stores.
# None of them knows the game's folders, the scene, the command line or a front end. No folder of src/
# holds more than 70 files.
set -u
cd "${1:?give the project folder}/src" || exit 2
status=0
fail() {
    echo "$*"
    status=1
}

allowed() {
    case "$1:$2" in
        platform:platform/*) return 0 ;;
        engine:platform/* | engine:engine/*) return 0 ;;
        store:platform/* | store:store/*) return 0 ;;
        store:engine/Log.h | store:engine/DateTimeText.h | store:engine/UserCulture.h) return 0 ;;
        store:engine/SystemClock.h | store:engine/ManualClock.h | store:engine/WholePower.h) return 0 ;;
        services:platform/* | services:engine/* | services:store/* | services:services/*) return 0 ;;
    esac
    return 1
}

for room in platform engine store services; do
    while IFS=: read -r file header; do
        allowed "$room" "$header" || fail "$room/$file includes $header, which $room/ may not use"
    done < <(cd "$room" && grep -o '^#include "[^"]*"' -- * | sed 's/#include "\(.*\)"/\1/')
done

for source in platform/*; do
    case "$source" in
        *.h) ;;
        *) fail "$source: platform/ holds the interfaces' headers only" ;;
    esac
done

for folder in */; do
    count=$(find "$folder" -maxdepth 1 -type f | wc -l)
    [ "$count" -le 70 ] || fail "src/$folder holds $count files: more than 70 are too many to find one's way in"
done
exit $status
