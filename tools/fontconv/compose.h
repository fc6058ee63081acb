#pragma once
// Makes a console font true CP866: the alt fonts hold other signs at 0xF2-0xF7 and
// 0xFC-0xFD, where CP866 has Є є Ї ї Ў ў № ¤; these are composed from their neighbours,
// and 0xFF, the no-break space, is made blank.
#include "tools/fontconv/psf.h"

namespace tools::fontconv {

void composeCp866(Font* font);

}  // namespace tools::fontconv
