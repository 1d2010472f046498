/*
 * Holds the program's messages in one constant table and turns a message id into a finished text
 * in two steps. messageText takes the id as an index into the table and picks the column of the
 * language; fillText then puts values in place of the marks %1 to %9. The index step works only
 * while row k carries id k, which is checked when the file is compiled. Nothing here changes at
 * run time: the table is constant, and a filled text is a new string that belongs to the caller.
 */
#include "i18n/message_catalog.h"

#include <array>

namespace qm310::i18n {
namespace {

// The texts are the program's own wording in both languages and are kept exactly as they have
// always been shown, odd English included: users and their manuals quote them.
constexpr std::array<MessageText, static_cast<std::size_t>(MessageId::Count)> kCatalog{
    MessageText{MessageId::CommunicatingStatus, "正在通信,请稍后……",
                "Is communication, please later……"},
    MessageText{MessageId::ReadSuccess, "读频成功！", "Read frequency success!"},
    MessageText{MessageId::WriteSuccess, "写频成功！", "Write frequency success!"},
    MessageText{MessageId::CommunicationError,
                "通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！",
                "Communication error, please check the intercom model, fault, attachment and "
                "computer serial choice!"},
    MessageText{MessageId::PortNotOpen, "通信端口未打开，请先选择菜单“通信端口”打开其串口！",
                "Communication port not open, please first selection menu 'communication port' "
                "to open its serial ports!"},
    MessageText{MessageId::PasswordIncorrect, "密码不正确", "Password is not correct"},
    MessageText{MessageId::PasswordChanged, "通讯密码修改成功！",
                "Communications password is changed successfully!"},
    MessageText{MessageId::FrequencyOutOfBand, "超出频段范围", "Beyond the frequency range"},
    MessageText{MessageId::BandChangeTitle, "注意！", "Attention!"},
    MessageText{MessageId::BandChangeQuestion, "改变频段将清除频道列表，确定吗？",
                "Change frequency channel list will remove, sure?"},
    MessageText{MessageId::NewProfileTitle, "警告", "Warnning"},
    MessageText{MessageId::NewProfileWarning, "所有信道的数据将被清除！",
                "All channel data will be clear."},
    MessageText{MessageId::WrongFileType, "文件类型不对，无法打开。", "Document type not to open."},
    MessageText{MessageId::OverwriteQuestion, "该文件已存在，是否覆盖？",
                "This file already exists, whether to cover?"},
    MessageText{MessageId::FileReadFailed, "无法读取该文件，当前数据未改变：",
                "The file could not be read; the current data are unchanged:"},
    MessageText{MessageId::FileSaveFailed, "无法保存该文件，数据没有保存：",
                "The file could not be saved; the data are not saved:"},
    MessageText{MessageId::PasswordEmpty, "密码不能为空，请重输！",
                "Password can not be empty, please re-enter!"},
    MessageText{MessageId::PasswordMismatch, "确认密码不对，请重输！",
                "Confirm password is incorrect, please rewrite!"},
    // The two priority-scan messages have always been shown in Chinese, whatever the language.
    MessageText{MessageId::FixedNeedsChannel, "当设定为‘固定’时信道不可为空，请重设！",
                "当设定为‘固定’时信道不可为空，请重设！"},
    MessageText{MessageId::FixedNeedsTitle, "提示", "提示"},
    MessageText{MessageId::EmptyChannelChosen, "不可选择空信道，请重新选择！",
                "不可选择空信道，请重新选择！"},
    MessageText{MessageId::TestFrequencyTooHigh, "第%1行的测试频率必须小于1000MHz，请重输！",
                "The test frequency in row %1 must be below 1000 MHz, please re-enter!"},
    MessageText{MessageId::PortNoDevice, "没有串口对应此端口",
                "No serial port stands behind this slot"},
    MessageText{MessageId::PortMissing, "该设备不存在（适配器未插上或名称有误）",
                "The device does not exist (adapter unplugged or wrong name)"},
    MessageText{MessageId::PortBusy, "另一个程序正在使用该端口",
                "Another program is using the port"},
    MessageText{MessageId::PortNoPermission, "没有打开该设备的权限", "You may not open the device"},
    MessageText{MessageId::PortGroupHint,
                "请将自己加入用户组 %1（sudo usermod -aG %1 $USER），然后重新登录",
                "Add yourself to the group %1 (sudo usermod -aG %1 $USER), then log in again"},
    MessageText{MessageId::PortOpenFailed, "无法打开该端口：", "The port could not be opened:"},
    // Column names (Location, RxDtcsCode ...) and values (Tone->Tone, NFM ...) in the channel
    // exchange texts are the file format's own words and stay as they are in both languages.
    MessageText{MessageId::CsvReportFile, "文件", "file"},
    MessageText{MessageId::CsvReportRow, "第%1行", "row %1"},
    MessageText{MessageId::CsvReportRowChannel, "第%1行（信道%2）", "row %1 (channel %2)"},
    MessageText{MessageId::CsvReportChannel, "信道%1", "channel %1"},
    MessageText{MessageId::CsvReportLine, "%1：%2", "%1: %2"},
    MessageText{MessageId::CsvReportSkippedLine, "%1：已跳过，%2", "%1: skipped, %2"},
    MessageText{MessageId::CsvReportLeftOutLine, "%1：未导出，%2", "%1: left out, %2"},
    MessageText{MessageId::CsvReportJoin, "；", "; "},
    MessageText{MessageId::CsvLocationNotANumber, "“%1”不是信道号",
                "\"%1\" is not a channel number"},
    MessageText{MessageId::CsvLocationOutside, "位置%1不在1到16之间",
                "location %1 is outside 1 to 16"},
    MessageText{MessageId::CsvLocationRepeated, "信道%1已由第%2行导入",
                "channel %1 was already taken from row %2"},
    MessageText{MessageId::CsvFrequencyMissing, "没有接收频率", "no receive frequency"},
    MessageText{MessageId::CsvNotANumber, "“%1”不是数字", "\"%1\" is not a number"},
    MessageText{MessageId::CsvOutOfBand, "%1 MHz超出频段%2", "%1 MHz is outside the band %2"},
    MessageText{MessageId::CsvUnknownValue, "“%1”无效，可用的值：%2", "\"%1\" is not one of %2"},
    MessageText{MessageId::CsvReversedToneMode, "本机不支持%1（反向亚音频）",
                "%1 (reversed tone squelch) is not possible on this radio"},
    MessageText{MessageId::CsvCtcssNotInTable, "CTCSS %1不在本机的亚音频表中",
                "CTCSS %1 is not in the radio's tone table"},
    MessageText{MessageId::CsvDcsNotInTable, "DCS码%1不在本机的亚音频表中",
                "DCS code %1 is not in the radio's tone table"},
    MessageText{MessageId::CsvModeUnsupported, "本机不支持模式%1（只有FM和NFM）",
                "mode %1 is not possible on this radio (only FM and NFM)"},
    MessageText{MessageId::CsvUnclosedQuote, "引号直到文件末尾都未闭合",
                "a quoted field is not closed before the end of the file"},
    MessageText{MessageId::CsvFrequencySnapped, "%1 MHz已移到信道步进上的%2 MHz",
                "%1 MHz moved onto the channel raster: %2 MHz"},
    MessageText{MessageId::CsvPriorityScanTaken, "“P”（优先扫描）按扫描添加导入",
                "\"P\" (priority scan) taken as scanned"},
    MessageText{MessageId::CsvModeMissing, "没有模式，按FM（宽带）导入",
                "no mode given, taken as FM (wide)"},
    MessageText{MessageId::CsvPowerMissingHigh, "没有功率，按高功率导入",
                "no power given, taken as high"},
    MessageText{MessageId::CsvPowerMissingKept, "没有功率，保留原信道的功率",
                "no power given, the channel keeps its power"},
    MessageText{MessageId::CsvCrossModeMissing, "Cross没有交叉模式，按Tone->Tone导入",
                "Cross without a cross mode, taken as Tone->Tone"},
    MessageText{MessageId::CsvRxDcsFromRxColumn, "接收DCS码%1取自RxDtcsCode",
                "receive DCS code %1 taken from RxDtcsCode"},
    MessageText{MessageId::CsvTxToneDropped, "仅接收信道，发射亚音频已舍弃",
                "receive-only channel, the transmit tone is dropped"},
    MessageText{MessageId::CsvLocationsFromZero, "位置从0开始计数：位置0为信道1",
                "locations count from 0: location 0 is channel 1"},
    MessageText{MessageId::CsvModeColumnMissing, "没有Mode列，所有信道按FM（宽带）导入",
                "no Mode column, every channel taken as FM (wide)"},
    MessageText{MessageId::CsvPowerColumnMissing, "没有Power列，原有信道保留其功率，新信道为高功率",
                "no Power column, existing channels keep their power, new ones get high"},
    MessageText{MessageId::CsvBusyLockoutLost, "CSV文件不保存禁发（繁忙信道锁定）",
                "busy-channel lockout is not kept in CSV files"},
    MessageText{MessageId::CsvToneOutsideTable, "亚音频%1不在本机的亚音频表中，导入时将被拒绝",
                "tone %1 is not in the radio's tone table, an import will refuse it"},
    MessageText{MessageId::CsvFrequencyNotDecimal, "频率%1不是十进制数",
                "frequency %1 is not a decimal number"},
    MessageText{MessageId::CsvTxOutOfBand, "发射频率%1 MHz超出频段%2",
                "transmit frequency %1 MHz is outside the band %2"},
    MessageText{MessageId::CsvTxFrequencySnapped, "发射频率%1 MHz已移到信道步进上的%2 MHz",
                "transmit frequency %1 MHz moved onto the channel raster: %2 MHz"},
    MessageText{MessageId::CsvNoChannelLeft, "信道16之后没有空余信道",
                "no channel left after channel 16"},
    MessageText{MessageId::CsvNamesNotKept, "对讲机不保存名称和备注，它们没有导入",
                "the radio keeps no names or comments: they are not taken"},
    MessageText{MessageId::CsvRowTaken, "已按原样导入", "taken as written"},
    MessageText{MessageId::CsvRowNotChosen, "未选", "not chosen"},
    MessageText{MessageId::CsvSummary, "从%2中导入%1，放入%3；跳过%4行",
                "%1 taken from %2 into %3; %4 skipped"},
    MessageText{MessageId::CsvSummaryNothing, "未从%1中导入任何信道；跳过%2行",
                "No channel taken from %1; %2 skipped"},
    MessageText{MessageId::CsvSummaryNotChosen, "；%1行未选", "; %1 not chosen"},
    MessageText{MessageId::CsvCountChannelOne, "1个信道", "1 channel"},
    MessageText{MessageId::CsvCountChannels, "%1个信道", "%1 channels"},
    MessageText{MessageId::CsvCountRowOne, "1行", "1 row"},
    MessageText{MessageId::CsvCountRows, "%1行", "%1 rows"},
    MessageText{MessageId::CsvChannelsList, "信道%1", "channels %1"},
    MessageText{MessageId::CsvGroupLine, "%1：%2（第%3行）", "%1: %2 (rows %3)"},
    MessageText{MessageId::CsvGroupHint, "%1；%2", "%1; %2"},
    MessageText{MessageId::CsvGroupLocationNotANumber, "位置不是信道号",
                "location is not a channel number"},
    MessageText{MessageId::CsvGroupLocationOutside, "位置不在1到16之间",
                "location outside 1 to 16"},
    MessageText{MessageId::CsvGroupLocationRepeated, "其信道已由前面的行导入",
                "its channel was already taken from an earlier row"},
    MessageText{MessageId::CsvGroupOutOfBand, "频率超出频段%1", "frequency outside the band %1"},
    MessageText{MessageId::CsvGroupTxOutOfBand, "发射频率超出频段%1",
                "transmit frequency outside the band %1"},
    MessageText{MessageId::CsvGroupModeUnsupported, "本机不支持其模式（只有FM和NFM）",
                "mode not possible on this radio (only FM and NFM)"},
    MessageText{MessageId::CsvGroupToneNotInTable, "亚音频不在本机的亚音频表中",
                "tone not in the radio's tone table"},
    MessageText{MessageId::CsvGroupReversedToneMode, "本机不支持反向亚音频",
                "reversed tone squelch not possible on this radio"},
    MessageText{MessageId::CsvHintRowsOrFit, "请用 --rows 或 --fit 选择要导入的行",
                "use --rows or --fit"},
    MessageText{MessageId::CsvBetterBand, "频段%1中没有可导入的行；频段%2可导入%4中的%3行",
                "no row can be taken in the band %1; the band %2 takes %3 of %4"},
    MessageText{MessageId::CsvBetterBandToo, "频段%2可导入%4中的%3行，频段%1只导入%5行",
                "the band %2 would take %3 of %4, the band %1 takes %5"},
    MessageText{MessageId::CsvHintUseBand, "请使用 --band %1", "use --band %1"},
    MessageText{MessageId::CsvHintBaseBand, "%1的频段为%2：请去掉 --base 并使用 --band %3",
                "%1 is of the band %2: leave --base out and use --band %3"},
    MessageText{MessageId::CsvNoBandTakesRows, "本机没有任何频段能导入这些行",
                "no band of this radio takes these rows"},
    MessageText{MessageId::PlanNamePmr446, "PMR446", "PMR446"},
    MessageText{MessageId::PlanNameFrs, "FRS（美国家庭无线电）", "FRS"},
    MessageText{MessageId::PlanNameGmrs, "GMRS（美国通用移动无线电）", "GMRS"},
    MessageText{MessageId::PlanNameLpd433, "LPD433", "LPD433"},
    MessageText{MessageId::PlanNameUhfCb, "UHF CB（澳大利亚、新西兰）",
                "UHF CB (Australia, New Zealand)"},
    MessageText{MessageId::PlanNameNoaaWeather, "NOAA气象广播", "NOAA weather"},
    MessageText{MessageId::PlanAboutPmr446, "欧洲等地免执照：窄带，0.5 W e.r.p.，收发同频",
                "licence-free in Europe and elsewhere: narrow, 0.5 W e.r.p., on the receive "
                "frequency"},
    MessageText{MessageId::PlanAboutFrs, "美国免执照：窄带，2 W（信道8–14为0.5 W），收发同频",
                "licence-free in the United States: narrow, 2 W (0.5 W on 8–14), on the receive "
                "frequency"},
    MessageText{MessageId::PlanAboutGmrs, "美国，需FCC执照：FRS的22个信道加8对中继（+5 MHz）",
                "United States, needs an FCC licence: the 22 FRS channels and 8 repeater pairs "
                "(+5 MHz)"},
    MessageText{MessageId::PlanAboutLpd433, "欧洲小功率设备：10 mW e.r.p.；是否允许通话因国家而异",
                "low-power devices in Europe: 10 mW e.r.p.; whether voice is allowed depends on "
                "the country"},
    MessageText{MessageId::PlanAboutUhfCb,
                "澳大利亚、新西兰类别执照：窄带，5 W，信道1–8和41–48为中继（+750 kHz）",
                "class licence in Australia and New Zealand: narrow, 5 W, repeaters on 1–8 and "
                "41–48 (+750 kHz)"},
    MessageText{MessageId::PlanAboutNoaaWeather, "美国和加拿大的气象广播：仅接收",
                "weather broadcasts of the United States and Canada: for receiving only"},
    MessageText{MessageId::PlanSummary, "%1：%2个信道，%3–%4 MHz，频段%5；%6",
                "%1: %2 channels, %3–%4 MHz, band %5; %6"},
    MessageText{MessageId::PlanNoBand, "本机没有能容纳的频段", "none of this radio"},
    MessageText{MessageId::PlanUnknown, "没有名为“%1”的内置方案；方案有：%2",
                "no built-in plan \"%1\"; the plans are %2"},
    MessageText{MessageId::CheckOutsideBand, "信道%1：%2 MHz超出配置的频段%3，对讲机无法使用",
                "channel %1: %2 MHz lies outside the profile's band %3; the radio cannot use it"},
    MessageText{MessageId::CheckTxOutsideBand, "信道%1：发射频率%2 MHz超出配置的频段%3",
                "channel %1: the transmit frequency %2 MHz lies outside the profile's band %3"},
    MessageText{MessageId::CheckDuplicate, "信道%1与信道%2重复：频率和亚音频都相同",
                "channel %1 repeats channel %2: the same frequencies and tones"},
    MessageText{MessageId::CheckOnPlan, "信道%1：%2 MHz即%3", "channel %1: %2 MHz is %3"},
    MessageText{MessageId::CheckTransmitsOnPlan, "信道%1在%2 MHz发射，即%3",
                "channel %1 transmits on %2 MHz, which is %3"},
    MessageText{MessageId::CheckLine, "%1：%2；%3只允许%4", "%1: %2; %3 allows %4"},
    MessageText{MessageId::CheckTransmits, "在%1 MHz发射", "transmits on %1 MHz"},
    MessageText{MessageId::CheckReceives, "却在%1 MHz接收", "receives on %1 MHz"},
    MessageText{MessageId::CheckWide, "设为宽带", "set wide"},
    MessageText{MessageId::CheckToneOneWay, "发射亚音频%1，接收却不用亚音频",
                "sends tone %1 but receives without one"},
    MessageText{MessageId::CheckLicence, "%1：按现在的设置需要%2执照",
                "%1: as set, it needs a %2 licence"},
    MessageText{MessageId::CheckLicenceFree, "%1；免执照的%2只允许%3",
                "%1; licence-free, %2 allows %3"},
    MessageText{MessageId::CheckAllowsReceiving, "接收", "receiving only"},
    MessageText{MessageId::CheckAllowsNarrow, "窄带（12.5 kHz）", "narrow (12.5 kHz)"},
    MessageText{MessageId::CheckAllowsTransmit, "在%1 MHz发射", "transmitting on %1 MHz"},
    MessageText{MessageId::CheckAllowsOr, "或", " or "},
    MessageText{MessageId::CheckAllowsTones, "若用亚音频则收发都用",
                "a tone on both sides where one is set"},
    MessageText{MessageId::CheckAllowsJoin, "，", ", "},
    MessageText{MessageId::CheckFindingOne, "1个问题", "1 finding"},
    MessageText{MessageId::CheckFindings, "%1个问题", "%1 findings"},
    MessageText{MessageId::CheckSummary, "%2中发现%1；未做任何修改",
                "%1 in %2; nothing was changed"},
    MessageText{MessageId::CheckSummaryNone, "%1中没有发现问题；未做任何修改",
                "No findings in %1; nothing was changed"},
    MessageText{MessageId::CheckNoLegalClaim,
                "本检查不对合法性作任何保证：您须自行遵守发射所在地的规定。",
                "This check makes no claim of legality: you stay responsible for the rules where "
                "you transmit."},
    MessageText{MessageId::CheckMoreFindings, "……另有%1个问题", "… and %1 more"},
    MessageText{MessageId::CheckBeforeWrite,
                "写频前的信道检查发现%1（“编程 > 检查信道”列出全部）：%2\n\n仍要写频吗？本检查"
                "不对合法性作任何保证：您须自行遵守发射所在地的规定。",
                "The channel check before the write found %1 (Programming > Check channels lists "
                "them all):%2\n\nWrite to the radio all the same? The check makes no claim of "
                "legality: you stay responsible for the rules where you transmit."},
    MessageText{MessageId::CardTitle, "信道卡", "Channel card"},
    MessageText{MessageId::CardBand, "频段", "Band"},
    MessageText{MessageId::CardFile, "文件", "File"},
    MessageText{MessageId::CardDate, "日期", "Date"},
    MessageText{MessageId::CardNoFile, "（未保存）", "(not saved)"},
    MessageText{MessageId::CardChannel, "信道", "CH"},
    MessageText{MessageId::CardRx, "接收频率", "RX (MHz)"},
    MessageText{MessageId::CardTx, "发射频率", "TX (MHz)"},
    MessageText{MessageId::CardRxTone, "接收亚音频", "RX tone"},
    MessageText{MessageId::CardTxTone, "发射亚音频", "TX tone"},
    MessageText{MessageId::CardPower, "功率", "Power"},
    MessageText{MessageId::CardBandwidth, "带宽", "Bandwidth"},
    MessageText{MessageId::CardScan, "扫描", "Scan"},
    MessageText{MessageId::CardBusyLockout, "禁发", "Busy lockout"},
    MessageText{MessageId::CardOff, "关闭", "Off"},
    MessageText{MessageId::CardLow, "低", "Low"},
    MessageText{MessageId::CardHigh, "高", "High"},
    MessageText{MessageId::CardNarrow, "窄带", "Narrow"},
    MessageText{MessageId::CardWide, "宽带", "Wide"},
    MessageText{MessageId::CardScanNo, "无", "No"},
    MessageText{MessageId::CardScanYes, "有", "Yes"},
    MessageText{MessageId::CardLockoutCarrier, "载波", "Carrier"},
    MessageText{MessageId::ImportTitle, "导入信道(CSV)", "Import channels (CSV)"},
    MessageText{MessageId::ImportSummary,
                "将从%2导入的信道：%1个。跳过的行：%3行。按“确定”导入，按“取消”不作任何改变。",
                "Channels to take from %2: %1. Rows skipped: %3. OK takes them; Cancel changes "
                "nothing."},
    MessageText{MessageId::ImportNothingTaken, "%1中没有可导入的信道，窗口中的数据未改变。",
                "No channel can be taken from %1; the window's data stay as they are."},
    MessageText{MessageId::ImportNoChanges, "所有行均按原样导入。",
                "Every row is taken as written."},
    MessageText{MessageId::ImportColumnRow, "行", "Row"},
    MessageText{MessageId::ImportColumnChannel, "信道", "Channel"},
    MessageText{MessageId::ImportColumnResult, "结果", "Result"},
    MessageText{MessageId::ImportColumnDetails, "说明", "Details"},
    MessageText{MessageId::ImportTableName, "导入报告", "Import report"},
    MessageText{MessageId::ImportResultSkipped, "已跳过", "skipped"},
    MessageText{MessageId::ImportResultChanged, "已修改", "changed"},
    MessageText{MessageId::ImportResultNote, "提示", "note"},
    MessageText{MessageId::ImportOk, "确定", "OK"},
    MessageText{MessageId::ImportCancel, "取消", "Cancel"},
    MessageText{MessageId::ImportDataChanged,
                "导入打开期间窗口中的数据已改变（例如读频已结束），因此未导入任何信道。"
                "请重新导入该文件，以便按现在的数据查看各行。",
                "The window's data changed while the import was open (a read from the radio "
                "ended, for instance), so nothing was imported. Import the file again to see "
                "its rows against the data now shown."},
    MessageText{MessageId::CsvNotAChannelList,
                "该文件不是CSV信道表：第一行没有Location和Frequency列。",
                "This file is not a channel list in CSV: its first row names no Location "
                "and Frequency columns."},
    MessageText{MessageId::CsvTooLarge, "该文件太大，不是信道表（超过%1字节）。",
                "The file is too large for a channel list (more than %1 bytes)."},
    MessageText{MessageId::CsvExportNotes, "信道已导出，但CSV文件不能保存以下内容：",
                "The channels are exported, but CSV cannot keep the following:"},
    MessageText{MessageId::CsvFileFilter, "CSV文件 (*.csv)", "CSV files (*.csv)"},
    MessageText{MessageId::CardPreviewTitle, "打印信道卡", "Print channel card"},
    MessageText{MessageId::PickerTitle, "导入信道(CSV)：%1", "Import channels (CSV): %1"},
    MessageText{MessageId::PickerPlanTitle, "信道方案：%1", "Channel plans: %1"},
    MessageText{MessageId::PickerOwnTones, "按方案", "as the plan gives"},
    MessageText{MessageId::PickerColumnLocation, "位置", "Location"},
    MessageText{MessageId::PickerColumnRx, "接收频率", "Receive"},
    MessageText{MessageId::PickerColumnTx, "发射频率", "Transmit"},
    MessageText{MessageId::PickerColumnRxTone, "接收亚音频", "Rx tone"},
    MessageText{MessageId::PickerColumnTxTone, "发射亚音频", "Tx tone"},
    MessageText{MessageId::PickerColumnMode, "带宽", "Mode"},
    MessageText{MessageId::PickerColumnName, "名称", "Name"},
    MessageText{MessageId::PickerColumnComment, "备注", "Comment"},
    MessageText{MessageId::PickerColumnReplaces, "替换", "Replaces"},
    MessageText{MessageId::PickerColumnNote, "说明", "Note"},
    MessageText{MessageId::PickerByLocation, "按文件中的位置", "as the file's locations"},
    MessageText{MessageId::PickerFromChannel, "从信道%1起", "from channel %1 on"},
    MessageText{MessageId::PickerAllBands, "所有频段", "all bands"},
    MessageText{MessageId::PickerBandEntry, "%1（%2）", "%1 (%2)"},
    MessageText{MessageId::PickerNoRoom, "从信道%1起只有%2个信道，不能再勾选更多的行。",
                "Channels %1 to 16 are %2: no more rows can be ticked."},
    MessageText{MessageId::PickerTooMany,
                "已勾选%1行，但从信道%2起只有%3个信道：请取消%4行或选择更前的信道。",
                "%1 rows are ticked, but from channel %2 on there are %3 channels: untick %4 "
                "or choose an earlier channel."},
    MessageText{MessageId::PickerReplaces, "将替换已有的信道：%1", "Replaces the channels %1"},
    MessageText{MessageId::PickerChooseBand,
                "%1。要导入这些行，请取消，在主窗口中选择该频段，然后重新导入。",
                "%1. To take them, cancel, choose that band in the window and import again."},
    MessageText{MessageId::PortUsbAdapter, "USB %1，%2", "USB %1, %2"},
    MessageText{MessageId::PortUsbAdapterUnknown, "USB %1，芯片未知", "USB %1, chip not known"},
    MessageText{MessageId::PortHeldBy, "被 %1（进程 %2）占用", "Held by %1 (process %2)"},
    MessageText{MessageId::PortGroupLogInAgain,
                "您已在用户组 %1 中，但本次登录早于加入：请注销后重新登录",
                "You are in the group %1, but this login is older than that: log out and in "
                "again"},
    MessageText{MessageId::PortGroupNoHelp, "您已在用户组 %1 中，但设备的权限（%2）仍不允许打开",
                "You are in the group %1, yet the device's permissions (%2) keep you out"},
    MessageText{MessageId::PortOwnerOnly, "只有其所有者可以打开（权限 %1），加入用户组无济于事",
                "Only its owner may open it (permissions %1); joining a group does not help"},
    MessageText{MessageId::PortSeatRuleInstalled,
                "udev 规则 %1 已把该适配器交给本机桌面用户，但本次登录没有得到：请在这台计算机上"
                "直接登录（而不是通过 ssh），或拔下适配器再插上",
                "The udev rule %1 gives the adapter to the user at the desk, yet not to this "
                "login: log in at the computer itself (not over ssh), or unplug the adapter and "
                "plug it in again"},
    MessageText{MessageId::PortSeatRuleMissing,
                "没有 udev 规则把该适配器交给本机桌面用户（TAG+=\"uaccess\"）；安装 qm310 "
                "软件包即可添加（70-qm310-cable.rules）",
                "No udev rule gives the adapter to the user at the desk (TAG+=\"uaccess\"); "
                "installing the qm310 package adds one (70-qm310-cable.rules)"},
    MessageText{MessageId::PortSeatRuleTooLate,
                "udev 规则 %1 设置了 TAG+=\"uaccess\"，但 udev 在 73-seat-late.rules 之后才读它，"
                "为时已晚，该适配器不会交给本机桌面用户：请给它一个排在前面的文件名（如 "
                "70-cable.rules），或安装 qm310 软件包（70-qm310-cable.rules）",
                "The udev rule %1 sets TAG+=\"uaccess\", but udev reads it after "
                "73-seat-late.rules, too late to give the adapter to the user at the desk: give "
                "it a name that sorts before (such as 70-cable.rules), or install the qm310 "
                "package (70-qm310-cable.rules)"},
    MessageText{MessageId::PortBrlttyClaims,
                "brltty 的 udev 规则 %1 把 %2 当作盲文显示器，占用了该适配器；如不使用盲文显示器，"
                "请卸载 brltty：sudo apt-get remove brltty",
                "brltty's udev rule %1 claims %2 for a braille display and takes the adapter "
                "away; without a braille display, remove brltty: sudo apt-get remove brltty"},
    MessageText{MessageId::PortModemManager,
                "ModemManager 正在运行，且没有 udev 规则让它忽略 %1，它可能把该端口当作调制解调器"
                "探测并暂时占用；qm310 软件包的规则可解决（ENV{ID_MM_DEVICE_IGNORE}=\"1\"），"
                "或停止它：sudo systemctl stop ModemManager",
                "ModemManager is running and no udev rule tells it to leave %1 alone, so it may "
                "probe the port as a modem and hold it meanwhile; the qm310 package's rule does "
                "(ENV{ID_MM_DEVICE_IGNORE}=\"1\"), or stop it: sudo systemctl stop ModemManager"},
    MessageText{MessageId::PortAdapterWithoutPort, "USB 适配器 %1（%2）已插上，但没有串口",
                "The USB adapter %1 (%2) is plugged in but has no serial port"},
    MessageText{MessageId::PortNoDriver, "没有串口驱动接管它；内核消息会说明原因：sudo dmesg",
                "No serial driver has taken it; the kernel's messages tell why: sudo dmesg"},
    MessageText{MessageId::DoctorNoCable, "没有插上 USB 串口适配器",
                "No USB serial adapter is plugged in"},
    MessageText{MessageId::DoctorSerialPort, "串口 %1", "Serial port %1"},
    MessageText{MessageId::DoctorNoSerialPort, "没有串口", "No serial port"},
    MessageText{MessageId::DoctorOpens, "%1 可以打开", "%1 opens"},
    MessageText{MessageId::DoctorSeatRule, "udev 规则 %1 把它交给本机桌面用户",
                "The udev rule %1 gives it to the user at the desk"},
    MessageText{MessageId::DoctorModemManagerOff, "ModemManager 未运行",
                "ModemManager is not running"},
    MessageText{MessageId::DoctorModemManagerIgnores, "ModemManager 会忽略它（%1）",
                "ModemManager leaves it alone (%1)"},
    MessageText{MessageId::DoctorNoBrltty, "没有 brltty 规则占用它", "No brltty rule claims it"},
    MessageText{MessageId::ChannelLabel, "信道%1", "CH%1"},
    MessageText{MessageId::UndoMenuItem, "撤销 %1(&U)", "Undo %1(&U)"},
    MessageText{MessageId::RedoMenuItem, "重做 %1(&R)", "Redo %1(&R)"},
    MessageText{MessageId::StepEditCell, "编辑%1%2", "Edit %1 %2"},
    MessageText{MessageId::StepPasteOne, "粘贴%1个信道", "Paste %1 channel"},
    MessageText{MessageId::StepPasteMany, "粘贴%1个信道", "Paste %1 channels"},
    MessageText{MessageId::StepPasteCell, "粘贴%1%2", "Paste %1 %2"},
    MessageText{MessageId::StepPasteCells, "粘贴%1个单元格", "Paste %1 cells"},
    MessageText{MessageId::StepFillDownOne, "向下填充%1个单元格", "Fill down %1 cell"},
    MessageText{MessageId::StepFillDownMany, "向下填充%1个单元格", "Fill down %1 cells"},
    MessageText{MessageId::StepCutOne, "剪切%1个信道", "Cut %1 channel"},
    MessageText{MessageId::StepCutMany, "剪切%1个信道", "Cut %1 channels"},
    MessageText{MessageId::StepClearOne, "清除%1个信道", "Clear %1 channel"},
    MessageText{MessageId::StepClearMany, "清除%1个信道", "Clear %1 channels"},
    MessageText{MessageId::StepDeleteOne, "删除%1个信道", "Delete %1 channel"},
    MessageText{MessageId::StepDeleteMany, "删除%1个信道", "Delete %1 channels"},
    MessageText{MessageId::StepInsertChannel, "在%1插入信道", "Insert channel at %1"},
    MessageText{MessageId::StepMoveUpOne, "上移%1", "Move %1 up"},
    MessageText{MessageId::StepMoveUpMany, "上移%1个信道", "Move %1 channels up"},
    MessageText{MessageId::StepMoveDownOne, "下移%1", "Move %1 down"},
    MessageText{MessageId::StepMoveDownMany, "下移%1个信道", "Move %1 channels down"},
    MessageText{MessageId::StepChangeBand, "更改频段", "Change band"},
    MessageText{MessageId::StepChangeSetting, "更改%1", "Change %1"},
    MessageText{MessageId::StepNewProfile, "新建", "New profile"},
    MessageText{MessageId::StepOpenFile, "打开%1", "Open %1"},
    MessageText{MessageId::StepReadRadio, "从对讲机读频", "Read from radio"},
    MessageText{MessageId::StepKeySetting, "更改键设定", "Change key setting"},
    MessageText{MessageId::StepEmbeddedInfo, "更改嵌入信息", "Change embedded information"},
    MessageText{MessageId::StepOptionalFunctions, "更改可选功能", "Change optional functions"},
    MessageText{MessageId::StepPowerCalibration, "更改功率调试", "Change power calibration"},
    MessageText{MessageId::StepTestFrequencies, "更改测试频率", "Change test frequencies"},
    MessageText{MessageId::StepPassword, "更改通讯密码", "Change communication password"},
    MessageText{MessageId::StepImportChannels, "导入信道", "Import channels"},
    MessageText{MessageId::UnsavedChanges, "当前数据已修改，是否保存？",
                "The data have been changed. Save the changes?"},
    MessageText{MessageId::PasteRefused, "以下单元格的值不被接受，保持原样：",
                "These cells were left as they were; their values are not accepted:"},
    MessageText{MessageId::PasteRefusedCell, "%1 %2：%3", "%1 %2: %3"},
    MessageText{MessageId::PasteMoreRefused, "……另有%1个单元格", "... and %1 more"},
    MessageText{MessageId::PasteRowsLeftOut, "超出信道16的%1行未粘贴。",
                "Lines beyond channel 16 that were not pasted: %1"},
    MessageText{MessageId::InsertNeedsEmptyLast, "信道16不为空，无法插入信道。",
                "Channel 16 is not empty, so no channel can be inserted."},
    MessageText{MessageId::UnstorableCharacters,
                "对讲机无法保存以下字符，它们将变为“?”：\n%1\n按“确定”保存，按“取消”返回修改。",
                "The radio cannot hold these characters; they will become \"?\":\n%1\nOK "
                "stores the lines, Cancel goes back to them."},
    MessageText{MessageId::UnstorableLine, "第%1行：%2", "Line %1: %2"},
    MessageText{MessageId::WriteBrokenOff,
                "写频中断：%2个数据块中已发送并确认%1个。对讲机现在可能新旧设置混杂，请重新写频。",
                "Write broke off: %1 of the %2 blocks were sent and acknowledged. The radio may "
                "now hold a mix of old and new settings; write again."},
    MessageText{MessageId::WriteBrokenOffBackup, "也可以写回本次写频前保存的最近备份：%1",
                "Or write back the last backup kept before this write: %1"},
    MessageText{MessageId::QuitDuringWrite,
                "写入对讲机尚未完成，现在退出会使对讲机只写入一半。仍要退出吗？",
                "Writing to the radio is not finished: if you quit now, the radio will be left "
                "half-written. Quit anyway?"},
    MessageText{MessageId::QuitAnyway, "仍然退出", "Quit anyway"},
    MessageText{MessageId::BackupFailed, "备份未能保存：%1", "The backup could not be kept: %1"},
    MessageText{MessageId::VerifyTitle, "校验对讲机", "Verify radio"},
    MessageText{MessageId::VerifySame, "对讲机中的数据与窗口显示的一致。",
                "The radio holds what the window shows."},
    MessageText{MessageId::VerifyDiffers, "对讲机中有 %1 项与窗口显示的不同：",
                "Values in the radio that differ from what the window shows: %1"},
    MessageText{MessageId::CompareTitle, "与文件比较", "Compare with file"},
    MessageText{MessageId::CompareSame, "文件 %1 中的数据与窗口显示的一致。",
                "The file %1 holds what the window shows."},
    MessageText{MessageId::CompareDiffers, "文件 %2 中有 %1 项与窗口显示的不同：",
                "Values in the file %2 that differ from what the window shows: %1"},
    MessageText{MessageId::DiffColumnField, "项目", "Field"},
    MessageText{MessageId::DiffColumnWindow, "窗口中", "In the window"},
    MessageText{MessageId::DiffColumnRadio, "对讲机中", "In the radio"},
    MessageText{MessageId::DiffColumnFile, "文件中", "In the file"},
    MessageText{MessageId::DiffByte, "地址 %1 的字节", "Byte at %1"},
    MessageText{MessageId::DiffClose, "关闭", "Close"},
    MessageText{MessageId::DiffTableName, "差异", "Differences"},
    MessageText{MessageId::RefusedForeignLink, "这是其他用户在共享文件夹中建立的链接，不予跟随",
                "a link that another user made in a shared folder is not followed"},
    MessageText{MessageId::RefusedForeignFile, "这是其他用户在共享文件夹中建立的文件，不予写入",
                "a file that another user made in a shared folder is not written"},
    MessageText{MessageId::RefusedForeignFolder, "该文件夹属于其他用户",
                "the folder belongs to another user"},
    MessageText{MessageId::RefusedOpenFolder, "其他用户可以写入该文件夹",
                "other users may write in the folder"},
    MessageText{MessageId::BackupFolderUnusable, "备份文件夹不可用：%1",
                "The backups folder cannot be used: %1"},
    MessageText{MessageId::CsvTooManyRows, "该文件行数太多，不是信道表（超过%1行）。",
                "The file has too many rows for a channel list (more than %1)."},
    MessageText{MessageId::PasteTooLarge, "剪贴板中的内容太多，不是信道表（超过%1字节），未粘贴。",
                "The clipboard holds too much for a channel list (more than %1 bytes); nothing "
                "was pasted."},
    MessageText{MessageId::TitleUntitled, "未命名", "untitled"},
    MessageText{MessageId::TitleFromRadio, "来自对讲机", "from the radio"},
};

// Walks the table and compares each row's id with its place; being constexpr, it can run inside
// the assertion below and costs nothing at run time. A row left out in the middle moves the later
// ones up by one, so the first of them no longer fits: without the ReadSuccess row, place 1 would
// hold WriteSuccess, whose id is 2. A row entered twice pushes the later ones down and is found
// the same way.
constexpr bool rowsInIdOrder() {
    // The walk starts at place 0, so the first id must have the value 0 and the following ones
    // must count up without a gap. An enumerator given a number of its own would fail here even
    // with its row in the right order.
    for (std::size_t k = 0; k < kCatalog.size(); ++k) {
        // The id is an enumerator and needs the cast before it can be compared with a place. If
        // the rows of ReadSuccess and WriteSuccess changed places, k = 1 would meet id 2 and the
        // check would end with false. Unnoticed, such a swap would show the success text of a
        // write after a read, since the lookup does not compare the id of the row it returns.
        if (static_cast<std::size_t>(kCatalog[k].id) != k) {
            return false;
        }
    }
    return true;
}

// Count stands behind the real ids, so its value is their number. The array's type is declared
// with that length, and a surplus row is already refused there as one initializer too many. Should
// the array ever take its length from its rows, as the caption tables of the windows do, this line
// would compare the number of rows with the number of ids; the order check alone would not miss a
// last row, as all the rows before it still fit their places.
static_assert(kCatalog.size() == static_cast<std::size_t>(MessageId::Count),
              "every message id needs its row");
// Because of this check, a new message takes two edits that belong together: the enumerator in
// MessageId, before Count, and the row at the same position here. Inserting one in the middle is
// fine as long as both lists get it at the same point; the ids behind it then change their
// numbers, and their rows move along with them. Adding only one of the two, or adding them at
// different points, stops the build.
static_assert(rowsInIdOrder(), "rows must follow the order of MessageId");

}  // namespace

// Finds the row by index instead of by search, so a lookup takes the same time for the first and
// the last message. The text comes back as the table has it, marks included: ChannelLabel in
// English gives "CH%1", and the caller has to pass it through fillText to get "CH7". The view
// points into constant data that lives as long as the program, so it may be kept; it does not
// follow a later change of language.
std::string_view messageText(MessageId id, Language language) {
    // The value of the id is the row number: CommunicatingStatus is 0 and reads the first row,
    // ReadSuccess is 1 and reads the second. An enumeration variable can also hold a number that
    // has no enumerator, for example after a cast from an integer, which is why the index is
    // tested before use.
    const auto index = static_cast<std::size_t>(id);
    // Count itself is caught here, as its value equals the size and the last row is at size - 1.
    // One comparison is enough for both ends: the index is unsigned, so a negative value has
    // become a very large one. The empty result means "no such message", and a caller that shows
    // it shows a blank text, not an error.
    if (index >= kCatalog.size()) {
        return {};
    }
    // The array's index operator makes no range check of its own, so this line relies on the test
    // above. The row is taken by reference, as it is needed only to choose one of its two columns.
    const MessageText& row = kCatalog[index];
    // The language comes from the caller and not from the current setting, so the result depends
    // on the arguments alone and either column can be asked for at any time. The two priority-scan
    // messages need no special case here: their rows carry the Chinese wording in both columns,
    // and the choice between the columns then makes no difference. Whoever translates them changes
    // the row and leaves this line alone.
    return textIn(language, row.chinese, row.english);
}

// Gives the whole table to code that has to go through all messages instead of asking for one. The
// rows come in the order of the ids, so element k belongs to the id with value k, and the length
// equals Count. The texts are the raw ones, with their marks unfilled.
std::span<const MessageText> messageCatalog() {
    // The array converts to a span that holds only a pointer and a length, so no row is copied.
    // The span stays valid for the whole run, because the table has static storage, and its
    // element type is const, so a caller cannot alter a text through it.
    return kCatalog;
}

namespace {

// What an argument brings in is never filled again.
template <typename Values>
std::string filled(std::string_view text, const Values& values) {
    // The result is built in a string of its own and the template is only read. This is what keeps
    // values from being filled a second time: the loop looks for marks in text, never in out. With
    // "%1: %2" and the values "%2" and "x" the result is "%2: x"; replacing marks one after the
    // other in a single string would have given "x: x". File names and cell contents may therefore
    // contain a percent sign and a digit.
    std::string out;
    // The length of the template is only a first estimate. Values longer than their two-character
    // marks make the string grow past it, which costs another allocation but does not change the
    // result.
    out.reserve(text.size());
    // The loop goes byte by byte although the texts hold Chinese characters. That works in UTF-8,
    // where every byte of a multi-byte character is 0x80 or above, so none of them can be taken
    // for a percent sign or a digit. The bytes of such a character fail the test below one by one
    // and are copied in their order, which leaves the character whole. An empty template skips the
    // loop and gives an empty string.
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A string view need not be followed by a NUL, so the byte after the last one must not be
        // read. At the last position '\0' stands in for it; this is no digit, and a percent sign
        // at the very end is thus copied like any other character: "50%" stays "50%".
        const char next = k + 1 < text.size() ? text[k + 1] : '\0';
        // The marks count from 1 and the values from 0, so '1' gives 0 and '9' gives 8. This is
        // worked out for every character, digit or not. For a character below '1' the difference
        // is negative and the cast wraps it to a very large number, which is well defined and does
        // no harm, because the number is used only after the test below has accepted the
        // character.
        const auto number = static_cast<std::size_t>(next - '1');
        // All four conditions must hold for a mark to be replaced. Only one digit is read, so
        // "%10" means the first value followed by a 0, and a text can take nine values at most.
        // "%0" is no mark. The last condition also guards the access in the next line: with two
        // values, "%3" has number 2, which is not below 2, and the mark stays in the text. There
        // is no escape for the percent sign: in "%%1" the first one is copied and "%1" is then
        // replaced.
        if (text[k] == '%' && next >= '1' && next <= '9' && number < values.size()) {
            // The value is reached through begin() because an initializer list has no index
            // operator; a span offers begin() too, so one body serves both. Values are picked by
            // number and not in turn, which lets the two languages order them differently:
            // CsvSummary names the second value first in Chinese and the first value first in
            // English, with the same arguments. A value may also be used twice, as the group name
            // in PortGroupHint is.
            out += *(values.begin() + static_cast<std::ptrdiff_t>(number));
            // Steps over the digit of the mark; the loop's own step then passes on from there. In
            // "CH%1" with the value "7" the mark is found at k = 2, this makes k = 3 and the loop
            // ends at 4 with "CH7". Without it the digit would be copied as well and the result
            // would be "CH71".
            ++k;
        } else {
            // Everything that is not a usable mark arrives here and is copied unchanged, including
            // a percent sign whose value was not given. Only the percent sign is copied in that
            // round; its digit follows in the next one. A missing argument therefore shows up as a
            // visible "%2" in the text and raises no error, while a surplus argument is dropped
            // without a trace. Callers have to match the number of values to the marks of the
            // message themselves.
            out += text[k];
        }
    }
    return out;
}

}  // namespace

// For values written out at the call, as in fillText(text, {"3", "7"}), which turns "channel %1
// was already taken from row %2" into "channel 3 was already taken from row 7". The values are
// views and are copied into the result, so they have to live only until the call returns. They go
// in exactly as given: nothing is translated, escaped or shortened, and words such as "1 channel"
// or "3 channels" have to be chosen by the caller, for which the catalogue has separate ids.
std::string fillText(std::string_view text, std::initializer_list<std::string_view> values) {
    // The list keeps its order, so its first element is the value of %1. An empty string is a
    // value like any other and removes its mark: "Undo %1(&U)" becomes "Undo (&U)".
    return filled(text, values);
}

// For values that are already in a row of strings, such as a vector whose length is known only at
// run time. The span refers to the caller's strings without owning them; they must stay unchanged
// during the call and may go away after it, as the result holds copies. With an empty span no mark
// has a value, and the text comes back as it was.
std::string fillText(std::string_view text, std::span<const std::string> values) {
    // Both overloads end in the same template, so the rules for marks, missing values and the
    // order of replacement cannot drift apart; a change to them belongs there and not in one of
    // the two.
    return filled(text, values);
}

}  // namespace qm310::i18n
