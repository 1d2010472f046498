// The port dialog: what its load at start-up enables, selects and opens for the ports that are
// there, the clicks that switch the link, the close box that only hides it, and its tooltips.
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <fstream>

#include "i18n/message_catalog.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/radio_window_harness.h"

namespace qm310::ui::test {
namespace {

using i18n::MessageId;
using ui::catalogText;

// One row of the start-up table. The fields up to savedPort set the scene, and the rest are the
// outcome expected of it. An empty optional stands for no ticked option or a closed link.
struct LoadCase {
    const char* name;
    std::vector<int> present;
    int savedPort;
    std::vector<int> enabled;
    std::optional<int> selected;
    std::optional<int> openOn;
    int portNumber;  // also what shut-down stores
};

// The rule behind the rows: a saved port that is present is ticked and opened; failing that, a
// sole port is opened without being ticked, and its number replaces the saved one; otherwise
// nothing opens and the saved number stands. With COM4 alone and 2 saved, the link opens on 4 and
// portNumber becomes 4. With COM2 and COM20 and 5 saved, there is no single choice, so 5 is kept.
const LoadCase kLoadCases[] = {
    {"saved port present", {1, 3}, 3, {1, 3}, 3, 3, 3},
    {"only one other port", {4}, 2, {4}, std::nullopt, 4, 4},
    {"no port at all", {}, 6, {}, std::nullopt, std::nullopt, 6},
    {"two ports, saved one missing", {2, 20}, 5, {2, 20}, std::nullopt, std::nullopt, 5},
    {"fresh parameter file, one port", {7}, 0, {7}, std::nullopt, 7, 7},
    {"fresh parameter file, two ports", {7, 9}, 0, {7, 9}, std::nullopt, std::nullopt, 0},
};

class PortDialogTest : public RadioWindowTest {};

// Each row gets a window's whole life: ports plugged in, start-up, checks, close, and the
// parameter file read back.
TEST_F(PortDialogTest, LoadEnablesSelectsAndOpensAsThePortsAllow) {
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        // plugIn() keeps a port that is already in the map, so both the ports and the slots that
        // name their devices have to be emptied, or one row's ports would turn up in the next.
        ports.clear();
        slotMap = {};
        for (int slot : c.present) {
            plugIn({slot});
        }
        // The ports must be in place by now, because the load looks for them while the window
        // starts.
        startWithSavedPort(c.savedPort);
        EXPECT_FALSE(dialog().isVisible()) << "loaded, not shown";
        EXPECT_EQ(enabledOptions(), c.enabled);
        EXPECT_EQ(checkedOption(), c.selected);
        EXPECT_EQ(openSlot(), c.openOn);
        EXPECT_EQ(window->portNumber(), c.portNumber);
        // The file is read after the close because shut-down is what stores the number. In the
        // second row it goes in as 0, 2, 0 and comes out as 0, 4, 0.
        window->close();
        EXPECT_EQ(readBytes(parameterFile()),
                  (Bytes{0, static_cast<std::uint8_t>(c.portNumber), 0}));
        // The window goes before the next pass clears the ports, so no link is still open on a
        // pseudo-terminal that is being closed.
        window.reset();
    }
}

// What the window held when its own first paint event came: the frame it was drawing.
class FirstFrame : public QObject {
  public:
    // Has to be created before show(), or the first paint could pass unseen. As a local of the
    // test it is destroyed before the fixture's window, and Qt then removes the filter by itself.
    explicit FirstFrame(MainWindow& window) : window_(window) { window.installEventFilter(this); }

    // A filter sees an event ahead of the object it is meant for, so the values are taken before
    // the window has handled its first paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Later paints must not overwrite the record: by then start-up may have opened the port
        // and built the dialogs.
        if (!seen && watched == &window_ && event->type() == QEvent::Paint) {
            seen = true;
            linkOpen = window_.serialLink().isOpen();
            portDialog = window_.portDialog() != nullptr;
            dialogs = window_.aboutDialog() != nullptr || window_.passwordDialog() != nullptr ||
                      window_.optionalFunctionsDialog() != nullptr;
        }
        // False passes the event on. True would swallow the paint, and the window would not draw.
        return false;
    }

