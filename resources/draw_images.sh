#!/bin/bash
# Redraws the pictures of the program, next to this script:
#   formula.gif, formula@2x.gif  the formulas panel, and the same at twice the
#                                size for screens of high pixel density
#   icon.png                     the window icon, 57 x 57 in 16 colours
#   icon.svg, icon-N.png         the program's icon in the desktop's icon
#                                theme: scalable, and N x N for N = 16 to 256
#   icon.ico                     the icon of the program file on Windows, in the
#                                sizes Explorer and the task bar ask for, at
#                                100 to 150 % (16 to 64 pixels) and 256
#   installer-side.bmp,          the Windows installer's pictures: beside its
#   installer-header.bmp         welcome and finish pages (164 x 314), and at
#                                the right of its pages' header (150 x 57)
#
# Needs these Debian 12 packages:
#   imagemagick       (/usr/bin/convert, ImageMagick 6 with FreeType)
#   fonts-liberation2 (Liberation Sans Italic, Liberation Serif)
#   mawk or gawk      (any awk: the icon is computed pixel by pixel)
#   librsvg2-bin      (rsvg-convert: the theme icons from icon.svg)
#
# This is a developer tool: the build uses the committed images and never
# runs it. Rerunning it gives byte-identical files.
set -euo pipefail

IM=/usr/bin/convert          # not whatever "convert" comes first in PATH
FONTS=/usr/share/fonts/truetype/liberation2
SANS_IT=$FONTS/LiberationSans-Italic.ttf
SERIF=$FONTS/LiberationSerif-Regular.ttf
SERIF_IT=$FONTS/LiberationSerif-Italic.ttf

