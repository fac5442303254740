// The font of a Qt form: the installed ones of the font's families, its
// size in points.
#include <QFontDatabase>
#include <QStringList>

#include "gui/qt/backend.h"

namespace gui::native::qt {
namespace {

constexpr double kDesignDpi = 96.0;

// The font's families that are installed, in the font's order. Qt meets a
// family that is not installed with a fontconfig sort of every font on the
// system before it tries the next one; asking only for installed ones
// spares that. With none installed, all go to Qt, which falls back.
QStringList InstalledFamilies(const TFont& font) {
    QStringList wanted;
    for (const std::string& family : font.Families) wanted << ToQ(family);
    QStringList installed;
    for (const QString& family : wanted) {
        if (!family.isEmpty() && QFontDatabase::hasFamily(family)) installed << family;
    }
    return installed.isEmpty() ? wanted : installed;
}

}  // namespace

QFont FormFont(const TFont& font) {
    // The size is kept in points, so the font grows with the screen's
    // resolution like the layout does.
    QFont f;
    f.setFamilies(InstalledFamilies(font));
    f.setPointSizeF(font.Height * kPointsPerInch / kDesignDpi);
    return f;
}

}  // namespace gui::native::qt
