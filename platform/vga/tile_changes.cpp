// Which tiles of the screen changed since the front end last took them.
#include <algorithm>
#include <cstring>

#include "platform/vga/adapter_state.h"

namespace platform::vga {

namespace {

// Records writes to the planes and text cells as one flag per tile in the shared adapter record.
// Marking a tile also sets a summary flag, so screenChanged answers without scanning the tiles;
// takeChanges then hands over both and clears them.
constexpr uint32_t SHOWN_BYTES = MAX_HEIGHT_PX * BYTES_PER_ROW;
constexpr int CELL_TILE_ROWS = 2;  // a text cell is 8 x 16 pixels

}  // namespace

void markChanged(uint32_t offset, uint32_t count) {
    if (count == 1 && offset < SHOWN_BYTES) {  // a pixel: the most frequent by far
        adapter.changes.tiles[offset / BYTES_PER_ROW / TILE_PX][offset % BYTES_PER_ROW] = true;
        adapter.changes.any = true;
        return;
    }
    // Capping count before adding keeps a huge count from wrapping the sum for offsets inside a
    // plane. A count of 0 or an offset past the shown bytes leaves the loop nothing to do.
    uint32_t end = std::min(offset + std::min(count, SHOWN_BYTES), SHOWN_BYTES);
    while (offset < end) {
        uint32_t line = offset / BYTES_PER_ROW;
        uint32_t column = offset % BYTES_PER_ROW;
        uint32_t lineEnd = std::min(end, (line + 1) * BYTES_PER_ROW);
        bool* tiles = adapter.changes.tiles[line / TILE_PX];
        std::fill(tiles + column, tiles + column + (lineEnd - offset), true);
        adapter.changes.any = true;
        offset = lineEnd;
    }
}

void markAll() {
    std::memset(adapter.changes.tiles, 1, sizeof adapter.changes.tiles);
    adapter.changes.any = true;
}

void markCells(int top, int left, int bottom, int right) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, TEXT_ROWS - 1);
    right = std::min(right, TEXT_COLUMNS - 1);
    if (top > bottom || left > right) return;
    static_assert(TILE_COLUMNS == TEXT_COLUMNS, "a text cell is one tile wide");
    bool* first = &adapter.changes.tiles[top * CELL_TILE_ROWS][0];
    // Lower half of the bottom text row: row 24 gives tile row 49.
    bool* last = &adapter.changes.tiles[(bottom + 1) * CELL_TILE_ROWS - 1][0];
    if (left == 0 && right == TEXT_COLUMNS - 1) {
        std::fill(first, last + TILE_COLUMNS, true);  // whole rows lie one after the other
    } else if (left == right) {
        for (bool* row = first; row <= last; row += TILE_COLUMNS) row[left] = true;
    } else {
        for (bool* row = first; row <= last; row += TILE_COLUMNS)
            std::fill(row + left, row + right + 1, true);
    }
    adapter.changes.any = true;
}

bool screenChanged() {
    return adapter.changes.any;
}

void takeChanges(TileChanges* changes) {
    *changes = adapter.changes;
    adapter.changes = TileChanges{};
}

}  // namespace platform::vga