OUT=$(cd "$(dirname "$0")" && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

for f in "$SANS_IT" "$SERIF" "$SERIF_IT"; do
  [[ -r $f ]] || { echo "missing font $f (install fonts-liberation2)" >&2; exit 1; }
done

# ---------------------------------------------------------------------------
# formula.gif
# ---------------------------------------------------------------------------
W=397 H=183
BG='#fefefe'                 # becomes the one transparent colour
RED='#cc0000'                # headings
INK='#000000'                # formulas

# Advance width in whole pixels of TEXT set in FONT at SIZE px.
adv() {
  "$IM" -debug annotate xc: -font "$1" -pointsize "$2" -annotate +0+0 "$3" \
      null: 2>&1 | sed -n 's/.*origin: \([-0-9.]*\),.*/\1/p' | head -n 1 |
    awk '{ printf "%d\n", $1 + 0.5 }'
}

MVG=""                       # drawing commands for the whole picture
LINE=""                      # commands of the formula line being laid out
X=0                          # pen position on that line

put() {  # put FONT SIZE X BASELINE TEXT  -> appends to LINE
  LINE+="font '$1' font-size $2 text $3,$4 '$5'"$'\n'
}

# A run of text on the baseline (DY shifts it down: subscripts).
run() {  # run FONT SIZE TEXT [DY]
  put "$1" "$2" "$X" "${4:-0}" "$3"
  X=$(( X + $(adv "$1" "$2" "$3") ))
}

# Horizontal space in pixels.
gap() { X=$(( X + $1 )); }

# Main size S, subscript size SS, subscript drop SD: set by each formula.
sub() { run "$1" "$SS" "$2" "$SD"; }

# Big sigma centred on the math axis.
sigma() {
  local big=$(( S * 3 / 2 ))
  # the glyph is 0.65 em tall, sitting on its baseline
  put "$SERIF" "$big" "$X" $(( big * 65 / 200 - AXIS )) "Σ"
  X=$(( X + $(adv "$SERIF" "$big" "Σ") ))
}

# A stacked fraction: numerator over a bar over denominator; the
# denominator may carry a subscript.
#   frac NUMFONT NUM DENFONT DEN [DENSUB]
frac() {
  local nf=$1 num=$2 df=$3 den=$4 dsub=${5:-}
  local wn wd ws=0 w
  wn=$(adv "$nf" "$S" "$num")
  wd=$(adv "$df" "$S" "$den")
  [[ -n $dsub ]] && ws=$(adv "$SERIF" "$SS" "$dsub")
  w=$(( (wn > wd + ws ? wn : wd + ws) + 4 ))
  local bar=$(( -AXIS ))
  # the bar lies on whole pixels so that it stays sharp
  LINE+="rectangle $(( X + 1 )),$bar $(( X + w - 2 )),$(( bar + BAR - 1 ))"$'\n'
  put "$nf" "$S" $(( X + (w - wn) / 2 )) $(( bar - 3 )) "$num"
  local dx=$(( X + (w - wd - ws) / 2 )) dy=$(( bar + BAR + 1 + CAP ))
  put "$df" "$S" "$dx" "$dy" "$den"
  [[ -n $dsub ]] && put "$SERIF" "$SS" $(( dx + wd )) $(( dy + SD )) "$dsub"
  X=$(( X + w ))
}

# Sets the size of the next formula.
formula_size() {
  S=$1
  SS=$(( S * 7 / 10 ))
  SD=$(( S / 4 ))
  AXIS=$(( S * 33 / 100 ))   # height of the fraction bar / "=" above the baseline
  CAP=$(( S * 65 / 100 ))    # cap height
  BAR=$(( S >= 24 ? 2 : 1 ))
}

# Places the formula just laid out, centred, with its baseline at Y.
finish_line() {  # finish_line Y
  local dx=$(( (W - X) / 2 ))
  MVG+="push graphic-context"$'\n'"translate $dx,$1"$'\n'"fill '$INK'"$'\n'
  MVG+="$LINE"
  MVG+="pop graphic-context"$'\n'
  LINE="" X=0
}

heading() {  # heading X BASELINE TEXT
  MVG+="fill '$RED' font '$SANS_IT' font-size $HS text $1,$2 '$3'"$'\n'
}

op() { gap "$OPS"; run "$SERIF" "$S" "$1"; gap "$OPS"; }

HS=13                        # heading size

# Title of the first formula
heading 12 17 "сумарно съпротивление на топлопроводимост"

# Total thermal resistance: R = Ri + ΣRλ + Re = 1/αi + Σ d/λ + 1/αe = 1/U
formula_size 21
OPS=3
run "$SERIF_IT" "$S" "R";  op "="
run "$SERIF_IT" "$S" "R";  sub "$SERIF" "i";  op "+"
sigma; gap 2
run "$SERIF_IT" "$S" "R";  sub "$SERIF" "λ";  op "+"
run "$SERIF_IT" "$S" "R";  sub "$SERIF" "e";  op "="
frac "$SERIF" "1" "$SERIF" "α" "i";           op "+"
sigma
frac "$SERIF_IT" "d" "$SERIF" "λ";            op "+"
frac "$SERIF" "1" "$SERIF" "α" "e";           op "="
frac "$SERIF" "1" "$SERIF_IT" "U"
finish_line 60

# Title of the second formula, on two lines
heading 12 106 "Топлинна мощност, Топлинен поток -"
heading 12 123 "загуби през преградата(стена, таван, под, прозорец и т.н."

# Heat flow through the partition: Φo = Po = U·A·(θi − θe) = L·Δθ
formula_size 21
OPS=4
run "$SERIF" "$S" "Φ";     sub "$SERIF" "o";  op "="
run "$SERIF_IT" "$S" "P";  sub "$SERIF" "o";  op "="
run "$SERIF_IT" "$S" "U";  run "$SERIF" "$S" "·"
run "$SERIF_IT" "$S" "A";  run "$SERIF" "$S" "·("
run "$SERIF" "$S" "θ";     sub "$SERIF" "i";  op "−"
run "$SERIF" "$S" "θ";     sub "$SERIF" "e";  run "$SERIF" "$S" ")"
op "="
run "$SERIF_IT" "$S" "L";  run "$SERIF" "$S" "·"
run "$SERIF" "$S" "Δθ"
finish_line 162

# The palette: the background, then ramps from it to black and to the heading
# red. Antialiased text drawn on the background only takes colours on these
# ramps, so mapping onto them loses nothing visible, and the GIF gets a
# 256-entry colour table.
"$IM" -size 1x128 gradient:"$BG-$INK" \
      \( -size 1x129 gradient:"$BG-$RED" -crop 1x128+0+1 +repage \) \
      -append -depth 8 "$TMP/palette.png"

"$IM" -size ${W}x${H} xc:"$BG" -depth 8 \
      -draw "$MVG" \
      +dither -remap "$TMP/palette.png" \
      -transparent-color "$BG" -transparent "$BG" -background "$BG" \
      "$OUT/formula.gif"

# The same drawing at twice the scale: the glyphs and bars are drawn again at
# the larger size, not enlarged from the small picture.
"$IM" -size $(( W * 2 ))x$(( H * 2 )) xc:"$BG" -depth 8 \
      -draw "scale 2,2"$'\n'"$MVG" \
      +dither -remap "$TMP/palette.png" \
      -transparent-color "$BG" -transparent "$BG" -background "$BG" \
      "$OUT/formula@2x.gif"

# ---------------------------------------------------------------------------
# icon.png: a disc of six equal sectors, alternately black and
# yellow, transparent around it
# ---------------------------------------------------------------------------
# Each pixel is sampled 16 x 16 times and its colour picked from a fixed
# 16-entry palette: transparent; black and yellow; five blends of the two
# (pixels on a sector edge); black and yellow at four opacities (the rim).
# The first sector starts at the top and runs clockwise.
awk -v n=57 -v yellow="255 210 0" 'BEGIN {
  split(yellow, y, " ")
  s = 16; c = n / 2; r = c - 0.5; pi = atan2(0, -1)
  print "# ImageMagick pixel enumeration: " n "," n ",255,srgba"
  for (py = 0; py < n; py++) for (px = 0; px < n; px++) {
    nb = ny = 0
    for (j = 0; j < s; j++) for (i = 0; i < s; i++) {
      dx = px + (i + 0.5) / s - c; dy = py + (j + 0.5) / s - c
      if (dx * dx + dy * dy >= r * r) continue
      t = atan2(dy, dx) * 180 / pi + 90; if (t < 0) t += 360
      if (int(t / 60) % 2 == 0) ny++; else nb++
    }
    cover = (nb + ny) / (s * s)
    if (cover < 0.1) { q = 0; a = 0 }
    else if (cover >= 0.9) { q = int(ny / (nb + ny) * 6 + 0.5) / 6; a = 255 }
    else { q = (ny >= nb); a = int(cover * 5 + 0.5) * 51 }
    printf "%d,%d: (%d,%d,%d,%d)\n", px, py,
      int(q * y[1] + 0.5), int(q * y[2] + 0.5), int(q * y[3] + 0.5), a
  }
}' > "$TMP/icon.txt"

