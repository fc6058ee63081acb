#pragma once
// Figures as the reports write them: a fixed number of decimals with a point or, for
// Russian readers, a comma; a figure that is not known as a dash.
#include <string>

#include "results/item_analysis.h"

namespace results {

enum class Decimal : char { POINT = '.', COMMA = ',' };

std::string fixed(double value, int decimals, Decimal mark);
// "—" for a figure that is not known.
std::string fixed(const Figure& figure, int decimals, Decimal mark);
// Seconds and other counts that a median may put between two whole numbers: one
// decimal, left out when it is 0.
std::string compact(const Figure& figure, Decimal mark);

}  // namespace results
