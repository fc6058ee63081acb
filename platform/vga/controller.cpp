// The graphics controller and sequencer: ports, latches, read and write modes.
#include <cassert>

#include "platform/vga/adapter_state.h"

namespace platform::vga {

// Emulates planar display memory controlled through index and data ports: one port write picks a
// register, the next fills it, and later memory accesses obey what it holds. A read loads one byte
// of each plane into the latches, and a write merges its value with them, so a masked write needs
// a read of the same offset just before it. Registers, latches and planes share one adapter
// record.
Adapter adapter;

namespace {

// Data rotate register: bits 0-2 rotate count, bits 3-4 the function applied with the latch.
enum Function : uint8_t { REPLACE = 0, AND = 1, OR = 2, XOR = 3 };

uint8_t rotateRight(uint8_t value, int count) {
    return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}

uint8_t combine(uint8_t value, uint8_t latch) {
    switch ((adapter.graphics[GC_DATA_ROTATE] >> 3) & 3) {
        case AND:
            return value & latch;
        case OR:
            return value | latch;
        case XOR:
            return value ^ latch;
        default:
            return value;
    }
}

uint8_t spread(uint8_t colour, int plane) {
    return (colour >> plane) & 1 ? 0xFF : 0x00;
}

// The byte write mode 0, 2 or 3 puts into one plane, before the map mask.
uint8_t planeByte(int mode, uint8_t value, int plane) {
    uint8_t latch = adapter.latches[plane];
    uint8_t mask = adapter.graphics[GC_BIT_MASK];
    uint8_t rotated = rotateRight(value, adapter.graphics[GC_DATA_ROTATE] & 7);
    uint8_t source = 0;
    if (mode == 0) {
        bool setReset = (adapter.graphics[GC_ENABLE_SET_RESET] >> plane) & 1;
        source = setReset ? spread(adapter.graphics[GC_SET_RESET], plane) : rotated;
    } else if (mode == 2) {
        source = spread(value, plane);
    } else {
        // Write mode 3: the rotated data narrows the bit mask; set/reset gives the colour.
        source = spread(adapter.graphics[GC_SET_RESET], plane);
        // Only bits set in both take the colour: register 0xF0 with rotated data 0x3C leaves 0x30.
        mask &= rotated;
    }
    uint8_t result = combine(source, latch);
    // Bits outside the mask come from the latch, not from memory: result 0xFF, mask 0x0F and latch
    // 0xA0 give 0xAF. Latches left from another offset would put that offset's pixels here.
    return static_cast<uint8_t>((result & mask) | (latch & ~mask));
}

// Read mode 1: a bit is set where every plane not excluded by colour don't care
// matches colour compare.
uint8_t compareColour() {
    uint8_t match = 0xFF;
    for (int p = 0; p < PLANES; ++p) {
        if (!((adapter.graphics[GC_COLOR_DONT_CARE] >> p) & 1)) continue;
        uint8_t wanted = spread(adapter.graphics[GC_COLOR_COMPARE], p);
        // XOR marks the bits that differ, so its complement keeps the matches: latch 0xF0 against
        // wanted 0xFF leaves 0xF0. With all planes excluded, match stays 0xFF.
        match &= static_cast<uint8_t>(~(adapter.latches[p] ^ wanted));
    }
    return match;
}

}  // namespace

void outPort(uint16_t port, uint8_t value) {
    switch (port) {
        case SEQ_INDEX:
            adapter.sequencerIndex = value & 7;
            break;
        case SEQ_DATA:
            adapter.sequencer[adapter.sequencerIndex] = value;
            break;
        case GC_INDEX:
            adapter.graphicsIndex = value & 15;
            break;
        case GC_DATA:
            adapter.graphics[adapter.graphicsIndex] = value;
            break;
        default:
            break;
    }
}

uint8_t inPort(uint16_t port) {
    switch (port) {
        case SEQ_INDEX:
            return adapter.sequencerIndex;
        case SEQ_DATA:
            return adapter.sequencer[adapter.sequencerIndex];
        case GC_INDEX:
            return adapter.graphicsIndex;
        case GC_DATA:
            return adapter.graphics[adapter.graphicsIndex];
        default:
            return 0xFF;
    }
}

uint8_t readMemory(uint32_t offset) {
    if (offset >= PLANE_SIZE) return 0xFF;
    // The latches load in either read mode, before the result is chosen, because the next write
    // may depend on them. An offset past the plane leaves them unchanged.
    for (int p = 0; p < PLANES; ++p) adapter.latches[p] = adapter.planes[p][offset];
    if ((adapter.graphics[GC_MODE] >> 3) & 1) return compareColour();
    return adapter.latches[adapter.graphics[GC_READ_MAP] & 3];
}

void writeMemory(uint32_t offset, uint8_t value) {
    if (offset >= PLANE_SIZE) return;
    int mode = adapter.graphics[GC_MODE] & 3;
    uint8_t mapMask = adapter.sequencer[SEQ_MAP_MASK];
    for (int p = 0; p < PLANES; ++p) {
        if (!((mapMask >> p) & 1)) continue;
        // Mode 1 ignores value and the bit mask and stores the latches, copying eight pixels from
        // the last offset read.
        adapter.planes[p][offset] = mode == 1 ? adapter.latches[p] : planeByte(mode, value, p);
    }
    markChanged(offset, 1);
}

uint8_t* plane(int index) {
    assert(index >= 0 && index < PLANES && "vga::plane: plane index must be 0 to 3");
    // Writes through the returned pointer bypass markChanged, so every tile is marked up front;
    // planeForDrawing returns the same pointer without marking.
    markAll();
    return adapter.planes[index];
}

uint8_t* planeForDrawing(int index) {
    assert(index >= 0 && index < PLANES && "vga::planeForDrawing: plane index must be 0 to 3");
    return adapter.planes[index];
}

uint8_t graphicsRegister(uint8_t index) {
    assert(index < 16 && "vga::graphicsRegister: index must be below 16");
    return adapter.graphics[index];
}

uint8_t sequencerRegister(uint8_t index) {
    assert(index < 8 && "vga::sequencerRegister: index must be below 8");
    return adapter.sequencer[index];
}

void resetController() {
    // Plane contents, latches and palette survive this reset.
    adapter.graphics = GRAPHICS_RESET;
    adapter.sequencer = SEQUENCER_RESET;
    adapter.graphicsIndex = 0;
    adapter.sequencerIndex = 0;
}

}  // namespace platform::vga
