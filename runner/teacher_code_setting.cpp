/*
 * Stores a new teacher's code in the configuration of the current directory. The code is read
 * twice, converted to CP866, checked and hashed; the hash line is then merged into the old text in
 * memory, and the result replaces the file in one step. The file is not touched until every check
 * has passed, so a refused code or a failed hash leaves it as it was.
 */
#include "runner/teacher_code_setting.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/charset/cp866.h"
#include "runner/teacher_code.h"

namespace runner {

namespace {

constexpr const char* CONFIG = "QUIZCONF";
constexpr const char* CONFIG_NEW = "QUIZCONF.new";

struct Messages {
    const char* prompt;
    const char* again;
    const char* differ;
    const char* empty;
    const char* tooLong;
    const char* failed;
    const char* stored;
};

constexpr Messages ENGLISH = {"Teacher's code: ",
                              "The code again: ",
                              "quizrun: the two codes differ; nothing is changed\n",
                              "quizrun: an empty code is not taken; nothing is changed\n",
                              "quizrun: a code of more than 64 characters cannot be typed at the "
                              "runner; nothing is changed\n",
                              "quizrun: ./QUIZCONF cannot be written; it is as it was\n",
                              "The teacher's code is stored in ./QUIZCONF\n"};
constexpr Messages RUSSIAN = {"Код учителя: ",
                              "Ещё раз: ",
                              "quizrun: коды не совпадают; ничего не изменено\n",
                              "quizrun: пустой код не принимается; ничего не изменено\n",
                              "quizrun: код длиннее 64 знаков не набрать в программе; ничего не "
                              "изменено\n",
                              "quizrun: не удалось записать ./QUIZCONF; файл остался прежним\n",
                              "Код учителя записан в ./QUIZCONF\n"};

// A line of standard input without its line end; echo is off on a terminal.
std::string readCode(const char* prompt) {
    // Prompts and echo control apply only to a terminal; piped input is read without either.
    const bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (terminal) {
        std::fputs(prompt, stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also discards input typed but not yet read, so nothing entered before the
        // prompt becomes part of the code.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line += static_cast<char>(c);
    // Input with CR LF line ends would otherwise leave a CR at the end of the code.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputc('\n', stderr);
    }
    return line;
}

bool startsWithKey(const std::string& text, size_t at) {
    static const std::string KEY = "teachercode";
    // at must not exceed the text's size, since the subtraction is unsigned.
    if (text.size() - at < KEY.size()) return false;
    for (size_t i = 0; i < KEY.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != KEY[i]) return false;
    }
    return true;
}

// The configuration with the line in place of the first TeacherCode line, or added
// before any end markers after the last line, with the file's own line end.
std::string withLine(std::string text, const std::string& line) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == '\x1A') --end;
    size_t firstEnd = text.find_first_of("\r\n");
    std::string lineEnd = "\r\n";
    // The first line end found sets the style for an added line: CR LF, or a lone LF or CR. A text
    // without one gets CR LF.
    if (firstEnd != std::string::npos && firstEnd < end)
        lineEnd = text.compare(firstEnd, 2, "\r\n") == 0 ? "\r\n" : text.substr(firstEnd, 1);
    for (size_t at = 0; at < end;) {
        // On a last line without a line end the search gives npos, and min brings stop back to
        // end. In "A 1\r\nB 2" the first line has stop 3 and the next starts at 5.
        size_t stop = std::min(text.find_first_of("\r\n", at), end);
        if (startsWithKey(text, at)) return text.replace(at, stop - at, line);
        at = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
    }
    // A last line left open is ended first: "A 1" becomes "A 1", CR LF, the new line, CR LF. An
    // empty text gets just the new line and its end.
    const bool ended = end == 0 || text[end - 1] == '\n' || text[end - 1] == '\r';
    return text.insert(end, (ended ? "" : lineEnd) + line + lineEnd);
}

// The new file beside the old one, flushed to the disk, then renamed over it and the
// folder flushed: a crash leaves the old configuration or the new one.
bool replaceConfig(const std::string& text) {
    struct stat old {};
    const mode_t mode = stat(CONFIG, &old) == 0 ? (old.st_mode & 07777) : 0644;
    // A file left over from an interrupted run would make the O_EXCL open below fail.
    unlink(CONFIG_NEW);
    int fd = open(CONFIG_NEW, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // A short write counts as failure. fchmod is needed because the umask may have taken bits from
    // the mode given to open.
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   fchmod(fd, mode) == 0 && fsync(fd) == 0;
    // close stands first so that the descriptor is released even when writing has failed.
    written = close(fd) == 0 && written;
    if (!written || rename(CONFIG_NEW, CONFIG) != 0) {
        unlink(CONFIG_NEW);
        return false;
    }
    int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already taken effect, so a folder that cannot be opened or flushed does not
    // turn success into failure.
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

}  // namespace

int setTeacherCode(bool russian) {
    const Messages& say = russian ? RUSSIAN : ENGLISH;
    // The programs compare the code as typed at their console, in CP866.
    const std::string code = platform::charset::fromUtf8(readCode(say.prompt));
    if (code != platform::charset::fromUtf8(readCode(say.again))) {
        std::fputs(say.differ, stderr);
        return 1;
    }
    if (code.empty()) {
        std::fputs(say.empty, stderr);
        return 1;
    }
    // The size is counted after conversion, one byte a character: 64 Cyrillic letters pass, though
    // they take 128 bytes in UTF-8.
    if (code.size() > CODE_INPUT_MAX) {
        std::fputs(say.tooLong, stderr);
        return 1;
    }
    char hash[crypto_pwhash_STRBYTES];
    std::ifstream in(CONFIG, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The order matters: replaceConfig comes last and runs only once the hash is made and the old
    // text read. A missing file counts as empty text and is created; one that exists but cannot be
    // opened stops here, as writing would lose its other lines.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0 ||
        (in.fail() && !in.eof() && access(CONFIG, F_OK) == 0) ||
        !replaceConfig(withLine(text, std::string("TeacherCode ") + hash))) {
        std::fputs(say.failed, stderr);
        return 1;
    }
    std::fputs(say.stored, stderr);
    return 0;
}

}  // namespace runner
