// One command a line; '#' starts a comment, except in the text of type and ahead-type,
// which runs to the end of the line.
#include "platform/headless/script.h"

#include <signal.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/charset/cp866.h"

namespace platform::headless {

namespace {

// Only the blanks at the ends go, inner ones stay: in "  a b " first is 2 and last is 4, so 3
// characters are kept. Text of nothing but blanks and tabs gives an empty string, so last is sure
// to be found below.
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The cut comes at the first '#' wherever it stands, even inside a word: "a#1.png" leaves "a". The
// trim runs after it, so the blanks before a comment go too.
std::string withoutComment(const std::string& text) {
    size_t hash = text.find('#');
    return trimmed(hash == std::string::npos ? text : text.substr(0, hash));
}

// Appends one item for each name, in order. Names ahead of an unknown one are already in the list
// when this returns false.
bool keyNames(const std::string& arguments, ItemKind kind, std::vector<ScriptItem>* items,
              std::string* reason) {
    std::istringstream words(arguments);
    std::string name;
    int count = 0;
    while (words >> name) {
        ScriptItem item;
        item.kind = kind;
        if (!namedKey(name, &item.key)) {
            *reason = "unknown key name " + name;
            return false;
        }
        items->push_back(item);
        ++count;
    }
    // A bare command, or one followed only by a comment, is an error here, whereas typedText
    // accepts empty text and adds nothing.
    if (count == 0) *reason = "no key named";
    return count > 0;
}

bool typedText(const std::string& text, ItemKind kind, std::vector<ScriptItem>* items,
               std::string* reason) {
    std::vector<uint32_t> points;
    if (!platform::charset::decodeUtf8(text, &points)) {
        *reason = "the text is not UTF-8";
        return false;
    }
    // One item for each code point rather than each byte, so a letter of two UTF-8 bytes is one
    // key.
    for (uint32_t cp : points) {
        ScriptItem item;
        item.kind = kind;
        if (!typedKey(cp, &item.key)) {
            *reason = "a character CP866 does not have";
            return false;
        }
        items->push_back(item);
    }
    return true;
}

bool waitTime(const std::string& arguments, std::vector<ScriptItem>* items, std::string* reason) {
    char* end = nullptr;
    double seconds = std::strtod(arguments.c_str(), &end);
    // strtod alone would also take signs, exponents, hex, "inf" and "nan"; allowing only digits
    // and points rules these out.
    bool plain =
        !arguments.empty() && arguments.find_first_not_of("0123456789.") == std::string::npos;
    // The end check catches what the character check lets through, such as "1.2.3" or a lone ".";
    // a digit string too long for a double comes back infinite. The limit of 1e9 seconds is 1e15
    // microseconds, which fits waitUs.
    if (!plain || *end != '\0' || !std::isfinite(seconds) || seconds > 1e9) {
        *reason = "wait needs a number of seconds";
        return false;
    }
    ScriptItem item;
    item.kind = ItemKind::WAIT;
    // Rounds instead of cutting off, as a decimal fraction may lie just under its value in binary;
    // 0.25 gives 250000.
    item.waitUs = std::llround(seconds * 1e6);
    items->push_back(item);
    return true;
}

bool fileItem(const std::string& arguments, ItemKind kind, std::vector<ScriptItem>* items,
              std::string* reason) {
    if (arguments.empty()) {
        *reason = "a file name is needed";
        return false;
    }
    ScriptItem item;
    item.kind = kind;
    // The whole argument is the path, so a file name may contain blanks but no '#'.
    item.path = arguments;
    items->push_back(item);
    return true;
}

// move X Y, click X Y and drag X1 Y1 X2 Y2: points of the largest screen, 640 x 480.
bool pointerItems(const std::string& command, const std::string& arguments,
                  std::vector<ScriptItem>* items, std::string* reason) {
    std::istringstream words(arguments);
    std::vector<int> numbers;
    std::string word;
    while (words >> word) {
        // Digits alone exclude a minus sign, and at most three of them keep std::stoi from
        // throwing and the value within int16_t.
        if (word.find_first_not_of("0123456789") != std::string::npos || word.size() > 3) {
            *reason = command + " takes whole numbers of pixels";
            return false;
        }
        numbers.push_back(std::stoi(word));
    }
    const size_t wanted = command == "drag" ? 4 : 2;
    if (numbers.size() != wanted) {
        *reason = command + (wanted == 4 ? " needs X1 Y1 X2 Y2" : " needs X Y");
        return false;
    }
    // Even places hold x and odd ones y, so 639 479 is the last point accepted.
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] >= (i % 2 == 0 ? 640 : 480)) {
            *reason = "a point outside the screen's 640 x 480 pixels";
            return false;
        }
    }
    // Takes the pair that starts at index at; the ranges were checked above, so the casts lose
    // nothing.
    auto step = [&](size_t at, bool press, bool release) {
        ScriptItem item;
        item.kind = ItemKind::POINTER;
        item.pointer = {static_cast<int16_t>(numbers[at]), static_cast<int16_t>(numbers[at + 1]),
                        press, release};
        items->push_back(item);
    };
    const bool click = command == "click";
    // A move neither presses nor releases, a click does both in one item, and a drag presses here
    // and releases in a second item at its end point.
    step(0, click || command == "drag", click);
    if (command == "drag") step(2, false, true);
    return true;
}

