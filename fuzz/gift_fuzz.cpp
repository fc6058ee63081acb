// The GIFT reader on any bytes: it never crashes, every question it takes is one
// the layout either refuses with its reason or makes a task the runner can show.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/question_checks.h"
#include "quizlib/gift_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::checkQuestions(quizlib::readGift(text), fuzz::lineCount(data, size));
    return 0;
}
