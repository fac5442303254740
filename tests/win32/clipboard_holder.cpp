// Holds the clipboard open, as a slow program may, until told to let go:
// clipboard_holder HELD RELEASE opens the clipboard, sets the named event
// HELD, waits for the named event RELEASE (20 s at most), closes the
// clipboard and ends. Exit status 1 when the clipboard could not be opened
// or the events not found.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[1]);
    const HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, argv[2]);
    if (!held || !release || !OpenClipboard(nullptr)) return 1;
    SetEvent(held);
    WaitForSingleObject(release, 20000);
    CloseClipboard();
    return 0;
}
