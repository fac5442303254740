// The native settings of the main window on Qt, as on Win32: the labels
// drawn bold, centred and sunken; the byte fields closed to the input
// method, as an input method asks them.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>

#include "gui/qt/backend.h"
#include "ui/form_unit.h"

namespace {

QWidget* WidgetOf(TForm1& form, const gui::TControl& control) {
    return gui::native::qt::WindowOf(form)->findChild<QWidget*>(QString::fromStdString(control.Name()));
}

// How much darker than its lightest pixel the picture is, in all.
double Ink(const QImage& image) {
    int ground = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ground = std::max(ground, qGray(image.pixel(x, y)));
    }
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += (ground - qGray(image.pixel(x, y))) / 255.0;
    }
    return ink;
}

TEST(QtWidgetSettings, LabelsDrawnBoldCentredAndSunken) {
    TForm1 form;
    form.Show();
    for (const gui::TControl* control : {form.StaticText1, form.StaticText2, form.StaticText3}) {
        auto* label = WidgetOf(form, *control)->findChild<QLabel*>();
        if (!label) label = qobject_cast<QLabel*>(WidgetOf(form, *control));
        ASSERT_NE(label, nullptr) << control->Name();
        EXPECT_EQ(label->alignment(), Qt::AlignCenter) << control->Name();
        EXPECT_EQ(label->frameShadow(), QFrame::Sunken) << control->Name();
        EXPECT_NE(label->frameShape(), QFrame::NoFrame) << control->Name();
        // The same label in the normal weight, drawn the same way.
        QLabel plain(label->text());
        plain.setAlignment(label->alignment());
        plain.setFrameStyle(label->frameStyle());
        QFont normal = label->font();
        normal.setBold(false);
        plain.setFont(normal);
        plain.resize(label->size());
        const double bold = Ink(label->grab().toImage());
        const double thin = Ink(plain.grab().toImage());
        EXPECT_GT(bold, thin * 1.15) << control->Name() << ": ink " << bold << " against " << thin;
    }
}

TEST(QtWidgetSettings, ByteFieldsTakeNoInputMethod) {
    TForm1 form;
    form.Show();
    for (const gui::TEdit* e : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7,
                                form.Edit8}) {
        QWidget* field = WidgetOf(form, *e);
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (!edit) edit = field->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << e->Name();
        EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled)) << e->Name();
        // What an input method asks before it attaches.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(edit, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << e->Name();
    }
}

}  // namespace