    // The other flags mean something only once this is true. Until then their false says merely
    // that no paint has come.
    bool seen = false;
    bool linkOpen = false;
    bool portDialog = false;
    bool dialogs = false;

  private:
    MainWindow& window_;
};

// Splits start-up in two: what holds after construction and in the first frame, and what the load
// has done once startUpFinished has been emitted.
TEST_F(PortDialogTest, TheProbeWaitsForTheFirstFrameAndThenOpensTheSavedPort) {
    plugIn({1, 3});
    writeBytes(parameterFile(), {0, 3, 0});
    // Unlike the tests that call startWithSavedPort(), this one stops between construction and
    // load, so the state in between can be checked.
    build();
    EXPECT_FALSE(window->serialLink().isOpen());
    EXPECT_EQ(window->portDialog(), nullptr);
    EXPECT_EQ(window->portNumber(), 3) << "the saved port stands until the probe";
    // The filter and the spy are attached before show(), so neither the first paint nor the signal
    // can slip by.
    FirstFrame frame(*window);
    QSignalSpy finished(window.get(), &MainWindow::startUpFinished);

    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFinishedStartUp(); }));
    // Without this the three checks below would pass even if no paint had been recorded, since the
    // flags start as false.
    ASSERT_TRUE(frame.seen);
    EXPECT_FALSE(frame.linkOpen) << "no port open before the first frame";
    EXPECT_FALSE(frame.portDialog);
    EXPECT_FALSE(frame.dialogs);
    EXPECT_EQ(finished.count(), 1);
    // The outcome of the load, as if it had run before the frame.
    EXPECT_FALSE(dialog().isVisible());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(enabledOptions(), (std::vector<int>{1, 3}));
    EXPECT_EQ(checkedOption(), 3);
    EXPECT_EQ(openSlot(), 3);
    EXPECT_NE(window->serviceCalibrationDialog(), nullptr);
    EXPECT_NE(window->testFrequencyDialog(), nullptr);
    EXPECT_NE(window->optionalFunctionsDialog(), nullptr);
    EXPECT_NE(window->keySettingDialog(), nullptr);
    EXPECT_NE(window->embeddedInfoDialog(), nullptr);
    EXPECT_NE(window->passwordDialog(), nullptr);
    EXPECT_NE(window->aboutDialog(), nullptr);
    EXPECT_NE(window->channelGrid->toneEditor, nullptr);
}

// A command cannot wait for a paint that has not come, so it brings the start-up forward. The test
// then shows the window and checks that the load is not repeated.
TEST_F(PortDialogTest, ACommandBeforeTheFirstFrameFinishesTheStartUpFirst) {
    plugIn({2});
    writeBytes(parameterFile(), {0, 2, 0});
    build();
    // The user's choices come before the window is on the screen: the language, then the port
    // dialog.
    window->englishAction->trigger();
    // Checked without waiting: the start-up has to be complete by the time trigger() returns.
    ASSERT_TRUE(window->hasFinishedStartUp());
    ASSERT_NE(window->aboutDialog(), nullptr);
    // This dialog did not have to exist when the command was given, yet it must end up in the
    // language just chosen.
    EXPECT_EQ(window->aboutDialog()->okButton->text(), QStringLiteral("OK"));
    window->portAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    EXPECT_EQ(enabledOptions(), (std::vector<int>{2}));
    EXPECT_EQ(openSlot(), 2);
    // Showing the window later runs nothing twice.
    QSignalSpy finished(window.get(), &MainWindow::startUpFinished);
    // The spy above was created after the start-up had finished, so a single signal from here on
    // would mean a second load.
    FirstFrame frame(*window);
    window->show();
    // Waits for the paint, not for hasFinishedStartUp(), which is already true and would end the
    // wait at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.seen; }));
    // The wait can end inside the paint, with posted work still in the queue. Counting before that
    // work has run would prove nothing.
    QApplication::processEvents();  // what the first paint posted
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(openSlot(), 2);
}

