// The main window's title names what the window holds: the file opened, opened as a backup or
// saved, New's untitled channels, or what was read from the radio, with the "*" of unsaved
// changes, in the language in force and across a switch.
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/sim_radio_window_harness.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;

// The window's own title in each language, and the words for data from no file.
struct TitleWords {
    Language language;
    const char* program;
    const char* untitled;
    const char* fromRadio;
};

const TitleWords kChinese{Language::Chinese, "QM310对讲机编程软件 V1.00", "未命名", "来自对讲机"};
const TitleWords kEnglish{Language::English, "QM310 Radio Software V1.00", "untitled",
                          "from the radio"};

void PrintTo(const TitleWords& words, std::ostream* out) {
    *out << (words.language == Language::Chinese ? "Chinese" : "English");
}

class WindowTitleTest : public SimRadioWindowTest,
                        public ::testing::WithParamInterface<TitleWords> {
  protected:
    const TitleWords& words() const { return GetParam(); }
    const TitleWords& otherWords() const {
        return words().language == Language::Chinese ? kEnglish : kChinese;
    }
    QString named(const TitleWords& in, const QString& what) const {
        return QString::fromUtf8(in.program) + u'-' + what;
    }
    void switchTo(const TitleWords& in) {
        choose(window->languageMenu,
               in.language == Language::Chinese ? window->chineseAction : window->englishAction);
    }
    QString title() const { return window->windowTitle(); }
};

TEST_P(WindowTitleTest, NamesWhatTheWindowHoldsAndFollowsTheLanguage) {
    model::RadioProfile radioHolds;
    radioHolds.channels[5] = typedChannel("446.00625", "446.00625");
    startOnRadio(radioHolds, {}, 0, words().language == Language::English ? 1 : 0);
    EXPECT_EQ(title(), QString::fromUtf8(words().program));

    // Open: the opened file, by its full path.
    model::RadioProfile other;
    other.channels[2] = typedChannel("438.50000", "438.50000");
    const QString opened = path(QStringLiteral("opened.DAT"));
    ASSERT_FALSE(storage::writeProfileFile(toPath(opened), model::EncodeImage(other)));
    fileAnswers = {opened};
    choose(window->fileMenu, window->openAction);
    EXPECT_EQ(title(), named(words(), opened));
    typeIntoCell(window->channelGrid, 1, 1, QStringLiteral("438.125"));
    EXPECT_EQ(title(), u'*' + named(words(), opened));

    // Save: the program's fixed title, "-" and the chosen file, the mark gone.
    const QString saved = path(QStringLiteral("saved.DAT"));
    fileAnswers = {saved};
    choose(window->fileMenu, window->saveAction);
    EXPECT_EQ(title(), QStringLiteral("QM310 Radio Software-") + saved);
    // A switch keeps the file and takes the other language's words.
    switchTo(otherWords());
    EXPECT_EQ(title(), named(otherWords(), saved));
    switchTo(words());
    EXPECT_EQ(title(), named(words(), saved));

    // A read: what the radio holds, an unsaved change.
    choose(window->programmingMenu, window->readAction);
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    EXPECT_EQ(title(), u'*' + named(words(), QString::fromUtf8(words().fromRadio)));
    switchTo(otherWords());
    EXPECT_EQ(title(), u'*' + named(otherWords(), QString::fromUtf8(otherWords().fromRadio)));
    switchTo(words());

    // Open backup: the backup the read left.
    const std::optional<std::filesystem::path> backup = session->lastBackup();
    ASSERT_TRUE(backup.has_value());
    answers = {ui::Discard};  // the read is not kept
    fileAnswers = {fromPath(*backup)};
    choose(window->fileMenu, window->openBackupAction);
    EXPECT_EQ(title(), named(words(), fromPath(*backup)));

    // New: untitled channels, the backup's emptied.
    answers = {ui::Ok};
    choose(window->fileMenu, window->newAction);
    EXPECT_EQ(title(), u'*' + named(words(), QString::fromUtf8(words().untitled)));
    switchTo(otherWords());
    EXPECT_EQ(title(), u'*' + named(otherWords(), QString::fromUtf8(otherWords().untitled)));
    answers = {ui::Discard};
    window->close();
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTitleTest, ::testing::Values(kChinese, kEnglish),
                         [](const ::testing::TestParamInfo<TitleWords>& info) {
                             return std::string(
                                 info.param.language == Language::Chinese ? "Chinese" : "English");
                         });

}  // namespace
}  // namespace qm310::ui::test
