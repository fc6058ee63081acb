#pragma once
// The readiness test of a printer that results go to, with the operator's choice to
// drop the printing or print all the same.
namespace runner {

// Tells the operator that results go to the printer and waits until it is ready;
// returns false when the operator dropped the printing (Esc).
bool awaitPrinter();

}  // namespace runner