# No bKGD chunk (ImageMagick would add its colour to the palette), no gamma
# or date chunks.
"$IM" "$TMP/icon.txt" -define png:exclude-chunks=date,time,bKGD,gAMA,cHRM \
      "$OUT/icon.png"

# ---------------------------------------------------------------------------
# icon.svg, icon-N.png, icon.ico: the same disc for the desktop's icon theme, drawn as
# six exact sectors on a 256-unit square and rendered at each theme size
# ---------------------------------------------------------------------------
awk -v yellow="#ffd200" 'BEGIN {
  c = 128; r = 126; pi = atan2(0, -1)
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">"
  for (k = 0; k < 6; k++) {
    a = k * pi / 3; b = (k + 1) * pi / 3
    printf "  <path fill=\"%s\" d=\"M%d %dL%.3f %.3fA%d %d 0 0 1 %.3f %.3fZ\"/>\n",
      (k % 2 == 0 ? yellow : "#000000"), c, c,
      c + r * sin(a), c - r * cos(a), r, r, c + r * sin(b), c - r * cos(b)
  }
  print "</svg>"
}' > "$OUT/icon.svg"

for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$OUT/icon.svg" \
      --output "$OUT/icon-$size.png"
done

# The program file's icon: 16 to 64 pixels in full alpha (32 bits a pixel), with the 20 and 40
# that Windows takes at 125 %, which the theme does not have, and 256 pixels as PNG inside the
# .ico, as Windows reads it.
for size in 20 40; do
  rsvg-convert --width "$size" --height "$size" "$OUT/icon.svg" --output "$TMP/icon-$size.png"
