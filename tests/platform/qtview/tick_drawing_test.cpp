// The check boxes of a check-box list keep their own look on every row: a light square with a
// dark tick, on the current row as on the others, with the list focused or not. The current
// row's highlight never swallows its tick. The list is drawn to a picture in the build folder.
#include "sample_form.h"

#include <QDir>
#include <QImage>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace qtview::testing {
namespace {

using namespace controls;

struct BoxPixels {
    int light = 0; // near white
    int dark = 0;  // near black
    int navy = 0;  // the highlight's colour
};

// Counts the pixels inside the frame of the tick box of `row` in a picture of the list's
// viewport; the box stands where the list's style puts an entry's check indicator.
BoxPixels tickBoxPixels(QListView& list, int row, const QImage& picture) {
    QStyleOptionViewItem entry;
    entry.initFrom(&list);
    entry.rect = list.visualRect(list.model()->index(row, 0));
    entry.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    entry.text = list.model()->index(row, 0).data().toString();
    const QRect box =
        list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &entry, &list);
    const QRect inner = box.adjusted(2, 2, -2, -2);
    BoxPixels counted;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.lightness() > 200)
                ++counted.light;
            else if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
                ++counted.dark;
            else if (c.blue() > 80 && c.red() < 40)
                ++counted.navy;
        }
    return counted;
}

TEST_F(ViewTest, TheCurrentRowKeepsALightBoxWithADarkTick) {
    auto* list = qobject_cast<QListView*>(widget(form.List1));
    ASSERT_NE(list, nullptr);
    form.List1.setSelected(1, true);
    form.List1.setSelected(2, true);
    form.List1.setListIndex(1);
    for (const bool focused : {true, false}) {
        if (focused)
            form.List1.setFocus();
        else
            form.Text1.setFocus();
        settle();
        const QImage picture = list->viewport()->grab().toImage();
        const QDir dir(TRELMOR_SCREENSHOT_DIR);
        ASSERT_TRUE(dir.mkpath("."));
        ASSERT_TRUE(picture.save(
            dir.filePath(focused ? "tick_list_focused.png" : "tick_list_unfocused.png")));
        for (const int row : {1, 2}) {
            SCOPED_TRACE((focused ? "focused, row " : "not focused, row ") + std::to_string(row));
            const BoxPixels box = tickBoxPixels(*list, row, picture);
            EXPECT_GT(box.light, 10) << "the box's square is light";
            EXPECT_GT(box.dark, 3) << "the tick is dark";
            EXPECT_EQ(box.navy, 0) << "no highlight inside the box";
        }
        // An unticked row's box is light and empty.
        const BoxPixels empty = tickBoxPixels(*list, 0, picture);
        EXPECT_GT(empty.light, 10);
        EXPECT_EQ(empty.dark, 0);
    }
}

} // namespace
} // namespace qtview::testing
