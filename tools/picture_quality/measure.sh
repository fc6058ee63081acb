#!/usr/bin/env bash
# The colour error of quizimg beside ImageMagick's best recipes for the same task:
# 16 colours out of the 64 EGA ones, dithered. Each test picture (ImageMagick's
# built-in images, gradients, photo-like textures) is converted at its own size in the
# 640 x 480 mode (square pixels, no scaling) and compared with its source by
# picture_error: the mean CIEDE2000 seen from a step back. Prints a Markdown table.
#   tools/picture_quality/measure.sh [BUILD_DIR] [--check]
# --check ends with exit code 1 when quizimg is not below ImageMagick on every picture.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
check=${2:-}
quizimg=$build/imaging/quizimg
meter=$build/tools/picture_error
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The 64 EGA colours: each component at 0, 85, 170 or 255 (0x00, 0x55, 0xAA, 0xFF).
colours=()
for r in 00 55 AA FF; do for g in 00 55 AA FF; do for b in 00 55 AA FF; do
    colours+=("xc:#$r$g$b")
done; done; done
convert -size 1x1 "${colours[@]}" +append ega64.png

# name and the ImageMagick arguments that make it
pictures=(
    "logo|logo:"
    "rose|rose:"
    "wizard|wizard: -resize 50%"
    "granite|granite:"
    "netscape|netscape:"
    "sky gradient|-size 640x480 gradient:navy-orange"
    "four corners|-size 480x360 xc: -sparse-color Bilinear 0,0,red,479,0,yellow,0,359,blue,479,359,white"
    "radial|-size 400x400 radial-gradient:white-darkgreen"
    "plasma|-seed 17 -size 400x300 plasma:tan-steelblue -blur 0x1"
    "fractal|-seed 5 -size 320x240 plasma:fractal -blur 0x2"
)
recipes=(
    "FloydSteinberg RGB" "FloydSteinberg Lab" "FloydSteinberg YIQ"
    "Riemersma RGB" "Riemersma Lab" "Riemersma YIQ"
    "FloydSteinberg most-used" "Riemersma most-used"
)

# The colours of a recipe: 16 quantized in a colour space, each moved to its nearest
# EGA colour; or ("most-used") the 16 EGA colours that most pixels are nearest to.
choose() {
    local space=$1
    if [ "$space" = most-used ]; then
        convert source.png +dither -remap ega64.png -format %c histogram:info:- |
            sort -rn | head -n 16 | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/xc:\1/p' >used.txt
        convert -size 1x1 $(cat used.txt) +append chosen.png
        return
    fi
    convert source.png -quantize "$space" +dither -colors 16 -unique-colors quantized.png
    convert quantized.png +dither -remap ega64.png -unique-colors chosen.png
}

# The best of the recipes: the picture dithered onto the recipe's colours.
imagemagick() {
    local best="" recipe method space error
    for recipe in "${recipes[@]}"; do
        read -r method space <<<"$recipe"
        choose "$space"
        convert source.png -dither "$method" -remap chosen.png im.png
        error=$("$meter" source.png im.png)
        if [ -z "$best" ] || awk "BEGIN { exit !($error < ${best%% *}) }"; then
            best="$error $method $space"
        fi
    done
    echo "$best"
}

echo "| picture | size | quizimg | ImageMagick | its best recipe |"
echo "| --- | --- | --- | --- | --- |"
worse=0
for entry in "${pictures[@]}"; do
    name=${entry%%|*}
    read -r -a making <<<"${entry#*|}"
    convert "${making[@]}" -alpha off -type TrueColor source.png
    "$quizimg" source.png ours.pcx --mode 2
    pcxtoppm ours.pcx 2>/dev/null | pnmtopng >ours.png
    ours=$("$meter" source.png ours.png)
    read -r theirs method space <<<"$(imagemagick)"
    size=$(identify -format '%w × %h' source.png)
    how="-quantize $space"
    [ "$space" = most-used ] && how="the 16 EGA colours most used"
    echo "| $name | $size | $ours | $theirs | $how, -dither $method |"
    awk "BEGIN { exit !($ours >= $theirs) }" && worse=1
done
[ "$check" = --check ] && exit $worse
exit 0
