// A language round trip over the optional-functions and service calibration dialogs: every text
// of both languages, with the choices and typed texts kept.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>

#include "i18n/optional_functions_texts.h"
#include "i18n/service_calibration_texts.h"
#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/dialog_size.h"
#include "ui/language/apply_captions.h"
#include "ui/language/language_switch.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

// Checks what two dialogs show against tables of control names with their Chinese and English
// texts, before a switch, in English and back in Chinese. The expected texts are written out here
// and not taken from the i18n tables that the dialogs are registered with, so a wrong entry there
// is noticed. Captions are looked up by control name and list entries by list name and position.
// The dialogs must be created before the language switch first visits them, because its functions
// hand over whatever the fixture holds at that moment.
struct Text {
    const char* control;  // the window's own name for its title
    const char* chinese;
    const char* english;
};

// The first row names the window itself, so its text is the window title. PTT ID reads the same in
// both languages and has to stay unchanged by a switch.
const Text kOptionalFunctionsCaptions[] = {
    {"Form5", "可选功能", "Optional Function"},
    {"Frame2", "扫描", "Scan"},
    {"Label14", "优先", "Priority"},
    {"Label15", "优先信道", "Preferred channel"},
    {"Label17", "回扫时间A", "Retrace Time A"},
    {"Label16", "回扫时间B", "Retrace Time B"},
    {"Label18", "返回信道", "Return channel"},
    {"Label19", "扫描接收恢复延时时间(秒)", "Scan receive delay time(S)"},
    {"Label20", "扫描发射恢复延时时间(秒)", "Scan launch delay time(S)"},
    {"Label4", "PTT ID", "PTT ID"},
    {"Label11", "复制", "Duplicate"},
    {"Command1", "确定", "OK"},
    {"Command2", "取消", "Cancel"},
};

// The comparison is exact, so these spellings have to match the dialog's texts letter for letter.
// Frame2 and several labels share their names with controls of the other dialog, which is why a
// lookup needs the window too.
const Text kCalibrationCaptions[] = {
    {"Form2", "Debug", "Debug"},
    {"Frame1", "发射高功率", "TX-Hight Power"},
    {"Frame2", "发射低功率", "TX-Low Power"},
    {"Label3", "最小", "Low"},
    {"Label6", "最小", "Low"},
    {"Label7", "最大", "Hight"},
    {"Label8", "最大", "Hight"},
    {"Command1", "确定", "OK"},
};

struct Entry {
    const char* list;
    int position;
    const char* chinese;
    const char* english;
};

// Covers the worded entries and a few numbered ones. Positions count from 0, so position 15 of
// Combo12 is the entry 16. Times and channel numbers are the same in both languages.
const Entry kOptionalFunctionsEntries[] = {
    {"Combo4", 0, "发射开始", "Launch Start"},
    {"Combo4", 1, "发射结束", "Launch End"},
    {"Combo4", 2, "两者", "Both"},
    {"Combo10", 0, "禁止", "Off"},
    {"Combo10", 1, "使能", "On"},
    {"Combo11", 0, "无", "No"},
    {"Combo11", 1, "固定", "Fixed"},
    {"Combo11", 2, "选定", "Selected"},
    {"Combo13", 0, "空", "Empty"},
    {"Combo14", 0, "空", "Empty"},
    {"Combo13", 91, "5.00 S", "5.00 S"},
    {"Combo14", 1, "0.50 S", "0.50 S"},
    {"Combo12", 15, "16", "16"},
    {"Combo15", 0, "选定", "Selected"},
    {"Combo15", 1, "选定+当前", "Selected+Current"},
    {"Combo15", 2, "优先", "priority"},
    {"Combo15", 3, "优先+当前", "priority+Current"},
};

void expectTexts(QWidget* window, std::span<const Text> texts, i18n::Language language) {
    for (const Text& text : texts) {
        EXPECT_EQ(
            shownText(window, ui::findControl(window, text.control)),
            QString::fromUtf8(language == i18n::Language::Chinese ? text.chinese : text.english))
            << text.control;
    }
}

void expectEntries(QWidget* window, i18n::Language language) {
    for (const Entry& entry : kOptionalFunctionsEntries) {
        auto* list = qobject_cast<QComboBox*>(ui::findControl(window, entry.list));
        // A fatal failure leaves this helper only. The test that called it goes on with its next
        // statement.
        ASSERT_NE(list, nullptr) << entry.list;
        EXPECT_EQ(
            list->itemText(entry.position),
            QString::fromUtf8(language == i18n::Language::Chinese ? entry.chinese : entry.english))
            << entry.list << " " << entry.position;
    }
}

