// Files saved from the window can be found again: a name typed without an extension gets the
// filter's, the save dialogs offer the window's file in its folder, and Open starts where the
// last Save went. The real Qt dialog is used once, typed into as a user types.
#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/main_window_harness.h"
#include "ui/support/when_shown.h"

namespace qm310::ui::test {
namespace {

class FileNamesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        window->profile().channels[0] = typedChannel("438.12500", "438.12500");
        window->showDecodedProfile();
    }

    // A folder of the scratch folder, made when missing.
    QString subfolder(const QString& name) {
        EXPECT_TRUE(QDir(folder.path()).mkpath(name));
        return path(name);
    }

    void save() { choose(window->fileMenu, window->saveAction); }
};

TEST_F(FileNamesTest, ANameWithoutAnExtensionGetsTheFilters) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    for (const Case c : {Case{"plan", "plan.DAT"}, Case{"summer camp", "summer camp.DAT"},
                         Case{"plan.dat", "plan.dat"}, Case{"plan.bin", "plan.bin"}}) {
        SCOPED_TRACE(c.typed);
        const QString typed = path(QString::fromUtf8(c.typed));
        const QString saved = path(QString::fromUtf8(c.saved));
        fileAnswers = {typed};
        save();
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_EQ(QFile::exists(typed), typed == saved);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software-") + saved);
        EXPECT_TRUE(boxes.empty());
    }
}

// The overwrite question is about the file the name becomes; after No the dialog offers it again.
TEST_F(FileNamesTest, TheOverwriteQuestionIsAboutTheNameWithItsExtension) {
    const QString file = path(QStringLiteral("plan.DAT"));
    const Bytes old(853, 0x5A);
    writeBytes(toPath(file), old);
    fileAnswers = {path(QStringLiteral("plan")), QString()};
    answers = {ui::No};
    save();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("该文件已存在，是否覆盖？"));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].folder, folder.path());
    EXPECT_EQ(dialogs[1].fileName, QStringLiteral("plan.DAT"));
    EXPECT_EQ(readBytes(toPath(file)), old);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("plan"))));
}

TEST_F(FileNamesTest, SaveOffersTheWindowsFileInItsFolderAndNewOffersNone) {
    fileAnswers = {QString()};
    save();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs[0].fileName, QString()) << "no file yet";

    const QString club = subfolder(QStringLiteral("club"));
    fileAnswers = {club + QStringLiteral("/club.DAT")};
    save();
    // Open in another folder, then Save again: the dialog offers the file the window holds.
    const QString other = subfolder(QStringLiteral("other"));
    QFile::copy(club + QStringLiteral("/club.DAT"), other + QStringLiteral("/field day.DAT"));
    fileAnswers = {other + QStringLiteral("/field day.DAT")};
    choose(window->fileMenu, window->openAction);
    fileAnswers = {QString()};
    save();
    ASSERT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(dialogs[3].folder, other);
    EXPECT_EQ(dialogs[3].fileName, QStringLiteral("field day.DAT"));

    answers = {ui::Ok};
    choose(window->fileMenu, window->newAction);
    fileAnswers = {QString()};
    save();
    ASSERT_EQ(dialogs.size(), 5u);
    EXPECT_EQ(dialogs[4].fileName, QString()) << "New leaves no file to offer";
}

TEST_F(FileNamesTest, OpenStartsInTheFolderOfTheLastSave) {
    const QString plans = subfolder(QStringLiteral("plans"));
    fileAnswers = {plans + QStringLiteral("/march")};
    save();
    fileAnswers = {QString()};
    choose(window->fileMenu, window->openAction);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs[1].folder, plans);
    EXPECT_EQ(dialogs[1].filter, profileFileFilter());
}

TEST_F(FileNamesTest, TheChannelExportOffersTheProfilesNameAsACsvList) {
    const QString club = subfolder(QStringLiteral("club"));
    fileAnswers = {club + QStringLiteral("/club.DAT")};
    save();
    const QString lists = subfolder(QStringLiteral("lists"));
    fileAnswers = {lists + QStringLiteral("/repeaters")};
    choose(window->fileMenu, window->exportCsvAction);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].filter, csvFileFilter());
    EXPECT_EQ(dialogs[1].folder, club);
    EXPECT_EQ(dialogs[1].fileName, QStringLiteral("club.csv"));
    EXPECT_TRUE(QFile::exists(lists + QStringLiteral("/repeaters.csv")));
    EXPECT_FALSE(QFile::exists(lists + QStringLiteral("/repeaters")));
}

// The names the dialog lists in its folder, after its filter.
QStringList listedNames(QFileDialog& dialog) {
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (list == nullptr) {
        ADD_FAILURE() << "no list in the file dialog";
        return {};
    }
    QStringList names;
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        names << model->index(row, 0, list->rootIndex()).data().toString();
    }
    names.sort();
    return names;
}

TEST(FileFilters, TheirFirstExtension) {
    EXPECT_EQ(filterSuffix(profileFileFilter()), QStringLiteral(".DAT"));
    EXPECT_EQ(filterSuffix(QStringLiteral("CSV files (*.csv)")), QStringLiteral(".csv"));
    EXPECT_EQ(filterSuffix(QStringLiteral("Profiles (*.json *.txt)")), QStringLiteral(".json"));
    EXPECT_EQ(filterSuffix(QStringLiteral("PDF (*.pdf);;All files (*)")), QStringLiteral(".pdf"));
    EXPECT_EQ(filterSuffix(QStringLiteral("All files (*)")), QString());
}

// Qt's own dialog: it starts in the file's folder with its name selected, the user types a new
// name without an extension and presses Enter, and the Open dialog then lists the file.
TEST_F(FileNamesTest, TheRealDialogsOfferTheFileAndListTheNewOne) {
    const QString club = subfolder(QStringLiteral("club"));
    fileAnswers = {club + QStringLiteral("/club.DAT")};
    save();
    setFileDialogAnswerer({});

    QString startFolder;
    QString offered;
    WhenShown<QFileDialog> typeName([&](QFileDialog& dialog) {
        [&] {
            startFolder = dialog.directory().absolutePath();
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            offered = name->text();
            // As a user sees it: the folder listed, the offered file selected in the list.
            ASSERT_TRUE(QTest::qWaitFor([&dialog] { return listedNames(dialog).size() == 1; }));
            // Typing into the name field, where a save dialog's keys go, replaces the selection.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            name->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("summer"));
            QTest::keyClick(name, Qt::Key_Return);
        }();
        if (dialog.isVisible()) {
            dialog.reject();  // a step failed: nothing is left waiting
        }
    });
    save();
    ASSERT_TRUE(typeName.shown()) << "no file dialog";
    EXPECT_EQ(startFolder, club);
    EXPECT_EQ(offered, QStringLiteral("club.DAT"));
    EXPECT_TRUE(QFile::exists(club + QStringLiteral("/summer.DAT")));
    EXPECT_FALSE(QFile::exists(club + QStringLiteral("/summer")));

    QStringList listed;
    WhenShown<QFileDialog> readList([&listed](QFileDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return listedNames(dialog).size() == 2; }));
        listed = listedNames(dialog);
        dialog.reject();
    });
    choose(window->fileMenu, window->openAction);
    ASSERT_TRUE(readList.shown()) << "no file dialog";
    EXPECT_EQ(listed, (QStringList{QStringLiteral("club.DAT"), QStringLiteral("summer.DAT")}));
}

}  // namespace
}  // namespace qm310::ui::test
