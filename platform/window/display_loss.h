#pragma once
// The connection to the X display lost (the server killed or gone away).
namespace platform::window {

// From now on a lost connection runs the machine's hang-up with the window's front end
// silenced; a program without a hang-up ends as Xlib ends it (its message, exit code 1).
void watchDisplayConnection();

}  // namespace platform::window
