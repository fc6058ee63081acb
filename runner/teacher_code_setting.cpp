#include "runner/teacher_code_setting.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "runner/code_entry.h"
#include "runner/config.h"

namespace runner {

namespace {

struct Messages {
    const char* prompt;
    const char* again;
    const char* differ;
    const char* empty;
    const char* tooLong;
    const char* control;
    const char* untypable;
    const char* noConfig;   // "%s": the name, then the program's folder
    const char* noLibname;  // "%s": the file
    const char* failed;     // "%s": the file
    const char* shortCode;
    const char* stored;  // "%s": the file
};

constexpr Messages ENGLISH = {
    "Teacher's code: ",
    "The code again: ",
    "quizrun: the two codes differ; nothing is changed\n",
    "quizrun: an empty code is not taken; nothing is changed\n",
    "quizrun: a code of more than 64 characters cannot be typed at the runner; nothing is "
    "changed\n",
    "quizrun: the code holds a control character (such as Tab), which the runner's code line "
    "does not take; nothing is changed\n",
    "quizrun: the code holds a character that cannot be typed at the runner (its keyboard "
    "types CP866 only); nothing is changed\n",
    "quizrun: there is no configuration %s, neither here nor in %s nor in /etc/quiz; nothing is "
    "changed\n",
    "quizrun: %s has no Libname line, without which the runner does not start; nothing is "
    "changed\n",
    "quizrun: %s cannot be written; it is as it was\n",
    "quizrun: warning: a code of fewer than 6 characters is easily guessed\n",
    "The teacher's code is stored in %s\n"};
constexpr Messages RUSSIAN = {
    "Код учителя: ",
    "Ещё раз: ",
    "quizrun: коды не совпадают; ничего не изменено\n",
    "quizrun: пустой код не принимается; ничего не изменено\n",
    "quizrun: код длиннее 64 знаков не набрать в программе; ничего не изменено\n",
    "quizrun: в коде есть управляющий знак (например, табуляция), его строка кода не "
    "принимает; ничего не изменено\n",
    "quizrun: в коде есть знак, которого не набрать в программе (её клавиатура набирает "
    "только знаки CP866); ничего не изменено\n",
    "quizrun: нет файла конфигурации %s ни здесь, ни в %s, ни в /etc/quiz; ничего не изменено\n",
    "quizrun: в %s нет строки Libname, без которой программа не запускается; ничего не "
    "изменено\n",
    "quizrun: не удалось записать %s; файл остался прежним\n",
    "quizrun: внимание: код короче 6 знаков легко угадать\n",
    "Код учителя записан в %s\n"};

constexpr size_t SHORT_CODE = 6;  // characters below which the code is easily guessed

enum class Typable : uint8_t { YES, CONTROL, OUTSIDE };

// Whether the runner's code line can take every character of the UTF-8 code: what its
// keyboard types is CP866, and the line takes no control character.
Typable typable(const std::string& utf8) {
    std::vector<uint32_t> codePoints;
    if (!platform::charset::decodeUtf8(utf8, &codePoints)) return Typable::OUTSIDE;
    for (uint32_t codePoint : codePoints) {
        if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0))
            return Typable::CONTROL;
        const int byte = platform::charset::fromUnicode(codePoint);
        if (byte < 0x20 || byte == 0x7F) return Typable::OUTSIDE;  // none, or a symbol of a control
    }
    return Typable::YES;
}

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

// Whether the line at `at` begins with key (lower case), as the runner finds its keys.
bool startsWithKey(const std::string& text, size_t at, const std::string& key) {
    if (text.size() - at < key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != key[i]) return false;
    }
    return true;
}

// Where the line at `at` ends, and where the next one begins.
size_t lineStop(const std::string& text, size_t at, size_t end) {
    return std::min(text.find_first_of("\r\n", at), end);
}
size_t nextLine(const std::string& text, size_t stop) {
    return stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
}

// The text's length without the end markers after its last line.
size_t textEnd(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == '\x1A') --end;
    return end;
}

