/*
 * Cuts bytes into lines, hands each to the block scanner and files what it finds: whole blocks go
 * into the set, damage and stray text to the report function. feed takes pieces of any size, since
 * pending carries an unfinished line into the next piece. finish must follow the last piece, or a
 * last line without a line end would be lost and the scanner would not learn of the end.
 */
#include "results/results_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace results {

namespace {

constexpr size_t CHUNK_BYTES = 1 << 20;
// A line longer than this is no block line; only its end is kept, where a block
// appended without a line end before it would start.
constexpr size_t KEPT_LINE_BYTES = 4096;

struct FileReader {
    ResultsSet* set;
    const ProblemReport& report;
    BlockScanner scanner;
    std::string pending;  // the start of a line that goes on in the next chunk
    uint32_t lineNumber = 0;
};

void take(FileReader& r, const ScanEvent& event) {
    switch (event.found) {
        case Found::NOTHING:
            return;
        case Found::BLOCK:
            // The block is moved out of the scanner; a duplicate is not reported, only counted by
            // addBlock.
            addBlock(*r.set, std::move(r.scanner.block));
            return;
        case Found::DAMAGED:
            ++r.set->damaged;
            r.report(event);
            return;
        case Found::STRAY_TEXT:
            r.report(event);
            return;
    }
}

void takeLine(FileReader& r, std::string_view line) {
    // Cut here rather than in feed, so that a CR LF split between two chunks works too: the CR
    // waits in pending.
    if (line.ends_with('\r')) line.remove_suffix(1);
    take(r, scanLine(r.scanner, line, ++r.lineNumber));
}

void feed(FileReader& r, std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            r.pending.append(bytes);
            // Cutting only beyond twice the kept size saves moving bytes for each small piece;
            // 8193 pending bytes shrink to the last 4096.
            if (r.pending.size() > 2 * KEPT_LINE_BYTES)
                r.pending.erase(0, r.pending.size() - KEPT_LINE_BYTES);
            return;
        }
        if (r.pending.empty()) {
            takeLine(r, bytes.substr(0, end));
        } else {
            r.pending.append(bytes.substr(0, end));
            takeLine(r, r.pending);
            r.pending.clear();
        }
        bytes.remove_prefix(end + 1);
    }
}

void finish(FileReader& r) {
    // exchange empties pending, and the string it returns lives until takeLine is done with the
    // view of it.
    if (!r.pending.empty()) takeLine(r, std::exchange(r.pending, {}));
    take(r, finishScan(r.scanner, r.lineNumber));
}

}  // namespace

void readResultsBytes(std::string_view bytes, ResultsSet* set, const ProblemReport& report) {
    FileReader reader{set, report, {}, {}, 0};
    feed(reader, bytes);
    finish(reader);
}

bool readResultsFile(const std::string& path, ResultsSet* set, const ProblemReport& report) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    FileReader reader{set, report, {}, {}, 0};
    std::vector<char> chunk(CHUNK_BYTES);
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0)
        feed(reader, std::string_view(chunk.data(), got));
    // fread gives 0 both at the end and on an error. After an error the blocks already added stay
    // in the set, and finish is not run.
    if (std::ferror(file.get())) return false;
    finish(reader);
    return true;
}

}  // namespace results
