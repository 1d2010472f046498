#include "ui/print/channel_card_print.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace qm310::ui {
namespace {

using interchange::ChannelCard;
using interchange::kCardColumnCount;

constexpr qreal kMarginMillimetres = 15;
// Large enough to read at arm's length; smaller only where the paper leaves no room for it.
constexpr qreal kLargestPointSize = 10;
constexpr qreal kSmallestPointSize = 6;
constexpr qreal kPointSizeStep = 0.5;
constexpr qreal kTitleScale = 1.6;
// Proportions of the type size.
constexpr qreal kCellPaddingX = 0.45;
constexpr qreal kCellPaddingY = 0.25;
constexpr qreal kSectionGap = 0.8;
constexpr qreal kRulePoints = 0.5;

// A text laid out for the device it is painted on, in lines no wider than a width.
class CardText {
  public:
    CardText(const QString& text, const QFont& font, const QPaintDevice& device,
             QTextOption::WrapMode wrap, Qt::Alignment alignment)
        : layout_(text, font, &device) {
        QTextOption option(alignment);
        option.setWrapMode(wrap);
        layout_.setTextOption(option);
        natural_ = oneLineWidth(text, font, device);
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            widestWord_ = std::max(widestWord_, oneLineWidth(word, font, device));
        }
        layOut(natural_);
    }

    // In lines of the width, where the text may break; the lines' height.
    qreal layOut(qreal width) {
        qreal y = 0;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_.endLayout();
        height_ = y;
        return y;
    }

    qreal naturalWidth() const { return natural_; }  // on one line
    // Broken only between words: a Chinese heading is one word, which is not broken in two.
    qreal widestWord() const { return widestWord_; }
    qreal height() const { return height_; }
    // From the top to the first line's baseline: the tallest of the fonts the line is drawn in,
    // which for CJK text is another font than for Latin text.
    qreal ascent() const { return layout_.lineCount() > 0 ? layout_.lineAt(0).ascent() : 0; }
    qreal below() const { return height_ - ascent(); }

    // With its first baseline at the given height.
    void draw(QPainter& painter, qreal x, qreal baseline) const {
        layout_.draw(&painter, QPointF(x, baseline - ascent()));
    }

  private:
    static qreal oneLineWidth(const QString& text, const QFont& font, const QPaintDevice& device) {
        QTextLayout layout(text, font, &device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(std::numeric_limits<int>::max());
        layout.endLayout();
        return line.naturalTextWidth();
    }

    QTextLayout layout_;
    qreal natural_ = 0;
    qreal widestWord_ = 0;
    qreal height_ = 0;
};

using Text = std::unique_ptr<CardText>;

qreal pixelsPerPoint(const QPaintDevice& device) {
    return device.logicalDpiY() / 72.0;
}

// The ascent and the depth below the baseline that a row of texts needs so that all of them
// stand on one baseline.
struct RowDepth {
    qreal ascent = 0;
    qreal below = 0;
    void take(const CardText& text) {
        ascent = std::max(ascent, text.ascent());
        below = std::max(below, text.below());
    }
    qreal height() const { return ascent + below; }
};

// The whole card at one type size, laid out for a width on the device.
class CardLayout {
  public:
    CardLayout(const ChannelCard& card, const QPaintDevice& device, qreal pointSize,
               bool breakHeadings, qreal width)
        : em_(pointSize * pixelsPerPoint(device)),
          padX_(kCellPaddingX * em_),
          padY_(kCellPaddingY * em_),
          rule_(kRulePoints * pixelsPerPoint(device)),
          width_(width) {
        QFont body;
        body.setPointSizeF(pointSize);
        QFont bold = body;
        bold.setBold(true);
        QFont large = bold;
        large.setPointSizeF(pointSize * kTitleScale);
        const auto text = [&device](const std::string& s, const QFont& font,
                                    QTextOption::WrapMode wrap, Qt::Alignment alignment) {
            return std::make_unique<CardText>(QString::fromStdString(s), font, device, wrap,
                                              alignment);
        };
        constexpr auto kAnywhere = QTextOption::WrapAtWordBoundaryOrAnywhere;
        title_ = text(card.title, large, kAnywhere, Qt::AlignLeft);
        height_ = title_->layOut(width) + kSectionGap * em_;

        for (const auto& [label, value] : card.facts) {
            facts_.emplace_back(text(label, bold, QTextOption::NoWrap, Qt::AlignLeft),
                                text(value, body, kAnywhere, Qt::AlignLeft));
            labelWidth_ = std::max(labelWidth_, facts_.back().first->naturalWidth());
        }
        for (auto& [label, value] : facts_) {
            label->layOut(labelWidth_);
            value->layOut(std::max(width - labelWidth_ - 2 * padX_, em_));
            height_ += factDepth(*label, *value).height() + padY_;
        }
        height_ += kSectionGap * em_;

        for (std::size_t k = 0; k < kCardColumnCount; ++k) {
            headings_[k] = text(card.headings[k], bold, QTextOption::WordWrap, Qt::AlignHCenter);
            for (std::size_t n = 0; n < card.rows.size(); ++n) {
                cells_[n][k] = text(card.rows[n][k], body, QTextOption::NoWrap, Qt::AlignHCenter);
            }
        }
        layOutTable(breakHeadings);
        height_ += rule_ + headDepth_.height() + 2 * padY_ +
                   static_cast<qreal>(cells_.size()) * (bodyDepth_.height() + 2 * padY_);
    }

