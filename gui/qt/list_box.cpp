// The Qt list behind TListBox: a QListWidget of single lines, whose
// current row is the selection, read by screen readers as a list of items.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QListWidget>

#include <algorithm>

#include "gui/list_box.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

class QtListBox final : public WidgetControl<ListBox> {
public:
    QtListBox(TListBox& owner, QWidget* parent)
        : WidgetControl(new Hooked<QListWidget>(owner, parent)), list_(static_cast<QListWidget*>(widget_)) {
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setUniformItemSizes(true);
        list_->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(list_, &QListWidget::currentRowChanged, [this, &owner](int row) {
            if (!setting_) InputSelect(owner, row);
        });
        // Not itemActivated: on some styles Enter activates too, and Enter
        // is the form's (its default button).
        QObject::connect(list_, &QListWidget::itemDoubleClicked, [this, &owner](QListWidgetItem* item) {
            InputDoubleClick(owner, list_->row(item));
        });
    }

    std::string Text() const override {
        const QListWidgetItem* item = list_->currentItem();
        return item ? FromQ(item->text()) : std::string();
    }
    void SetText(const std::string&) override {}

    void SetItems(const std::vector<std::string>& items, int index) override {
        setting_ = true;
        list_->clear();
        QStringList lines;
        for (const std::string& item : items) lines.push_back(ToQ(item));
        list_->addItems(lines);
        FitWidestLine(lines);
        setting_ = false;
        SetItemIndex(index);
    }

    void SetItemIndex(int index) override {
        setting_ = true;
        list_->setCurrentRow(index);
        if (QListWidgetItem* item = list_->item(index)) list_->scrollToItem(item);
        setting_ = false;
    }

private:
    // Uniform item sizes take every line's size from one line, the last
    // (Qt's QListView): that one is given the widest line's width, so the
    // view scrolls sideways to the end of every line. Widths are kept per
    // line and font: a filter shows the same lines again and again.
    void FitWidestLine(const QStringList& lines) {
        QListWidgetItem* sample = list_->item(list_->count() - 1);
        if (!sample) return;
        if (list_->font() != widthsFont_) {
            widths_.clear();
            widthsFont_ = list_->font();
        }
        const QFontMetrics metrics(widthsFont_);
        int widest = 0;
        for (const QString& line : lines) {
            auto known = widths_.constFind(line);
            if (known == widths_.constEnd()) known = widths_.insert(line, metrics.horizontalAdvance(line));
            widest = std::max(widest, *known);
        }
        const QSize natural = list_->sizeHintForIndex(list_->indexFromItem(sample));
        sample->setSizeHint({natural.width() - widths_.value(lines.back()) + widest, natural.height()});
    }

    QListWidget* list_;
    QHash<QString, int> widths_;
    QFont widthsFont_;
    bool setting_ = false;  // the program's own change, not the user's
};

}  // namespace

std::unique_ptr<ListBox> MakeListBox(TListBox& owner, QWidget* parent) {
    return std::make_unique<QtListBox>(owner, parent);
}

}  // namespace gui::native::qt
