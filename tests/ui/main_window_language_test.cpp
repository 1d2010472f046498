// The language switch of the main window and the start-up choice of the language.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>

#include "i18n/apply_captions.h"
#include "i18n/main_window_texts.h"
#include "i18n/user_settings_store.h"
#include "ui/main/channel_grid.h"
#include "ui/main/function_settings_group.h"
#include "ui/main_window_harness.h"
#include "ui/window_texts_check.h"

namespace qm310::ui::test {
namespace {

// Every caption and list entry of the main window's table shows the text of mode.
void expectTableShown(MainWindow& window, int mode) {
    expectWindowTextsShown(&window, i18n::mainWindowTexts(), mode);
}

// Switches Chinese to English and back, comparing the whole text table at each stop, so a caption
// that only one direction updates shows up as a failure.
TEST_F(MainWindowTest, EnglishAndBackRestoresEveryChineseText) {
    start();
    FunctionSettingsGroup& group = *window->Frame2;
    // A row other than the first is picked before the switch: relabelling the list must not reset
    // the selection, and a reset to row 0 would show.
    group.Combo3->setCurrentIndex(5);
    expectTableShown(*window, 0);

    trigger(window->mnuEnglish);
    EXPECT_EQ(i18n::languageMode(), 1);
    expectTableShown(*window, 1);
    // A few texts spelt out, so that a slip in the table itself shows too.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    EXPECT_EQ(window->mnuEnglish->text(), QStringLiteral("Englist"));
    // The comparison is exact, so the trailing space is part of the expected caption.
    EXPECT_EQ(window->mnudtmf->text(), QStringLiteral("Optional function "));
    EXPECT_EQ(group.Combo3->itemText(39), QStringLiteral("600 S"));
    EXPECT_EQ(group.Combo9->itemText(0), QStringLiteral("0 Group"));
    EXPECT_EQ(group.Combo3->currentIndex(), 5) << "the selection stays";
    // The rows checked fit 15 * (row + 1) seconds: row 0 gives 15, row 5 gives 90 and row 39 gives
    // 600. The same row must therefore read 90 in the new language.
    EXPECT_EQ(group.Combo3->currentText(), QStringLiteral("90 S"));
    // Row 0 of the grid holds the column headings, so channels[0] is shown in row 1.
    EXPECT_EQ(window->Grid1->item(0, 1)->text(), QStringLiteral("RX frequency"));

    trigger(window->mnuChinese);
    EXPECT_EQ(i18n::languageMode(), 0);
    expectTableShown(*window, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310对讲机编程软件 V1.00"));
    EXPECT_EQ(group.Combo3->itemText(0), QStringLiteral("15 秒"));
    EXPECT_EQ(group.Combo3->itemText(39), QStringLiteral("600 秒"));
    EXPECT_EQ(group.Combo4->itemText(10), QStringLiteral("10 秒"));
    EXPECT_EQ(window->Frame2->Check4->text(), QStringLiteral("接收时禁止VOX"));
    EXPECT_EQ(window->Grid1->item(0, 1)->text(), QStringLiteral("接收频率"));
    EXPECT_EQ(group.Combo3->currentIndex(), 5);
}

// After a switch at run time the window makes room for the longer texts of the other language.
TEST_F(MainWindowTest, TextsOfEitherLanguageFit) {
    start();
    // The window starts in Chinese, so these three steps cover both directions and a second change
    // to English after the layout has already been adjusted once.
    for (QAction* command : {window->mnuEnglish, window->mnuChinese, window->mnuEnglish}) {
        trigger(command);
        // Qt posts layout requests as events; without running them here the widths read below
        // could still belong to the previous language.
        QApplication::processEvents();
        const QList<QWidget*> controls = window->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            // Hidden controls are skipped because a layout does not keep their geometry up to
            // date.
            if (!control->isVisible() || (qobject_cast<QLabel*>(control) == nullptr &&
                                          qobject_cast<QCheckBox*>(control) == nullptr &&
                                          qobject_cast<QComboBox*>(control) == nullptr)) {
                continue;
            }
            EXPECT_GE(control->width(), control->sizeHint().width())
                << control->objectName().toStdString() << " in mode " << i18n::languageMode();
        }
        // A combo box's size hint need not follow entries replaced after it was first shown,
        // depending on its size policy, so the text of row 9 is measured directly.
        EXPECT_GE(window->Frame2->Combo9->width(),
                  window->Frame2->Combo9->fontMetrics().horizontalAdvance(
                      window->Frame2->Combo9->itemText(9)));
    }
}

TEST_F(MainWindowTest, LanguageCommandsRerenderTheChannelLists) {
    start();
    // A reference into the window's own profile: the edits below go past the grid, which shows
    // them only after refresh().
    model::ChannelRecord& channel = window->profile().channels[0];
    channel.rxFrequency = "438.12500";
    channel.txFrequency = "438.12500";
    channel.power = model::Power::High;
    // The power is held both as a value in the record and as a list position, and the test sets
    // the two together.
    window->profile().listPositions[0].power = 1;
    window->Grid1->refresh();
    ASSERT_EQ(window->Grid1->item(1, 5)->text(), QStringLiteral("高"));
    trigger(window->mnuEnglish);
    EXPECT_EQ(window->Grid1->item(1, 5)->text(), QStringLiteral("Hight"));
    trigger(window->mnuChinese);
    EXPECT_EQ(window->Grid1->item(1, 5)->text(), QStringLiteral("高"));
}

// Mode 2 comes from the third parameter byte. It shows English captions like mode 1, but the
// language commands must leave it alone.
TEST_F(MainWindowTest, ModeTwoShowsEnglishAndNeitherCommandActs) {
    startWithParameters({0, 0, 2});
    EXPECT_EQ(i18n::languageMode(), 2);
    expectTableShown(*window, 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    trigger(window->mnuChinese);
    EXPECT_EQ(i18n::languageMode(), 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    trigger(window->mnuEnglish);
    // Modes 1 and 2 give the same window title, so only the mode itself can tell that the English
    // command did nothing.
    EXPECT_EQ(i18n::languageMode(), 2);
    window->close();
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 0, 2}));
}

TEST_F(MainWindowTest, PickingTheCurrentLanguageChangesNothing) {
    start();
    // A marker title: a real switch rewrites the title, so the marker survives only if the command
    // did nothing. The switch to English in the middle proves that the marker does get
    // overwritten.
    window->setWindowTitle(QStringLiteral("kept"));
    trigger(window->mnuChinese);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("kept"));
    trigger(window->mnuEnglish);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    window->setWindowTitle(QStringLiteral("kept"));
    trigger(window->mnuEnglish);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("kept"));
}