TEST_F(PortDialogTest, ReadWithoutAnyPortShowsThePortMessage) {
    // No port was plugged in, so the saved COM1 has no device behind it and the link stays closed.
    startWithSavedPort(1);
    answers = {ui::Ok};
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    // Fatal, because the lines below index the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::PortNotOpen, i18n::Language::Chinese));
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QM310 Radio Software"));
    EXPECT_TRUE(window->toolbar->isEnabled()) << "nothing else changes";
    EXPECT_TRUE(window->programmingMenu->isEnabled());
    EXPECT_FALSE(window->session().isRunning());
}

// Two ports are present and the saved COM5 is not, so the link starts closed. The first click
// therefore opens a port from nothing, and the second moves an open link.
TEST_F(PortDialogTest, ClickOnAnEnabledOptionSwitchesTheLinkAtOnce) {
    plugIn({2, 20});
    startWithSavedPort(5);
    window->portAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    EXPECT_EQ(dialog().parentWidget(), window.get()) << "owned by the main window";
    EXPECT_FALSE(dialog().isModal());

    QTest::mouseClick(option(20), Qt::LeftButton);
    EXPECT_EQ(openSlot(), 20);
    EXPECT_EQ(checkedOption(), 20);
    EXPECT_EQ(window->portNumber(), 20);

    QTest::mouseClick(option(2), Qt::LeftButton);
    EXPECT_EQ(openSlot(), 2) << "closed on COM20 first, then opened on COM2";
    EXPECT_EQ(checkedOption(), 2);
    window->close();
    // The last click decides what is stored: 2, neither the 5 that was loaded nor the 20 clicked
    // in between.
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 2, 0}));
}

TEST_F(PortDialogTest, ClickOnAPortThatIsGoneLeavesTheLinkClosed) {
    plugIn({2, 20});
    startWithSavedPort(2);
    ASSERT_EQ(openSlot(), 2);
    // Removes the device but leaves the slot's path in place, so COM20 still names something that
    // can no longer be opened.
    ports.at(20).unplug();
    window->portAction->trigger();
    QTest::mouseClick(option(20), Qt::LeftButton);
    // Empty means closed, so COM2 was given up although COM20 failed to open. A link open on a
    // device unknown to the harness would give 0 instead.
    EXPECT_EQ(openSlot(), std::nullopt);
    EXPECT_EQ(window->portNumber(), 20) << "the number is taken even so";
    EXPECT_TRUE(option(20)->isEnabled()) << "states are those of the start-up probe";
    EXPECT_TRUE(option(20)->toolTip().contains(
        catalogText(MessageId::PortMissing, i18n::Language::Chinese)))
        << option(20)->toolTip().toStdString();
}

TEST_F(PortDialogTest, CloseBoxOnlyHidesAndShowingAgainProbesNothing) {
    plugIn({1, 3});
    startWithSavedPort(3);
    window->portAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    // Kept so that the second showing can be told apart from a new dialog with the same contents.
    PortDialog* const shown = &dialog();
    // The close box: a close request from the window system.
    dialog().windowHandle()->close();
    EXPECT_FALSE(dialog().isVisible());

    // A probe now would find COM1 gone.
    ports.at(1).unplug();
    window->portAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    EXPECT_EQ(&dialog(), shown) << "the same dialog";
    // A fresh probe would leave 3 alone here, as COM1 was unplugged while the dialog was hidden.
    EXPECT_EQ(enabledOptions(), (std::vector<int>{1, 3}));
    EXPECT_EQ(checkedOption(), 3);
    EXPECT_EQ(openSlot(), 3);
}

TEST_F(PortDialogTest, ProgramEndClosesTheOpenDialogToo) {
    plugIn({1});
    startWithSavedPort(1);
    window->portAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    // What Qt does when the program is to end: it asks every window to close.
    QApplication::closeAllWindows();
    // The dialog can still be asked because closing hides it, and the window that owns it lives
    // until the fixture lets it go.
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 1, 0}));
}

