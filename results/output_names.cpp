#include "results/output_names.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace results {

namespace {

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa = {}, sb = {};
    const bool aExists = ::stat(a.c_str(), &sa) == 0, bExists = ::stat(b.c_str(), &sb) == 0;
    if (aExists && bExists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (aExists || bExists) return false;
    std::error_code errorA, errorB;
    const auto resolvedA =
        std::filesystem::weakly_canonical(std::filesystem::absolute(a, errorA), errorA);
    const auto resolvedB =
        std::filesystem::weakly_canonical(std::filesystem::absolute(b, errorB), errorB);
    return !errorA && !errorB && resolvedA == resolvedB;
}

}  // namespace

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
        for (size_t j = 0; j < i; ++j)
            if (sameFile(*outputs[i], *outputs[j])) return Clash::TWICE;
    }
    return Clash::NONE;
}

}  // namespace results
