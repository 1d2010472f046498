// The message catalogue: every message, status text and prompt of the program in Chinese and
// English, looked up by id. The texts themselves live in one table in message_catalog.cpp.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "i18n/language_mode.h"

namespace qm310::i18n {

// One id per text. New texts are appended before Count and get their row in the table.
enum class MessageId {
    CommunicatingStatus,   // blinking status while a session runs
    ReadSuccess,           // status after a complete read
    WriteSuccess,          // status after a complete write
    CommunicationError,    // the radio did not answer in time, or answered nonsense
    PortNotOpen,           // a read, write or password change was asked for with no open port
    PasswordIncorrect,     // the radio's password differs from the one the user typed
    PasswordChanged,       // status after the radio took the new password
    FrequencyOutOfBand,    // a typed channel frequency lies outside the selected band
    BandChangeTitle,       // title of the question before a band change empties the channels
    BandChangeQuestion,    // that question
    NewProfileTitle,       // title of the warning before New empties the channels
    NewProfileWarning,     // that warning
    WrongFileType,         // an opened file is no profile file
    OverwriteQuestion,     // the chosen file exists already: replace it?
    FileReadFailed,        // a profile file could not be read; the file and the reason follow
    FileSaveFailed,        // a profile file could not be written; the file and the reason follow
    PasswordEmpty,         // the old or the new password was left empty
    PasswordMismatch,      // the confirmation differs from the new password
    FixedNeedsChannel,     // priority "Fixed" chosen while every channel is empty
    FixedNeedsTitle,       // title of that message
    EmptyChannelChosen,    // an empty channel chosen as the fixed priority channel
    TestFrequencyTooHigh,  // a test frequency of 1000 MHz or more; %1 is the row, 01 to 16
    PortNoDevice,          // port dialog tooltip: no device stands behind the slot
    PortMissing,           // port dialog tooltip: the slot's device does not exist
    PortBusy,              // port dialog tooltip: another program holds the device
    PortNoPermission,      // port dialog tooltip: this user may not open the device
    PortGroupHint,         // how to join the device's group; %1 is the group
    PortOpenFailed,        // port dialog tooltip: any other refusal; the system's reason follows
    // --- the channel exchange: CSV reports, the channel card and their window commands; %1,
    // %2 ... are filled in by fillText
    // --- the shape of one report line
    CsvReportFile,         // the heading of what concerns the whole file
    CsvReportRow,          // %1 is the row of the file (the header is row 1)
    CsvReportRowChannel,   // %1 row, %2 channel 1..16
    CsvReportChannel,      // %1 channel 1..16 (export)
    CsvReportLine,         // %1 heading, %2 what was done
    CsvReportSkippedLine,  // %1 heading, %2 why the row was skipped
    CsvReportLeftOutLine,  // %1 heading, %2 why the channel was left out of the export
    CsvReportJoin,         // between two things said about one row
    // --- why a row was skipped
    CsvLocationNotANumber,  // %1 the text
    CsvLocationOutside,     // %1 the location
    CsvLocationRepeated,    // %1 channel, %2 the row it was taken from
    CsvFrequencyMissing,
    CsvNotANumber,        // %1 the text
    CsvOutOfBand,         // %1 frequency in MHz, %2 the band's text
    CsvUnknownValue,      // %1 the text, %2 the values accepted
    CsvReversedToneMode,  // %1 TSQL-R or DTCS-R
    CsvCtcssNotInTable,   // %1 the tone in Hz
    CsvDcsNotInTable,     // %1 the code
    CsvModeUnsupported,   // %1 the mode
    CsvUnclosedQuote,
    // --- what was changed on a row that was taken
    CsvFrequencySnapped,  // %1 the frequency as written, %2 the frequency taken
    CsvPriorityScanTaken,
    CsvModeMissing,
    CsvPowerMissingHigh,
    CsvPowerMissingKept,
    CsvCrossModeMissing,
    CsvRxDcsFromRxColumn,  // %1 the code
    CsvTxToneDropped,
    // --- about the whole file
    CsvLocationsFromZero,
    CsvModeColumnMissing,
    CsvPowerColumnMissing,
    // --- export
    CsvBusyLockoutLost,
    CsvToneOutsideTable,     // %1 the tone text
    CsvFrequencyNotDecimal,  // %1 the frequency text
    // --- choosing and placing the rows of a list; the import's summary and grouped reasons
    CsvTxOutOfBand,         // %1 the transmit frequency in MHz, %2 the band's text
    CsvTxFrequencySnapped,  // %1 the transmit frequency as the row gives it, %2 as taken
    CsvNoChannelLeft,       // a chosen row came after the last channel was filled
    CsvNamesNotKept,        // the rows' names and comments are not stored
    CsvRowTaken,            // every row listed: a row taken as written
    CsvRowNotChosen,        // every row listed: a row that the choice left out
    CsvSummary,           // %1 channels (CsvCountChannel...), %2 rows, %3 the channels, %4 skipped
    CsvSummaryNothing,    // %1 rows (CsvCountRow...), %2 skipped
    CsvSummaryNotChosen,  // appended to the summary; %1 rows not chosen
    CsvCountChannelOne,
    CsvCountChannels,  // %1 the count
    CsvCountRowOne,
    CsvCountRows,     // %1 the count
    CsvChannelsList,  // %1 the channels, "1–3, 5"
    CsvGroupLine,     // %1 rows (CsvCountRow...), %2 the reason, %3 the rows, "18–129, 131"
    CsvGroupHint,     // %1 a grouped line, %2 the hint
    CsvGroupLocationNotANumber,
    CsvGroupLocationOutside,
    CsvGroupLocationRepeated,
    CsvGroupOutOfBand,    // %1 the band's text
    CsvGroupTxOutOfBand,  // %1 the band's text
    CsvGroupModeUnsupported,
    CsvGroupToneNotInTable,
    CsvGroupReversedToneMode,
    CsvHintRowsOrFit,  // qm310-cli: the options that choose rows
    CsvBetterBand,     // %1 the list's band, %2 a band that takes rows, %3 how many, %4 the rows
    CsvBetterBandToo,  // the same when the list's band takes some; %5 how many it takes
    CsvHintUseBand,    // qm310-cli: %1 the band option's value
    CsvHintBaseBand,   // qm310-cli: %1 the base file, %2 its band, %3 the band option's value
    CsvNoBandTakesRows,
    // --- the built-in channel plans and the check of a profile against them
    PlanNamePmr446,
    PlanNameFrs,
    PlanNameGmrs,
    PlanNameLpd433,
    PlanNameUhfCb,
    PlanNameNoaaWeather,
    PlanAboutPmr446,
    PlanAboutFrs,
    PlanAboutGmrs,
    PlanAboutLpd433,
    PlanAboutUhfCb,
    PlanAboutNoaaWeather,
    PlanSummary,  // %1 the name, %2 channels, %3 lowest, %4 highest frequency, %5 band, %6 about
    PlanNoBand,   // instead of the band, for a plan no band of the radio holds
    PlanUnknown,  // qm310-cli: %1 the name given, %2 the plans' names
    CheckOutsideBand,      // %1 channel, %2 its frequency, %3 the profile's band
    CheckTxOutsideBand,    // %1 channel, %2 its transmit frequency, %3 the profile's band
    CheckDuplicate,        // %1 channel, %2 the earlier channel it repeats
    CheckOnPlan,           // %1 channel, %2 its frequency, %3 the plan's channel ("PMR 1")
    CheckTransmitsOnPlan,  // %1 channel, %2 its transmit frequency, %3 the plan's channel
    CheckLine,             // %1 CheckOnPlan..., %2 what it does, %3 the plan, %4 what it allows
    CheckTransmits,        // %1 the transmit frequency
    CheckReceives,         // %1 the receive frequency
    CheckWide,
    CheckToneOneWay,   // %1 the transmit tone
    CheckLicence,      // %1 CheckOnPlan..., %2 the plan that needs a licence
    CheckLicenceFree,  // %1 CheckLicence..., %2 the licence-free plan, %3 what it allows
    CheckAllowsReceiving,
    CheckAllowsNarrow,
    CheckAllowsTransmit,  // %1 the frequencies
    CheckAllowsOr,
    CheckAllowsTones,
    CheckAllowsJoin,
    CheckFindingOne,
    CheckFindings,     // %1 the count
    CheckSummary,      // %1 findings (CheckFinding...), %2 channels (CsvCountChannel...)
    CheckSummaryNone,  // %1 channels (CsvCountChannel...)
    CheckNoLegalClaim,
    CheckMoreFindings,  // the question before a write: %1 findings it does not name
    CheckBeforeWrite,   // %1 findings (CheckFinding...), %2 their lines, each after a line break
    // --- the channel card
    CardTitle,
    CardBand,
    CardFile,
    CardDate,
    CardNoFile,
    CardChannel,
    CardRx,
    CardTx,
    CardRxTone,
    CardTxTone,
    CardPower,
    CardBandwidth,
    CardScan,
    CardBusyLockout,
    CardOff,
    CardLow,
    CardHigh,
    CardNarrow,
    CardWide,
    CardScanNo,
    CardScanYes,
    CardLockoutCarrier,
    // --- the window
    ImportTitle,          // title of the import report dialog
    ImportSummary,        // %1 channels taken, %2 the file, %3 rows skipped
    ImportNothingTaken,   // %1 the file
    ImportNoChanges,      // the report when every row was taken as written
    ImportColumnRow,      // heading of the report table's first column
    ImportColumnChannel,  // second column
    ImportColumnResult,   // third column
    ImportColumnDetails,  // fourth column
    ImportTableName,      // the report table, as assistive technology names it
    ImportResultSkipped,  // the result of a skipped row
    ImportResultChanged,  // the result of a row taken with changes
    ImportResultNote,     // a remark about the file
    ImportOk,             // the button that applies the import
    ImportCancel,         // the button that leaves the window as it was
    ImportDataChanged,    // OK after the window's data changed beneath the picker or the report
    CsvNotAChannelList,   // the file lacks the Location or Frequency column
    CsvTooLarge,          // %1 the largest size in bytes
    CsvExportNotes,       // before the export report in its message box
    CsvFileFilter,        // the file dialogs' filter for CSV files
    CardPreviewTitle,     // title of the channel card's print preview
    // File > Import channels: the picker, every row of the list before anything changes.
    PickerTitle,           // %1 the file's name
    PickerPlanTitle,       // File > Channel plans; %1 the plan's name
    PickerOwnTones,        // the tone list's entry that keeps each channel's own tones
    PickerColumnLocation,  // the Location cell
    PickerColumnRx,        // receive frequency
    PickerColumnTx,        // transmit frequency
    PickerColumnRxTone,    // receive tone
    PickerColumnTxTone,    // transmit tone
    PickerColumnMode,      // the bandwidth the row gives
    PickerColumnName,      // the Name cell, shown only
    PickerColumnComment,   // the Comment cell, shown only
    PickerColumnReplaces,  // the receive frequency of the channel it replaces
    PickerColumnNote,      // why a row cannot be taken, or what taking it changes
    PickerByLocation,      // the target list's entry that keeps the file's locations
    PickerFromChannel,     // the target list's other entries; %1 the channel
    PickerAllBands,        // the band filter's first entry
    PickerBandEntry,       // %1 the band, %2 the rows it takes (CsvCountRow...)
    PickerNoRoom,          // a tick refused; %1 the first channel, %2 the channels from it on
    PickerTooMany,         // %1 rows ticked, %2 the first channel, %3 channels left, %4 to untick
    PickerReplaces,        // %1 the channels that hold a channel now, "2, 5"
    PickerChooseBand,      // %1 CsvBetterBand...; how to take the rows in that band
    // The port doctor (port dialog tooltips, qm310-cli ports and doctor).
    PortUsbAdapter,             // %1 the USB id "1a86:7523", %2 the chip family
    PortUsbAdapterUnknown,      // an adapter of a chip family not known; %1 the USB id
    PortHeldBy,                 // %1 the program holding the port, %2 its process id
    PortGroupLogInAgain,        // in the device's group %1 by /etc/group, not yet in this login
    PortGroupNoHelp,            // in the device's group %1, kept out by its permissions %2
    PortOwnerOnly,              // no group of users may open it; %1 the permissions
    PortSeatRuleInstalled,      // the uaccess rule %1 is there, yet this login got no access
    PortSeatRuleMissing,        // no rule gives the adapter to the user at the desk
    PortSeatRuleTooLate,        // the uaccess rule %1 sorts after 73-seat-late.rules
    PortBrlttyClaims,           // brltty's rule %1 claims the adapter %2
    PortModemManager,           // ModemManager runs and no rule keeps it off the adapter %1
    PortAdapterWithoutPort,     // the adapter %1 (%2) is plugged in without a serial port
    PortNoDriver,               // no serial driver took the adapter
    DoctorNoCable,              // qm310-cli doctor: no USB serial adapter at all
    DoctorSerialPort,           // the adapter's serial port(s) %1
    DoctorNoSerialPort,         // the adapter has no serial port
    DoctorOpens,                // the port %1 opens
    DoctorSeatRule,             // the uaccess rule %1 covers the adapter
    DoctorModemManagerOff,      // ModemManager is not running
    DoctorModemManagerIgnores,  // ModemManager runs, the rule %1 keeps it off
    DoctorNoBrltty,             // no brltty rule claims the adapter
    // Editing: the undo stack's step names (%1 a channel label, a count or a name), the questions
    // and reports of the Edit commands.
    ChannelLabel,      // a channel as steps and reports name it; %1 is 01 to 16
    UndoMenuItem,      // Edit > Undo with the step it undoes; %1 is the step
    RedoMenuItem,      // Edit > Redo with the step it redoes; %1 is the step
    StepEditCell,      // %1 the channel, %2 the column's field
    StepPasteOne,      // %1 the count, here 1
    StepPasteMany,     // %1 the count
    StepPasteCell,     // %1 the channel, %2 the column's field
    StepPasteCells,    // %1 the count of cells, more than one
    StepFillDownOne,   // %1 the count of cells filled, here 1
    StepFillDownMany,  // %1 the count
    StepCutOne,
    StepCutMany,
    StepClearOne,
    StepClearMany,
    StepDeleteOne,
    StepDeleteMany,
    StepInsertChannel,  // %1 the channel that became empty
    StepMoveUpOne,      // %1 the channel
    StepMoveUpMany,     // %1 the count
    StepMoveDownOne,
    StepMoveDownMany,
    StepChangeBand,
    StepChangeSetting,  // %1 the setting's caption in the function-settings group
    StepNewProfile,
    StepOpenFile,  // %1 the file's name
    StepReadRadio,
    StepKeySetting,
    StepEmbeddedInfo,
    StepOptionalFunctions,
    StepPowerCalibration,
    StepTestFrequencies,
    StepPassword,
    StepImportChannels,    // File > Import channels (CSV), once its report was accepted
    UnsavedChanges,        // Save / Discard / Cancel before the window's data would be replaced
    PasteRefused,          // the refused cells follow, one a line
    PasteRefusedCell,      // %1 the channel, %2 the field, %3 the value as pasted
    PasteMoreRefused,      // %1 further refused cells not listed
    PasteRowsLeftOut,      // %1 rows that would have gone beyond channel 16
    InsertNeedsEmptyLast,  // Insert channel while channel 16 holds a channel
    UnstorableCharacters,  // %1 the lines, one a line, with the characters the radio cannot hold
    UnstorableLine,        // %1 the line number, %2 its characters that become "?"
    WriteBrokenOff,        // a write ended early; %1 blocks acknowledged of %2
    WriteBrokenOffBackup,  // follows it where the radio has a backup; %1 is its file
    QuitDuringWrite,       // the window is to close while a write or password change runs
    QuitAnyway,            // the button of that question that closes all the same
    // Backups, the check after writing and the comparison with a file.
    BackupFailed,      // status line: the backup of a read or write was not kept; %1 why
    VerifyTitle,       // title of the verify dialog
    VerifySame,        // the radio holds what the window shows
    VerifyDiffers,     // %1 the number of fields in the radio that differ from the window
    CompareTitle,      // title of the comparison with a file
    CompareSame,       // %1 the file's name: it holds what the window shows
    CompareDiffers,    // %1 the number of fields, %2 the file's name
    DiffColumnField,   // the differences' first column: the field
    DiffColumnWindow,  // the value in the window
    DiffColumnRadio,   // the value in the radio
    DiffColumnFile,    // the value in the file
    DiffByte,          // a byte that no field shows; %1 its radio address
    DiffClose,         // the dialog's button
    DiffTableName,     // the differences' table, as assistive technology names it
    // Files and folders that another user could have planted, which the program refuses
    // (after a file's name and before the window's own sentence).
    RefusedForeignLink,    // a link of another user in a shared folder is not followed
    RefusedForeignFile,    // a file of another user in a shared folder is not written
    RefusedForeignFolder,  // the backups folder belongs to another user
    RefusedOpenFolder,     // other users may write in the backups folder
    BackupFolderUnusable,  // File > Open backup: %1 the folder and why it is not used
    // Inputs too large for what they are meant to be.
    CsvTooManyRows,  // %1 the most rows a channel list may have
    PasteTooLarge,   // %1 the largest paste in bytes; nothing was pasted
    // What the main window's title names when its data come from no file.
    TitleUntitled,   // after New
    TitleFromRadio,  // after a read
    // The status bar's line of the last session with the radio: what was done (%1 the port,
    // %2 the time), then what it moved, why it failed and the backup it left.
    SummaryReadDone,          // a read into the window
    SummaryVerifyDone,        // Verify radio's read
    SummaryWriteDone,         // a write
    SummaryPasswordDone,      // a password change
    SummaryReadFailed,        //
    SummaryVerifyFailed,      //
    SummaryWriteFailed,       //
    SummaryPasswordFailed,    //
    SummaryBlocks,            // %1 blocks moved
    SummaryNoAnswer,          // the radio did not answer the handshake in time
    SummaryStoppedAnswering,  // %1 of %2 blocks moved when the radio fell silent
    SummaryBrokeOff,          // a write: %1 of %2 blocks acknowledged when it ended
    SummaryPortLost,          // the port went away during the session
    SummaryWrongPassword,     // the radio's password is another than the old one given
    SummaryStopped,           // ended on request
    SummaryBackup,            // %1 the backup file's name
    SummaryNoBackup,          // the backup could not be kept
    SummarySeparator,         // between the parts of the line
    // qm310-cli.
    CliPortHint,           // after the reason a port does not open
    CliWrittenButDiffers,  // write --verify found values that differ; they follow
    Count
};

struct MessageText {
    MessageId id;
    std::string_view chinese;
    std::string_view english;
};

// The text in the language; empty for an id outside the catalogue.
std::string_view messageText(MessageId id, Language language);

// Every row of the catalogue in id order, for front ends and checks that walk them all.
std::span<const MessageText> messageCatalog();

// The text with %1 .. %9 replaced by the values in order; a marker without its value stays.
std::string fillText(std::string_view text, std::initializer_list<std::string_view> values);
// The same with values made at run time (the port doctor's notes).
std::string fillText(std::string_view text, std::span<const std::string> values);

}  // namespace qm310::i18n
