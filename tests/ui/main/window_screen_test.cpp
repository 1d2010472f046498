// The main window on a small screen at the scales a high-DPI desktop uses, and with a dark
// palette: it fits the screen, every row of the table and every control can be brought into
// view with the scroll bars and the keys, a larger window keeps the layout's proportions, and
// the cells' text stays readable. ctest runs these cases on an 800x600 screen at the scales 1,
// 1.5 and 2 (QT_SCALE_FACTOR).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>
#include <map>
#include <set>

#include "ui/grid/channel_grid.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"
#include "ui/support/dark_palette.h"

namespace qm310::ui::test {
namespace {

// WCAG 2's relative luminance of a colour, and the contrast ratio of two.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ScreenTest : public MainWindowTest {
  protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        if (style_ != nullptr) {
            QApplication::setStyle(style_);
            QApplication::setPalette(palette_);
        }
    }

    // The application as a dark desktop theme makes it, until the test ends.
    void useDarkPalette() {
        palette_ = QApplication::palette();
        style_ = QStyleFactory::create(QApplication::style()->name());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }

    void fillChannels() {
        window->profile().channels[0] = typedChannel("438.12500", "438.12500");
        window->profile().channels[1] = typedChannel("439.00000", "439.00000");
        window->profile().channels[15] = typedChannel("446.00625", "446.00625");
        window->channelGrid->refresh();
    }

    QScrollArea& area() const { return *window->contentArea; }
    QRect viewportRect() const { return area().viewport()->rect(); }

    // Whether the whole of rect, in widget's coordinates, lies inside the content area's view.
    bool inView(const QWidget* widget, const QRect& rect) const {
        const QPoint topLeft = widget->mapTo(area().viewport(), rect.topLeft());
        return viewportRect().contains(QRect(topLeft, rect.size()));
    }
    bool inView(const QWidget* widget) const { return inView(widget, widget->rect()); }
    bool cellInView(int row, int column) const {
        const ChannelGrid& grid = *window->channelGrid;
        return inView(grid.viewport(), grid.visualRect(grid.model()->index(row, column)));
    }

    std::vector<QWidget*> controls() const {
        FunctionSettingsGroup& group = *window->functionSettingsGroup;
        return {window->bandGroup->bandList, group.txTimeoutList,      group.voicePromptList,
                group.voxFunctionList,       group.preAlertList,       group.batterySaveList,
                group.voxGainList,           group.squelchLevelList,   group.beepList,
                group.voxDelayList,          group.cancelOperationBox, group.voxInhibitBox};
    }

    // Both scroll bars to one end with their keys.
    void scrollTo(Qt::Key end) {
        QTest::keyClick(area().horizontalScrollBar(), end);
        QTest::keyClick(area().verticalScrollBar(), end);
    }

    // The cells' text against their ground, as the table paints them: enabled, and locked.
    void expectReadableCells() {
        ChannelGrid& grid = *window->channelGrid;
        grid.clearSelection();  // the selection's colours are the palette's own
        grid.setCurrentCell(-1, -1);
        QApplication::processEvents();
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(locked ? "locked" : "taking input");
            if (locked) {
                trigger(window->lockAction);
            }
            const QPalette::ColorGroup group = locked ? QPalette::Disabled : QPalette::Active;
            const QImage painted = grid.viewport()->grab().toImage();
            const qreal ratio = painted.devicePixelRatio();
            for (int row = 0; row <= model::kChannelCount; ++row) {
                for (int column = 0; column < 9; ++column) {
                    const QModelIndex index = grid.model()->index(row, column);
                    const QBrush set = index.data(Qt::BackgroundRole).value<QBrush>();
                    const QColor ground = set.style() != Qt::NoBrush
                                              ? set.color()
                                              : grid.palette().color(group, QPalette::Base);
                    const QVariant foreground = index.data(Qt::ForegroundRole);
                    const QColor text = foreground.isValid()
                                            ? foreground.value<QBrush>().color()
                                            : grid.palette().color(group, QPalette::Text);
                    EXPECT_GE(contrast(text, ground), 4.5) << "cell " << row << "," << column;
                    // The ground is the one painted, a corner of the cell away from its text
                    // (and from the lock in the corner cell).
                    if (row == 0 && column == 0) {
                        continue;
                    }
                    const QPoint corner = grid.visualRect(index).topLeft() + QPoint(3, 3);
                    EXPECT_EQ(painted.pixelColor(corner * ratio).rgb(), ground.rgb())
                        << "cell " << row << "," << column;
                }
            }
        }
        trigger(window->lockAction);
    }

  private:
    QStyle* style_ = nullptr;
    QPalette palette_;
};

