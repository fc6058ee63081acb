#include "runner/printer_check.h"

#include "platform/bios/keyboard.h"
#include "platform/bios/printer.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"

namespace runner {

namespace {

constexpr int PRINTER_PORT = 0;  // DOS prints every printer device on LPT1

// Ready means on line and none of the failure bits: a selected printer has bit 4 set.
bool printerReady(uint8_t status) {
    constexpr uint8_t FAULTS = platform::bios::PRINTER_TIMEOUT | platform::bios::PRINTER_IO_ERROR |
                               platform::bios::PRINTER_PAPER_OUT;
    return (status & platform::bios::PRINTER_SELECTED) != 0 && (status & FAULTS) == 0;
}

}  // namespace

bool awaitPrinter() {
    platform::dos::printConsoleText("%s\n",
                                    "Внимание! Результаты будут направлены на принтер."_cp866);
    for (;;) {
        if (printerReady(platform::bios::initPrinter(PRINTER_PORT))) return true;
        platform::dos::printConsoleText(
            "%s\n",
            "**** Принтер не готов !\n<ESC>  - отказаться от печати.\n<Ввод> - начать печатать.\nДругая клавиша - проверить готовность."_cp866);
        uint16_t key = platform::bios::readKey();
        if (key == platform::bios::KEY_ESC) return false;
        if (key == platform::bios::KEY_ENTER) return true;
    }
}

}  // namespace runner
