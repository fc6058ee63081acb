#pragma once
// The BIOS printer service (interrupt 0x17) for LPT1 to LPT3 (port 0 to 2).
// Where printed bytes go is a setting of the machine (QUIZ_PRINTER).
#include <cstdint>

namespace platform::bios {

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
// False when the job could not be handed over: its file or command could not be opened
// or written, or the command ended with a status other than 0.
bool endPrintJob(int port);

// Where printed bytes go and how, from QUIZ_PRINTER, QUIZ_PRINTER_STATUS and
// QUIZ_PRINTER_CHARSET (each null when unset).
struct PrinterSetting {
    const char* target = nullptr;   // a file path, or |COMMAND for a pipe per print job;
                                    // unset: |lp when lp is on the PATH, else off line
    const char* status = nullptr;   // ready or offline; unset: ready when there is
                                    // somewhere to print
    const char* charset = nullptr;  // utf-8 (unset): each job as UTF-8 text without its
                                    // Ctrl-Z, ending with a form feed; cp866: the bytes
                                    // as they are printed
};

// False with *error set for a status or charset it does not know.
bool configurePrinter(const PrinterSetting& setting, const char** error);

}  // namespace platform::bios
