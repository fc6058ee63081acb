/*
 * Builds the seeds in memory and writes them into one folder per harness. writeSeeds sets up the
 * emulated DOS memory, makes the folders and runs the writers in turn; each reports failure as
 * false, and the first failure stops the rest. The library and PCX writers draw on the graphics
 * screen and read it back as a memory block, so they need that memory and an open mode first. The
 * other writers only format bytes and need nothing but their folder.
 */
#include "fuzz/seed_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "library/journal_format.h"
#include "library/library_file.h"
#include "library/task.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "quizlib/question_writers.h"
#include "tests/library/picture/picture_files.h"
#include "tests/results/block_generator.h"
#include "tools/demo/pcx_writer.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF pairs and 0x1A bytes of the seeds as given, and truncation replaces
// a seed of an earlier run. A file that cannot be opened also ends as false, because the failed
// open leaves the stream in an error state that the write does not clear.
bool writeBytes(const fs::path& path, const void* bytes, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// The length comes from the string and not from a terminator, so an empty text still makes a file,
// of zero bytes.
bool writeText(const fs::path& path, const std::string& text) {
    return writeBytes(path, text.data(), text.size());
}

// Closes the mode of the previous caller before opening the next, so it can be called again and
// again. The 480-line mode needs the VGA driver and the others here use EGA. Driver and mode go by
// address, and both are this function's own copies.
void openMode(int mode) {
    int driver = mode == platform::gfx::MODE_VGA_480 ? platform::gfx::VGA : platform::gfx::EGA;
    platform::gfx::close();
    platform::gfx::open(&driver, &mode, "");
}

// A 40 x 24 picture of four colour bars, so that every plane has set and clear bits.
platform::memory::BlockRef drawnImage() {
    // The bars are 10 pixels wide, at columns 0-9, 10-19, 20-29 and 30-39 of rows 0-23. Together
    // they cover the whole area read back below, so nothing drawn earlier gets into the image.
    for (int colour = 0; colour < 4; ++colour) {
        platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 3 + colour * 4);
        platform::gfx::bar(colour * 10, 0, colour * 10 + 9, 23);
    }
    // Corners are inclusive: 0 to 39 and 0 to 23 make 40 x 24 pixels. The size must be asked for
    // the same corners as getImage uses, and in the same open mode, or the copy would not match
    // its block.
    const platform::memory::BlockRef image =
        platform::memory::allocBlock(platform::gfx::imageSize(0, 0, 39, 23));
    platform::gfx::getImage(0, 0, 39, 23, platform::memory::blockAddress(image));
    // The caller owns the block: writePictures frees it directly, writeLibraries through the task
    // that holds it.
    return image;
}

// A task with a picture, two frames and a Cyrillic line, in mode.
void fillTask(library::Task& task, platform::memory::BlockRef image,
              platform::memory::BlockRef text) {
    // Each count must agree with the entries filled in below it. The picture's 39 and 23 are the
    // last column and row that drawnImage reads. The task keeps both block references, so the
    // blocks must live until it has been written.
    task.frameCount = 2;
    task.frames[0] = {100, 40, 100, 100, 0};
    task.frames[1] = {100, 40, 300, 100, 0};
    task.correctFrame = 1;
    task.pictureCount = 1;
    task.pictures[0] = {39, 23, 20, 30, 0, image, 0};
    task.textCount = 1;
    // The text takes 24 bytes in CP866, one for each character, and a closing zero; the block must
    // have room for all 25. A longer line here would need checking against READ_LINE_BLOCK_BYTES.
    std::strcpy(reinterpret_cast<char*>(platform::memory::blockAddress(text)),
                "Сколько будет 2 + 2? ═╬═"_cp866);
    task.lines[0] = {0x1000 | 16, 20, 14, text};
}

