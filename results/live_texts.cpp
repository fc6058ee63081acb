/*
 * Picks one text by what is to be said and by language, with both wordings side by side in each
 * case. Russian has to be asked for; any other language gets English.
 */
#include "results/live_texts.h"

namespace results {

std::string liveText(Language language, LiveSay say) {
    const bool ru = language == Language::RUSSIAN;
    switch (say) {
        case LiveSay::USAGE:
            return ru ? "Использование: quizres --live ПАПКА... [--html ФАЙЛ.html] "
                        "[--serve [АДРЕС:]ПОРТ]\n"
                      : "Usage: quizres --live FOLDER... [--html OUT.html] "
                        "[--serve [ADDRESS:]PORT]\n";
        case LiveSay::NO_FOLDER:
            return ru ? "не названа ни одна папка класса" : "no classroom folder named";
        // This text and some others start with a verb or end in a colon, so the caller has to put
        // the option, file or address before or after them.
        case LiveSay::NEEDS_OUTPUT:
            return ru ? "требует --html ФАЙЛ.html или --serve ПОРТ"
                      : "needs --html OUT.html or --serve PORT";
        // The range is written out in both wordings and must be kept in step with PORT_MAX of the
        // option parser.
        case LiveSay::BAD_ADDRESS:
            return ru ? "требует [АДРЕС:]ПОРТ, порт от 0 (любой свободный) до 65535"
                      : "needs [ADDRESS:]PORT, the port 0 (any free one) to 65535";
        case LiveSay::OUTPUT_IN_FOLDER:
            return ru ? "лежит в папке класса, куда просмотр ничего не пишет"
                      : "is in a classroom folder, which the live view never writes";
        case LiveSay::CANNOT_SERVE:
            return ru ? "не удаётся открыть для приёма" : "cannot be listened on";
        case LiveSay::SERVING:
            return ru ? "страница класса:" : "the classroom's page:";
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return "";
}

}  // namespace results
