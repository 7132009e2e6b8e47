#!/bin/bash
# Plays the game in a window on the given X display with SDL's disk audio driver, opens the settings
# from the top bar, switches the music off and on again, asks for a reset and keeps the game, then
# resets it and quits; prints the loudness of the recorded mix every quarter second, what the next
# start finds, and the screenshots it took. Needs an X server on that display (Xvfb),
# xdotool, ImageMagick's import and python3; not part of CI.
#
#     Xvfb :15 -screen 0 1280x1024x24 &
#     scripts/check-music-switch.sh :15 build/cratewick /tmp/music-check
set -euo pipefail

display=${1:?usage: check-music-switch.sh DISPLAY CRATEWICK OUTPUT-FOLDER}
game=${2:?usage: check-music-switch.sh DISPLAY CRATEWICK OUTPUT-FOLDER}
out=${3:?usage: check-music-switch.sh DISPLAY CRATEWICK OUTPUT-FOLDER}
rm -rf "$out" && mkdir -p "$out"
export DISPLAY=$display

# A player past the tutorial, so that nothing but the welcome back covers the top bar when the window opens.
"$game" simulate --autoplay --seconds 300 --data-dir "$out/data" > "$out/simulate.json"
echo "before: $(cat "$out/simulate.json")"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.raw" "$game" play --data-dir "$out/data" 2> "$out/play.log" &
game_pid=$!
trap 'kill $game_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    window=$(xdotool search --name '^Cratewick$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# The window shows the 480 × 854 canvas; canvas points from its centre, y upwards.
tap() {
    local x=$((X + (240 + $1) * WIDTH / 480)) y=$((Y + (427 - $2) * HEIGHT / 854))
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.08 mouseup 1
}
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/$1.png"; }

# Taps the middle of the green button (take, collect) that shows below the top strips, wherever the
# panel puts it.
tap_green() {
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -depth 8 rgb:"$out/screen.rgb"
    read -r gx gy < <(python3 - "$out/screen.rgb" "$WIDTH" "$HEIGHT" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
width, height = int(sys.argv[2]), int(sys.argv[3])
xs, ys = [], []
for y in range(height // 5, height * 9 // 10):
    for x in range(width):
        r, g, b = data[(y * width + x) * 3:(y * width + x) * 3 + 3]
        if g > 150 and r < 140 and b < 120:
            xs.append(x)
            ys.append(y)
xs.sort()
ys.sort()
print(xs[len(xs) // 2], ys[len(ys) // 2]) if xs else print(-1, -1)
EOF
)
    [ "$gx" -ge 0 ] || { echo "no green button on the screen"; exit 1; }
    xdotool mousemove $((X + gx)) $((Y + gy)) mousedown 1 sleep 0.08 mouseup 1
}

sleep 3
# A returning player is welcomed back first: take the free amount, then collect it.
tap_green
sleep 1
tap_green
sleep 3
tap 208 391  # the settings button
sleep 0.5
shot settings
echo "music switched off at $(date +%s.%N)" > "$out/moments.txt"
tap 0 172  # MUSIC
sleep 3.5
shot music-off
echo "music switched on at $(date +%s.%N)" >> "$out/moments.txt"
tap 0 172
sleep 2.5
# The reset asks first: keeping loses nothing; confirmed, the next start is a new game.
tap 0 -164  # RESET GAME
sleep 0.5
shot reset-question
tap -95 -120  # KEEP
sleep 0.5
tap 0 -164
sleep 0.5
tap 95 -120  # RESET
sleep 0.5
shot reset-done
tap 0 -104  # QUIT NOW
wait $game_pid 2>/dev/null || true
echo "after the reset, the next start: $("$game" simulate --seconds 0 --data-dir "$out/data")"

python3 - "$out/mix.raw" <<'EOF'
import math, struct, sys
data = open(sys.argv[1], 'rb').read()
samples = struct.unpack('<%dh' % (len(data) // 2), data[:len(data) // 2 * 2])
window = 44100 * 2 // 4  # a quarter second of 16-bit stereo at 44.1 kHz
for start in range(0, len(samples), window):
    part = samples[start:start + window]
    rms = math.sqrt(sum(s * s for s in part) / len(part))
    print('%6.2f s  rms %7.1f  peak %6d' % (start / 88200, rms, max(abs(s) for s in part)))
EOF
echo "screenshots: $out/settings.png $out/music-off.png $out/reset-question.png $out/reset-done.png"
