// The window tests need the application object before the first window.
#include <gtest/gtest.h>

#include "gui/forms.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    gui::Application->Initialize();
    gui::Application->SetTitle("Korvane");
    return RUN_ALL_TESTS();
}
