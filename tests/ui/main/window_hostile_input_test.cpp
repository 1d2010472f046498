// Inputs too large for what they claim to be, given to the window as a user gives them (Ctrl+V,
// File > Import channels): each is refused at once or reported in a few words, within a bound of
// memory far below what the faults took, and a time bound far above what a case needs.
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <fstream>
#include <functional>

#include "interchange/channel_csv.h"
#include "interchange/csv_values.h"
#include "support/resource_limits.h"
#include "ui/grid/channel_paste.h"
#include "ui/main/channel_picker_dialog.h"
#include "ui/main/channel_picker_model.h"
#include "ui/main/edit_window_harness.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;
using i18n::MessageId;

// What a case may take on top of what the window holds already, and how long it may run.
constexpr std::size_t kHeadroom = 192 * qm310::test::kMiB;
constexpr unsigned kSeconds = 120;

enum class Way { Paste, Import };

struct HostileInput {
    const char* name;
    Way way;
    std::function<std::string()> text;  // the clipboard's text or the file's
    std::function<QString()> message;   // the one message box, "" for none
    bool opensPicker = false;           // the import's picker opens on the rows
    std::function<void(ChannelPickerDialog&)> picker = nullptr;
};

void PrintTo(const HostileInput& c, std::ostream* os) {
    *os << c.name;
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t k = 0; k < times; ++k) {
        text += piece;
    }
    return text;
}

QString chinese(MessageId id) {
    return catalogText(id, Language::Chinese);
}

class HostileInputTest : public EditWindowTest, public ::testing::WithParamInterface<HostileInput> {
  protected:
    // The picker of an import, once it is shown; nullptr when none opened.
    ChannelPickerDialog* shownPicker() {
        for (ChannelPickerDialog* dialog : window->findChildren<ChannelPickerDialog*>()) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }
};

TEST_P(HostileInputTest, IsRefusedOrReportedShortlyAndChangesNothing) {
    const HostileInput& c = GetParam();
    const model::RadioProfile before = window->profile();
    const QString file = path(QStringLiteral("list.csv"));
    if (c.way == Way::Paste) {
        setClipboard(QString::fromStdString(c.text()));
    } else {
        std::ofstream(file.toStdString(), std::ios::binary) << c.text();
        fileAnswers = {file};
    }
    const QString message = c.message ? c.message() : QString();
    if (!message.isEmpty()) {
        answers = {ui::Ok};
    }
    {
        const qm310::test::AddressSpaceLimit memory(kHeadroom);
        const qm310::test::TimeLimit time(kSeconds);
        if (c.way == Way::Paste) {
            goToChannel(1);
            press(Qt::Key_V, Qt::ControlModifier);
        } else {
            choose(window->fileMenu, window->importCsvAction);
        }
    }
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.empty());
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message);
    }
    ChannelPickerDialog* dialog = shownPicker();
    EXPECT_EQ(dialog != nullptr, c.opensPicker);
    if (dialog != nullptr) {
        if (c.picker) {
            c.picker(*dialog);
        }
        // Cancel leaves nothing behind: the dialog, its rows and what they hold go.
        const QPointer<ChannelPickerDialog> answered = dialog;
        QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered.isNull(); }))
            << "closed and gone";
    }
    EXPECT_TRUE(window->profile() == before);
    EXPECT_EQ(stack().count(), 0) << "nothing to undo";
}

const std::string kListHeader = "Location,Frequency,Mode,Power\n";

// A value of 1000 characters where a frequency goes, as the message quotes it: its first 40.
QString quotedValue() {
    return QString::fromStdString(std::string(interchange::kQuotedCellLength, '7') + "\u2026");
}

const HostileInput kHostileInputs[] = {
    {"PasteOfTenMegabytesInOneValue", Way::Paste, [] { return std::string(10'000'000, '4'); },
     [] { return chinese(MessageId::PasteTooLarge).arg(kMaxPasteBytes); }},
    {"PasteJustLargerThanAnyChannelList", Way::Paste,
     [] { return repeated("438.12500\t88.5\n", kMaxPasteBytes / 15 + 1); },
     [] { return chinese(MessageId::PasteTooLarge).arg(kMaxPasteBytes); }},
    {"PastedValueThatIsRefusedIsQuotedShort", Way::Paste, [] { return std::string(1000, '7'); },
     [] {
         return chinese(MessageId::PasteRefused) + u'\n' +
                chinese(MessageId::PasteRefusedCell)
                    .arg(QString::fromUtf8("信道01"), QString::fromUtf8("接收频率"), quotedValue());
     }},
    {"PastedChannelListOfTooManyRows", Way::Paste,
     [] { return kListHeader + repeated("1,438.125,FM,High\n", interchange::kMaxCsvRows); },
     [] { return chinese(MessageId::CsvTooManyRows).arg(interchange::kMaxCsvRows); }},
    {"ImportOfFourMebibytesOfOneCharacterRows", Way::Import,
     [] { return kListHeader + repeated("a\n", (interchange::kMaxCsvBytes - 40) / 2); },
     [] { return chinese(MessageId::CsvTooManyRows).arg(interchange::kMaxCsvRows); }},
    {"ImportOfOneRowMoreThanAChannelListHas", Way::Import,
     [] { return kListHeader + repeated("x\n", interchange::kMaxCsvRows); },
     [] { return chinese(MessageId::CsvTooManyRows).arg(interchange::kMaxCsvRows); }},
    {"ImportOfAsManyRowsAsAChannelListMayHaveIsReported", Way::Import,
     [] { return kListHeader + repeated("x\n", interchange::kMaxCsvRows - 1); }, nullptr, true,
     [](ChannelPickerDialog& dialog) {
         const ChannelPickerModel& rows = dialog.rows();
         ASSERT_EQ(rows.rowCount(), static_cast<int>(interchange::kMaxCsvRows - 1));
         for (int row = 0; row < rows.rowCount(); ++row) {
             ASSERT_FALSE(rows.tickable(row)) << row;
         }
         EXPECT_FALSE(dialog.okButton->isEnabled());
     }},
    {"ImportOfACellThatLooksLikeMarkupShowsItAsText", Way::Import,
     [] { return kListHeader + "1,438.125,<b>AM</b>,High\n"; }, nullptr, true,
     [](ChannelPickerDialog& dialog) {
         const ChannelPickerModel& rows = dialog.rows();
         const QString note = rows.text(0, ChannelPickerModel::NoteColumn);
         ASSERT_TRUE(note.contains(QStringLiteral("<b>AM</b>"))) << note.toStdString();
         // The tooltip as Qt shows it: a text that looks like markup is taken for markup.
         const QString tip =
             rows.data(rows.index(0, ChannelPickerModel::NoteColumn), Qt::ToolTipRole).toString();
         QTextDocument shown;
         if (Qt::mightBeRichText(tip)) {
             shown.setHtml(tip);
         } else {
             shown.setPlainText(tip);
         }
         EXPECT_EQ(shown.toPlainText(), note);
     }},
    {"ImportOfAHugeCellQuotesItShort", Way::Import,
     [] { return kListHeader + "1,438.125," + std::string(3'000'000, 'M') + "\n"; }, nullptr, true,
     [](ChannelPickerDialog& dialog) {
         ASSERT_EQ(dialog.rows().rowCount(), 1);
         const QString details = dialog.rows().text(0, ChannelPickerModel::NoteColumn);
         EXPECT_TRUE(details.contains(QString(interchange::kQuotedCellLength, u'M') + u'\u2026'))
             << details.size();
         EXPECT_LT(details.size(), 200);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, HostileInputTest, ::testing::ValuesIn(kHostileInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::ui::test
