// The form's font as Qt resolves it: the chosen family where it is
// installed, else its fallback, and no family Qt would have to search for.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include "gui/qt/backend.h"
#include "ui/form_unit.h"

namespace {

TEST(QtFormFont, AsksOnlyForInstalledFamiliesTheChosenOneFirst) {
    TForm1 form;
    const QFont font = gui::native::qt::WindowOf(form)->font();
    const QStringList families = font.families();
    ASSERT_FALSE(families.isEmpty());
    for (const QString& family : families) {
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
    }
    const QString chosen = QString::fromUtf8("ＭＳ Ｐゴシック");
    const QString expected = QFontDatabase::hasFamily(chosen) ? chosen : QStringLiteral("IPAPGothic");
    EXPECT_EQ(families.front().toStdString(), expected.toStdString());
    EXPECT_EQ(QFontInfo(font).family().toStdString(), expected.toStdString());
}

}  // namespace
