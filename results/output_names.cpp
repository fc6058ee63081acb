#include "results/output_names.h"

#include <vector>

#include "library/host_files.h"

namespace results {

using library::sameFile;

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