TEST_F(MainWindowTest, SettingsInstructionWinsOverTheParameterByteOnce) {
    const std::string name = FakeSettingsStore::name("PM-31", "Languages");
    settings[name] = "english";
    // The parameter byte asks for mode 0 while the stored value asks for English, so mode 1 below
    // can only come from the stored value.
    startWithParameters({0, 0, 0});
    EXPECT_EQ(i18n::languageMode(), 1);
    EXPECT_EQ(window->mnuFile->title(), QStringLiteral("File(&F)"));
    EXPECT_EQ(deletedSettings, std::vector<std::string>{name});
    window->close();
    // The stored value is deleted once used, so the choice has to be carried over into the
    // parameter file on closing.
    EXPECT_EQ(readBytes(parameterFile())[2], 1) << "the next start keeps English";
}

// One row of the table: stored and parameterByte go in, mode and deleted are what must come out.
struct PreferenceCase {
    const char* label;
    std::optional<std::string> stored;  // nothing: no value at all
    int parameterByte;
    int mode;
    bool deleted;
};

class ResolveLanguageTest : public ::testing::TestWithParam<PreferenceCase> {};

TEST_P(ResolveLanguageTest, ChoosesAndConsumes) {
    const PreferenceCase& c = GetParam();
    std::map<std::string, std::string> values;
    std::vector<std::string> deleted;
    const std::string name = FakeSettingsStore::name("PM-31", "Languages");
    // Without a stored value the name is left out of the map altogether, which is how the store
    // sees a missing value.
    if (c.stored) {
        values[name] = *c.stored;
    }
    FakeSettingsStore store(&values, &deleted);
    EXPECT_EQ(i18n::ResolveLanguage(store, "PM-31", c.parameterByte), c.mode);
    EXPECT_EQ(!deleted.empty(), c.deleted);
    // A value remains only if it was there and was not consumed: "english" is gone afterwards, and
    // a missing one must not have been added.
    EXPECT_EQ(values.count(name) == 1, c.stored.has_value() && !c.deleted);
}

