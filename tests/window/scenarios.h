// The window scenarios: short scripts of real input and expectations, run
// against every backend.
//
// One step per line or per ';'. Input steps:
//   type TEXT            characters typed into the focused control
//   key NAME [MOD...]    a key (Return Enter Tab Escape Space Left Right Up
//                        Down Backspace Delete V C M N F1 1-6; Alt alone; the
//                        keypad's Kp1 Kp3, and KpEnd KpPageDown with NumLock
//                        off) with shift / ctrl / alt
//   walk NAME[+MOD...] C1 C2 ...  the key (with +shift, +ctrl, +alt held)
//                        pressed once per control, the focus expected on
//                        C1, then C2, ...
//   click CONTROL        a left click in the middle of the control
//   rclick CONTROL       a right click there
//   setclip "TEXT"       the clipboard is given TEXT
//   paste "TEXT"         the clipboard is given TEXT, then Ctrl+V
// Expectations:
//   focus CONTROL; text CONTROL "T"; selected FIELD "T";
//   enabled CONTROL; disabled CONTROL; clipboard "T"; hint CONTROL "T";
//   infobox STEP         STEP opens the version box, which is checked and
//                        closed with OK
//   checkbox "TEXT" [copy] [yes|no] [then "TEXT2"] STEP
//                        STEP opens the box of the message check, showing
//                        TEXT; it is closed with OK, or answered Yes or No,
//                        after Ctrl+C in the box with copy; with then, one
//                        more box of the same caption follows, showing
//                        TEXT2 (closed with OK), without, none; TEXT "*"
//                        is what the box's text function gives for the
//                        clipboard set last (the text table checks the
//                        wording)
//   parambox "TEXT" STEP STEP opens the parameter box (F1), showing TEXT
//                        with the information icon; it is closed with OK
//   nobox STEP           STEP opens no box
//   menu KEYS STEP       STEP opens a popup menu, in which KEYS (key names
//                        joined by ",", each NAME[+MOD...]) are pressed
//   nomenu STEP          STEP opens no menu
//   menulines "TEXT"     the last menu's lines joined by \n, an unavailable
//                        one after "~ ", accelerator marks (&) kept
//   closed
// Quoted texts take \t \n \r \" \\ escapes, and any other character as it
// stands (a NUL included).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvane::test {

struct Scenario {
    const char* name;
    const char* script;
};

const std::vector<Scenario>& WindowScenarios();

class WindowDriver;

// Runs one script; returns a description of every failed step ("" if none).
std::string RunScenario(WindowDriver& driver, const std::string& script);

// The check's box for a GS reset whose checksum is 7F, as a quoted word
// of a script: the verdict up to its last paragraph (the question, or why
// none is asked, follows).
inline constexpr char kWrongResetVerdict[] =
    "チェックサム 7F は間違いです。正しくは 41 です。\\n\\nバイトを欄に入れて GO を実行しました。"
    "Sum は正しいチェックサムです。\\n\\nパラメーター: モード・セット (MODE SET)\\n値: 00 = GS Reset";

// The version box's text, written out: five lines joined by CR LF (name,
// version, an empty line, the credit and the contact address).
std::string ExpectedInfoText();

// Whether a box's shown text is the given text laid out in the box's lines
// (gui/box_lines.cpp): a break the box adds stands where the text has a
// space or none, a list line continues after an ideographic space.
bool LaidOutFrom(const std::string& shown, const std::string& text);

}  // namespace korvane::test

namespace korvane::test {
inline void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
}  // namespace korvane::test
