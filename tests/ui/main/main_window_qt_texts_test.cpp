// Qt's own texts (the file dialog's labels and buttons) follow the window's language at start-up
// and on every switch, the program's message boxes keep their own captions, and the file
// dialog's columns are wide enough for their texts.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include "i18n/main_window_texts.h"
#include "ui/language/localised_msg_box.h"
#include "ui/main/main_window_harness.h"
#include "ui/support/when_shown.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

struct FileDialogTexts {
    QString lookIn;
    QString cancel;
};

class QtTextsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                  QStringLiteral("/qtbase_zh_CN.qm")))
            << "Qt's translations are missing: install qt6-translations-l10n (scripts/setup does)";
    }

    // The Open command's dialog as it shows, then cancelled; the columns are checked on the way.
    FileDialogTexts openDialogTexts() {
        FileDialogTexts texts;
        setFileDialogAnswerer({});
        WhenShown<QFileDialog> inspect([&texts](QFileDialog& dialog) {
            auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (lookIn != nullptr && buttons != nullptr &&
                buttons->button(QDialogButtonBox::Cancel) != nullptr) {
                texts.lookIn = lookIn->text();
                texts.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
            }
            expectColumnsFit(dialog);
            dialog.reject();
        });
        trigger(window->openAction);
        EXPECT_TRUE(inspect.shown()) << "no file dialog";
        return texts;
    }

    // Once the folder's profile is listed, its size, type and date are not cut.
    static void expectColumnsFit(QFileDialog& dialog) {
        auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        QHeaderView* header = tree->header();
        // The width its cells need, as the view itself measures them.
        QAbstractItemView* view = tree;
        const auto fits = [view, header] {
            if (view->model()->rowCount(view->rootIndex()) == 0) {
                return false;
            }
            for (int column = 1; column < header->count(); ++column) {
                if (header->sectionSize(column) < view->sizeHintForColumn(column) ||
                    header->sectionSize(column) < header->sectionSizeHint(column)) {
                    return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(fits))
            << "size " << header->sectionSize(1) << " of " << view->sizeHintForColumn(1)
            << ", type " << header->sectionSize(2) << " of " << view->sizeHintForColumn(2)
            << ", date " << header->sectionSize(3) << " of " << view->sizeHintForColumn(3);
    }

    // The captions of a real OK/Cancel box of the program, which a click on Cancel closes.
    QStringList boxCaptions() {
        QStringList captions;
        ui::setMsgBoxAnswerer({});
        WhenShown<QMessageBox> inspect([&captions](QMessageBox& box) {
            QAbstractButton* cancel = nullptr;
            for (QAbstractButton* button : box.buttons()) {
                captions << button->text();
                if (box.buttonRole(button) == QMessageBox::RejectRole) {
                    cancel = button;
                }
            }
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        EXPECT_EQ(ui::LocalisedMsgBox(QStringLiteral("?"), ui::MsgBoxStyle::OkCancel), ui::Cancel);
        EXPECT_TRUE(inspect.shown()) << "no message box";
        captions.sort();
        return captions;
    }

    // A profile in the scratch folder, where the file dialogs then start.
    void saveProfileHere() {
        fileAnswers = {path(QStringLiteral("radio.DAT"))};
        trigger(window->saveAction);
    }
};

const QString kChineseLookIn = QString::fromUtf8("查找范围：");
const QString kChineseCancel = QString::fromUtf8("取消");

TEST_F(QtTextsTest, QtsTextsFollowTheLanguageAndTheBoxesKeepTheirCaptions) {
    start();
    saveProfileHere();
    FileDialogTexts texts = openDialogTexts();
    EXPECT_EQ(texts.lookIn, kChineseLookIn);
    EXPECT_EQ(texts.cancel, kChineseCancel);
    EXPECT_EQ(boxCaptions(), (QStringList{QString::fromUtf8("取消"), QString::fromUtf8("确定")}));

    trigger(window->englishAction);
    texts = openDialogTexts();
    // Qt's switch reaches every widget once the dialog's event loop has run: the window's own
    // texts stay the program's.
    expectWindowTextsShown(window.get(), i18n::mainWindowTexts(), i18n::Language::English,
                           mainWindowStateTexts(*window, i18n::Language::English));
    EXPECT_EQ(texts.lookIn, QStringLiteral("Look in:"));
    EXPECT_EQ(texts.cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(boxCaptions(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));

    trigger(window->chineseAction);
    texts = openDialogTexts();
    expectWindowTextsShown(window.get(), i18n::mainWindowTexts(), i18n::Language::Chinese,
                           mainWindowStateTexts(*window, i18n::Language::Chinese));
    EXPECT_EQ(texts.lookIn, kChineseLookIn);
    EXPECT_EQ(texts.cancel, kChineseCancel);
}

TEST_F(QtTextsTest, AWindowStartedInEnglishHasQtsEnglishTexts) {
    // An earlier window in Chinese installed Qt's Chinese texts.
    start();
    window.reset();
    startWithParameters({0, 0, 1});
    saveProfileHere();
    const FileDialogTexts texts = openDialogTexts();
    EXPECT_EQ(texts.lookIn, QStringLiteral("Look in:"));
    EXPECT_EQ(texts.cancel, QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace qm310::ui::test