    bool fits(QSizeF area) const {
        return columnsFit_ && width_ <= area.width() && height_ <= area.height();
    }

    void paint(QPainter& painter, QPointF topLeft) const {
        painter.setPen(QPen(Qt::black, rule_, Qt::SolidLine, Qt::SquareCap));
        const qreal x = topLeft.x();
        qreal y = topLeft.y();
        title_->draw(painter, x, y + title_->ascent());
        y += title_->height() + kSectionGap * em_;
        for (const auto& [label, value] : facts_) {
            const RowDepth depth = factDepth(*label, *value);
            label->draw(painter, x, y + depth.ascent);
            value->draw(painter, x + labelWidth_ + 2 * padX_, y + depth.ascent);
            y += depth.height() + padY_;
        }
        y += kSectionGap * em_;
        paintTable(painter, QPointF(x + rule_ / 2, y + rule_ / 2));
    }

  private:
    static RowDepth factDepth(const CardText& label, const CardText& value) {
        RowDepth depth;
        depth.take(label);
        depth.take(value);
        return depth;
    }

    // Each column as wide as its widest value (and its heading, on one line or, when the
    // headings break, on its lines); what is left of the width goes first to headings that would
    // otherwise break, then to every column alike.
    void layOutTable(bool breakHeadings) {
        std::array<qreal, kCardColumnCount> wanted{};
        qreal wantedTotal = 0;
        for (std::size_t k = 0; k < kCardColumnCount; ++k) {
            const CardText& heading = *headings_[k];
            qreal widest = breakHeadings ? heading.widestWord() : heading.naturalWidth();
            for (const auto& row : cells_) {
                widest = std::max(widest, row[k]->naturalWidth());
            }
            columns_[k] = widest + 2 * padX_;
            wanted[k] = std::max(0.0, heading.naturalWidth() + 2 * padX_ - columns_[k]);
            wantedTotal += wanted[k];
        }
        const qreal tableWidth = width_ - rule_;
        qreal spare = tableWidth - std::accumulate(columns_.begin(), columns_.end(), 0.0);
        columnsFit_ = spare >= 0;
        if (columnsFit_ && wantedTotal > 0) {
            const qreal share = std::min(1.0, spare / wantedTotal);
            for (std::size_t k = 0; k < kCardColumnCount; ++k) {
                columns_[k] += wanted[k] * share;
            }
            spare -= wantedTotal * share;
        }
        for (std::size_t k = 0; k < kCardColumnCount; ++k) {
            columns_[k] += std::max(spare, 0.0) / kCardColumnCount;
            const qreal inner = columns_[k] - 2 * padX_;
            headings_[k]->layOut(inner);
            headDepth_.take(*headings_[k]);
            for (const auto& row : cells_) {
                row[k]->layOut(inner);
                bodyDepth_.take(*row[k]);
            }
        }
    }

