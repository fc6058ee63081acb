# The copyright and licence lines every program's --version ends with (GNU's form),
# for the C++ programs (licence.h.in) and the launcher (packaging/quiz-classroom.in).
set(QUIZ_LICENCE_ENGLISH "Copyright (C) 2026 The quiz developers
License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.")
set(QUIZ_LICENCE_RUSSIAN "Copyright (C) 2026 The quiz developers
Лицензия GPLv2+: GNU GPL версии 2 или более поздней <https://gnu.org/licenses/gpl.html>.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.")
