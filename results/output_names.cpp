/*
 * Decides whether a named output would overwrite something that must be kept. outputClash takes
 * the outputs in a fixed order and compares each with the inputs, the library and the outputs
 * before it, then has heldIn look into the existing file. Identity is checked before content, so a
 * file given as an input is reported as RESULTS_FILE, not HOLDS_RESULTS.
 */
#include "results/output_names.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "library/directory_view.h"
#include "library/host_files.h"
#include "results/block_scanner.h"

namespace results {

using library::sameFile;

namespace {

// What an existing output file holds that must not be lost: results blocks or a task
// library; NONE for anything else, and for a file that is not there or not plain.
Clash heldIn(const std::string& path) {
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Clash::NONE;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    library::TaskDirectory directory;
    if (library::viewLibrary(reinterpret_cast<const uint8_t*>(bytes.data()),
                             static_cast<uint32_t>(bytes.size()), &directory) == 0)
        return Clash::HOLDS_LIBRARY;
    BlockScanner scanner;
    // One scanner sees all lines in order, since a block spans several of them.
    uint32_t number = 0;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (scanLine(scanner, line, ++number).found == Found::BLOCK) return Clash::HOLDS_RESULTS;
        at = end + 1;
    }
    return Clash::NONE;
}

}  // namespace

// offending is filled before each output's checks, so it means something only when the result is
// not NONE.
Clash outputClash(const Options& options, std::string* offending) {
    std::vector<const std::string*> outputs;
    for (const std::string* output : {&options.csv, &options.xlsx, &options.html, &options.slips})
        if (!output->empty()) outputs.push_back(output);
    for (size_t i = 0; i < outputs.size(); ++i) {
        *offending = *outputs[i];
        for (const std::string& input : options.inputs)
            if (sameFile(*outputs[i], input)) return Clash::RESULTS_FILE;
        if (!options.library.empty() && sameFile(*outputs[i], options.library))
            return Clash::LIBRARY;
        // Looks only at earlier outputs, so each pair is compared once and no output with itself.
        for (size_t j = 0; j < i; ++j)
            if (sameFile(*outputs[i], *outputs[j])) return Clash::TWICE;
        if (const Clash held = heldIn(*outputs[i]); held != Clash::NONE) return held;
    }
    return Clash::NONE;
}

}  // namespace results
