// The fonts of a Win32 form: the first installed family of the font's
// list, in a normal and a bold weight.
#include "gui/win32/backend.h"

#include <algorithm>

namespace gui::native::win32 {
namespace {

BYTE CharsetOf(TFontScript script) { return script == TFontScript::Japanese ? SHIFTJIS_CHARSET : DEFAULT_CHARSET; }

int CALLBACK FamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

bool Installed(HDC dc, const std::wstring& face, BYTE charset) {
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    std::copy(face.begin(), face.end(), wanted.lfFaceName);
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, FamilyFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace

FormFonts::~FormFonts() { Delete(); }

// Asked for a family that is missing, the font mapper picks by character
// set alone and may give a monospaced face. With none of the list
// installed, the first is asked for all the same.
void FormFonts::Choose(const TFont& font) {
    charset_ = CharsetOf(font.Script);
    face_ = font.Families.empty() ? std::wstring() : Widen(font.Families.front());
    const HDC dc = GetDC(nullptr);
    for (const std::string& family : font.Families) {
        const std::wstring face = Widen(family);
        if (Installed(dc, face, charset_)) {
            face_ = face;
            break;
        }
    }
    ReleaseDC(nullptr, dc);
}

void FormFonts::Make(int pixelHeight) {
    Delete();
    const auto make = [&](int weight) {
        return CreateFontW(pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, charset_, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face_.c_str());
    };
    normal_ = make(FW_NORMAL);
    bold_ = make(FW_BOLD);
}

void FormFonts::Delete() {
    for (HFONT f : {normal_, bold_}) {
        if (f) DeleteObject(f);
    }
    normal_ = bold_ = nullptr;
}

}  // namespace gui::native::win32