TEST_F(PortDialogTest, TwentyOptionsInFourRowsOfFiveUnderATitleThatStays) {
    startWithSavedPort(0);
    for (int slot = 1; slot <= 20; ++slot) {
        SCOPED_TRACE(slot);
        QRadioButton* button = option(slot);
        EXPECT_EQ(button->text(), QStringLiteral("COM%1").arg(slot));
        // Object names count from 0 and captions from 1: COM1 is OptionCOM_0 and COM20 is
        // OptionCOM_19.
        EXPECT_EQ(button->objectName(), QStringLiteral("OptionCOM_%1").arg(slot - 1));
        // Slot 7 gives column 1 and row 1, so it is compared with slot 6 on its left and slot 2
        // above it. The conditions below skip the first column and the first row, where there is
        // no such neighbour and the slot number could fall below 1.
        const int column = (slot - 1) % 5;
        const int row = (slot - 1) / 5;
        if (column > 0) {
            EXPECT_GT(button->x(), option(slot - 1)->geometry().right()) << "right of the last";
            EXPECT_EQ(button->y(), option(slot - 1)->y());
        }
        if (row > 0) {
            EXPECT_GT(button->y(), option(slot - 5)->geometry().bottom()) << "below";
            EXPECT_EQ(button->x(), option(slot - 5)->x());
        }
        EXPECT_GE(button->width(), button->sizeHint().width()) << "caption whole";
        EXPECT_TRUE(dialog().rect().contains(button->geometry()));
    }
    EXPECT_EQ(dialog().objectName(), QStringLiteral("FormCOM"));
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Com"));
    window->englishAction->trigger();
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Com"));
}

TEST_F(PortDialogTest, TooltipsNameTheDeviceAndWhyItDoesNotOpen) {
    plugIn({1, 5});
    // COM5 is held by another program.
    link::SerialLink other;
    // Opened before the window starts, so that the load finds COM5 already taken.
    ASSERT_TRUE(other.openDevice(QString::fromStdString(ports.at(5).device())));
    // COM8 has a path with nothing behind it, while COM2 has no path at all. The two cases get
    // different tips.
    slotMap.assign(8, "/dev/qm310-no-such-device", ports::SlotSource::PortMap);
    startWithSavedPort(1);

    const QString com1 = QString::fromStdString(ports.at(1).device());
    const QString com5 = QString::fromStdString(ports.at(5).device());
    // Covers four outcomes: a port that opened shows its device alone, a busy or missing one adds
    // the reason on a second line, and a slot without a device shows the reason alone.
    const auto expectTips = [&](i18n::Language mode) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(option(1)->toolTip(), com1);
        EXPECT_EQ(option(5)->toolTip(), com5 + u'\n' + catalogText(MessageId::PortBusy, mode));
        EXPECT_EQ(option(8)->toolTip(), QStringLiteral("/dev/qm310-no-such-device\n") +
                                            catalogText(MessageId::PortMissing, mode));
        EXPECT_EQ(option(2)->toolTip(), catalogText(MessageId::PortNoDevice, mode));
    };
    expectTips(i18n::Language::Chinese);
    window->englishAction->trigger();
    expectTips(i18n::Language::English);
    window->chineseAction->trigger();
    expectTips(i18n::Language::Chinese);
    EXPECT_FALSE(option(5)->isEnabled());
}

TEST_F(PortDialogTest, ScratchFolderPortMapIsTheOneTheDemoWrites) {
    // Not entered in the fixture's ports, so openSlot() could not name it. The checks below
    // compare device paths instead.
    FakePort radio;
    const QString scratch = path(QStringLiteral("scratch"));
    ASSERT_TRUE(QDir().mkpath(scratch));
    {
        // As the demo script writes it.
        std::ofstream ini(toPath(scratch + QStringLiteral("/qm310.ini")));
        // The block around the stream closes it, and so writes the text out, before the window
        // looks for the file.
        ini << "[ports]\nCOM1=" << radio.device() << "\n";
    }
    // Set before the window is built and unset after its start-up. No fatal assertion in this test
    // stands between the two, so the variable is not left behind for later tests.
    qputenv(kConfigFolderVariable, scratch.toLocal8Bit());
    MainWindowSetup setup;
    // Only the parameter file is filled in. The fixture's slotMap is not handed over, so COM1 has
    // to come from the ini file.
    setup.parameterFile = parameterFile();
    writeBytes(parameterFile(), {0, 1, 0});
    window = std::make_unique<MainWindow>(std::move(setup));
    // Runs the load directly, as this window is never shown and no first paint will start it.
    window->finishStartUp();
    qunsetenv(kConfigFolderVariable);

    EXPECT_EQ(window->serialLink().slotMap().device(1), radio.device());
    EXPECT_TRUE(window->serialLink().isOpen());
    EXPECT_EQ(window->serialLink().device(), QString::fromStdString(radio.device()));
    EXPECT_EQ(checkedOption(), 1);
}

