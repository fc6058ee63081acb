#!/usr/bin/env bash
# print_pdf.sh PAGE.html OUT.pdf: a page printed to PDF by headless Chromium as a user's
# browser prints it on A4 (the page's own @page), without header and footer, nothing
# fetched; a fresh profile each time, no sandbox only for root, which Chromium refuses it.
set -euo pipefail
page=$(readlink -f "$1")
out=$2
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
timeout 120 chromium --headless --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" "${sandbox[@]}" --no-pdf-header-footer \
    --print-to-pdf="$out" "file://$page" 2>/dev/null
[ -s "$out" ]
