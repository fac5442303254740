// The finder's list on Qt: every row, the longest too, can be read to its
// end, scrolled sideways as far as it goes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

#include "gui/qt/backend.h"
#include "ui/finder_unit.h"
#include "ui/form_unit.h"

namespace {

TEST(QtFinderList, LongestRowEndsWithinTheListScrolledRight) {
    TForm1 form;
    TFindForm box(form.Font());
    box.Show();
    auto* list = gui::native::qt::WindowOf(box)->findChild<QListWidget*>("ListBox1");
    ASSERT_NE(list, nullptr);
    const QFontMetrics metrics(list->font());
    int longest = 0;
    for (int i = 1; i < list->count(); ++i) {
        if (metrics.horizontalAdvance(list->item(i)->text()) > metrics.horizontalAdvance(list->item(longest)->text()))
            longest = i;
    }
    ASSERT_GT(metrics.horizontalAdvance(list->item(longest)->text()), list->viewport()->width())
        << "no row is longer than the list is wide: nothing to check";
    QCoreApplication::processEvents();  // the view's delayed layout
    list->scrollToItem(list->item(longest));
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    const QRect row = list->visualItemRect(list->item(longest));
    EXPECT_LE(row.left() + metrics.horizontalAdvance(list->item(longest)->text()), list->viewport()->width())
        << list->item(longest)->text().toStdString();
}

}  // namespace
