#pragma once
// The lines of a results block, each matched against the layout the runner writes:
// the borders and the header byte for byte, the results line and the rows of cells
// field by field. A number may outgrow its columns as printf lets it, nothing else may
// differ. Lines come without their CR LF.
#include <string_view>
#include <vector>

#include "results/student_block.h"

namespace results {

constexpr int HEADER_LINES = 3;
constexpr int CELLS_PER_ROW = 7;

bool isTopBorder(std::string_view line);
// Line `which` (0-2) of the header under the results line.
bool isHeaderLine(std::string_view line, int which);
bool isBottomBorder(std::string_view line);

// Reads the results line into every field of block but its cells; false when the line
// is not one (the block is then left part-filled).
bool readResultLine(std::string_view line, StudentBlock* block);

enum class RowKind : uint8_t { NOT_A_ROW, FULL, LAST };
// Appends the cells of a row: FULL for seven cells, LAST for a row that the filler
// cells close (it must be the block's last), NOT_A_ROW when the line breaks the layout.
RowKind readCellRow(std::string_view line, std::vector<TaskCell>* cells);

}  // namespace results