// The match is case-sensitive: "English" and "chinese" both give mode 0 although their parameter
// byte is 1, so unrecognised text does not fall back to the byte. It is deleted all the same.
INSTANTIATE_TEST_SUITE_P(Cases, ResolveLanguageTest,
                         ::testing::Values(PreferenceCase{"english", "english", 0, 1, true},
                                           PreferenceCase{"capital", "English", 1, 0, true},
                                           PreferenceCase{"other", "chinese", 1, 0, true},
                                           PreferenceCase{"empty", "", 1, 1, false},
                                           PreferenceCase{"missing", std::nullopt, 1, 1, false},
                                           PreferenceCase{"byte taken as it is", std::nullopt, 2, 2,
                                                          false}),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             for (char& c : name) {
                                 // GoogleTest allows only letters, digits and underscores in these
                                 // names, so "byte taken as it is" becomes byte_taken_as_it_is.
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(BinaryValueText, FirstTwoBytesAsSignedLittleEndian) {
    EXPECT_EQ(i18n::binaryValueText({}), "0");
    EXPECT_EQ(i18n::binaryValueText("\x34"), "52");
    // The low byte comes first: 0x34 + 0x12 * 256 = 4660, and the third and fourth bytes are
    // ignored.
    EXPECT_EQ(i18n::binaryValueText("\x34\x12\x99\x77"), "4660");
    EXPECT_EQ(i18n::binaryValueText("\xff\xff"), "-1");
    // 0x8001 is 32769 unsigned; with the sign bit set it reads as 32769 - 65536 = -32767.
    EXPECT_EQ(i18n::binaryValueText(std::string_view("\x01\x80", 2)), "-32767");
}

// The settings file of platforms without a registry.
class UserSettingsFileTest : public ::testing::Test {
  protected:
    // Must stay declared before store, whose initialiser uses the folder's path; members are built
    // in order of declaration.
    QTemporaryDir folder;
    i18n::UserSettingsStore store{folder.path()};
    QString file() const { return store.iniFile("PM-31"); }
};

TEST_F(UserSettingsFileTest, ReadsTextAndDeletesTheValueOnly) {
    {
        // The inner block ends the writer's life before the store reads, and the QSettings
        // destructor writes pending changes to the file.
        QSettings ini(file(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Languages"), QStringLiteral("english"));
        ini.setValue(QStringLiteral("Other"), QStringLiteral("stays"));
    }
    EXPECT_EQ(file(), folder.filePath(QStringLiteral("PM-31.ini")));
    EXPECT_EQ(i18n::ResolveLanguage(store, "PM-31", 0), 1);
    const QSettings after(file(), QSettings::IniFormat);
    EXPECT_FALSE(after.contains(QStringLiteral("Languages")));
    EXPECT_EQ(after.value(QStringLiteral("Other")).toString(), QStringLiteral("stays"));
}

TEST_F(UserSettingsFileTest, KindsOfValue) {
    {
        QSettings ini(file(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Listed"), QStringList{QStringLiteral("english"), {}});
        // The length is given because the data contains zero bytes; without it the array would
        // stop at the first one.
        ini.setValue(QStringLiteral("Binary"), QByteArray("\x02\x01\x00\x00\x09", 5));
        ini.setValue(QStringLiteral("Point"), QPoint(1, 2));
    }
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Listed"), "english,");
    // Only the first two bytes count: 0x02 + 0x01 * 256 = 258.
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Binary"), "258");
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Point"), "") << "neither text nor binary";
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Missing"), "");
}

// Neither looking up nor deleting an absent value may leave an empty settings file behind; the
// language then comes from the parameter byte.
TEST_F(UserSettingsFileTest, MissingKeyIsNotCreated) {
    EXPECT_EQ(i18n::ResolveLanguage(store, "PM-31", 1), 1);
    store.DeleteRegistryValue("PM-31", "Languages");
    EXPECT_FALSE(QFile::exists(file()));
}

}  // namespace
}  // namespace qm310::ui::test
