#!/bin/sh
# Draws the two 31 x 31 answer pictures (green tick, red cross) into data/.
# Each shape is drawn at 8 times the size and scaled down, which gives
# smooth edges at the small size. Needs ImageMagick 6 ("convert").
# Usage: tools/pictures/make-pictures.sh [output folder, default data]
set -eu

out=${1:-"$(dirname "$0")/../../data"}
big=248   # 31 * 8

draw() {
    # $1 colour, $2 draw primitives, $3 output file
    convert -size ${big}x${big} xc:white \
        -fill none -stroke "$1" -strokewidth 34 \
        -draw "stroke-linecap round stroke-linejoin round $2" \
        -filter Lanczos -resize 31x31 \
        -strip -sampling-factor 1x1 -quality 100 "$3"
}

# Short stroke down to the bottom point, long stroke up to the right.
draw '#1e9e32' "polyline 52,132 104,184 196,68" "$out/correct.jpg"
# Two diagonals, kept off the border so the ends stay round.
draw '#d92020' "line 68,68 180,180 line 180,68 68,180" "$out/false.jpg"
