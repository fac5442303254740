// The program's main block: one copy per user, the application object, the
// main window and its message loop.
#include "app/instance_lock.h"
#include "gui/forms.h"
#include "ui/form_unit.h"
#include "ui/program.h"

int main() {
    // Before anything touches the display: a second copy leaves at once,
    // silently, and does not bring the first one forward.
    const korvane::InstanceLock lock(korvane::LockName(korvane::kExecutableName));
    if (lock.AnotherCopyRuns()) return 0;

    gui::Application->Initialize(korvane::Program());
    gui::Application->SetTitle("Korvane");
    gui::Application->CreateForm(Form1);
    // A window the system could not make has been reported: no window
    // with missing controls, and a failed start.
    return gui::Application->Run() ? 0 : 1;
}
