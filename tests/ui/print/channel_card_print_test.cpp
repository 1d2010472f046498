// The channel card on paper, as it is painted: on a device with a PDF writer's paint area and
// resolution that keeps every text run (its baseline and its advance) and every rule. Every
// column, text and rule lies inside the area on each paper in both languages, every cell's text
// lies within its column, and the cells of a row stand on one baseline whichever font their
// script is drawn in.
#include "ui/print/channel_card_print.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPaintEngine>
#include <QPdfWriter>
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace qm310::ui {
namespace {

using interchange::ChannelCard;
using interchange::kCardColumnCount;

// One text run as the engine receives it. The origin is in device pixels because the painter's
// transform is already applied; the width is the item's own advance, untransformed, so origin.x()
// + width is the right edge only while the transform doesn't scale.
struct PaintedText {
    QString text;
    QPointF origin;  // the left end of the run's baseline
    qreal width;
};

// Collects runs and rules in painting order and never clears them. Rules have to arrive as lines:
// a picture, path or polygon fails the test.
class RecordingEngine : public QPaintEngine {
  public:
    // With every feature claimed, QPainter leaves transforms to the engine instead of applying
    // them first, which is why the draw methods map the coordinates themselves.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to track here: the draw methods read the transform and pen from the current state at
    // each call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
        ADD_FAILURE() << "a picture on the card";
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        texts.push_back({item.text(), state->transform().map(origin), item.width()});
    }
    using QPaintEngine::drawLines;
    // Lines with integer coordinates end up here too, since the base class overload converts them
    // and calls this one.
    void drawLines(const QLineF* lines, int count) override {
        for (int k = 0; k < count; ++k) {
            rules.push_back(state->transform().map(lines[k]));
            // Pushed together with the rule, so ruleWidths[k] belongs to rules[k].
            ruleWidths.push_back(state->pen().widthF());
        }
    }
    using QPaintEngine::drawPath;
    void drawPath(const QPainterPath&) override { ADD_FAILURE() << "a shape on the card"; }
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {
        ADD_FAILURE() << "a polygon on the card";
    }

    std::vector<PaintedText> texts;
    std::vector<QLineF> rules;
    std::vector<qreal> ruleWidths;
};

// Owns its engine, so what was painted can still be read after the painter has ended.
class RecordingDevice : public QPaintDevice {
  public:
    RecordingDevice(QSize size, int dpi) : size_(size), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& engine() { return engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                // Pixels to millimetres through inches: 1200 pixels at 1200 dpi are 25.4 mm,
                // returned as 25.
                return qRound(size_.width() * 25.4 / dpi_);
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / dpi_);
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                // Logical and physical resolution are the same, so a font size in points becomes
                // dpi / 72 pixels per point.
                return dpi_;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // Qt divides this metric by the same scale, so the ratio comes out as exactly 1; a
                // plain 1 here would make it almost zero.
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    QSize size_;
    int dpi_;
    // Mutable because paintEngine() is const but must hand out an engine that can be written to.
    mutable RecordingEngine engine_;
};

// Every position filled with the widest values there are, so each column is as wide as it gets.
model::RadioProfile fullProfile() {
    model::RadioProfile profile;
    for (std::size_t n = 0; n < model::kChannelCount; ++n) {
        model::ChannelRecord& c = profile.channels[n];
        c.rxFrequency = "479.99500";
        // Every fourth position (n = 3 is position 4) has no transmit frequency. The other fields
        // alternate with periods of 2 and 3, so the rows mix different values.
        c.txFrequency = n % 4 == 3 ? model::Frequency() : model::Frequency("470.00000");
        // 0754 is an octal literal, the usual notation for DCS codes; written as 754 it would be
        // another number.
        c.rxTone = n % 2 == 0 ? model::ToneCode::dcs(0754, true) : model::ToneCode::off();
        c.txTone = model::ToneCode::ctcss(2541);
        c.power = n % 2 == 0 ? model::Power::Low : model::Power::High;
        c.bandwidth = n % 2 == 0 ? model::Bandwidth::Narrow : model::Bandwidth::Wide;
        c.scanAdd = n % 2 == 0 ? model::ScanAdd::No : model::ScanAdd::Yes;
        c.busyLockout = n % 3 == 0 ? model::BusyLockout::Off : model::BusyLockout::Carrier;
    }
    // Index 6 is position 7. This must follow the loop, which would otherwise fill the position
    // again.
    profile.channels[6] = model::ChannelRecord{};  // an empty position keeps its number only
    return profile;
}

// A line break can swallow the space it falls on, so painted and expected text are both stripped
// before they are compared.
QString withoutSpaces(QString text) {
    text.remove(u' ');
    return text;
}

// Sorts the values and merges those less than half a pixel apart: 200, 100.3, 100 becomes 100,
// 200. A border drawn in several pieces thus counts once.
std::vector<qreal> distinct(std::vector<qreal> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(),
                             [](qreal a, qreal b) { return std::abs(a - b) < 0.5; }),
                 values.end());
    return values;
}

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
};

