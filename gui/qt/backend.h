// Shared pieces of the Qt backend: text conversion and the hook that hands
// a widget's events to the form library's rules (control.cpp, hints.cpp).
// The control wrappers themselves are in control.h.
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/controls.h"
#include "gui/native.h"

namespace gui::native::qt {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

// Returns true when the event is used up by the form's own rules (keys that
// move the focus or press a button, hints that must not show).
bool Intercept(TControl& control, QEvent& event);
// The hint rule: true (the tooltip event used up) when the hint must not show.
bool SuppressHint(TControl& control, QEvent& event);
// Reports a native focus change; window activation is no focus move.
void ReportFocusIn(TControl& control, const QFocusEvent& event);

Qt::FocusReason ToQtReason(TFocusReason reason);

// A typographic point is 1/72 inch: Qt keeps font sizes in points.
inline constexpr double kPointsPerInch = 72.0;

// The Qt font of a form's font: the installed ones of its families (font.cpp).
QFont FormFont(const TFont& font);

// A native widget whose events pass the form's rules first.
template <class W>
class Hooked : public W {
public:
    Hooked(TControl& control, QWidget* parent) : W(parent), control_(control) {
        this->setObjectName(ToQ(control.Name()));
    }

protected:
    bool event(QEvent* e) override { return Intercept(control_, *e) || W::event(e); }
    void focusInEvent(QFocusEvent* e) override {
        W::focusInEvent(e);
        ReportFocusIn(control_, *e);
    }

private:
    TControl& control_;
};

// A label widget that knows the widgets it labels, for assistive technology
// (gui/qt/accessible.cpp).
class LabelWidget : public Hooked<QLabel> {
public:
    using Hooked::Hooked;
    QList<QPointer<QWidget>> labelled;
};
// Makes the bridge ask us about our own widgets first; once is enough.
void InstallAccessibility();
// Forgets the bridge's interface of a widget whose kind of interface changed.
void RenewAccessibility(QWidget* widget);
// Has assistive technology speak text, then detail, as a notice of the
// window (notice.cpp).
void SayNotice(QWidget* window, const std::string& text, const std::string& detail);

// The X11 clipboard when another program owns it (selection.cpp): asked
// is false when the display is no X11 one or this program owns the
// clipboard, and Qt's clipboard answers; otherwise state says what came
// of it, and text is the clipboard's text, at most limit + 1 bytes of it.
// formats holds the plain-text targets of TextTargets the owner offered.
struct SelectionRead {
    bool asked = false;
    TClipboardState state = TClipboardState::NoText;
    std::string text;
    std::vector<std::string> formats;
};
SelectionRead ReadForeignClipboard(std::size_t limit);
// The same for the data of one other target (a list of files), taken as it
// comes: NoText when the owner offers none.
SelectionRead ReadForeignClipboard(const char* target, std::size_t limit);
// Whether that owner offers target among its TARGETS: state Text when it
// does, NoText when not, Busy or NoAnswer as for a read (asked as above).
SelectionRead ForeignClipboardOffers(const char* target);
// The X11 targets of plain text that a text written back is offered in
// again when its owner offered them (text_targets.cpp).
extern const std::array<const char*, 6> kTextTargets;
// Clipboard data that offers text in those of formats (names of
// kTextTargets) it can be given in exactly; null where there is no X11
// display or none is left (text_targets.cpp).
QMimeData* OfferedTextData(const std::string& text, const std::vector<std::string>& formats);
// Whether text is valid UTF-8 throughout (clipboard.cpp).
bool IsUtf8(std::string_view text);
// Whether this program owns the X11 clipboard now; nullopt where there is
// no X11 display to ask.
std::optional<bool> OwnsClipboardSelection();

// The top-level widget of a form.
QWidget* WindowOf(const TForm& form);
}  // namespace gui::native::qt
