// The channel table of the main window ("Grid1"): 16 channels edited in place with editors laid
// over the cells. It shows and edits the channels and list positions of the profile it is given.
#pragma once

#include <QTableWidget>
#include <array>
#include <utility>
#include <vector>

#include "model/radio_profile.h"
#include "ui/grid/grid_cells.h"
#include "ui/grid/profile_change.h"

class QComboBox;
class QLineEdit;

namespace qm310::ui {

struct PasteOutcome;

// Column (the columns of the table, column 0 holding the channel numbers) is in grid_cells.h.

// Row 0 is the header row, rows 1..16 are channels 1..16; column 0 is the channel number. The
// header row and the number column are never edited. A left click or Enter (or F2) on a cell
// opens its editor; a cell of an empty channel opens the RX frequency. Editors commit when they
// lose the focus, on Enter and on Tab (which also moves on); Escape closes one without a change.
// Whole channels are selected with the number column (click, Shift+click, Ctrl+click, drag) and
// with Shift and Up or Down; a block of cells with Shift and a click on a cell, or Shift with
// Left or Right (Shift with Up or Down then extends the block). Copy, Paste and Fill down work
// on the selected cells, the other Edit commands on the selected channels.
class ChannelGrid : public QTableWidget {
    Q_OBJECT

  public:
    // The grid edits profile.channels and profile.listPositions in place; profile outlives it.
    explicit ChannelGrid(model::RadioProfile& profile, QWidget* parent = nullptr);

    // Every change the table makes to the profile runs through runner, one step each.
    void setChangeRunner(ChangeRunner runner) { runner_ = std::move(runner); }

    // Frequency entry accepts lower <= f < upper (MHz).
    void setBandLimits(int lowerMHz, int upperMHz);
    // The limits in force, lower and upper MHz.
    std::pair<int, int> bandLimits() const { return {lowerMHz_, upperMHz_}; }
    // Renders every cell from the profile (after a decode or when the profile changed outside).
    // An open editor is closed without storing: its text belonged to the profile now replaced.
    void refresh();
    // Header texts and list-editor entries in the current language (i18n::currentLanguage()).
    void applyLanguage();
    // Builds the in-place editors, with their entries in the current language, unless they are
    // there: the first edit does, and the window once its first frame is on the screen. Until
    // then frequencyEditor, toneEditor and listEditors are null.
    void prepareEditors();

    // Re-renders the list cells of the non-empty channels in the current language.
    void SetGrid1Text();
    // Clears one channel (1..16): cells empty, list positions 0.
    void ClearNO(int row);
    // ClearNO for every channel (band change).
    void ClearGrid();
    // Empties the cells of every non-empty channel, keeping list positions (New).
    void ClearGrid1();

    // Commits the editor that is open, if any, as losing the focus would; the window calls it
    // before the profile is encoded for a save or a write.
    void commitEdit();

    // The selected channels in order (1..16): the rows of the selected cells, else the channel
    // of the current cell.
    std::vector<int> selectedChannels() const;
    // Selects the channels first..last (either order) as whole rows; the current cell moves to
    // last, its column kept.
    void selectChannels(int first, int last);
    // The columns of the selected cells in order (1..8), else the column of the current cell.
    std::vector<Column> selectedColumns() const;
    // Whether the selected cells span every column: whole channels.
    bool wholeChannelsSelected() const;
    // Selects the block of cells between the two (either order); the current cell moves to the
    // second.
    void selectCells(int fromRow, Column fromColumn, int toRow, Column toColumn);

    // The Edit commands. Each change is one step; a value that the rules refuse, and a refused
    // command, are told in one message.
    // Copy: whole channels when they are selected, else just the selected cells.
    void copySelection();
    // Cut, Delete, Insert, Delete channel and the moves work on the selected channels.
    void cutChannels();
    // Channels go in from the first selected channel on, copied cells into the columns they came
    // from, other text from the first selected cell on.
    void pasteClipboard();
    // Each selected column's first selected cell goes into the column's other selected cells.
    void fillDown();
    void clearChannels();
    void insertChannel();
    void deleteChannels();
    void moveChannels(bool up);
    // Whether the selected channels can move one place that way.
    bool canMoveChannels(bool up) const;

