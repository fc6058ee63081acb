// The printer service: every port prints to the one destination of QUIZ_PRINTER, a
// file appended to or a command fed through a pipe, opened at a job's first byte.
#include "platform/bios/printer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bios {

namespace {

constexpr uint8_t STATUS_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;
constexpr uint8_t STATUS_OFFLINE = PRINTER_IO_ERROR | PRINTER_TIMEOUT;

struct Printer {
    std::string file;     // a file to append to, or
    std::string command;  // a command to pipe each job to; both empty: off line
    bool ready = false;   // what the status byte says
    FILE* job = nullptr;  // the open job, if any
    bool jobIsPipe = false;
};

Printer printer;

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string folders = path;
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool openJob() {
    if (printer.job != nullptr) return true;
    if (!printer.file.empty()) {
        printer.job = std::fopen(printer.file.c_str(), "ab");
        printer.jobIsPipe = false;
    } else if (!printer.command.empty()) {
        std::fflush(nullptr);
        printer.job = popen(printer.command.c_str(), "w");
        printer.jobIsPipe = true;
    }
    return printer.job != nullptr;
}

uint8_t status() {
    return printer.ready ? STATUS_READY : STATUS_OFFLINE;
}

}  // namespace

bool configurePrinter(const char* target, const char* statusValue, const char** error) {
    endPrintJob(0);
    printer = Printer{};
    std::string value = target != nullptr ? target : (onPath("lp") ? "|lp" : "");
    if (!value.empty() && value[0] == '|') {
        printer.command = value.substr(1);
    } else {
        printer.file = value;
    }
    bool usable = !printer.file.empty() || !printer.command.empty();
    if (statusValue == nullptr) {
        printer.ready = usable;
    } else if (std::strcmp(statusValue, "ready") == 0 || std::strcmp(statusValue, "offline") == 0) {
        printer.ready = std::strcmp(statusValue, "ready") == 0;
    } else {
        *error = "QUIZ_PRINTER_STATUS must be ready or offline";
        return false;
    }
    return true;
}

uint8_t initPrinter(int port) {
    return printerStatus(port);
}

uint8_t printerStatus(int port) {
    if (port < 0 || port > 2) return STATUS_OFFLINE;
    return status();
}

uint8_t printByte(int port, uint8_t value) {
    if (port < 0 || port > 2) return STATUS_OFFLINE;
    if (!openJob() || std::fputc(value, printer.job) == EOF) return STATUS_OFFLINE;
    return status();
}

void endPrintJob(int port) {
    if (port < 0 || port > 2 || printer.job == nullptr) return;
    if (printer.jobIsPipe) {
        pclose(printer.job);
    } else {
        std::fclose(printer.job);
    }
    printer.job = nullptr;
}

}  // namespace bios
