#pragma once
// Makes the demo classroom in the current folder: draws each task's picture in the
// task's display mode, captures it, ships it as a PCX file, writes the task with the
// library writer, then the configuration and the roster. Needs a started machine.
namespace tools::demo {

// 0, or 1 after saying on standard error what could not be made.
int makeClassroom();

}  // namespace tools::demo