// What a PDF writer of the card's page layout paints on: its paint area at its resolution.
QSize pdfPaintArea(QPageSize::PageSizeId size, int dpi) {
    // Nothing is painted on this writer; it is only asked for its size. The buffer is declared
    // first so that it outlives the writer using it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    writer.setPageLayout(channelCardPageLayout(size));
    EXPECT_EQ(writer.logicalDpiY(), dpi);
    return {writer.width(), writer.height()};
}

// A test calls paint() first; the expect methods then read what the device recorded and compare it
// with the card.
class CardOnPaper : public ::testing::Test {
  protected:
    // The card painted on the paper; the rules and texts it left.
    void paint(const ChannelCard& card, QPageSize::PageSizeId size, int dpi) {
        area = pdfPaintArea(size, dpi);
        // A new device for each painting, so no runs or rules of an earlier paper are left in the
        // record.
        device = std::make_unique<RecordingDevice>(area, dpi);
        printChannelCard(card, *device);
        // 1200 dpi gives about 16.7 pixels a point and 300 dpi about 4.2, so the baseline
        // tolerance of 0.05 point is about 0.83 and 0.21 pixels.
        pointInPixels = dpi / 72.0;
    }

    RecordingEngine& painted() { return device->engine(); }

    // Every rule's stroke and every text run within the paint area.
    void expectEverythingInside() {
        const auto& rules = painted().rules;
        for (std::size_t k = 0; k < rules.size(); ++k) {
            // A stroke reaches half its width to each side of its line: a rule at x = 0 that is 10
            // wide would start at -5 and fail. The extra 0.5 pixel allows for rounding.
            const qreal half = painted().ruleWidths[k] / 2;
            const QLineF& rule = rules[k];
            EXPECT_GE(std::min(rule.x1(), rule.x2()) - half, -0.5) << "rule " << k;
            EXPECT_LE(std::max(rule.x1(), rule.x2()) + half, area.width() + 0.5) << "rule " << k;
            EXPECT_GE(std::min(rule.y1(), rule.y2()) - half, -0.5) << "rule " << k;
            EXPECT_LE(std::max(rule.y1(), rule.y2()) + half, area.height() + 0.5) << "rule " << k;
        }
        for (const PaintedText& text : painted().texts) {
            EXPECT_GE(text.origin.x(), 0) << text.text.toStdString();
            EXPECT_LE(text.origin.x() + text.width, area.width() + 0.5) << text.text.toStdString();
            EXPECT_GT(text.origin.y(), 0) << text.text.toStdString();
            EXPECT_LT(text.origin.y(), area.height()) << text.text.toStdString();
        }
    }

    // The table's column borders (x) and row borders (y), from its vertical and horizontal rules.
    std::pair<std::vector<qreal>, std::vector<qreal>> tableBorders() {
        // Every rule on the page is taken for a table border, so a rule drawn elsewhere would
        // upset the border counts in expectTableCells().
        std::vector<qreal> xs;
        std::vector<qreal> ys;
        for (const QLineF& rule : painted().rules) {
            if (rule.x1() == rule.x2()) {
                xs.push_back(rule.x1());
            } else if (rule.y1() == rule.y2()) {
                ys.push_back(rule.y1());
            } else {
                ADD_FAILURE() << "a slanted rule";
            }
        }
        return {distinct(xs), distinct(ys)};
    }