struct SignalName {
    const char* name;
    int signal;
};

// The names are matched exactly: upper case, without "SIG".
constexpr SignalName SIGNALS[] = {{"HUP", SIGHUP}, {"INT", SIGINT}, {"TERM", SIGTERM}};

// kill takes nothing after it; signal names the signal.
bool signalItem(const std::string& command, const std::string& arguments,
                std::vector<ScriptItem>* items, std::string* reason) {
    ScriptItem item;
    item.kind = ItemKind::SIGNAL;
    if (command == "kill") {
        if (!arguments.empty()) {
            *reason = "kill takes nothing after it";
            return false;
        }
        item.signal = SIGKILL;
    }
    // For kill the test on command keeps the loop from touching the signal already set. A signal
    // still 0 afterwards means that no name matched, which also covers an empty argument.
    for (const SignalName& known : SIGNALS)
        if (command == "signal" && arguments == known.name) item.signal = known.signal;
    if (item.signal == 0) {
        *reason = "signal needs HUP, INT or TERM";
        return false;
    }
    items->push_back(item);
    return true;
}

bool parseLine(const std::string& line, std::vector<ScriptItem>* items, std::string* reason) {
    std::string body = trimmed(line);
    if (body.empty() || body[0] == '#') return true;
    size_t blank = body.find_first_of(" \t");
    std::string command = body.substr(0, blank);
    // Taken from line, not body, so that typed text keeps its trailing blanks. Just one separator
    // is dropped: "type", two blanks and "a" types a blank and then "a".
    std::string rest =
        blank == std::string::npos ? "" : line.substr(line.find(command) + command.size() + 1);
    // The two typing commands come before withoutComment, which would cut their text at a '#' and
    // trim it.
    if (command == "type") return typedText(rest, ItemKind::KEY, items, reason);
    if (command == "ahead-type") return typedText(rest, ItemKind::AHEAD, items, reason);
    std::string arguments = withoutComment(rest);
    if (command == "key") return keyNames(arguments, ItemKind::KEY, items, reason);
    if (command == "ahead") return keyNames(arguments, ItemKind::AHEAD, items, reason);
    if (command == "wait") return waitTime(arguments, items, reason);
    if (command == "snap") return fileItem(arguments, ItemKind::SNAP, items, reason);
    if (command == "screen") return fileItem(arguments, ItemKind::SCREEN, items, reason);
    if (command == "await") return fileItem(arguments, ItemKind::AWAIT, items, reason);
    if (command == "move" || command == "click" || command == "drag")
        return pointerItems(command, arguments, items, reason);
    if (command == "kill" || command == "signal")
        return signalItem(command, arguments, items, reason);
    *reason = "unknown command " + command;
    return false;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptItem>* items, std::string* error) {
    // Old items are dropped even if the script turns out bad; after a failure the list holds what
    // was read up to the error, so it is of use only when this returns true.
    items->clear();
    std::istringstream lines(text);
    std::string line;
    // Empty and comment lines count too, so the number in an error matches the one an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline leaves the '\r' of a CR LF line end, which would otherwise become part of a
        // typed text or a file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reason;
        if (!parseLine(line, items, &reason)) {
            *error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

}  // namespace platform::headless