TEST_F(PortDialogTest, TooltipsNameTheAdapterAndTheDoctorsCausesInBothLanguages) {
    plugIn({1, 5});
    // COM1 is a CH340 cable, COM5 an FTDI one that minicom holds, COM8 is unplugged, and a
    // PL2303 whose port brltty took is plugged in.
    const std::string ch340 = "/sys/devices/pci0000:00/usb1/1-2";
    const std::string ftdi = "/sys/devices/pci0000:00/usb1/1-3";
    // Each cable is built as a chain: a USB device, a serial port on it, and a link from the
    // pseudo-terminal's path to that port. The chain lets the tip name an adapter for a device
    // that is really a pseudo-terminal.
    deviceTree.addUsbDevice(ch340, "1a86", "7523");
    deviceTree.addSerialPort("ttyUSB0", ch340, 20, 0660, true);
    deviceTree.addLink(ports.at(1).device(), "/dev/ttyUSB0");
    deviceTree.addUsbDevice(ftdi, "0403", "6001");
    deviceTree.addSerialPort("ttyUSB1", ftdi, 20, 0660, true);
    deviceTree.addLink(ports.at(5).device(), "/dev/ttyUSB1");
    // Only supplies the holder's name and number. That COM5 is busy comes from the real link
    // opened further down.
    deviceTree.addProcess(99, "minicom", {"/dev/ttyUSB1"});
    // Gets no serial port, unlike the two cables above, and that is what makes it an adapter
    // without a port.
    deviceTree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-4", "067b", "2303");
    const std::string brltty = "/usr/lib/udev/rules.d/85-brltty.rules";
    // The rule writes the vendor without its leading zero, 67b for 067b, and the tip must still
    // match it to the adapter 067b:2303.
    deviceTree.addFile(brltty, "ENV{PRODUCT}==\"67b/2303/*\", GOTO=\"brltty_usb_run\"\n");
    link::SerialLink other;
    ASSERT_TRUE(other.openDevice(QString::fromStdString(ports.at(5).device())));
    slotMap.assign(8, "/dev/qm310-no-such-device", ports::SlotSource::PortMap);
    startWithSavedPort(1);

    const auto note = [](MessageId id, std::vector<std::string> args, i18n::Language mode) {
        return QString::fromStdString(ports::noteText({id, std::move(args)}, mode));
    };
    const auto expectTips = [&](i18n::Language mode) {
        SCOPED_TRACE(static_cast<int>(mode));
        // These two notes concern no particular slot. They are expected where a slot has no device
        // that can be found, COM8 and COM2, and not on COM1 or COM5, whose devices are there.
        const QString unported =
            note(MessageId::PortAdapterWithoutPort, {"067b:2303", "PL2303"}, mode) + u'\n' +
            note(MessageId::PortBrlttyClaims, {brltty, "067b:2303"}, mode);
        EXPECT_EQ(option(1)->toolTip(),
                  QString::fromStdString(ports.at(1).device()) + u'\n' +
                      note(MessageId::PortUsbAdapter, {"1a86:7523", "CH340"}, mode));
        EXPECT_EQ(option(5)->toolTip(),
                  QString::fromStdString(ports.at(5).device()) + u'\n' +
                      note(MessageId::PortUsbAdapter, {"0403:6001", "FTDI FT232R"}, mode) + u'\n' +
                      catalogText(MessageId::PortBusy, mode) + u'\n' +
                      note(MessageId::PortHeldBy, {"minicom", "99"}, mode));
        EXPECT_EQ(option(8)->toolTip(), QStringLiteral("/dev/qm310-no-such-device\n") +
                                            catalogText(MessageId::PortMissing, mode) + u'\n' +
                                            unported);
        EXPECT_EQ(option(2)->toolTip(),
                  catalogText(MessageId::PortNoDevice, mode) + u'\n' + unported);
    };
    expectTips(i18n::Language::Chinese);
    window->englishAction->trigger();
    expectTips(i18n::Language::English);
    // Spelled out because the expectations above are put together with the same noteText() and
    // would not notice a wrong wording.
    EXPECT_TRUE(option(5)->toolTip().contains(QStringLiteral("Held by minicom (process 99)")));

    // A click tries the port again, and the doctor looks again: the cable was pulled.
    ports.at(1).unplug();
    // The tip grows from two lines to five: the missing device and the two notes on the adapter
    // without a port join it. The adapter's own line stays, since unplug() leaves the device tree
    // as it was.
    QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_EQ(
        option(1)->toolTip(),
        QString::fromStdString(ports.at(1).device()) + u'\n' +
            note(MessageId::PortUsbAdapter, {"1a86:7523", "CH340"}, i18n::Language::English) +
            u'\n' + catalogText(MessageId::PortMissing, i18n::Language::English) + u'\n' +
            note(MessageId::PortAdapterWithoutPort, {"067b:2303", "PL2303"},
                 i18n::Language::English) +
            u'\n' +
            note(MessageId::PortBrlttyClaims, {brltty, "067b:2303"}, i18n::Language::English));
}

