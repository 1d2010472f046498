// The localised message box: captions by language mode, default button, default title, and the
// answer of a real box clicked by a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <ostream>

#include "i18n/language_mode.h"
#include "ui/language/localised_msg_box.h"

namespace qm310::ui {
namespace {

// Checks the message box at two levels. The request that msgBoxRequest builds from text, style,
// title and the current language is compared field by field with nothing on screen; then real
// boxes are opened, found as the active modal widget and clicked. The language mode and the
// answerer are shared by the whole process, so tests that change them put them back, and the
// real-box tests need the answerer unset so that a box appears.
struct BoxCase {
    int style;
    std::uint8_t mode;  // the stored language byte
    QStringList buttons;
    int defaultButton;
};

// GoogleTest finds this overload by the argument type and names a failing case with it. The mode
// is widened to int because a uint8_t would be streamed as a character.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << "style " << c.style << " mode " << int{c.mode};
}

class MsgBoxCaptionTest : public ::testing::TestWithParam<BoxCase> {
  protected:
    void TearDown() override { i18n::setLanguageMode(i18n::Language::Chinese); }
};

TEST_P(MsgBoxCaptionTest, ButtonsOfTheLanguage) {
    const BoxCase& c = GetParam();
    i18n::setLanguageMode(i18n::LanguageMode::fromStored(c.mode));
    const MsgBoxRequest request = msgBoxRequest(QStringLiteral("text"), c.style, QString());
    EXPECT_EQ(request.buttons, c.buttons);
    EXPECT_EQ(request.defaultButton, c.defaultButton);
    EXPECT_EQ(request.style, c.style);
}

// defaultButton is a zero-based index into the buttons: for style 305 in mode 1, index 1 is
// Cancel. In mode 3 the caption list is empty and the index is still 1, as it goes with the style
// and not with the language.
INSTANTIATE_TEST_SUITE_P(
    Styles, MsgBoxCaptionTest,
    ::testing::Values(BoxCase{0, 0, {"确定"}, 0}, BoxCase{0, 1, {"OK"}, 0},
                      BoxCase{0, 2, {"確定"}, 0}, BoxCase{36, 0, {"是", "否"}, 0},
                      BoxCase{36, 1, {"Yes", "No"}, 0}, BoxCase{36, 2, {"是", "否"}, 0},
                      BoxCase{305, 0, {"确定", "取消"}, 1}, BoxCase{305, 1, {"OK", "Cancel"}, 1},
                      BoxCase{305, 2, {"確定", "取消"}, 1}, BoxCase{4385, 0, {"确定", "取消"}, 1},
                      BoxCase{4385, 1, {"OK", "Cancel"}, 1}, BoxCase{4385, 2, {"確定", "取消"}, 1},
                      // Another mode keeps the system's own captions.
                      BoxCase{305, 3, {}, 1}));

TEST(MsgBoxTitle, EmptyTitleIsTheApplicationTitle) {
    EXPECT_EQ(ui::msgBoxRequest(QStringLiteral("t"), 0, QString()).title,
              QStringLiteral("QM310 Radio Software"));
    EXPECT_EQ(ui::msgBoxRequest(QStringLiteral("t"), 0, QStringLiteral("注意！")).title,
              QStringLiteral("注意！"));
}

TEST(MsgBoxAnswerer, GetsTheRequestAndGivesTheAnswer) {
    i18n::setLanguageMode(i18n::Language::English);
    ui::MsgBoxRequest seen;
    setMsgBoxAnswerer([&](const MsgBoxRequest& request) {
        seen = request;
        return static_cast<int>(No);
    });
    EXPECT_EQ(ui::LocalisedMsgBox(QStringLiteral("question"), 36), ui::No);
    // Unset before seen, which the lambda holds by reference, goes out of scope, and so that later
    // calls show a box again.
    ui::setMsgBoxAnswerer({});
    i18n::setLanguageMode(i18n::Language::Chinese);
    EXPECT_EQ(seen.text, QStringLiteral("question"));
    EXPECT_EQ(seen.buttons, (QStringList{"Yes", "No"}));
}

// A real box: its buttons are found on screen by their captions and clicked as a user does.
int answerRealBox(std::uint8_t mode, int style, const QString& click, QStringList* shown,
                  QString* title) {
    i18n::setLanguageMode(i18n::LanguageMode::fromStored(mode));
    // Queued before the call below, which blocks until the box is closed: the zero timer fires
    // inside the box's own event loop. The captured references stay valid because this function
    // cannot return in the meantime.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no box shown";
            return;
        }
        *title = box->windowTitle();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            shown->append(button->text());
            if (button->text() == click) {
                target = button;
            }
        }
        if (target == nullptr) {
            ADD_FAILURE() << "no button " << click.toStdString();
            // Closes the box although the wanted button is missing; otherwise the blocked call
            // would not return and the run would hang after the failure.
            box->reject();
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    });
    const int answer = ui::LocalisedMsgBox(QStringLiteral("文本"), style);
    i18n::setLanguageMode(i18n::Language::Chinese);
    return answer;
}

TEST(MsgBoxReal, ClickedButtonsGiveTheirIds) {
    struct Case {
        int mode;
        int style;
        const char* click;
        int answer;
        QStringList buttons;
    };
    const Case cases[] = {
        {0, 305, "取消", Cancel, {"确定", "取消"}},
        {1, 305, "OK", Ok, {"OK", "Cancel"}},
        {1, 36, "No", ui::No, {"Yes", "No"}},
        {2, 36, "是", Yes, {"是", "否"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        QStringList shown;
        QString title;
        EXPECT_EQ(answerRealBox(c.mode, c.style, QString::fromUtf8(c.click), &shown, &title),
                  c.answer);
        // QMessageBox arranges its buttons by the platform's layout, so both lists are sorted and
        // the order on screen does not count.
        shown.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(title, QStringLiteral("QM310 Radio Software"));
    }
}

// A message quotes files' names and cells that someone else chose: one that looks like markup on
// the first line is shown as it stands, never as markup (an <img> would load that file).
TEST(MsgBoxReal, ShowsATextThatLooksLikeMarkupAsItStands) {
    const QString text = QStringLiteral("文件 /tmp/<b>x</b>.DAT 中的数据与窗口显示的一致。");
    bool shownAsText = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no box shown";
            return;
        }
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // QLabel::text() returns the source string in either format, so finding it proves
            // nothing by itself; the format must be PlainText. If no label carries the text,
            // shownAsText stays false and the test fails.
            if (label->text() == text) {
                shownAsText = label->textFormat() == Qt::PlainText;
            }
        }
        box->accept();
    });
    ui::LocalisedMsgBox(text, 0);
    EXPECT_TRUE(shownAsText);
}

}  // namespace
}  // namespace qm310::ui
