// The line reader and the decimal rule that the configuration, the roster and the
// typed entries share.
#include "runner/text_reading.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/files.h"
#include "tests/support/scenario.h"

namespace {

struct DecimalCase {
    const char* text;
    int32_t value;
};

TEST(ReadDecimal, FollowsTheDecimalRule) {
    // Leading blanks, tabs and line ends are skipped, one sign is taken, and reading stops at the
    // first character that is no digit, so "+7x" gives 7. Text with no digits at that point gives
    // 0, and values beyond 32 bits stop at the nearest limit instead of wrapping.
    const DecimalCase cases[] = {{"   12. Иванов", 12},
                                 {"-5", -5},
                                 {"+7x", 7},
                                 {"= 5", 0},
                                 {"", 0},
                                 {"\t\r\n 42", 42},
                                 {"x12", 0},
                                 {"007", 7},
                                 {"99999999999", INT32_MAX},
                                 {"-99999999999", INT32_MIN},
                                 {"32768", 32768}};
    for (const DecimalCase& c : cases) EXPECT_EQ(runner::readDecimal(c.text), c.value) << c.text;
}

using Lines = std::vector<std::pair<std::string, int>>;

struct LineCase {
    const char* what;
    std::string bytes;
    Lines lines;  // text and result of each call, until the first -1
};

Lines readAll(const std::string& bytes, int maxChars,
              runner::MarkerRule rule = runner::MarkerRule::ANY_ENDS) {
    std::string path = tests_support::makeFolder("lines") + "/text";
    tests_support::writeFile(path, bytes);
    int file = platform::dos::open(path.c_str(), platform::dos::OPEN_READ);
    EXPECT_GE(file, 0);
    Lines lines;
    // One char more than maxChars leaves room for the closing zero; the '#' fill means that zero
    // has to come from the reader.
    std::vector<char> buffer(static_cast<size_t>(maxChars) + 1, '#');
    int result = 0;
    // The limit of ten lines keeps a reader that never reports the end from looping forever.
    while (result == 0 && lines.size() < 10) {
        result = runner::readTextLine(file, buffer.data(), maxChars, rule);
        // The call that returns -1 is recorded too, so an unfinished last line shows as {"cd", -1}
        // and a file that ends after a line end shows as {"", -1}.
        lines.emplace_back(buffer.data(), result);
    }
    platform::dos::close(file);
    return lines;
}

TEST(ReadTextLine, SplitsLinesAsStored) {
    const LineCase cases[] = {
        {"CR LF lines", "ab\r\nв\r\n", {{"ab", 0}, {"в", 0}, {"", -1}}},
        {"a last line without CR LF", "ab\r\ncd", {{"ab", 0}, {"cd", -1}}},
        {"Ctrl-Z ends the file",
         "ab\r\ncd\x1A"
         "ef\r\n",
         {{"ab", 0}, {"cd", -1}}},
        {"a long line is cut and read whole",
         "abcdefg\r\nh\r\n",
         {{"abcd", 0}, {"h", 0}, {"", -1}}},
        {"bare LF ends a line", "a\nb\nc", {{"a", 0}, {"b", 0}, {"c", -1}}},
        {"CR alone ends a line", "ab\rXcd\r\x1A", {{"ab", 0}, {"Xcd", 0}, {"", -1}}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(readAll(c.bytes, 4), c.lines) << c.what;
}

TEST(ReadTextLine, UnderTheRostersRuleOnlyTheLastMarkersEndTheFile) {
    // The literal is split because a hex escape takes in every hex digit after it: "\x1Acd" would
    // be one escape, not a marker and two letters.
    const std::string bytes =
        "ab\r\n\x1A\x1A"
        "cd\n\x1A\x1A";
    EXPECT_EQ(readAll(bytes, 4), (Lines{{"ab", 0}, {"", -1}}));
    EXPECT_EQ(readAll(bytes, 4, runner::MarkerRule::LAST_ENDS),
              (Lines{{"ab", 0}, {"cd", 0}, {"", -1}}));
}

TEST(ReadTextLine, TellsTheWholeLengthOfALineItCuts) {
    std::string path = tests_support::makeFolder("length") + "/text";
    tests_support::writeFile(path, std::string(300, 'x') + "\r\nend");
    int file = platform::dos::open(path.c_str(), platform::dos::OPEN_READ);
    char buffer[9];
    int32_t length = 0;
    // Only 8 of the 300 characters are stored, yet length counts them all, and 300 is more than
    // one byte can hold. The next call must start at "end", which shows the uncopied rest was
    // consumed.
    EXPECT_EQ(runner::readTextLine(file, buffer, 8, runner::MarkerRule::ANY_ENDS, &length), 0);
    EXPECT_EQ(length, 300);
    EXPECT_EQ(runner::readTextLine(file, buffer, 8, runner::MarkerRule::ANY_ENDS, &length), -1);
    EXPECT_STREQ(buffer, "end");
    platform::dos::close(file);
}

}  // namespace