// Needs no window: the tip is made straight from a port status, its diagnosis and a language.
TEST(PortOptionTip, PermissionNamesTheGroupToJoinAndOtherRefusalsTheSystemsReason) {
    struct Case {
        ports::PortStatus status;
        i18n::Language mode;
        QString tip;
    };
    using ports::PortProblem;
    const QString dev = QStringLiteral("/dev/ttyUSB0\n");
    // The cases come in pairs, with and without the detail. A known group adds the hint on how to
    // join it, and an empty one leaves the refusal alone. A system reason follows the message, and
    // without one the bare message remains.
    const Case cases[] = {
        {{PortProblem::PermissionDenied, "/dev/ttyUSB0", "dialout", {}},
         i18n::Language::English,
         dev + QStringLiteral("You may not open the device\nAdd yourself to the group dialout "
                              "(sudo usermod -aG dialout $USER), then log in again")},
        {{PortProblem::PermissionDenied, "/dev/ttyUSB0", "dialout", {}},
         i18n::Language::Chinese,
         dev + catalogText(MessageId::PortNoPermission, i18n::Language::Chinese) + u'\n' +
             catalogText(MessageId::PortGroupHint, i18n::Language::Chinese)
                 .arg(QStringLiteral("dialout"))},
        {{PortProblem::PermissionDenied, "/dev/ttyUSB0", {}, {}},
         i18n::Language::English,
         dev + QStringLiteral("You may not open the device")},
        {{PortProblem::Other, "/dev/ttyUSB0", {}, "Input/output error"},
         i18n::Language::English,
         dev + QStringLiteral("The port could not be opened: Input/output error")},
        {{PortProblem::Other, "/dev/ttyUSB0", {}, {}},
         i18n::Language::Chinese,
         dev + catalogText(MessageId::PortOpenFailed, i18n::Language::Chinese)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        // A tree that knows nothing more than the port layer said.
        const ports::PortDiagnosis diagnosis =
            ports::diagnosePort(ports::test::FakeDeviceTree{}, c.status);
        // Compares the whole tip, so an extra line or a stray newline where a detail is empty
        // would show.
        EXPECT_EQ(portOptionTip({3, "/dev/ttyUSB0", c.status}, diagnosis, {}, c.mode), c.tip);
    }
    EXPECT_FALSE(catalogText(MessageId::PortGroupHint, i18n::Language::Chinese)
                     .arg(QStringLiteral("x"))
                     .contains(QStringLiteral("%1")));
}

}  // namespace
}  // namespace qm310::ui::test
