#pragma once
// The BIOS printer service (interrupt 0x17) for LPT1 to LPT3 (port 0 to 2).
// Where printed bytes go is a setting of the machine (QUIZ_PRINTER).
#include <cstdint>

namespace bios {

// Status byte bits.
constexpr uint8_t PRINTER_TIMEOUT = 0x01;
constexpr uint8_t PRINTER_IO_ERROR = 0x08;
constexpr uint8_t PRINTER_SELECTED = 0x10;
constexpr uint8_t PRINTER_PAPER_OUT = 0x20;
constexpr uint8_t PRINTER_ACK = 0x40;
constexpr uint8_t PRINTER_NOT_BUSY = 0x80;

// Function 1: initialises the port; returns the status byte.
uint8_t initPrinter(int port);
// Function 2: the status byte.
uint8_t printerStatus(int port);
// Function 0: prints one byte; returns the status after it.
uint8_t printByte(int port, uint8_t value);
// Ends the current print job (the data written since the last end go to the printer).
void endPrintJob(int port);

// Chooses where printed bytes go, from the values of QUIZ_PRINTER and QUIZ_PRINTER_STATUS
// (either may be null: unset). A file path, or |COMMAND for a pipe per print job; unset
// means |lp when lp is on the PATH, else off line. Status ready or offline; unset means
// ready when there is somewhere to print. False with *error set for a bad status value.
bool configurePrinter(const char* printer, const char* status, const char** error);

}  // namespace bios
