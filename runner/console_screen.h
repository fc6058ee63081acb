#pragma once
// The runner's text-mode console, yellow on blue: as start-up shows it, and as the
// farewell leaves it for the next student.
namespace runner {

// Clears the whole console in yellow on blue, the cursor at the top left.
void clearConsole();

}  // namespace runner