    // Whether an editor is open, and the cell it edits (or edited last).
    bool isEditing() const { return editor_ != Editor::None; }
    int editedRow() const { return editRow_; }
    Column editedColumn() const { return editColumn_; }

    // The whole table without scrolling.
    QSize sizeHint() const override;

    // The in-place editors; the comments give their object names.
    QLineEdit* frequencyEditor = nullptr;     // Text1: frequency editor
    QComboBox* toneEditor = nullptr;          // Combo8: tone editor (editable)
    std::array<QComboBox*, 4> listEditors{};  // Combo5: list editors of columns 5..8

  signals:
    // The selected channels changed (the Edit commands' availability follows them).
    void channelSelectionChanged();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void keyboardSearch(const QString& search) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Editor { None, Frequency, Tone, List };
    // Commit: store the text, then the grid takes the focus (Enter, Tab). FocusLost: store the
    // text, the focus stays where it went (the grid takes it if the editor still had it).
    // Close: store nothing, the grid takes the focus (Escape, a choice that stored itself).
    // Drop: store nothing, the focus stays (the profile under the editor was replaced).
    enum class Finish { Commit, FocusLost, Close, Drop };

    void setUpTable();
    // The cells' colours and the locked table's text from the palette in force: the even
    // channels lavender on a light palette, the palette's alternate colour on a dark one.
    void applyPaletteShades();
    void change(const StepName& name, const std::function<void()>& fn);
    void copyWholeChannels(const std::vector<int>& channels);
    void showPasted(const PasteOutcome& outcome);
    // channel_grid_selection.cpp
    void pressNumberColumn(int row, Qt::KeyboardModifiers modifiers);
    bool extendSelectionByKey(QKeyEvent* event);
    void setCurrentChannel(int row);
    void showChannelsAgain(const std::vector<int>& channels);
    void showCellsAgain(const std::vector<int>& channels, const std::vector<Column>& columns);
    void applyEditorTexts();
    void watchListPopup(QComboBox* list);
    void renderRow(int row);
    void renderCell(int row, Column column);
    QString cellText(int row, Column column) const;

    void openEditor();
    void nameEditors();
    void placeEditor();
    void finishEdit(Finish how);
    bool commitFrequency();
    void showBandMessage();
    void commitTone();
    void chooseTone(int position);
    void chooseListEntry(Column column, int position);
    void cancelEditOnReplacedData();
    void stepCurrentCell(bool next);
    QWidget* openEditorWidget() const;
    void onFocusChanged(QWidget* now);
    bool filterFrequencyKey(QKeyEvent* key);
    bool filterToneKey(QKeyEvent* key, bool fromList);
    bool filterListKey(QComboBox* list, QKeyEvent* key);
    bool handleEditorKey(QObject* watched, QKeyEvent* key);
    void closeOnKey(const QKeyEvent* key, bool stores);

    model::RadioProfile& profile_;
    int lowerMHz_ = 400;
    int upperMHz_ = 480;
    int editRow_ = 1;
    Column editColumn_ = Column::RxFrequency;
    Editor editor_ = Editor::None;
    bool finishing_ = false;  // a commit is running (it may show a message box)
    bool shading_ = false;    // applyPaletteShades() is setting the table's palette
    ChangeRunner runner_;
    int anchorRow_ = 1;  // where a Shift selection of channels or cells starts
    Column anchorColumn_ = Column::RxFrequency;
    bool selectingCells_ = false;  // Shift with Up or Down extends a block of cells
    bool draggingRows_ = false;    // the left button went down on the number column
    bool swallowRelease_ = false;  // the press that opened a list: its release is not a choice
};

}  // namespace qm310::ui
