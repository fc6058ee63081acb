/*
 * Frees the image and text blocks that a task's items hold and sets each handle to NO_BLOCK,
 * leaving the counts unchanged.
 */
#include "library/task.h"

namespace library {

void freeItemBlocks(Task& task) {
    for (int i = 0; i < task.pictureCount; ++i) {
        platform::memory::freeBlock(task.pictures[i].image);
        task.pictures[i].image = platform::memory::NO_BLOCK;
    }
    for (int i = 0; i < task.textCount; ++i) {
        platform::memory::freeBlock(task.lines[i].text);
        task.lines[i].text = platform::memory::NO_BLOCK;
    }
}

}  // namespace library
