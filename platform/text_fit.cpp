// Laying a text into a box: labels, grid cells and chart categories draw
// their texts through FitText, so a text is cut only where the box cannot
// hold it, and then visibly. Only as much of a text is laid out as the box
// can show: a name of a megabyte costs what its first line costs.
#include "platform/qt_support.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

// How many lines the height holds (always one, however low the box).
int linesHeld(const QFontMetrics& m, int height) {
    if (height <= m.height() || m.lineSpacing() <= 0) return 1;
    return 1 + (height - m.height()) / m.lineSpacing();
}

// How a line ends: at a line break of the text, or where wrapping broke it,
// at a blank or between two characters with none.
enum class LineEnd { Given, AtBlank, NoBlank };

// Breaks a text into lines of at most width, between words only (a word wider
// than the line stands alone on its line), explicit line breaks kept. One line
// at a time: a paragraph is laid out only when its first line is asked for,
// and only as far as lines are asked for.
class LineBreaker {
public:
    LineBreaker(const QFont& font, const QString& text, int width)
        : font_(font), text_(text), width_(width) {}

    // The next line and how it ends; false when the text has no more.
    bool next(QString* line, LineEnd* end) {
        while (true) {
            if (layout_) {
                QTextLine l = layout_->createLine();
                if (l.isValid()) {
                    l.setLineWidth(width_);
                    const QString raw = paragraph_.mid(l.textStart(), l.textLength());
                    *line = raw.trimmed();
                    *end = l.textStart() + l.textLength() >= paragraph_.size() ? LineEnd::Given
                           : !raw.isEmpty() && raw.back().isSpace()            ? LineEnd::AtBlank
                                                                               : LineEnd::NoBlank;
                    return true;
                }
                layout_->endLayout();
                layout_.reset();
            }
            if (next_ > text_.size()) return false;
            qsizetype stop = text_.indexOf(QLatin1Char('\n'), next_);
            if (stop < 0) stop = text_.size();
            paragraph_ = text_.mid(next_, stop - next_);
            next_ = stop + 1;
            if (paragraph_.isEmpty()) {
                *line = QString();
                *end = LineEnd::Given;
                return true;
            }
            layout_ = std::make_unique<QTextLayout>(paragraph_, font_);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout_->setTextOption(option);
            layout_->beginLayout();
        }
    }

private:
    const QFont& font_;
    const QString& text_;
    int width_;
    qsizetype next_ = 0;
    QString paragraph_;
    std::unique_ptr<QTextLayout> layout_;
};

// Lines run on into one. Where wrapping broke the text they join as the text
// reads; at a line break of the text with a blank, but none where Chinese
// meets Chinese (Chinese has no blanks between its words; a digit or a Latin
// word beside it keeps one). ends[i] tells how lines[i] ends.
QString runOn(const QStringList& lines, const std::vector<LineEnd>& ends) {
    auto wide = [](QChar c) { return c.unicode() >= 0x2E80; };
    QString out;
    LineEnd before = LineEnd::Given;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        if (!out.isEmpty() && (before == LineEnd::AtBlank ||
                               (before == LineEnd::Given && !(wide(out.back()) && wide(line.front())))))
            out += QLatin1Char(' ');
        out += line;
        before = ends[static_cast<std::size_t>(i)];
    }
    return out;
}

// More characters than the box could show: no drawn character is narrower
// than half a pixel, and one line more than the height holds runs on into the
// last.
qsizetype limitFor(const QFontMetrics& m, const QSize& box) {
    const qsizetype perLine = 2 * static_cast<qsizetype>(std::max(0, box.width())) + 2;
    return (linesHeld(m, box.height()) + 1) * perLine;
}

} // namespace

QString QStart(const std::string& s, qsizetype units) {
    // A UTF-16 unit takes at most three bytes of UTF-8.
    const std::size_t bytes = 3 * (static_cast<std::size_t>(std::max<qsizetype>(units, 0)) + 1);
    if (s.size() <= bytes) return Q(s);
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end; // not inside a character
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(end));
}