bool hasLine(const std::string& text, const std::string& key) {
    const size_t end = textEnd(text);
    for (size_t at = 0; at < end; at = nextLine(text, lineStop(text, at, end)))
        if (startsWithKey(text, at, key)) return true;
    return false;
}

// The configuration with the line in place of the first TeacherCode line, or added
// before any end markers after the last line, with the file's own line end.
std::string withLine(std::string text, const std::string& line) {
    const size_t end = textEnd(text);
    size_t firstEnd = text.find_first_of("\r\n");
    std::string lineEnd = "\r\n";
    if (firstEnd != std::string::npos && firstEnd < end)
        lineEnd = text.compare(firstEnd, 2, "\r\n") == 0 ? "\r\n" : text.substr(firstEnd, 1);
    for (size_t at = 0; at < end;) {
        const size_t stop = lineStop(text, at, end);
        if (startsWithKey(text, at, "teachercode")) return text.replace(at, stop - at, line);
        at = nextLine(text, stop);
    }
    const bool ended = end == 0 || text[end - 1] == '\n' || text[end - 1] == '\r';
    return text.insert(end, (ended ? "" : lineEnd) + line + lineEnd);
}

// The new file beside the old one, flushed to the disk, then renamed over it and the
// folder flushed: a crash leaves the old configuration or the new one.
bool replaceConfig(const std::string& path, const std::string& text) {
    const std::string fresh = path + ".new";
    struct stat old {};
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    unlink(fresh.c_str());
    int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   fchmod(fd, mode) == 0 && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || rename(fresh.c_str(), path.c_str()) != 0) {
        unlink(fresh.c_str());
        return false;
    }
    int folder =
        open(platform::dos::hostFolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

// The host path of the configuration the runner would read under that name (a link
// followed to its file), absolute; empty when there is none.
std::string configPath(const char* name) {
    for (const std::string& dosPath : configPlaces(name)) {
        std::string path;
        if (platform::dos::realHostPath(dosPath.c_str(), &path) && access(path.c_str(), F_OK) == 0)
            return std::filesystem::absolute(path).lexically_normal().string();
    }
    return {};
}

// The code as read, refused with the reason said when the runner could not take it.
bool codeTaken(const Messages& say, const std::string& utf8, const std::string& again) {
    const char* refusal = nullptr;
    if (utf8 != again)
        refusal = say.differ;
    else if (utf8.empty())
        refusal = say.empty;
    else if (const Typable kind = typable(utf8); kind != Typable::YES)
        refusal = kind == Typable::CONTROL ? say.control : say.untypable;
    else if (platform::charset::fromUtf8(utf8).size() > CODE_INPUT_MAX)
        refusal = say.tooLong;
    if (refusal != nullptr) std::fputs(refusal, stderr);
    return refusal == nullptr;
}

}  // namespace

int setTeacherCode(bool russian, const char* configName) {
    const Messages& say = russian ? RUSSIAN : ENGLISH;
    const std::string first = readCode(say.prompt);
    if (!codeTaken(say, first, readCode(say.again))) return 1;
    // The programs compare the code as typed at their console, in CP866.
    const std::string code = platform::charset::fromUtf8(first);
    const std::string path = configPath(configName);
    if (path.empty()) {
        std::fprintf(stderr, say.noConfig, configName,
                     platform::dos::hostFolderOf(platform::dos::programPath()).c_str());
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, say.failed, path.c_str());
        return 1;
    }
    if (!hasLine(text, "libname")) {
        std::fprintf(stderr, say.noLibname, path.c_str());
        return 1;
    }
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0 ||
        !replaceConfig(path, withLine(text, std::string("TeacherCode ") + hash))) {
        std::fprintf(stderr, say.failed, path.c_str());
        return 1;
    }
    if (code.size() < SHORT_CODE) std::fputs(say.shortCode, stderr);
    std::fprintf(stderr, say.stored, path.c_str());
    return 0;
}

}  // namespace runner
