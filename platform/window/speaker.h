#pragma once
// The PC speaker as the bell uses it: a short square-wave beep. Without a sound device
// the bell is silent, and what the sound libraries say of it goes to the event log
// (QUIZ_LOG), not to standard error; the speaker never stops a program.

namespace platform::window {

void openSpeaker();
void closeSpeaker();
void beep();

}  // namespace platform::window
