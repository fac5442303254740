// The window tests need the application object before the first window.
#include <gtest/gtest.h>

#include "gui/forms.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    gui::Application->Initialize(korvane::Program());
    gui::Application->SetTitle("Korvane");
    return RUN_ALL_TESTS();
}
