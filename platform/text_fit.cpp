// Laying a text into a box: labels, grid cells and chart categories draw
// their texts through FitText, so a text is cut only where the box cannot
// hold it, and then visibly.
#include "platform/qt_support.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

namespace platform {

namespace {

// The lines of text broken to width (at word boundaries, inside a word only
// when the word alone is wider), explicit line breaks kept.
QStringList brokenLines(const QFont& font, const QString& text, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// Lines run on into one: a blank between words, none where Chinese text meets.
QString runOn(const QStringList& lines) {
    auto wide = [](QChar c) { return c.unicode() >= 0x2E80; };
    QString out;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        if (!out.isEmpty() && !wide(out.back()) && !wide(line.front())) out += QLatin1Char(' ');
        out += line;
    }
    return out;
}

bool fitsHeight(const QFontMetrics& m, int lines, int height) {
    return lines <= 1 || m.height() + (lines - 1) * m.lineSpacing() <= height;
}

} // namespace

FittedText FitText(const QFont& font, const QSize& box, const QString& text) {
    FittedText out{text, true};
    if (text.isEmpty() || box.width() <= 0) return out;
    const QFontMetrics m(font);
    auto anyWider = [&](const QStringList& lines) {
        for (const QString& line : lines)
            if (m.horizontalAdvance(line) > box.width()) return true;
        return false;
    };

    // As given, when every line fits the width (and, with several, the height).
    const QStringList given = text.split(QLatin1Char('\n'));
    const bool wide = anyWider(given);
    if (!wide && fitsHeight(m, static_cast<int>(given.size()), box.height())) return out;

    // Wrapped, when the wrapped lines fit.
    const QStringList lines = wide ? brokenLines(font, text, box.width()) : given;
    const int count = static_cast<int>(lines.size());
    if (wide && !anyWider(lines) && fitsHeight(m, count, box.height())) {
        out.text = lines.join(QLatin1Char('\n'));
        return out;
    }

    // As many lines as the height holds, the rest run on in the last one and
    // cut with an ellipsis where the width ends.
    int room = 1;
    while (room < count && fitsHeight(m, room + 1, box.height())) ++room;
    QStringList shown = lines.mid(0, room - 1);
    const QString rest = runOn(lines.mid(room - 1));
    const QString last = m.elidedText(rest, Qt::ElideRight, box.width());
    shown << last;
    out.text = shown.join(QLatin1Char('\n'));
    out.whole = last == rest && !anyWider(shown);
    return out;
}

} // namespace platform
