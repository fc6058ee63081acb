# Header only: the EGA colours are worked out where they are used, at compile time.
set(ROOM_SOURCES)