// The library writer takes DOS names: the libraries are made in the folder itself.
bool writeLibraries(const fs::path& folder) {
    // The old folder is put back at the end, whether or not the writing worked. The folder given
    // to writeSeeds may be relative, and the writers that follow would otherwise look for theirs
    // inside the library folder.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    bool written = true;
    for (int mode :
         {platform::gfx::MODE_EGA_200, platform::gfx::MODE_EGA_350, platform::gfx::MODE_VGA_480}) {
        // The mode must be open before drawnImage runs, since the image is drawn on and read from
        // the screen of that mode. The same number is then stored in the task.
        openMode(mode);
        library::Task task;
        task.mode = static_cast<int16_t>(mode);
        fillTask(task, drawnImage(), platform::memory::allocBlock(library::READ_LINE_BLOCK_BYTES));
        const std::string name = "tasks_mode" + std::to_string(mode) + ".qzl";
        // Appending the same task twice gives a library of more than one task. After a failure
        // nothing more is appended, but the loop still frees the blocks of each pass.
        for (int copies = 0; copies < 2; ++copies)
            written = written && library::appendTask(name.c_str(), task) == 0;
        // Releases the image and the text line allocated in this pass; the next mode allocates its
        // own.
        library::freeItemBlocks(task);
    }
    // The 8 bytes of an empty library, as removing its only task leaves it.
    openMode(platform::gfx::MODE_EGA_350);
    library::Task blank;
    // The removal runs only if the append worked, and index 0 is the task just added.
    written = written && library::appendTask("empty.qzl", blank) == 0 &&
              library::removeTask("empty.qzl", 0) == 0;
    fs::current_path(before);
    return written;
}

// Draws one image and encodes it in two PCX layouts, with the palette of the open mode.
bool writePictures(const fs::path& folder) {
    openMode(platform::gfx::MODE_EGA_350);
    const platform::memory::BlockRef image = drawnImage();
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    const uint8_t* block = platform::memory::blockAddress(image);
    const std::vector<uint8_t> four = tools::demo::encodeFourPlanes(block, palette);
    const std::vector<uint8_t> one = tools::demo::encodeOnePlane(block, palette);
    // Both encoders read through the block's address, so it can be freed only after the second has
    // returned its own bytes.
    platform::memory::freeBlock(image);
    return writeBytes(folder / "four_planes.pcx", four.data(), four.size()) &&
           writeBytes(folder / "one_plane.pcx", one.data(), one.size());
}

// Small pictures of each format the picture reader decodes, and a huge one of each.
uint32_t colourSteps(int x, int y) {
    // Packs three steps and a last byte into 32 bits. At x = 5, y = 3 the steps are 200, 180 and
    // 160, giving 0xC8B4A0FF; on the diagonal the last byte is 0. The 6 x 4 picture keeps each
    // step within a byte, but x above 6 or y above 4 would pass 255 and spill into the
    // neighbouring one.
    return static_cast<uint32_t>((x * 40) << 24 | (y * 60) << 16 | ((x + y) * 20) << 8 |
                                 (x == y ? 0x00 : 0xFF));
}

// Encodes one 6 x 4 image in several formats and variants, so that the corpus reaches different
// decoding paths from the same pixels.
bool writePictureFiles(const fs::path& folder) {
    const library::picture::RgbaImage image = tests_library_picture::imageOf(6, 4, colourSteps);
    const std::vector<std::pair<const char*, tests_library_picture::Bytes>> files = {
        {"alpha.png", tests_library_picture::encodeAs("png", image)},
        {"photo.jpg", tests_library_picture::encodeAs("jpeg", image)},
        {"frames.gif", tests_library_picture::twoFrameGif()},
        {"plain.bmp", tests_library_picture::encodeAs("bmp", image)},
        {"interlaced.png", tests_library_picture::interlacedPng(image)},
        {"progressive.jpg",
         tests_library_picture::jpegOf(image, tests_library_picture::JpegKind::PROGRESSIVE)},
        {"cmyk.jpg",
         tests_library_picture::jpegOf(image, tests_library_picture::JpegKind::ADOBE_CMYK)},
        {"rgb24.pcx", tests_library_picture::colourPcx(image, 3)},
        {"mapped256.pcx", tests_library_picture::colourPcx(image, 1)}};
    bool written = true;
    for (const auto& [name, bytes] : files) {
        // 5000 x 4000 is 20 million pixels, above the 16 megapixels that quizimg names as its
        // limit, so these seeds lead to the refusal of large pictures.
        const tests_library_picture::Bytes huge =
            tests_library_picture::withSize(bytes, 5000, 4000);
        written = written && writeBytes(folder / name, bytes.data(), bytes.size()) &&
                  writeBytes(folder / ("huge_" + std::string(name)), huge.data(), huge.size());
    }
    return written;
}

