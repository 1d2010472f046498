// The channel table of the main window ("Grid1"): 16 channels edited in place with editors laid
// over the cells. It shows and edits the channels and list positions of the profile it is given.
#pragma once

#include <QTableWidget>
#include <array>

#include "model/radio_profile.h"

class QComboBox;
class QLineEdit;

namespace qm310::ui {

// The columns of the table; column 0 holds the channel numbers.
enum class Column { Channel = 0, RxFrequency, RxTone, TxFrequency, TxTone, Power, BusyLockout,
                    Bandwidth, ScanAdd };

class ChannelGrid : public QTableWidget {
    Q_OBJECT

  public:
    // The grid edits profile.channels and profile.listPositions in place; profile outlives it.
    explicit ChannelGrid(model::RadioProfile& profile, QWidget* parent = nullptr);

    // Frequency entry accepts lower <= f < upper (MHz).
    void setBandLimits(int lowerMHz, int upperMHz);
    // Renders every cell from the profile (after a decode or when the profile changed outside).
    void refresh();
    // Header texts and list-editor entries in the current language (i18n::languageMode()).
    void applyLanguage();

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

    // The in-place editors, named as the program has always named them.
    QLineEdit* Text1 = nullptr;              // frequency editor
    QComboBox* Combo8 = nullptr;             // tone editor (editable)
    std::array<QComboBox*, 4> Combo5{};      // list editors of columns 5..8
};

}  // namespace qm310::ui