class OptionalDialogsLanguageTest : public OptionalDialogsTest {
  protected:
    void addWindows() {
        // The dialog is fetched from the fixture at the time of each call, so the function does
        // not keep a pointer of its own to a dialog that TearDown destroys.
        languages.addWindow({[this] { return static_cast<QWidget*>(serviceCalibration.get()); },
                             &i18n::serviceCalibrationTexts(), growToTexts});
        languages.addWindow({[this] { return static_cast<QWidget*>(optionalFunctions.get()); },
                             &i18n::optionalFunctionsTexts(), growToTexts});
    }

    void switchTo(i18n::Language language) {
        // The mode comes first, because ApplyLanguage has no argument to tell it the language.
        i18n::setLanguageMode(language);
        languages.ApplyLanguage();
    }

    ui::LanguageSwitch languages;
};

TEST_F(OptionalDialogsLanguageTest, RoundTripRestoresEveryTextAndKeepsTheChoices) {
    // Channel 06 gets a frequency so that choosing Fixed below can pick it. With every channel
    // empty the choice would raise a message and fall back to No.
    fillChannel(6);
    createDialogs();
    addWindows();
    // No language has been applied yet, so these three checks see the texts the dialogs were
    // constructed with.
    expectTexts(optionalFunctions.get(), kOptionalFunctionsCaptions, i18n::Language::Chinese);
    expectTexts(serviceCalibration.get(), kCalibrationCaptions, i18n::Language::Chinese);
    expectEntries(optionalFunctions.get(), i18n::Language::Chinese);

    choose(optionalFunctions->priorityModeList, 1);  // picks 06
    choose(optionalFunctions->revertTimeAList, 91);
    choose(optionalFunctions->returnChannelList, 3);
    choose(optionalFunctions->pttIdList, 0);
    QTest::keyClicks(optionalFunctions->scanRxDelayBox, "25");
    // The box accepts text that is not a number. The letter makes sure that a switch does not tidy
    // up or convert what was typed.
    QTest::keyClicks(optionalFunctions->scanTxDelayBox, "x");

    switchTo(i18n::Language::English);
    expectTexts(optionalFunctions.get(), kOptionalFunctionsCaptions, i18n::Language::English);
    expectTexts(serviceCalibration.get(), kCalibrationCaptions, i18n::Language::English);
    expectEntries(optionalFunctions.get(), i18n::Language::English);
    EXPECT_EQ(optionalFunctions->priorityModeList->currentText(), QStringLiteral("Fixed"));
    EXPECT_EQ(optionalFunctions->returnChannelList->currentText(),
              QStringLiteral("priority+Current"));
    // English texts can be longer than the Chinese ones, so the dialog must be at least as wide as
    // its layout now asks for.
    EXPECT_GE(optionalFunctions->width(), optionalFunctions->minimumSizeHint().width())
        << "no English text is cut";

    switchTo(i18n::Language::Chinese);
    expectTexts(optionalFunctions.get(), kOptionalFunctionsCaptions, i18n::Language::Chinese);
    expectTexts(serviceCalibration.get(), kCalibrationCaptions, i18n::Language::Chinese);
    expectEntries(optionalFunctions.get(), i18n::Language::Chinese);
    // Positions are compared for the lists with worded entries, because a position does not depend
    // on the language. Priority mode 1 was Fixed in English and must still be the same choice.
    EXPECT_EQ(optionalFunctions->priorityModeList->currentIndex(), 1);
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentText(), QStringLiteral("06"));
    EXPECT_EQ(optionalFunctions->revertTimeAList->currentText(), QStringLiteral("5.00 S"));
    EXPECT_EQ(optionalFunctions->returnChannelList->currentIndex(), 3);
    EXPECT_EQ(optionalFunctions->pttIdList->currentIndex(), 0);
    EXPECT_EQ(optionalFunctions->scanRxDelayBox->text(), QStringLiteral("25"));
    EXPECT_EQ(optionalFunctions->scanTxDelayBox->text(), QStringLiteral("x"));
    // Nothing in this test edits the calibration value, so a switch that rebuilt or cleared the
    // box would show here.
    EXPECT_EQ(serviceCalibration->highPowerValue->text(), QStringLiteral("208"));
    // Relabelling the lists must not set off the priority check. A list that passed through the
    // empty channel 01 on its way back to 06 could raise its message.
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace qm310::ui::test