QString QDisplayStart(const std::string& s, qsizetype units) {
    // CR LF, two units, becomes one.
    return QStart(s, 2 * std::max<qsizetype>(units, 0) + 1)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool LineInkWithin(const QFont& font, int height, const QString& line) {
    const QFontMetricsF m(font);
    const QRectF ink = m.tightBoundingRect(line);
    if (ink.isEmpty()) return true;
    if (height < 3) return false; // no row clear of both edges
    // drawText centres the line's ascent and descent in the box.
    const qreal baseline = (height - (m.ascent() + m.descent())) / 2 + m.ascent();
    const qreal top = baseline + ink.top(), bottom = baseline + ink.bottom();
    // The bounds are whole pixels rounded outward from the glyphs' outlines
    // (by up to two in the CJK faces), and the line's place is rounded too.
    constexpr qreal kUnsure = 3;
    if (top >= 1 + kUnsure && bottom <= height - 1 - kUnsure) return true;
    if (top < 1 - kUnsure || bottom > height - 1 + kUnsure) return false;
    // Close to an edge: the line drawn unclipped, its ink looked for outside
    // the box's inner rows.
    constexpr int kMargin = 8;
    const int width = qCeil(std::max(m.horizontalAdvance(line), ink.right())) + 2 * kMargin;
    QImage picture(width, height + 2 * kMargin, QImage::Format_Grayscale8);
    picture.fill(255);
    {
        QPainter p(&picture);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(kMargin, kMargin, width - 2 * kMargin, height),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, line);
    }
    for (int y = 0; y < picture.height(); ++y) {
        if (y > kMargin && y < kMargin + height - 1) continue;
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < width; ++x)
            if (row[x] < 128) return false;
    }
    return true;
}

QString TextWithin(const QFont& font, const QSize& box, const std::string& text) {
    const QFontMetrics m(font);
    const QString start = QDisplayStart(text, limitFor(m, box) + 1);
    const int lines = linesHeld(m, box.height()) + 1;
    const qsizetype perLine = 2 * static_cast<qsizetype>(std::max(0, box.width())) + 2;
    QStringList kept;
    qsizetype from = 0;
    while (kept.size() < lines && from <= start.size()) {
        qsizetype end = start.indexOf(QLatin1Char('\n'), from);
        if (end < 0) end = start.size();
        qsizetype length = std::min(end - from, perLine);
        if (length < end - from && start.at(from + length - 1).isHighSurrogate()) --length;
        kept << start.mid(from, length);
        from = end + 1;
    }
    return kept.join(QLatin1Char('\n'));
}

qsizetype FitTextLimit(const QFont& font, const QSize& box) {
    return limitFor(QFontMetrics(font), box);
}

FittedText FitText(const QFont& font, const QSize& box, const QString& whole) {
    if (whole.isEmpty()) return {whole, true};
    const QFontMetrics m(font);
    // A text longer than the box could ever show is cut before anything lays it out.
    qsizetype limit = limitFor(m, box);
    const bool cut = whole.size() > limit;
    if (cut && whole.at(limit - 1).isHighSurrogate()) --limit;
    const QString text = cut ? whole.left(limit) : whole;
    if (box.width() <= 0) return {text, !cut};
    auto wider = [&](const QString& line) { return m.horizontalAdvance(line) > box.width(); };
    auto anyWider = [&](const QStringList& lines) { return std::any_of(lines.begin(), lines.end(), wider); };
    const int held = linesHeld(m, box.height());

    // As given, when every line fits the width (and, with several, the height).
    const QStringList given = text.split(QLatin1Char('\n'));
    const bool wide = anyWider(given);
    if (!wide && given.size() <= held) return {text, !cut};

    // Wrapped, when the wrapped lines fit. Of a long text only the lines the
    // height holds and one more are laid out.
    QStringList lines = given;
    std::vector<LineEnd> ends(static_cast<std::size_t>(given.size()), LineEnd::Given);
    std::unique_ptr<LineBreaker> breaker;
    QString line;
    LineEnd end;
    if (wide) {
        lines.clear();
        ends.clear();
        breaker = std::make_unique<LineBreaker>(font, text, box.width());
        while (lines.size() <= held && breaker->next(&line, &end)) {
            lines << line;
            ends.push_back(end);
        }
        if (lines.size() <= held && !anyWider(lines)) return {lines.join(QLatin1Char('\n')), !cut};
    }

    // As many lines as the height holds, the rest run on in the last one and
    // cut with an ellipsis where the width ends; a word wider than its line is
    // cut there too. Lines beyond are laid out only while what runs on into the
    // last line still fits.
    const int room = std::min(held, static_cast<int>(lines.size()));
    QStringList shown;
    bool shownWhole = true;
    for (const QString& heldLine : lines.mid(0, room - 1)) {
        const bool cutHere = wider(heldLine);
        shownWhole = shownWhole && !cutHere;
        shown << (cutHere ? m.elidedText(heldLine, Qt::ElideRight, box.width()) : heldLine);
    }
    QStringList tail = lines.mid(room - 1);
    std::vector<LineEnd> tailEnds(ends.begin() + (room - 1), ends.end());
    QString rest = runOn(tail, tailEnds);
    while (breaker && !wider(rest) && breaker->next(&line, &end)) {
        tail << line;
        tailEnds.push_back(end);
        rest = runOn(tail, tailEnds);
    }
    const QString last = m.elidedText(rest, Qt::ElideRight, box.width());
    shown << last;
    return {shown.join(QLatin1Char('\n')), !cut && shownWhole && last == rest, tail.size() > 1};
}

} // namespace platform