// The first seed has a setting after the 0x1A end-of-file byte. The second collects irregular
// lines: a CP866 comment, a key in capitals followed by a tab, a number with a letter behind it,
// an equals sign, and 99999, which no 16-bit field holds, with no line end after it.
bool writeConfigurations(const fs::path& folder) {
    return writeText(folder / "full",
                     "Libname lib.qzl\r\nManyTask 2\r\nMark3 1\r\nMark4 2\r\nMark5 2\r\n"
                     "TotalTime 600\r\nTaskTime 60\r\nShowTime 10\r\nPersons class.nam\r\n"
                     "Output quizer.res\r\nShow-Yes 2\r\n\x1A"
                     "ManyTask 9\r\n") &&
           writeText(folder / "sparse",
                     "; класс 9Б\r\nLIBNAME\tlib.qzl\r\nManyTask 3x\r\n"
                     "Show-Yes = 1\r\nTaskTime 99999"_cp866);
}

// The first roster mixes a heading without a number, padded numbers, tabs and a closing 0x1A. The
// second gives number 3 twice, once with a name of 120 characters, and ends a line with LF alone.
bool writeRosters(const fs::path& folder) {
    return writeText(folder / "class.nam",
                     "Список 9Б\r\n   12. Иванов И. 9Б\r\n    7.\tПетрова\tА.\r\n"
                     "   99.\t1-я группа\r\n\x1A"_cp866) &&
           writeText(folder / "long.nam",
                     "    3. " + std::string(120, 'x') + "\r\n    3. Сидоров\n\r\n"_cp866);
}

// The seeds differ in where the 0x1A marker lies: as the last byte, with 600 bytes after it, or
// absent from an empty file.
bool writeResultsFiles(const fs::path& folder) {
    const std::string block =
        "╔═════╤═══╗\r\n║   12│Иванов И. 9Б  5 │ 3 из 3  за  40 ceк │ 1/09/126║\r\n╚═══╝\r\n"_cp866;
    return writeText(folder / "one_block.res", block + "\x1A") &&
           writeText(folder / "marker_far_back.res", block + "\x1A" + std::string(600, '-')) &&
           writeText(folder / "empty.res", "");
}

// Classes as the runner writes them, one with time-outs that end tests early and
// numbers that outgrow their columns.
bool writeClassResults(const fs::path& folder) {
    // Both files come from the generator whose blockBytes the results harness uses to format a
    // block and read it back.
    return writeText(folder / "class.res", tests_results::resultsFile(tests_results::randomClass(
                                               1, {12, 20, 10, 4, 0.1}))) &&
           writeText(folder / "wide.res", tests_results::resultsFile(tests_results::randomClass(
                                              2, {4, 1500, 20, 16, 0.3})));
}

// One script mixes commands with several ways to name a key: plain names, Ctrl and Shift
// combinations, a grey key and a hexadecimal code. The Cyrillic text is left without the CP866
// conversion that the DOS files get.
bool writeScripts(const fs::path& folder) {
    return writeText(folder / "every_command",
                     "# a student\ntype 1012\nkey Enter\ntype Иванов 9Б\nkey Enter Space\n"
                     "ahead Esc F10 Ctrl+PgUp Grey+ Shift+Space 0x1C0D\nahead-type ab\n"
                     "wait 1.5\nsnap a.png\nscreen a.txt\n");
}

// Journals of a test of three tasks, each after the harness's mode byte (bit 0: the
// harness puts its library's stamp in, bit 1: Enter at the question): the test's
// record after a record with no test.
bool writeJournals(const fs::path& folder) {
    static library::JournalRecord record;
    // These values stay only in journals whose mode byte has bit 0 clear, here other_library with
    // mode 2; in the rest the harness puts its own stamp over them.
    record.library = {254, 0x12345678, 4};
    record.manyTask = 3;
    record.totalTime = 300;
    record.taskTime = 60;
    record.student.personalNumber = 12;
    std::strcpy(record.student.studentName, "Иванов И. 9Б"_cp866);
    record.date = {2026, 9, 1};
    record.randomState = 0x2A2A2A2A;
    // One entry for each of the three tasks. Their seconds add up to the used times below: 3 + 5 =
    // 8 after two answers and 3 + 5 + 60 = 68 after three, the last being the full task time. In
    // out_of_time the 300 used seconds equal the total time after one answer.
    const library::ChoiceEntry entries[] = {
        {2, 3, library::OUTCOME_CORRECT}, {0, 5, 1}, {3, 60, library::OUTCOME_TIMEOUT}};
    std::copy(std::begin(entries), std::end(entries), record.entries);
    const struct {
        const char* name;
        uint8_t mode;
        int16_t answered;
        int16_t usedSeconds;
    } journals[] = {{"fresh", 3, 0, 0},
                    {"two_answered", 3, 2, 8},
                    {"complete_esc", 1, 3, 68},
                    {"out_of_time", 3, 1, 300},
                    {"other_library", 2, 2, 8}};
    // Room for the mode byte and two records of the greatest length.
    static uint8_t bytes[1 + 2 * library::JOURNAL_MAX_BYTES];
    bool written = true;
    for (const auto& journal : journals) {
        // Sequence and state are set again in each pass because the previous one left them at 5
        // and TESTING. The second record has the higher sequence number, which marks it as the
        // later of the two.
        record.sequence = 4;
        record.state = library::JournalState::WAITING;
        bytes[0] = journal.mode;
        const uint32_t size = library::encodeJournal(record, bytes + 1);
        record.sequence = 5;
        record.state = library::JournalState::TESTING;
        record.answered = journal.answered;
        record.usedSeconds = journal.usedSeconds;
        library::encodeJournal(record, bytes + 1 + size);
        // The length counts on both records encoding to the same size: the second starts right
        // after the first, and its own returned size is not used.
        written = written && writeBytes(folder / journal.name, bytes, 2 * size + 1);
    }
    return written;
}

}  // namespace