    // Each cell's text is painted whole within its column, and the first lines of a row's cells
    // share one baseline.
    void expectTableCells(const ChannelCard& card) {
        const auto [columns, rows] = tableBorders();
        ASSERT_EQ(columns.size(), kCardColumnCount + 1);
        // One heading row and 16 positions make 17 rows, which have 18 borders. These checks are
        // assertions because the loops below index the borders by the card's counts.
        ASSERT_EQ(rows.size(), card.rows.size() + 2) << "the headings and 16 positions";
        for (std::size_t k = 0; k < kCardColumnCount; ++k) {
            const qreal half = painted().ruleWidths.front() / 2;
            EXPECT_LE(columns[k + 1] + half, area.width() + 0.5)
                << "the right edge of " << card.headings[k];
        }
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            std::array<std::vector<PaintedText>, kCardColumnCount> cells;
            for (const PaintedText& text : painted().texts) {
                const qreal y = text.origin.y();
                // Runs above or below this row's band, such as the facts outside the table, are
                // skipped.
                if (y <= rows[r] || y >= rows[r + 1]) {
                    continue;
                }
                // The middle of the run picks its column, so a run that sticks out over a border
                // is still assigned to a cell and then reported by the edge checks below.
                const qreal middle = text.origin.x() + text.width / 2;
                // Finds the first border to the right of the middle. With borders 0, 100, 250 and
                // a middle of 120 that is 250 at index 2, so the column is 1.
                const auto column = std::upper_bound(columns.begin(), columns.end(), middle);
                ASSERT_TRUE(column != columns.begin() && column != columns.end())
                    << text.text.toStdString() << " outside the table";
                const auto k = static_cast<std::size_t>(column - columns.begin() - 1);
                EXPECT_GE(text.origin.x(), columns[k]) << text.text.toStdString();
                EXPECT_LE(text.origin.x() + text.width, columns[k + 1]) << text.text.toStdString();
                cells[k].push_back(text);
            }
            const auto& expected = r == 0 ? card.headings : card.rows[r - 1];
            std::set<qreal> baselines;
            for (std::size_t k = 0; k < kCardColumnCount; ++k) {
                // Reading order, top to bottom and then left to right, joins wrapped lines and
                // separate runs whatever order they were painted in. It also puts the cell's first
                // line at the front for the baseline check.
                std::sort(cells[k].begin(), cells[k].end(), [](const auto& a, const auto& b) {
                    return std::pair(a.origin.y(), a.origin.x()) <
                           std::pair(b.origin.y(), b.origin.x());
                });
                QString shown;
                for (const PaintedText& text : cells[k]) {
                    shown += text.text;
                }
                EXPECT_EQ(withoutSpaces(shown).toStdString(),
                          withoutSpaces(QString::fromStdString(expected[k])).toStdString())
                    << "row " << r << " column " << k;
                // An empty cell paints no run and so has no baseline to compare.
                if (!cells[k].empty()) {
                    baselines.insert(cells[k].front().origin.y());
                }
            }
            ASSERT_FALSE(baselines.empty());
            EXPECT_LT(*baselines.rbegin() - *baselines.begin(), 0.05 * pointInPixels)
                << "the baselines of row " << r;
        }
    }

    // The label and the value of each fact on one baseline, the value to the label's right.
    void expectFacts(const ChannelCard& card) {
        for (const auto& [label, value] : card.facts) {
            // Takes the first run that equals the whole string, so a label or value broken over
            // several lines is not found and fails the assertions below.
            const auto find = [this](const std::string& wanted) {
                const auto& texts = painted().texts;
                return std::find_if(texts.begin(), texts.end(), [&wanted](const PaintedText& t) {
                    return t.text == QString::fromStdString(wanted);
                });
            };
            const auto labelText = find(label);
            const auto valueText = find(value);
            ASSERT_NE(labelText, painted().texts.end()) << label;
            ASSERT_NE(valueText, painted().texts.end()) << value;
            EXPECT_NEAR(labelText->origin.y(), valueText->origin.y(), 0.05 * pointInPixels)
                << label;
            EXPECT_LT(labelText->origin.x() + labelText->width, valueText->origin.x()) << label;
        }
    }

    QSize area;
    qreal pointInPixels = 1;
    std::unique_ptr<RecordingDevice> device;
};

TEST_F(CardOnPaper, EveryColumnFitsAndEveryRowKeepsOneBaseline) {
    for (const Paper paper : {Paper{"A4", QPageSize::A4}, Paper{"Letter", QPageSize::Letter},
                              Paper{"A5", QPageSize::A5}}) {
        for (const i18n::Language language : {i18n::Language::English, i18n::Language::Chinese}) {
            // A PDF writer's resolution, and a printer's.
            for (const int dpi : {1200, 300}) {
                SCOPED_TRACE(std::string(paper.name) +
                             (language == i18n::Language::English ? " en " : " zh ") +
                             std::to_string(dpi));
                // The expected texts come from this same card, so the test judges how it is
                // painted, not what buildChannelCard() puts in it.
                const ChannelCard card = interchange::buildChannelCard(fullProfile(), "club.DAT",
                                                                       "2027-01-04", language);
                paint(card, paper.size, dpi);
                expectEverythingInside();
                expectTableCells(card);
                expectFacts(card);
            }
        }
    }
}

// A file name longer than the page is wide breaks into lines inside the page.
TEST_F(CardOnPaper, ALongFileNameBreaksInsideThePage) {
    const std::string name(40, 'x');
    // 206 characters, the last 124 without a space, so a break at spaces alone may not be enough.
    const std::string fileName = name + " " + name + " " + name + name + name + ".DAT";
    const ChannelCard card = interchange::buildChannelCard(fullProfile(), fileName, "2027-01-04",
                                                           i18n::Language::English);
    paint(card, QPageSize::A4, 1200);
    expectEverythingInside();
    expectTableCells(card);
    QString shown;
    for (const PaintedText& text : painted().texts) {
        // Gathers the file name's pieces in painting order. This relies on no other text of the
        // card containing an x.
        if (text.text.contains(u'x')) {
            shown += text.text;
        }
    }
    EXPECT_EQ(withoutSpaces(shown).toStdString(),
              withoutSpaces(QString::fromStdString(fileName)).toStdString());
}

}  // namespace
}  // namespace qm310::ui
