// quizimg run as a teacher runs it: pictures of each format (colour PCX among them) made
// into a 16-colour PCX file (read back with netpbm's pcxtoppm, written elsewhere), the
// help in the locale's language, and every wrong argument or file (one cut short among
// them) refused with its exit code and the old output file left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "library/picture/colour.h"
#include "tests/demo/netpbm.h"
#include "tests/library/picture/picture_files.h"
#include "tests/support/scenario.h"

namespace {

namespace picture = library::picture;

// Runs quizimg in a scratch folder and judges it from outside, by its exit code, its messages and
// the bytes it leaves on disk. Each test writes its input files first, calls quizimg with names
// relative to that folder and then reads the result back. The task libraries for --palette-of are
// assembled byte by byte in taskLibrary, so these tests do not depend on the library writer. rgbAt
// and mapEntry both pack a colour as 0xRRGGBB, which lets decoded pixels and palette entries be
// compared with plain constants.
tests_support::Outcome quizimg(const std::string& folder, std::vector<std::string> args,
                               const std::string& locale = "C.UTF-8") {
    return tests_support::run({QUIZIMG_PATH, folder, "", std::move(args), {{"LC_ALL", locale}}});
}

// Four quadrants of a 160 x 96 picture in four EGA colours: red, blue, yellow and white.
uint32_t quadrants(int x, int y) {
    static constexpr uint32_t COLOURS[] = {0xAA0000FFu, 0x0000AAFFu, 0xFFFF55FFu, 0xFFFFFFFFu};
    // The row picks the pair and the column the one within it: (100, 10) gives index 1, blue, and
    // (10, 60) gives index 2, yellow. The low byte of each constant is the opacity.
    return COLOURS[(y >= 48) * 2 + (x >= 80)];
}

uint32_t rgbAt(const tests_demo::Ppm& ppm, int x, int y) {
    // Three bytes a pixel, row after row; size_t{1} makes the whole product size_t rather than
    // int.
    const uint8_t* p = &ppm.rgb[3 * (size_t{1} * y * ppm.width + x)];
    return uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
}

TEST(Quizimg, EachFormatBecomesAPcxFileOfTheScreensShape) {
    const picture::RgbaImage image = tests_library_picture::imageOf(160, 96, quadrants);
    const std::string folder = tests_support::makeFolder("formats");
    const std::vector<std::pair<std::string, tests_library_picture::Bytes>> files = {
        {"picture.png", tests_library_picture::encodeAs("png", image)},
        {"picture.jpg", tests_library_picture::encodeAs("jpeg", image)},
        {"picture.bmp", tests_library_picture::encodeAs("bmp", image)},
        {"picture24.pcx", tests_library_picture::colourPcx(image, 3)},
        {"picture256.pcx", tests_library_picture::colourPcx(image, 1)}};
    for (const auto& [name, bytes] : files) {
        tests_library_picture::writeFile(folder + "/" + name, bytes);
        // On a 4:3 monitor a pixel of 640 x 200 is 2.4 times as high as wide, one of
        // 640 x 350 1.37 times (96 / 1.37 = 70), one of 640 x 480 square.
        const struct { int mode, heightPx; } shapes[] = {{0, 40}, {1, 70}, {2, 96}};
        for (const auto& [mode, heightPx] : shapes) {
            SCOPED_TRACE(name + " mode " + std::to_string(mode));
            const tests_support::Outcome outcome =
                quizimg(folder, {name, "out.pcx", "--mode", std::to_string(mode), "--no-dither"});
            // Stops here on failure, since out.pcx could still be the file of the round before.
            ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
            const tests_demo::Ppm ppm = tests_demo::decodePcx(folder + "/out.pcx");
            ASSERT_EQ(ppm.width, 160);
            ASSERT_EQ(ppm.height, heightPx);
            // Flat EGA colours come out exactly, each quadrant in its own.
            EXPECT_EQ(rgbAt(ppm, 2, 1), 0xAA0000u);
            // The samples lie near the corners, far from the seams between quadrants, where
            // scaling or JPEG coding may mix colours. Even at 40 rows the seam is near row 20,
            // while rows 1 and 38 are read.
            EXPECT_EQ(rgbAt(ppm, ppm.width - 3, 1), 0x0000AAu);
            EXPECT_EQ(rgbAt(ppm, 2, ppm.height - 2), 0xFFFF55u);
            EXPECT_EQ(rgbAt(ppm, ppm.width - 3, ppm.height - 2), 0xFFFFFFu);
        }
    }
}

TEST(Quizimg, TransparentPixelsOfAGifBecomeColourZero) {
    const std::string folder = tests_support::makeFolder("gif");
    tests_library_picture::writeFile(folder + "/frames.gif", tests_library_picture::twoFrameGif());
    // The value is joined to the option with an equals sign here; the test of the formats passes
    // it as a separate argument, so both spellings are covered.
    const tests_support::Outcome outcome = quizimg(folder, {"frames.gif", "out.pcx", "--mode=2"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string pcx = tests_support::readFile(folder + "/out.pcx");
    // The colour map of a PCX header starts at byte 16, three bytes an entry, so these are the
    // red, green and blue of entry 0.
    EXPECT_EQ(pcx.substr(16, 3), std::string(3, '\0')) << "colour 0 is black";
    const tests_demo::Ppm ppm = tests_demo::decodePcx(folder + "/out.pcx");
    ASSERT_EQ(ppm.width, 4);
    EXPECT_EQ(rgbAt(ppm, 3, 1), 0x000000u);
    EXPECT_EQ(rgbAt(ppm, 0, 0), 0xFF0000u) << "the first frame's red";
    EXPECT_EQ(rgbAt(ppm, 1, 0), 0x0000FFu) << "its blue pixel";
}

// A library of tasks with the palette entry e = 63 - e and a text line in colour 9: the
// even ones without pictures, the odd ones with a 1 x 1 picture.
std::string taskLibrary(int tasks) {
    // Appends the low 16 bits of the value, low byte first, the order of every number in the file.
    auto word = [](std::string& out, int value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>((value >> 8) & 0xFF);
    };
    // Builds one record in the order a reader walks it: counts and mode, palette, pictures, lines.
    // With a frame count of 0 no frame entries follow the pictures.
    auto record = [&](bool withPicture) {
        std::string r;
        word(r, 0);  // frames
        word(r, 0);  // correct frame
        word(r, 1);  // display mode
        r += static_cast<char>(16);
        // Entry 0 is 63 and entry 9 is 54. The entries all differ, so a test can tell which of
        // them were taken over.
        for (int e = 0; e < 16; ++e) r += static_cast<char>(63 - e);
        word(r, withPicture ? 1 : 0);
        if (withPicture) {
            word(r, 10);  // x
            word(r, 20);  // y
            word(r, 0);
            word(r, 10);  // the image block: 1 x 1, four plane bytes and the trailer
            // The length is given because the text starts with a zero byte, which would otherwise
            // end it at once. The first four bytes are width and height less one, both 0; 0x80
            // sets the pixel in the first stored plane only.
            r += std::string("\0\0\0\0\x80\0\0\0\0\0", 10);
        }
        word(r, 1);  // lines
        word(r, 16);
        word(r, 30);
        word(r, 9);
        // The length of 2 keeps the zero byte that ends the line's text.
        r += std::string("A\0", 2);
        return r;
    };
    std::string file;
    word(file, 0);
    word(file, tasks);
    // The first record follows the two header words, at offset 4. Each record then adds the offset
    // of its end, which is the start of the next one, so n tasks give n + 1 entries and the last
    // entry is the offset of the directory itself.
    std::vector<uint32_t> entries = {4};
    for (int k = 0; k < tasks; ++k) {
        file += record(k % 2 == 1);
        entries.push_back(static_cast<uint32_t>(file.size()));
    }
    for (uint32_t entry : entries) {
        // A 32-bit offset goes out as two words, the low one first: 0x00012345 becomes 0x2345,
        // then 0x0001.
        word(file, static_cast<int>(entry & 0xFFFF));
        word(file, static_cast<int>(entry >> 16));
    }
    return file;
}

std::string twoTaskLibrary() {
    return taskLibrary(2);
}

// Four tasks, the directory entries of tasks 1 and 2 swapped: task 3's own entries
// still hold its record, but the directory does not rise.
std::string swappedLibrary() {
    std::string file = taskLibrary(4);
    // Four tasks have five entries of four bytes, 20 bytes at the end of the file. Entry 1
    // therefore starts 16 bytes before the end, and entry 2 follows it directly.
    const size_t entry1 = file.size() - 4 * 4;
    std::swap_ranges(file.begin() + long(entry1), file.begin() + long(entry1) + 4,
                     file.begin() + long(entry1) + 4);
    return file;
}

uint32_t mapEntry(const std::string& pcx, int entry) {
    // Entry 9, for example, lies at byte 16 + 27 = 43 of the file.
    const auto* map = reinterpret_cast<const uint8_t*>(pcx.data()) + 16 + 3 * entry;
    return uint32_t{map[0]} << 16 | map[1] << 8 | map[2];
}

// Many colours, so that a free palette would take other ones than the task's.
uint32_t rainbow(int x, int y) {
    // Each channel stays within a byte as long as x and y are at most 63: 63 * 4 = 252 and (63 +
    // 63) * 2 = 252. A larger picture would let one channel spill into the next.
    return static_cast<uint32_t>((x * 4) << 24 | (y * 4) << 16 | ((x + y) * 2) << 8 | 0xFF);
}

TEST(Quizimg, APictureForATaskTakesItsPaletteOrKeepsItsTextColours) {
    const std::string folder = tests_support::makeFolder("palette_of");
    tests_support::writeFile(folder + "/tasks.qzl", twoTaskLibrary());
    tests_library_picture::writeFile(
        folder + "/rainbow.png",
        tests_library_picture::encodeAs("png", tests_library_picture::imageOf(64, 64, rainbow)));
    // Task 1 has a picture, so its palette is already in use and all 16 entries must be taken over
    // unchanged.
    ASSERT_EQ(quizimg(folder, {"rainbow.png", "with.pcx", "--palette-of", "tasks.qzl:1"}).exitCode,
              0);
    const std::string with = tests_support::readFile(folder + "/with.pcx");
    for (int e = 0; e < 16; ++e)
        EXPECT_EQ(mapEntry(with, e), platform::colours::egaRgbWord(63 - e)) << e;
    // Task 0 has no picture: only the colour of its text line is bound, and the other entries are
    // free for the new picture.
    ASSERT_EQ(quizimg(folder, {"rainbow.png", "without.pcx", "--palette-of=tasks.qzl:0"}).exitCode,
              0);
    const std::string without = tests_support::readFile(folder + "/without.pcx");
    // The task's own entry 0 is 63, so black here shows that the entry was not copied from the
    // task.
    EXPECT_EQ(mapEntry(without, 0), 0u) << "colour 0 black";
    EXPECT_EQ(mapEntry(without, 9), platform::colours::egaRgbWord(63 - 9))
        << "the text line's colour kept";
    int taskColours = 0;
    // Entry 0 is left out, being checked above. Entry 9 matches by design, so the count is
    // normally at least 1; the limit of 8 leaves room for a few chance matches while still failing
    // if the whole palette is copied.
    for (int e = 1; e < 16; ++e)
        taskColours += mapEntry(without, e) == platform::colours::egaRgbWord(63 - e);
    EXPECT_LT(taskColours, 8) << "the other entries chosen for the picture";
}

TEST(Quizimg, HelpSpeaksTheLocalesLanguage) {
    const std::string folder = tests_support::makeFolder("help");
    const tests_support::Outcome english = quizimg(folder, {"--help"});
    EXPECT_EQ(english.exitCode, 0);
    // rfind with position 0 can match only at the start of the output, so a result of 0 means that
    // the output begins with this text.
    EXPECT_EQ(english.output.rfind("Usage: quizimg [-h | --help | --version | IN OUT.pcx", 0), 0u)
        << english.output;
    EXPECT_NE(english.output.find("--no-dither"), std::string::npos);
    const tests_support::Outcome russian = quizimg(folder, {"-h"}, "ru_RU.UTF-8");
    EXPECT_EQ(russian.exitCode, 0);
    EXPECT_EQ(russian.output.rfind("Использование: quizimg", 0), 0u) << russian.output;
    EXPECT_NE(russian.output.find("без растрирования"), std::string::npos);
    const tests_support::Outcome version = quizimg(folder, {"--version"});
    // Only the beginning is compared, so the test does not change with the version number.
    EXPECT_EQ(version.output.rfind("quizimg (quiz) ", 0), 0u);
}

// One row of the refusal table: the arguments, the exit code expected and a piece of the text that
// must appear among the error messages.
struct Refusal {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
};

TEST(Quizimg, WrongArgumentsAndFilesAreRefusedAndTheOldFileStays) {
    const std::string folder = tests_support::makeFolder("refusals");
    const picture::RgbaImage image = tests_library_picture::imageOf(160, 96, quadrants);
    const tests_library_picture::Bytes png = tests_library_picture::encodeAs("png", image);
    tests_library_picture::writeFile(folder + "/good.png", png);
    // Keeps the first percent of the bytes, rounded down: 50 percent of 1001 bytes is 500.
    auto cut = [](const tests_library_picture::Bytes& file, int percent) {
        return tests_library_picture::Bytes(file.begin(),
                                            file.begin() + file.size() * percent / 100);
    };
    tests_library_picture::writeFile(folder + "/half.png", cut(png, 50));
    tests_library_picture::writeFile(folder + "/cut.jpg",
                                     cut(tests_library_picture::encodeAs("jpeg", image), 90));
    // The early passes of an interlaced PNG already span the whole picture, so this cut loses only
    // later detail. The file must be refused all the same, not accepted as a coarse picture.
    tests_library_picture::writeFile(folder + "/cut.png",
                                     cut(tests_library_picture::interlacedPng(image), 90));
    tests_library_picture::writeFile(folder + "/cut.pcx",
                                     cut(tests_library_picture::colourPcx(image, 3), 90));
    tests_library_picture::writeFile(folder + "/huge.png",
                                     tests_library_picture::withSize(png, 5000, 5000));
    // Serves twice below, as a picture that is none and as a library that is none.
    tests_support::writeFile(folder + "/notes.txt", "Контрольная работа\n");
    tests_support::writeFile(folder + "/tasks.qzl", twoTaskLibrary());
    tests_support::writeFile(folder + "/swapped.qzl", swappedLibrary());
    // Exit code 2 stands for arguments refused as such, among them an output that is also an
    // input; 1 stands for files or tasks that cannot be used. No lib.qzl is made in the folder,
    // yet its rows expect 2, so the form of the argument has to be judged before the file is
    // opened.
    const Refusal refusals[] = {
        {{"good.png", "old.pcx", "--bogus"}, 2, "unknown or wrong argument --bogus\nUsage:"},
        {{"good.png", "old.pcx", "--mode", "3"}, 2, "argument --mode 3"},
        {{"good.png", "old.pcx", "--mode"}, 2, "argument --mode "},
        {{"good.png"}, 2, "give the picture and the PCX file"},
        {{"good.png", "old.pcx", "third"}, 2, "argument third"},
        {{"missing.png", "old.pcx"}, 1, "cannot read missing.png: No such file"},
        {{".", "old.pcx"}, 1, "cannot read .: Is a directory"},
        {{"notes.txt", "old.pcx"}, 1, "notes.txt is not a PNG, JPEG, GIF or BMP picture, nor"},
        {{"half.png", "old.pcx"}, 1, "half.png is damaged or cut short"},
        {{"cut.jpg", "old.pcx"}, 1, "cut.jpg is damaged or cut short"},
        {{"cut.png", "old.pcx"}, 1, "cut.png is damaged or cut short"},
        {{"cut.pcx", "old.pcx"}, 1, "cut.pcx is damaged or cut short"},
        {{"huge.png", "old.pcx"}, 1, "huge.png is too large"},
        {{"good.png", "no/such/folder/out.pcx"}, 1, "cannot write no/such/folder/out.pcx"},
        {{"good.png", "old.pcx", "--palette-of", "lib.qzl"}, 2, "argument --palette-of lib.qzl"},
        {{"good.png", "old.pcx", "--palette-of", "lib.qzl:x"}, 2, "--palette-of lib.qzl:x"},
        {{"good.png", "old.pcx", "--palette-of", "none.qzl:0"}, 1, "cannot read none.qzl"},
        {{"good.png", "old.pcx", "--palette-of", "notes.txt:0"}, 1, "notes.txt is not a task"},
        {{"old.pcx", "./old.pcx"}, 2, "old.pcx is a file it reads; it is not overwritten"},
        {{"good.png", "tasks.qzl", "--palette-of", "tasks.qzl:0"}, 2, "tasks.qzl is a file it"},
        {{"good.png", "old.pcx", "--palette-of", "tasks.qzl:2"}, 1, "tasks.qzl has no task 2"},
        {{"good.png", "old.pcx", "--palette-of", "swapped.qzl:3"}, 1, "swapped.qzl is not a task"},
    };
    for (const Refusal& r : refusals) {
        // Written afresh for each row, so that damage done in one round cannot fail the next. It
        // is also the input of the row that names old.pcx twice.
        tests_support::writeFile(folder + "/old.pcx", "old");
        const tests_support::Outcome outcome = quizimg(folder, r.args);
        // The third argument is added only where there is one, as one row has a single argument.
        SCOPED_TRACE(r.args[0] + (r.args.size() > 2 ? " " + r.args[2] : ""));
        EXPECT_EQ(outcome.exitCode, r.exitCode);
        EXPECT_NE(outcome.errors.find(r.says), std::string::npos) << outcome.errors;
        // Checked for every row, also for those that name another output file.
        EXPECT_EQ(tests_support::readFile(folder + "/old.pcx"), "old");
    }
    const tests_support::Outcome russian = quizimg(folder, {"notes.txt", "old.pcx"}, "ru_RU.UTF-8");
    EXPECT_NE(russian.errors.find("notes.txt — не рисунок"), std::string::npos) << russian.errors;
}

}  // namespace