done
"$IM" "$OUT"/icon-16.png "$TMP"/icon-20.png "$OUT"/icon-{24,32}.png "$TMP"/icon-40.png \
      "$OUT"/icon-{48,64,256}.png -type TrueColorAlpha "$OUT/icon.ico"

# ---------------------------------------------------------------------------
# installer-side.bmp, installer-header.bmp: the installer in the window's own
# look: its face colour, the blue of its group captions, the red italics of
# the formula headings, the icon, and a partition of three layers with the
# heat going through it from the warm side to the cold one
# ---------------------------------------------------------------------------
FACE='#f5f5f5' BLUE='#056fd3' SANS=$FONTS/LiberationSans-Regular.ttf
[[ -r $SANS ]] || { echo "missing font $SANS (install fonts-liberation2)" >&2; exit 1; }

# A partition at X,Y of height H: plaster, brick with its joints, insulation, plaster; an arrow
# through it.
partition() {  # partition X Y H
  local x=$1 y=$2 h=$3 joints="" j
  for (( j = y + 9; j < y + h; j += 10 )); do
    joints+="line $(( x + 6 )),$j $(( x + 33 )),$j "
  done
  cat <<MVG
fill '#e8e2d6' stroke '#9a9a9a' rectangle $x,$y $(( x + 5 )),$(( y + h ))
fill '#c8643c' stroke '#9a9a9a' rectangle $(( x + 6 )),$y $(( x + 33 )),$(( y + h ))
stroke '#e8e2d6' $joints
fill '#fff3a0' stroke '#9a9a9a' rectangle $(( x + 34 )),$y $(( x + 49 )),$(( y + h ))
fill '#e8e2d6' stroke '#9a9a9a' rectangle $(( x + 50 )),$y $(( x + 55 )),$(( y + h ))
MVG
}
arrow() {  # arrow X1 X2 Y COLOUR
  cat <<MVG
stroke '$4' stroke-width 3 line $1,$3 $(( $2 - 7 )),$3
stroke none fill '$4' polygon $2,$3 $(( $2 - 9 )),$(( $3 - 6 )) $(( $2 - 9 )),$(( $3 + 6 ))
MVG
}

rsvg-convert --width 88 --height 88 "$OUT/icon.svg" --output "$TMP/side-icon.png"
"$IM" -size 164x314 xc:"$FACE" \
      "$TMP/side-icon.png" -geometry +38+28 -composite \
      -fill "$BLUE" -font "$SANS" -pointsize 24 -annotate +26+150 "Brevando" \
      -fill "$RED" -font "$SANS_IT" -pointsize 13 -annotate +22+176 "топлинни загуби" \
      -annotate +22+193 "през преградите" \
      -draw "$(partition 54 214 76)" \
      -draw "$(arrow 14 50 252 "$RED")" -draw "$(arrow 112 152 252 "$BLUE")" \
      -fill "$INK" -font "$SERIF" -pointsize 14 -annotate +14+240 "θᵢ" -annotate +132+240 "θₑ" \
      -fill '#d8d8d8' -draw "rectangle 0,313 163,313" \
      -type TrueColor -define bmp:format=bmp3 -compress none "BMP3:$OUT/installer-side.bmp"

rsvg-convert --width 44 --height 44 "$OUT/icon.svg" --output "$TMP/header-icon.png"
"$IM" -size 150x57 xc:white \
      -draw "$(partition 20 6 45)" \
      -draw "$(arrow 2 18 28 "$RED")" -draw "$(arrow 78 94 28 "$BLUE")" \
      "$TMP/header-icon.png" -geometry +101+6 -composite \
      -type TrueColor -define bmp:format=bmp3 -compress none "BMP3:$OUT/installer-header.bmp"
