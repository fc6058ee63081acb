// The printer service: every port prints to the one destination of QUIZ_PRINTER, a
// file appended to or a command fed through a pipe, opened at a job's first byte. An
// ordinary print queue gets UTF-8 text; a DOS-era printer the CP866 bytes.
#include "platform/bios/printer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/charset/cp866.h"

namespace platform::bios {

namespace {

constexpr uint8_t STATUS_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;
constexpr uint8_t STATUS_OFFLINE = PRINTER_IO_ERROR | PRINTER_TIMEOUT;

struct Printer {
    std::string file;     // a file to append to, or
    std::string command;  // a command to pipe each job to; both empty: off line
    bool ready = false;   // what the status byte says
    bool utf8 = true;     // jobs as UTF-8 text ending with a form feed
    FILE* job = nullptr;  // the open job, if any
    bool jobIsPipe = false;
    bool jobFailed = false;  // a byte of the open job could not be written
};

constexpr uint8_t CTRL_Z = 0x1A;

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

// Writes one printed byte to the open job, as UTF-8 when the printer takes text.
bool putByte(uint8_t value) {
    if (!printer.utf8) return std::fputc(value, printer.job) != EOF;
    if (value == CTRL_Z) return true;
    const char byte = static_cast<char>(value);
    const std::string text = platform::charset::toUtf8(&byte, 1);
    return std::fwrite(text.data(), 1, text.size(), printer.job) == text.size();
}

// The charset setting: utf-8 unless cp866. False for any other value.
bool readCharset(const char* charset, const char** error) {
    if (charset == nullptr || std::strcmp(charset, "utf-8") == 0) return true;
    if (std::strcmp(charset, "cp866") == 0) {
        printer.utf8 = false;
        return true;
    }
    *error = "QUIZ_PRINTER_CHARSET must be utf-8 or cp866";
    return false;
}

}  // namespace

bool configurePrinter(const PrinterSetting& setting, const char** error) {
    endPrintJob(0);
    printer = Printer{};
    const char* target = setting.target;
    const char* statusValue = setting.status;
    if (!readCharset(setting.charset, error)) return false;
    std::string value = target != nullptr ? target : (onPath("lp") ? "|lp" : "");
    if (!value.empty() && value[0] == '|') {
        printer.command = value.substr(1);
        std::signal(SIGPIPE, SIG_IGN);  // a command that ends early fails the job, not us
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
    if (port < 0 || port > 2 || printer.jobFailed) return STATUS_OFFLINE;
    if (!openJob() || !putByte(value)) {
        printer.jobFailed = true;
        return STATUS_OFFLINE;
    }
    return status();
}

bool endPrintJob(int port) {
    if (port < 0 || port > 2) return false;
    bool handed = !printer.jobFailed;
    printer.jobFailed = false;
    if (printer.job == nullptr) return handed;
    if (printer.utf8) handed = std::fputc('\f', printer.job) != EOF && handed;
    if (printer.jobIsPipe) {
        const int status = pclose(printer.job);
        handed = handed && status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        handed = std::fclose(printer.job) == 0 && handed;
    }
    printer.job = nullptr;
    return handed;
}

}  // namespace platform::bios
