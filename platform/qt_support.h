#pragma once
// Platform-internal helpers shared by the Qt-side implementation files.

#include "platform/controls.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPoint>
#include <QSize>
#include <QString>

namespace platform {

inline QColor ToQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}
inline QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string S(const QString& s) {
    return s.toStdString();
}
// Captions keep CR LF; Qt draws LF.
inline QString QDisplay(const std::string& s) {
    return Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
// The start of a text, at least `units` UTF-16 units of it (all of it when it
// has fewer), never ending inside a character: a long text is not converted
// whole where only its start can be shown. QDisplayStart gives it as QDisplay does.
QString QStart(const std::string& s, qsizetype units);
QString QDisplayStart(const std::string& s, qsizetype units);

// The Qt font for a logical face and a size in points (or pixels when pixels is true).
QFont MakeQFont(const std::string& face, int size, bool bold = false, bool pixels = false);
// The Qt font for a control's font (its face, points and weight).
inline QFont MakeQFont(const Font& f) {
    return MakeQFont(f.face, f.size, f.bold);
}

// The widget under a global pointer position, seen through the tip windows:
// they take no input. nullptr when no window of the program is there.
QWidget* WidgetAtGlobal(const QPoint& global);
// Makes every tip window pass its input on to the widget under the pointer.
void InstallTipInputPass();
// The control under a global pointer position (a widget of ours or its nearest
// control ancestor); nullptr when there is none. A window's client area gives
// nullptr with *client set to that window.
Control* ControlAtGlobal(const QPoint& global, Window** client);
// Raises a mouse release where the window system would without the press's
// grab: at the control (or client area) under the pointer, in its coordinates.
void RaiseMouseReleaseAtPointer(const QMouseEvent& e);
// SetCursorPos moves the pointer for the program; the move it causes is no
// user's move. True (once) when a move to global is that echo.
bool ConsumeProgramPointerMove(const QPoint& global);
void NoteProgramPointerMove(const QPoint& global);
// A text laid into a box of the given size: as given when its lines fit, else
// wrapped between words when the wrapped lines fit the height, else as many
// lines as fit with the last cut by an ellipsis (and a word wider than its
// line cut there). A line never breaks inside a word. whole tells whether
// every character is shown.
struct FittedText {
    QString text; // with '\n' between the lines to draw
    bool whole;
    bool runOn = false; // lines (given or wrapped) were run together into the last one
};
FittedText FitText(const QFont& font, const QSize& box, const QString& text);
// The length (in UTF-16 units) beyond which no text can be shown in the box:
// FitText cuts a longer text there before laying it out, and a caller needs
// to hand it no more than one unit beyond.
qsizetype FitTextLimit(const QFont& font, const QSize& box);
// FitText of a text held as UTF-8 (CR LF drawn as LF), of which only the part
// the box could show is converted.
inline FittedText FitDisplayText(const QFont& font, const QSize& box, const std::string& text) {
    return FitText(font, box, QDisplayStart(text, FitTextLimit(font, box) + 1));
}

// The smallest size a text that is the whole point of its box is drawn in
// where its own size cannot hold it: the smallest the Font menu offers.
constexpr int kSmallestFitSize = 7;

// Whether one line, drawn centred in a box of the given height as
// QPainter::drawText with Qt::AlignVCenter draws it, keeps its letters inside
// the box, clear of its top and bottom pixel rows (which would touch the lines
// around the box). Judged from the font's metrics; where a pixel decides, the
// line is drawn once and its ink looked at.
bool LineInkWithin(const QFont& font, int height, const QString& line);

// A text (CR LF as LF) as a box shows it without fitting it: its lines as
// given, but only the lines the height holds and one more, each no longer than
// the width could show. What fits the box comes back unchanged.
QString TextWithin(const QFont& font, const QSize& box, const std::string& text);

// Registers the font substitutions for the logical faces ("宋体", "Arial").
void InstallFontSubstitutions();

// Parses a .cur (or 32-bit/24-bit .ico-like) byte block into a cursor; false when it is no cursor.
bool CursorFromBytes(const std::string& bytes, QCursor* out);

} // namespace platform