// Question files as quizlib writes them (GIFT and Moodle XML) and as Aiken is typed.
bool writeQuestionFiles(const fs::path& root) {
    // The texts hold characters that have a meaning in GIFT, such as =, {, }, ~, : and #, and a
    // line break, so the writers must escape them. The number after the answers is the correct one
    // counted from 0: 1 picks the second answer of the sum.
    quizlib::Question sum{1,  "Сложение", "Сколько будет 2 + 2?\nОдин ответ.", {"3", "4 = {IV}"}, 1,
                          "", ""};
    quizlib::Question truth{1,  "", "Волга ~ река: впадает в #Каспий", {"Верно", "Неверно"}, 0,
                            "", ""};
    // The picture's bytes are just the 8-byte PNG signature, enough to put an attachment into the
    // exported files.
    const std::vector<quizlib::ExportedQuestion> questions = {
        {sum, "", ""}, {truth, "sum.png", "\x89PNG\r\n\x1A\n"}};
    // Takes the root because it fills three harness folders. The typed seeds add forms of their
    // own: T and FALSE# as short answers, an [html] prefix, and Aiken options written both as A)
    // and as A.
    return writeText(root / "gift" / "two_questions.gift", quizlib::giftOf(questions)) &&
           writeText(root / "gift" / "true_false.gift",
                     "// picture: a.png\n::T::Верно?{T}\n\n[html]<p>Нет?</p>{FALSE#no}\n") &&
           writeText(root / "moodle_xml" / "two_questions.xml", quizlib::moodleXmlOf(questions)) &&
           writeText(root / "moodle_xml" / "true_false.xml",
                     "<?xml version=\"1.0\"?>\n<quiz><question type=\"truefalse\"><questiontext>"
                     "<text>Да?</text></questiontext><answer fraction=\"100\"><text>true</text>"
                     "</answer><answer fraction=\"0\"><text>false</text></answer></question>"
                     "</quiz>\n") &&
           writeText(root / "aiken" / "two_questions.txt",
                     "Сколько будет 2 + 2?\nA) 3\nB) 4\nANSWER: B\n\n// picture: x.png\n"
                     "Где Волга?\nA. в России\nB. в Африке\nANSWER: A\n");
}

bool writeSeeds(const std::string& folder) {
    // Must come before any writer that allocates blocks. The size is 65535 x 16 = 1,048,560 bytes.
    platform::dos::resetMemory(0xFFFF * 16);
    const fs::path root = folder;
    // Opening a file does not create its folder, so all folders are made first. The names must
    // match those used below and in writeQuestionFiles. A folder that cannot be made throws
    // instead of returning false.
    for (const char* harness : {"library", "pcx", "config", "roster", "end_marker", "script",
                                "picture", "results", "journal", "gift", "aiken", "moodle_xml"})
        fs::create_directories(root / harness);
    // The hand-written result blocks go to end_marker, while results gets the generated classes.
    // Seeds written before a failure stay on disk.
    const bool written = writeLibraries(root / "library") && writePictures(root / "pcx") &&
                         writeConfigurations(root / "config") && writeRosters(root / "roster") &&
                         writeResultsFiles(root / "end_marker") && writeScripts(root / "script") &&
                         writePictureFiles(root / "picture") &&
                         writeClassResults(root / "results") && writeJournals(root / "journal") &&
                         writeQuestionFiles(root);
    // Closes the mode that the library or picture writer left open, also after a failure.
    platform::gfx::close();
    return written;
}

}  // namespace fuzz