    // The table with its top left rule's middle at the corner: the rules' outer edges stay
    // within the width.
    void paintTable(QPainter& painter, QPointF corner) const {
        const qreal right = corner.x() + std::accumulate(columns_.begin(), columns_.end(), 0.0);
        std::vector<qreal> rows{corner.y()};
        const auto paintRow = [&](const auto& texts, const RowDepth& depth) {
            const qreal baseline = rows.back() + padY_ + depth.ascent;
            qreal left = corner.x();
            for (std::size_t k = 0; k < kCardColumnCount; ++k) {
                texts[k]->draw(painter, left + padX_, baseline);
                left += columns_[k];
            }
            rows.push_back(rows.back() + depth.height() + 2 * padY_);
        };
        paintRow(headings_, headDepth_);
        for (const auto& row : cells_) {
            paintRow(row, bodyDepth_);
        }
        for (const qreal y : rows) {
            painter.drawLine(QLineF(corner.x(), y, right, y));
        }
        qreal left = corner.x();
        painter.drawLine(QLineF(left, rows.front(), left, rows.back()));
        for (const qreal column : columns_) {
            left += column;
            painter.drawLine(QLineF(left, rows.front(), left, rows.back()));
        }
    }

    qreal em_;
    qreal padX_;
    qreal padY_;
    qreal rule_;
    qreal width_;
    qreal height_ = 0;
    Text title_;
    std::vector<std::pair<Text, Text>> facts_;
    qreal labelWidth_ = 0;
    std::array<Text, kCardColumnCount> headings_;
    std::array<std::array<Text, kCardColumnCount>, model::kChannelCount> cells_;
    std::array<qreal, kCardColumnCount> columns_{};
    bool columnsFit_ = false;
    RowDepth headDepth_;
    RowDepth bodyDepth_;
};

// The largest type at which the card fits; headings break before the type gets smaller. On a
// paper too small even for the smallest type, the smallest.
std::unique_ptr<CardLayout> fittedLayout(const ChannelCard& card, const QPaintDevice& device,
                                         QSizeF area) {
    for (qreal size = kLargestPointSize; size >= kSmallestPointSize; size -= kPointSizeStep) {
        for (const bool breakHeadings : {false, true}) {
            auto layout =
                std::make_unique<CardLayout>(card, device, size, breakHeadings, area.width());
            if (layout->fits(area)) {
                return layout;
            }
        }
    }
    return std::make_unique<CardLayout>(card, device, kSmallestPointSize, true, area.width());
}

}  // namespace

QPageLayout channelCardPageLayout(QPageSize::PageSizeId size) {
    return QPageLayout(
        QPageSize(size), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

void printChannelCard(const ChannelCard& card, QPaintDevice& device) {
    // A printer's and a PDF writer's painter start at the paint area's top left corner.
    const QSizeF area(device.width(), device.height());
    const std::unique_ptr<CardLayout> layout = fittedLayout(card, device, area);
    QPainter painter(&device);
    if (painter.isActive()) {
        layout->paint(painter, QPointF(0, 0));
    }
}

QByteArray channelCardPdf(const ChannelCard& card, QPageSize::PageSizeId size) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(channelCardPageLayout(size));
        writer.setTitle(QString::fromStdString(card.title));
        writer.setCreator(QStringLiteral("qm310"));
        printChannelCard(card, writer);
    }
    return bytes;
}

}  // namespace qm310::ui
