#!/usr/bin/env bash
# A left click centres the sky and takes the program's cross to the window's centre: the
# system pointer goes with it, and a later move of the system pointer puts the cross under
# it again, not off by the length of the jump.
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

start_program N --clock=2024-03-20T21:30

# Where the program shows its 640 x 480 screen in the window: the largest 4:3 rectangle,
# centred. A screen pixel's window point is the first window pixel that maps onto it.
eval "$(xdotool getwindowgeometry --shell "$wid")"
win_x=$X win_y=$Y
rw=$WIDTH rh=$((WIDTH * 3 / 4))
if [ "$rh" -gt "$HEIGHT" ]; then rh=$HEIGHT rw=$((HEIGHT * 4 / 3)); fi
rx=$(((WIDTH - rw) / 2)) ry=$(((HEIGHT - rh) / 2))
window_x() { echo $((rx + ($1 * rw + 639) / 640)); }
window_y() { echo $((ry + ($1 * rh + 479) / 480)); }

xdotool mousemove --window "$wid" "$(window_x 100)" "$(window_y 100)"
sleep 0.5
xdotool click --window "$wid" 1

# The centring redraws the chart and then moves the system pointer to the centre.
want_x=$((win_x + $(window_x 320))) want_y=$((win_y + $(window_y 240)))
moved=""
for _ in $(seq 1 300); do
  eval "$(xdotool getmouselocation --shell)"
  if [ $((X - want_x)) -ge -1 ] && [ $((X - want_x)) -le 1 ] &&
     [ $((Y - want_y)) -ge -1 ] && [ $((Y - want_y)) -le 1 ]; then
    moved=yes
    break
  fi
  sleep 0.1
done
[ -n "$moved" ] || { echo "the system pointer stayed at $X,$Y, not at the centre $want_x,$want_y"; exit 1; }

cat >"$work/cross.py" <<'EOF'
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) in ((8, 2), (4, 3), (8, 3)), "expected RGB or indexed colour"
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bits = depth * (3 if colour == 2 else 1)
    stride, bpp = (width * bits + 7) // 8, max(1, bits // 8)
    raw, rows, prev = zlib.decompress(idat), [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = bytearray(line)
        if colour == 3:  # colour numbers through the palette, to RGB
            numbers = [(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 15 for x in range(width)] \
                if depth == 4 else list(line[:width])
            line = bytearray(b"".join(palette[n] for n in numbers))
        rows.append(line)
    return width, height, rows

width, height, rows = read_png(sys.argv[1])
def colour(x, y):
    return bytes(rows[y][3 * x:3 * x + 3])
# The cross: its twelve diagonal pixels in one colour (white, as the palette shows it), the
# pixels straight beside it in another.
def cross_at(x, y):
    first = colour(x - 2, y - 2)
    diagonal = [colour(x + sx * d, y + sy * d) for d in (2, 3, 4) for sx in (-1, 1) for sy in (-1, 1)]
    beside = [colour(x + dx, y + dy) for dx, dy in ((3, 0), (-3, 0), (0, 3), (0, -3))]
    return first != b"\0\0\0" and all(c == first for c in diagonal) and first not in beside
if (width, height) != (640, 480):
    sys.exit("screenshot of %dx%d, not VGA" % (width, height))
if not cross_at(200, 150):
    sys.exit("no pointer cross at 200,150")
EOF

# The cross follows at the program's next pass; a busy machine may take a while, so shots
# are taken until one shows it there.
xdotool mousemove --window "$wid" "$(window_x 200)" "$(window_y 150)"
ok=""
for n in $(seq 1 20); do
  sleep 0.5
  xdotool key --window "$wid" Print
  for _ in $(seq 1 100); do [ -s "$work/caelorim-$n.png" ] && break; sleep 0.1; done
  if python3 "$work/cross.py" "$work/caelorim-$n.png" >"$work/cross.log" 2>&1; then ok=yes; break; fi
done
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
[ -n "$ok" ] || { cat "$work/cross.log"; exit 1; }
echo "pointer after centring: ok"