TEST_F(ScreenTest, TheWindowFitsTheScreenAndEveryCellAndControlCanBeReached) {
    start();
    fillChannels();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << "the window lies on the screen: " << window->frameGeometry().width() << "x"
        << window->frameGeometry().height() << " on " << screen.width() << "x" << screen.height();

    // The scroll bars reach both ends of the content: the band group's corner at the one, the
    // last channel's last cell at the other.
    scrollTo(Qt::Key_Home);
    EXPECT_TRUE(inView(window->bandGroup->bandList));
    scrollTo(Qt::Key_End);
    EXPECT_TRUE(cellInView(model::kChannelCount, 8));
    const QWidget* content = area().widget();
    EXPECT_TRUE(inView(content, QRect(content->rect().bottomRight(), QSize(1, 1))));

    // The keys take the view along: Down through every channel, Right through every column.
    scrollTo(Qt::Key_Home);
    while (!cellInView(1, 1)) {
        const int before = area().verticalScrollBar()->value();
        QTest::keyClick(area().verticalScrollBar(), Qt::Key_Down);
        ASSERT_NE(area().verticalScrollBar()->value(), before) << "row 1 never comes into view";
    }
    clickCell(window->channelGrid, 1, 1);
    press(Qt::Key_Escape);  // the editor the click opened
    ASSERT_EQ(window->channelGrid->currentRow(), 1);
    for (int row = 2; row <= model::kChannelCount; ++row) {
        press(Qt::Key_Down);
        ASSERT_EQ(window->channelGrid->currentRow(), row);
        EXPECT_TRUE(cellInView(row, 1)) << "row " << row;
    }
    for (int column = 2; column < 9; ++column) {
        press(Qt::Key_Right);
        ASSERT_EQ(window->channelGrid->currentColumn(), column);
        EXPECT_TRUE(cellInView(model::kChannelCount, column)) << "column " << column;
    }
    for (int row = model::kChannelCount - 1; row >= 0; --row) {
        press(Qt::Key_Up);
        EXPECT_TRUE(cellInView(window->channelGrid->currentRow(), 8)) << "back up, row " << row;
    }

    // Tab through every list and box of the groups, each coming into view as it takes the focus.
    scrollTo(Qt::Key_End);
    window->bandGroup->bandList->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> focused{window->bandGroup->bandList};
    for (std::size_t k = 1; k < controls().size(); ++k) {
        press(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(inView(now)) << now->objectName().toStdString();
        focused.insert(now);
    }
    for (QWidget* control : controls()) {
        EXPECT_TRUE(focused.count(control) == 1)
            << "Tab never reached " << control->objectName().toStdString();
    }
}

TEST_F(ScreenTest, ALargerWindowKeepsTheLayoutsProportions) {
    start();
    std::map<QWidget*, QSize> sizes;
    for (QWidget* control : controls()) {
        sizes[control] = control->size();
    }
    const QSize grid = window->channelGrid->size();
    // Half as large again as the whole content needs.
    const QSize larger = window->sizeHint() * 3 / 2;
    window->resize(larger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == larger; }));
    QApplication::processEvents();
    for (QWidget* control : controls()) {
        EXPECT_EQ(control->size(), sizes[control]) << control->objectName().toStdString();
    }
    EXPECT_EQ(window->channelGrid->size(), grid);
    // The groups and the table stay together, in the middle of the window's width.
    const QRect content = area().widget()->geometry();
    EXPECT_LE(std::abs(content.left() - (viewportRect().width() - content.right() - 1)), 1);
    EXPECT_EQ(content.top(), 0);
    EXPECT_FALSE(area().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area().verticalScrollBar()->isVisible());
}

TEST_F(ScreenTest, OnALightPaletteTheEvenChannelsAreLavenderAndEveryCellReads) {
    start();
    fillChannels();
    EXPECT_EQ(window->channelGrid->item(2, 1)->background().color(), QColor(192, 192, 255));
    EXPECT_EQ(window->channelGrid->item(1, 1)->background().style(), Qt::NoBrush);
    expectReadableCells();
}

TEST_F(ScreenTest, OnADarkPaletteTheEvenChannelsTakeThePalettesColourAndEveryCellReads) {
    useDarkPalette();
    start();
    fillChannels();
    const QPalette& palette = window->channelGrid->palette();
    EXPECT_EQ(window->channelGrid->item(2, 1)->background().color(),
              palette.color(QPalette::AlternateBase));
    EXPECT_NE(window->channelGrid->item(2, 1)->background().color(), QColor(192, 192, 255));
    expectReadableCells();

    // The frequency editor keeps its yellow, with dark text on it.
    clickCell(window->channelGrid, 3, 1);
    QLineEdit* editor = window->channelGrid->frequencyEditor;
    ASSERT_TRUE(editor->isVisible());
    EXPECT_GE(
        contrast(editor->palette().color(QPalette::Text), editor->palette().color(QPalette::Base)),
        4.5);
    press(Qt::Key_Escape);
    // So does the red status text on the window's dark ground.
    const QPalette status = window->statusLabel->palette();
    EXPECT_GE(contrast(status.color(QPalette::WindowText), status.color(QPalette::Window)), 4.5);
    EXPECT_GT(status.color(QPalette::WindowText).red(), 200) << "still red";
}

TEST_F(ScreenTest, ADarkPaletteChosenWhileTheWindowIsOpenRecoloursTheTable) {
    start();
    fillChannels();
    useDarkPalette();
    QApplication::processEvents();
    EXPECT_EQ(window->channelGrid->item(2, 1)->background().color(), QColor(53, 53, 53));
    expectReadableCells();
}

}  // namespace
}  // namespace qm310::ui::test
