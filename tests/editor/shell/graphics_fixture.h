#pragma once
// In-process tests of the editor's drawing: the emulated PC's memory, keyboard and
// graphics set up as the editor's start-up leaves them (EGA 640 x 350, menu font), and
// a fresh editor record for each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "editor/task/editor.h"

namespace tests_editor_shell {

class EditorGraphics : public testing::Test {
   public:
    // Keys waiting in the BIOS buffer for the code under test.
    static void typeAhead(std::initializer_list<uint16_t> keys);
    // Pixels of colour in the rectangle (inclusive corners).
    static int pixels(int colour, int left, int top, int right, int bottom);

   protected:
    void SetUp() override;

    editor::task::Editor session;
    editor::shell::Ui& ui = session.ui;
};

}  // namespace tests_editor_shell
