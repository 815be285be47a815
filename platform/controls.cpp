// The simple control kinds: labels, canvases, shapes, edit boxes, check boxes,
// buttons, timers, status bar, toolbar, balloon tips, styled menu, file dialog.
#include "platform/controls.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/edit_spinner.h"
#include "platform/icon_theme.h"
#include "platform/image.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include <cmath>
#include <map>
#include <optional>

namespace platform {

namespace {
std::string prop(const ControlDef& d, const std::string& key, const std::string& fallback = {}) {
    for (auto& [k, v] : d.props)
        if (k == key) return v;
    return fallback;
}
Colour colourProp(const ControlDef& d, const std::string& key, Colour fallback) {
    std::string v = prop(d, key);
    if (v.empty()) return fallback;
    try {
        return static_cast<Colour>(std::stoul(v));
    } catch (...) {
        return fallback;
    }
}
int intProp(const ControlDef& d, const std::string& key, int fallback) {
    std::string v = prop(d, key);
    if (v.empty()) return fallback;
    try {
        return std::stoi(v);
    } catch (...) {
        return fallback;
    }
}
std::vector<std::string> splitComma(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (ch == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}
} // namespace

void InstallFontSubstitutions() {
    static bool done = false;
    if (done) return;
    done = true;
    // The logical faces of the program resolve to installed fonts: a Song-style
    // CJK serif for "宋体" and a metric-compatible face for "Arial". Noto Serif CJK
    // comes first: its Latin digits stay readable at the grid's small sizes and
    // its lines keep their spacing, where AR PL UMing's shrink and overlap.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("AR PL UMing TW"), QStringLiteral("WenQuanYi Micro Hei")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
}

// The installed family a logical face resolves to, found once: resolving the
// substitution list on every font creation makes painting slow. The face
// itself or its first installed substitute is looked up in the font list;
// only a face with neither loads a font to learn the fallback family.
static QString resolvedFamily(const std::string& face) {
    static std::map<std::string, QString> cache;
    auto it = cache.find(face);
    if (it != cache.end()) return it->second;
    InstallFontSubstitutions();
    const QString name = Q(face);
    QString family;
    const QStringList installed = QFontDatabase::families();
    QStringList candidates{name};
    candidates += QFont::substitutes(name);
    for (const QString& c : candidates) {
        for (const QString& f : installed)
            if (f.compare(c, ::Qt::CaseInsensitive) == 0) {
                family = f;
                break;
            }
        if (!family.isEmpty()) break;
    }
    if (family.isEmpty()) family = QFontInfo(QFont(name)).family();
    if (family.isEmpty()) family = name;
    return cache.emplace(face, family).first->second;
}

QFont MakeQFont(const std::string& face, int size, bool bold, bool pixels) {
    QFont f(resolvedFamily(face));
    if (size > 0) {
        if (pixels)
            f.setPixelSize(size);
        else
            f.setPointSize(size);
    }
    f.setBold(bold);
    return f;
}

// ---------------------------------------------------------------------------
// Label and TransLabel

namespace {

// Where and how a label's caption is drawn on a label of the given size:
// vertical text reads bottom to top across the label's width (in the painter's
// turned coordinates), horizontal text in its alignment, several given lines
// from the top.
struct CaptionLayout {
    QRect box;
    int flags;
    QFont font;
    FittedText fitted;
};

CaptionLayout layOutCaptionIn(const Label& l, QSize size, const QFont& font) {
    if (l.font().angle == 900) {
        const QRect box(2, 0, size.height() - 4, size.width());
        return {box, Qt::AlignLeft | Qt::AlignVCenter, font, FitDisplayText(font, box.size(), l.caption())};
    }
    int flags = l.caption().find('\n') != std::string::npos ? Qt::AlignTop : Qt::AlignVCenter;
    flags |= l.alignment() == 1 ? Qt::AlignHCenter : l.alignment() == 2 ? Qt::AlignRight : Qt::AlignLeft;
    const QRect box(QPoint(0, 0), size);
    return {box, flags, font, FitDisplayText(font, box.size(), l.caption())};
}

CaptionLayout layOutCaption(const Label& l, QSize size) {
    // Whole is not enough for such a caption: lines run together show every
    // character too, but not the caption's lines.
    const auto asGiven = [](const CaptionLayout& c) { return c.fitted.whole && !c.fitted.runOn; };
    // Nor are a single line's letters seen whole where the line is taller
    // than its box (a vertical word across a narrow label).
    const auto inside = [](const CaptionLayout& c) {
        return c.fitted.text.contains(QLatin1Char('\n')) ||
               LineInkWithin(c.font, c.box.height(), c.fitted.text);
    };
    CaptionLayout caption = layOutCaptionIn(l, size, MakeQFont(l.font()));
    if (!l.shrinksToFit() || (asGiven(caption) && inside(caption))) return caption;
    // A caption that is the whole point of its label is drawn a point smaller
    // at a time until it shows as given with its letters inside, rather than
    // cut; where no size down to the smallest keeps them inside, the largest
    // that shows it as given.
    std::optional<CaptionLayout> given;
    if (asGiven(caption)) given = caption;
    Font f = l.font();
    for (f.size = l.font().size - 1; f.size >= kSmallestFitSize; --f.size) {
        CaptionLayout smaller = layOutCaptionIn(l, size, MakeQFont(f));
        if (!asGiven(smaller)) continue;
        if (inside(smaller)) return smaller;
        if (!given) given = std::move(smaller);
    }
    return given ? *given : caption;
}

class LabelWidget : public QWidget {
public:
    LabelWidget(Label& l, QWidget* parent) : QWidget(parent), label_(l) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Label& l = label_;
        QRect r = rect();
        if (!l.transparent()) {
            if (l.gradientMode() == 1 || l.gradientMode() == 2) {
                QLinearGradient g(0, 0, l.gradientMode() == 2 ? r.width() : 0,
                                  l.gradientMode() == 1 ? r.height() : 0);
                g.setColorAt(0, ToQColor(l.gradientColor(1)));
                g.setColorAt(0.5, ToQColor(l.gradientColor(2)));
                g.setColorAt(1, ToQColor(l.gradientColor(3)));
                p.fillRect(r, g);
            } else if (l.backColor() != kSystemColour) {
                p.fillRect(r, ToQColor(l.backColor()));
            } else {
                p.fillRect(r, palette().color(QPalette::Window));
            }
        }
        if (!pixmap_.isNull()) p.drawPixmap(0, 0, pixmap_);
        if (l.caption().empty()) return;
        p.setPen(ToQColor(l.textColor()));
        const CaptionLayout caption = layOutCaption(l, r.size());
        p.setFont(caption.font);
        if (l.font().angle == 900) {
            p.translate(0, r.height());
            p.rotate(-90);
        }
        p.drawText(caption.box, caption.flags, caption.fitted.text);
    }

public:
    QPixmap pixmap_;

private:
    Label& label_;
};
} // namespace

Label::Label(Window& w, const ControlDef& def, int id, bool widgetLater) : Control(w, def, id) {
    if (def.kind == Kind::TransLabel) kind_ = Kind::TransLabel;
    caption_ = def.text;
    backColor_ = colourProp(def, "backColor", def.kind == Kind::TransLabel ? kSystemColour : kSystemColour);
    textColor_ = colourProp(def, "textColor", 0);
    font_.size = intProp(def, "fontSize", 9);
    font_.face = prop(def, "fontFace", "宋体");
    font_.angle = intProp(def, "fontAngle", 0);
    alignment_ = intProp(def, "alignment", 0);
    shrinksToFit_ = prop(def, "shrinkToFit") == "1";
    gradientMode_ = intProp(def, "gradientMode", 0);
    for (int i = 0; i < 3; ++i)
        gradient_[i] = colourProp(def, "gradientColor" + std::to_string(i + 1), gradient_[i]);
    if (widgetLater) {
        widgetPending_ = true;
        w.deferWidget(*this);
    } else {
        attachWidget(new LabelWidget(*this, hostWidget()));
    }
    // A definition names one of the embedded pictures; the program may set another.
    if (const std::string name = prop(def, "picture"); !name.empty()) setPicture(FindPicture(name));
}

void Label::makeWidget() {
    attachWidget(new LabelWidget(*this, hostWidget()));
    if (disabled_) widget_->setEnabled(false);
    renderAll();
}

namespace {
// Whether a one-pixel canvas line lights a pixel of the box: along its major
// axis it lights one pixel per step, the one its exact course rounds to on the
// other axis (a quarter pixel of margin for the rasteriser's rounding).
bool lineLightsBox(const DrawPanel::Line& l, int left, int top, int width, int height) {
    constexpr double kMargin = 0.25;
    // a: the major axis, b: the other; lo/hi: the box's pixels on each.
    const auto lights = [](double a1, double b1, double a2, double b2, int aLo, int aHi, int bLo, int bHi) {
        if (a1 > a2) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const int from = std::max(aLo, static_cast<int>(std::ceil(a1)));
        const int to = std::min(aHi, static_cast<int>(std::floor(a2)));
        for (int a = from; a <= to; ++a) {
            const double b = a2 == a1 ? b1 : b1 + (b2 - b1) * (a - a1) / (a2 - a1);
            if (b >= bLo - 0.5 - kMargin && b <= bHi + 0.5 + kMargin) return true;
        }
        return false;
    };
    if (std::abs(l.x2 - l.x1) >= std::abs(l.y2 - l.y1))
        return lights(l.x1, l.y1, l.x2, l.y2, left, left + width - 1, top, top + height - 1);
    return lights(l.y1, l.x1, l.y2, l.x2, top, top + height - 1, left, left + width - 1);
}
} // namespace

bool Label::drawsOverParent() const {
    if (!visible_ || width_ <= 0 || height_ <= 0) return false;
    if (!caption_.empty() || !picture_.empty()) return true;
    if (transparent()) return false;
    if (gradientMode_ == 1 || gradientMode_ == 2) return true;
    const auto* canvas = dynamic_cast<const DrawPanel*>(window_.find(parentName_));
    if (!canvas || backColor_ == kSystemColour || backColor_ != canvas->backColor()) return true;
    for (const DrawPanel::Line& l : canvas->lines())
        if (lineLightsBox(l, left_, top_, width_, height_)) return true;
    return false;
}

void Label::render() {
    pendingChanged();
    if (widget_) widget_->update();
}
void Label::renderAll() {
    if (auto* lw = dynamic_cast<LabelWidget*>(widget_)) {
        lw->pixmap_ = QPixmap();
        if (std::optional<RgbaImage> img = picture_.empty() ? std::nullopt : DecodePng(picture_)) {
            const QImage view(reinterpret_cast<const uchar*>(img->pixels.data()), img->width, img->height,
                              img->width * 4, QImage::Format_RGBA8888);
            lw->pixmap_ = QPixmap::fromImage(view.copy());
        }
    }
    if (!mousePointer_.empty()) setMousePointer(mousePointer_);
    render();
}
bool Label::captionShownWhole() const {
    return layOutCaption(*this, QSize(width_, height_)).fitted.whole;
}
std::string Label::shownCaption() const {
    return S(layOutCaption(*this, QSize(width_, height_)).fitted.text);
}
int Label::shownFontSize() const {
    return layOutCaption(*this, QSize(width_, height_)).font.pointSize();
}
void Label::setCaption(const std::string& v) {
    if (v == caption_) return;
    caption_ = v;
    render();
}
void Label::setBackColor(Colour v) {
    if (v == backColor_) return;
    backColor_ = v;
    render();
}
void Label::setTextColor(Colour v) {
    if (v == textColor_) return;
    textColor_ = v;
    render();
}
void Label::setFont(const Font& f) {
    font_ = f;
    render();
}
void Label::setFontSize(int points) {
    font_.size = points;
    render();
}
void Label::setFontFace(const std::string& face) {
    font_.face = face;
    render();
}
void Label::setFontAngle(int tenths) {
    font_.angle = tenths;
    render();
}
void Label::setGradientMode(int v) {
    gradientMode_ = v;
    render();
}
void Label::setGradientColor(int i, Colour v) {
    if (i < 1 || i > 3) return;
    gradient_[i - 1] = v;
    render();
}
void Label::setPicture(const std::string& pngBytes) {
    picture_ = pngBytes;
    renderAll();
}
void Label::setAlignment(int v) {
    alignment_ = v;
    render();
}
void Label::copyLookFrom(const Label& o) {
    tag_ = o.tag_;
    disabled_ = o.disabled_;
    mousePointer_ = o.mousePointer_;
    caption_ = o.caption_;
    backColor_ = o.backColor_;
    textColor_ = o.textColor_;
    font_ = o.font_;
    gradientMode_ = o.gradientMode_;
    for (int i = 0; i < 3; ++i) gradient_[i] = o.gradient_[i];
    picture_ = o.picture_;
    alignment_ = o.alignment_;
    shrinksToFit_ = o.shrinksToFit_;
}

void Label::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const Label*>(&other)) copyLookFrom(*o);
}

// ---------------------------------------------------------------------------
// DrawPanel

namespace {
class CanvasWidget : public QWidget {
public:
    CanvasWidget(DrawPanel& d, QWidget* parent) : QWidget(parent), panel_(d) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(panel_.backColor()));
        for (const auto& l : panel_.lines()) {
            p.setPen(QPen(ToQColor(l.colour), 1));
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
    }

private:
    DrawPanel& panel_;
};
} // namespace

DrawPanel::DrawPanel(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    backColor_ = colourProp(def, "backColor", 0xFFFFFF);
    penColor_ = colourProp(def, "penColor", 0);
    attachWidget(new CanvasWidget(*this, hostWidget()));
}
void DrawPanel::renderAll() {
    if (widget_) widget_->update();
}
void DrawPanel::setBackColor(Colour v) {
    backColor_ = v;
    renderAll();
}
void DrawPanel::setPenColor(Colour v) {
    penColor_ = v;
}
void DrawPanel::clear() {
    lines_.clear();
    renderAll();
}
void DrawPanel::drawLine(int x1, int y1, int x2, int y2) {
    lines_.push_back({x1, y1, x2, y2, penColor_});
    renderAll();
}

// ---------------------------------------------------------------------------
// ShapeBox

namespace {
class ShapeWidget : public QWidget {
public:
    ShapeWidget(ShapeBox& s, QWidget* parent) : QWidget(parent), shape_(s) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (shape_.fillColor() != kSystemColour) p.fillRect(rect(), ToQColor(shape_.fillColor()));
        Qt::PenStyle st = shape_.lineStyle() == 2   ? Qt::DashLine
                          : shape_.lineStyle() == 3 ? Qt::DotLine
                                                    : Qt::SolidLine;
        QPen pen(ToQColor(shape_.lineColor()), 1, st);
        p.setPen(pen);
        int w = width(), h = height();
        if (w <= 1 || h <= 1) {
            p.drawLine(0, 0, std::max(0, w - 1), std::max(0, h - 1));
        } else {
            p.drawRect(0, 0, w - 1, h - 1);
        }
    }

private:
    ShapeBox& shape_;
};
} // namespace

ShapeBox::ShapeBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    lineColor_ = colourProp(def, "lineColor", 0);
    lineStyle_ = intProp(def, "lineStyle", 1);
    fillColor_ = colourProp(def, "fillColor", kSystemColour);
    attachWidget(new ShapeWidget(*this, hostWidget()));
}
void ShapeBox::renderAll() {
    if (widget_) widget_->update();
}
void ShapeBox::setLineColor(Colour v) {
    lineColor_ = v;
    renderAll();
}
void ShapeBox::setLineStyle(int v) {
    lineStyle_ = v;
    renderAll();
}
void ShapeBox::setFillColor(Colour v) {
    fillColor_ = v;
    renderAll();
}

// ---------------------------------------------------------------------------
// EditBox

namespace {
std::string toCrLf(const QString& s) {
    std::string out;
    std::string in = S(s);
    out.reserve(in.size() + 8);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r') {
            out += "\r\n";
            if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
        } else if (in[i] == '\n') {
            out += "\r\n";
        } else {
            out += in[i];
        }
    }
    return out;
}

// Whether every line of a multi-line box lies inside its viewport when the
// box shows its first line: the top margin and the lines no lower than the
// viewport. Qt's plain-text box asks for the bottom margin and one pixel more
// before it drops the line to scroll to.
bool everyLineInSight(const QPlainTextEdit& e) {
    const QTextDocument& doc = *e.document();
    const qreal room = e.viewport()->height();
    // The last block's rectangle ends with the bottom margin, as tall as the top one.
    qreal bottom = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && bottom <= room; b = b.next())
        if (b.isVisible()) bottom += doc.documentLayout()->blockBoundingRect(b).height();
    return bottom <= room;
}

// Qt wraps a box's lines at word boundaries, and a word wider than the line
// anywhere in it; but it looks for the word's end again for every line the
// word takes, so a word of megabytes costs time with the square of its length.
// A text holding a word longer than this is wrapped anywhere: that word is
// shown as before, the text's other words may break at a line's end, and the
// cost follows the length.
constexpr qsizetype kLongestWordWrappedAtBoundaries = 4096;

QTextOption::WrapMode wrapModeFor(const QString& text) {
    if (text.size() > kLongestWordWrappedAtBoundaries) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype from = 0;
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
            if (at - from > kLongestWordWrappedAtBoundaries) return QTextOption::WrapAnywhere;
            from = at;
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Qt lays a box's paragraph out whole and then forgets its shaped text: every
// paint of the box and every blink of its cursor works through the whole
// paragraph again. A paragraph longer than this keeps what its layout found,
// so that a paint costs what it shows.
constexpr int kLongestParagraphLaidOutAgain = 4096;

void keepLayoutsOfLongParagraphs(QTextDocument* document) {
    // Told of each change before the paragraphs it touched are laid out.
    QObject::connect(document, &QTextDocument::contentsChange, document,
                     [document](int from, int, int added) {
                         for (QTextBlock b = document->findBlock(from);
                              b.isValid() && b.position() <= from + added; b = b.next())
                             if (b.length() > kLongestParagraphLaidOutAgain)
                                 b.layout()->setCacheEnabled(true);
                     });
}
} // namespace

EditBox::EditBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    multiLine_ = prop(def, "multiline") == "1";
    readOnly_ = prop(def, "readonly") == "1";
    content_ = def.text;
    backColor_ = colourProp(def, "backColor", 0xFFFFFF);
    textColor_ = colourProp(def, "textColor", 0);
    font_.size = intProp(def, "fontSize", 9);
    const std::string spinner = prop(def, "spinner");
    spinner_ = spinner == "auto" ? Spinner::Automatic : spinner == "manual" ? Spinner::Manual : Spinner::None;
    spinMin_ = intProp(def, "spinMin", 0);
    spinMax_ = intProp(def, "spinMax", 100);
    if (multiLine_) {
        auto* e = new QPlainTextEdit(hostWidget());
        e->setFrameShape(QFrame::Box);
        keepLayoutsOfLongParagraphs(e->document());
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, e] {
            if (!rendering_) userChanged(S(e->toPlainText()));
        });
        // A read-only box shows lines the program wrote: it scrolls only when
        // one of them is out of sight.
        QObject::connect(e->verticalScrollBar(), &QScrollBar::rangeChanged, e, [this, e](int, int max) {
            if (readOnly_ && max > 0 && everyLineInSight(*e)) e->verticalScrollBar()->setMaximum(0);
        });
        attachWidget(e);
        e->viewport()->setProperty("qfdWindow", window_.id());
        e->viewport()->setProperty("qfdControl", id_);
    } else {
        auto* e = new QLineEdit(hostWidget());
        QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& t) {
            if (!rendering_) userChanged(S(t));
        });
        attachWidget(e);
        if (spinner_ != Spinner::None) AttachEditBoxSpinner(*this, e);
    }
}

void EditBox::render() {
    if (!widget_) return;
    rendering_ = true;
    QPalette p = widget_->palette();
    p.setColor(QPalette::Base, ToQColor(backColor_));
    p.setColor(QPalette::Text, ToQColor(textColor_));
    widget_->setPalette(p);
    widget_->setFont(MakeQFont(font_.face, font_.size));
    if (auto* e = dynamic_cast<QPlainTextEdit*>(widget_)) {
        QString t = QDisplay(content_);
        // A read-only box shows lines the program wrote: the line break that
        // ends the last of them starts no empty line, which would only add a
        // line to scroll to below the text.
        if (readOnly_ && t.endsWith(QLatin1Char('\n'))) t.chop(1);
        if (e->toPlainText() != t) {
            // Emptied before its wrap mode changes, so that neither text is
            // laid out in the other's mode.
            const QTextOption::WrapMode wrap = wrapModeFor(t);
            if (e->wordWrapMode() != wrap) {
                e->setPlainText(QString());
                e->setWordWrapMode(wrap);
            }
            e->setPlainText(t);
        }
        e->setReadOnly(readOnly_);
    } else if (auto* l = dynamic_cast<QLineEdit*>(widget_)) {
        QString t = Q(content_);
        if (l->text() != t) l->setText(t);
        l->setReadOnly(readOnly_);
    }
    rendering_ = false;
}
void EditBox::renderAll() {
    render();
}

void EditBox::setContent(const std::string& v) {
    if (v == content_) return;
    content_ = v;
    render();
    RaiseControlEvent(*this, Event::ContentChanged);
}

void EditBox::userChanged(const std::string& widgetText) {
    std::string v = multiLine_ ? toCrLf(Q(widgetText)) : widgetText;
    // A NUL character (Qt's editors keep a pasted one) never enters a text.
    const bool hadNul = v.find('\0') != std::string::npos;
    if (hadNul) v = StripNul(v);
    if (v == content_) {
        if (hadNul) render();
        return;
    }
    content_ = v;
    if (hadNul) render();
    RaiseControlEvent(*this, Event::ContentChanged);
    RaiseControlEvent(*this, Event::UserEdited);
}

void EditBox::setBackColor(Colour v) {
    backColor_ = v;
    render();
}
void EditBox::setTextColor(Colour v) {
    textColor_ = v;
    render();
}
void EditBox::setFontSize(int points) {
    font_.size = points;
    render();
}
void EditBox::setFontFace(const std::string& face) {
    font_.face = face;
    render();
}
void EditBox::setReadOnly(bool v) {
    readOnly_ = v;
    render();
}

// ---------------------------------------------------------------------------
// CheckBox / RadioBox

CheckBox::CheckBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    caption_ = def.text;
    checked_ = prop(def, "checked") == "1";
    backColor_ = colourProp(def, "backColor", kSystemColour);
    textColor_ = colourProp(def, "textColor", 0);
    font_.size = intProp(def, "fontSize", 9);
    QAbstractButton* b;
    if (def.kind == Kind::RadioBox)
        b = new QRadioButton(hostWidget());
    else
        b = new QCheckBox(hostWidget());
    // A button fills with its Button colour by default; the box's ground is the
    // Window colour, the one its back colour sets.
    b->setBackgroundRole(QPalette::Window);
    b->setAutoFillBackground(true);
    b->setBackgroundRole(QPalette::Window); // a button's own role is the button face, which BackColor is not
    QObject::connect(b, &QAbstractButton::clicked, b, [this](bool c) { userToggled(c); });
    attachWidget(b);
}

void CheckBox::renderAll() {
    auto* b = dynamic_cast<QAbstractButton*>(widget_);
    if (!b) return;
    b->setText(Q(caption_));
    b->setChecked(checked_);
    QPalette p = b->palette();
    if (backColor_ != kSystemColour) p.setColor(QPalette::Window, ToQColor(backColor_));
    p.setColor(QPalette::WindowText, ToQColor(textColor_));
    b->setPalette(p);
    b->setFont(MakeQFont(font_.face, font_.size));
}
void CheckBox::setCaption(const std::string& v) {
    caption_ = v;
    renderAll();
}
void CheckBox::setChecked(bool v) {
    checked_ = v;
    renderAll();
}
void CheckBox::setBackColor(Colour v) {
    backColor_ = v;
    renderAll();
}
void CheckBox::setTextColor(Colour v) {
    textColor_ = v;
    renderAll();
}
void CheckBox::setFontFace(const std::string& face) {
    font_.face = face;
    renderAll();
}
void CheckBox::setFontSize(int points) {
    font_.size = points;
    renderAll();
}
void CheckBox::userToggled(bool c) {
    checked_ = c;
    RaiseControlEvent(*this, Event::Clicked);
}

// ---------------------------------------------------------------------------
// Button

Button::Button(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    caption_ = def.text;
    if (const std::string size = prop(def, "fontSize"); !size.empty()) {
        font_.size = intProp(def, "fontSize", font_.size);
        fontSet_ = true;
    }
    auto* b = new QPushButton(hostWidget());
    QObject::connect(b, &QPushButton::clicked, b, [this] { RaiseControlEvent(*this, Event::Clicked); });
    attachWidget(b);
}
void Button::renderAll() {
    auto* b = dynamic_cast<QPushButton*>(widget_);
    if (!b) return;
    b->setText(Q(caption_));
    if (fontSet_) b->setFont(MakeQFont(font_.face, font_.size));
}
void Button::setFontFace(const std::string& face) {
    font_.face = face;
    fontSet_ = true;
    renderAll();
}
void Button::setFontSize(int points) {
    font_.size = points;
    fontSet_ = true;
    renderAll();
}
void Button::setCaption(const std::string& v) {
    caption_ = v;
    renderAll();
}
void Button::setToolTip(const std::string& v) {
    toolTip_ = v;
    if (widget_) widget_->setToolTip(QDisplay(v));
}

// ---------------------------------------------------------------------------
// Timer

Timer::Timer(Window& w, const ControlDef& def, int id)
    : Control(w, def, id),
      timer_(std::make_unique<ClockTimer>([this] { RaiseControlEvent(*this, Event::PeriodElapsed); })) {
    setPeriod(intProp(def, "period", 0));
}
Timer::~Timer() = default;
void Timer::setPeriod(int ms) {
    period_ = ms;
    if (ms <= 0) {
        timer_->stop();
    } else {
        timer_->start(ms);
    }
}

// ---------------------------------------------------------------------------
// StatusBar

namespace {
class StatusWidget : public QWidget {
public:
    StatusWidget(StatusBar& s, QWidget* parent) : QWidget(parent), bar_(s) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor back = bar_.backColor() == kSystemColour ? palette().color(QPalette::Window)
                                                        : ToQColor(bar_.backColor());
        p.fillRect(rect(), back);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
    }

private:
    StatusBar& bar_;
};
} // namespace

StatusBar::StatusBar(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    int n = intProp(def, "panes", 1);
    panes_.resize(static_cast<std::size_t>(std::max(1, n)));
    auto widths = splitComma(prop(def, "paneWidths"));
    for (std::size_t i = 0; i < panes_.size() && i < widths.size(); ++i) {
        try {
            panes_[i].width = std::stoi(widths[i]);
        } catch (...) {
        }
    }
    backColor_ = colourProp(def, "backColor", kSystemColour);
    if (height_ <= 0) height_ = 22;
    attachWidget(new StatusWidget(*this, hostWidget()));
}
std::string StatusBar::text(int pane) const {
    if (pane < 0 || pane >= paneCount()) return {};
    return panes_[static_cast<std::size_t>(pane)].text;
}
void StatusBar::setText(int pane, const std::string& text) {
    if (pane < 0 || pane >= paneCount()) return;
    panes_[static_cast<std::size_t>(pane)].text = text;
    renderAll();
}
int StatusBar::paneWidth(int pane) const {
    if (pane < 0 || pane >= paneCount()) return 0;
    return panes_[static_cast<std::size_t>(pane)].width;
}
void StatusBar::setPaneWidth(int pane, int width) {
    if (pane < 0 || pane >= paneCount()) return;
    panes_[static_cast<std::size_t>(pane)].width = width;
    renderAll();
}
void StatusBar::setBackColor(Colour v) {
    backColor_ = v;
    renderAll();
}
void StatusBar::renderAll() {
    if (widget_) widget_->update();
}

// ---------------------------------------------------------------------------
// ToolBar

namespace {
// The style's own icon for a toolbar button: the icon theme's, when a theme
// is set and holds the style's name for it, else the style's own images (the
// theme's lookup is left out where the themes plainly lack the name). The
// style builds that from its 16, 32 and 128 pixel images, decoding all three
// at once; the toolbar draws 16 pixels (32 on a doubled screen), so only those
// two are loaded. Right to left the style's icon stands as it is, as it does
// when an image is missing.
QIcon toolIcon(int index, QStyle* st) {
    struct Entry {
        QStyle::StandardPixmap pixmap;
        const char* themeName; // the name the style asks the icon theme for
        const char* image;
    };
    static const Entry entries[] = {{QStyle::SP_FileIcon, "text-x-generic", "file"},
                                    {QStyle::SP_FileIcon, "text-x-generic", "file"},
                                    {QStyle::SP_DialogOpenButton, "folder-open", "standardbutton-open"},
                                    {QStyle::SP_DialogSaveButton, "document-save", "standardbutton-save"},
                                    {QStyle::SP_ArrowForward, "go-next", "right"},
                                    {QStyle::SP_ArrowBack, "go-previous", "left"}};
    const Entry& e = entries[index >= 1 && index <= 5 ? index : 0];
    if (QGuiApplication::layoutDirection() == ::Qt::RightToLeft) return st->standardIcon(e.pixmap);
    if (!QIcon::themeName().isEmpty() && IconThemeMayHold(QString::fromLatin1(e.themeName))) {
        QIcon themed = QIcon::fromTheme(QString::fromLatin1(e.themeName));
        if (!themed.isNull()) return themed;
    }
    const QString base = QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + e.image;
    const QString small = base + QStringLiteral("-16.png"), large = base + QStringLiteral("-32.png");
    if (!QFile::exists(small) || !QFile::exists(large)) return st->standardIcon(e.pixmap);
    QIcon icon;
    icon.addFile(small, QSize(16, 16));
    icon.addFile(large, QSize(32, 32));
    return icon;
}
} // namespace

ToolBar::ToolBar(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    auto* tb = new QToolBar(hostWidget());
    tb->setIconSize(QSize(16, 16));
    tb->setAutoFillBackground(true);
    auto items = splitComma(prop(def, "buttons"));
    int index = 0;
    for (const std::string& it : items) {
        Btn b;
        if (it == "|") {
            b.separator = true;
            b.action = tb->addSeparator();
        } else {
            b.caption = it;
            b.tip = it;
            b.action = tb->addAction(toolIcon(index, tb->style()), Q(it));
            b.action->setToolTip(Q(it));
            QObject::connect(b.action, &QAction::triggered, b.action,
                             [this, index] { buttonPressed(index); });
        }
        buttons_.push_back(b);
        ++index;
    }
    backColor_ = colourProp(def, "backColor", kSystemColour);
    attachWidget(tb);
}
int ToolBar::state(int index) const {
    if (index < 0 || index >= buttonCount()) return 0;
    return buttons_[static_cast<std::size_t>(index)].state;
}
void ToolBar::addState(int index, int flags) {
    if (index < 0 || index >= buttonCount()) return;
    buttons_[static_cast<std::size_t>(index)].state |= flags;
    renderAll();
}
void ToolBar::removeState(int index, int flags) {
    if (index < 0 || index >= buttonCount()) return;
    buttons_[static_cast<std::size_t>(index)].state &= ~flags;
    renderAll();
}
std::string ToolBar::tipText(int index) const {
    if (index < 0 || index >= buttonCount()) return {};
    return buttons_[static_cast<std::size_t>(index)].tip;
}
void ToolBar::setTipText(int index, const std::string& text) {
    if (index < 0 || index >= buttonCount()) return;
    buttons_[static_cast<std::size_t>(index)].tip = text;
    renderAll();
}
void ToolBar::setBackColor(Colour v) {
    backColor_ = v;
    renderAll();
}
void ToolBar::renderAll() {
    for (auto& b : buttons_) {
        if (!b.action || b.separator) continue;
        b.action->setEnabled(!(b.state & kDisabled));
        b.action->setVisible(!(b.state & kHidden));
        b.action->setCheckable((b.state & kChecked) != 0);
        b.action->setChecked((b.state & kChecked) != 0);
        b.action->setToolTip(Q(b.tip));
    }
    if (widget_ && backColor_ != kSystemColour) {
        QPalette p = widget_->palette();
        p.setColor(QPalette::Window, ToQColor(backColor_));
        p.setColor(QPalette::Button, ToQColor(backColor_));
        widget_->setPalette(p);
    }
}
void ToolBar::buttonPressed(int index) {
    if (state(index) & kDisabled) return;
    EventArgs a;
    a.index = index;
    RaiseControlEvent(*this, Event::ButtonClicked, a);
}

// ---------------------------------------------------------------------------
// BalloonTip

namespace {

// The one tip window of the program: plain text in a frameless tool-tip window
// that takes neither the focus nor any input (the window system passes it
// through; what still arrives goes on to the widget under it, tip_input.cpp).
class TipWindow : public QLabel {
public:
    TipWindow()
        : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                              Qt::WindowTransparentForInput) {
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setMargin(3);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
    }
    ControlRef owner; // the target whose tip shows
};

TipWindow& tipWindow() {
    static TipWindow* t = new TipWindow;
    return *t;
}

void hideTip() {
    if (tipWindow().isVisible()) tipWindow().hide();
    tipWindow().owner = ControlRef{};
}

// The widgets of a control that receive its mouse moves.
std::vector<QWidget*> mouseWidgetsOf(Control& c) {
    std::vector<QWidget*> out;
    if (QWidget* w = c.widget()) {
        out.push_back(w);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) out.push_back(area->viewport());
    }
    return out;
}

// Shows or hides a balloon tip's target's tip as the pointer moves over it.
class TipWatcher : public QObject {
public:
    TipWatcher(BalloonTip& tip, ControlRef target, QObject* parent)
        : QObject(parent), tip_(ControlRef{tip.window().id(), tip.id()}), target_(target) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* tip = dynamic_cast<BalloonTip*>(ControlFromRef(tip_));
        Control* target = ControlFromRef(target_);
        if (!tip || !target) return false;
        switch (e->type()) {
        case QEvent::MouseMove: {
            const QPoint g = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            tip->followPointer(*target, g.x(), g.y());
            break;
        }
        case QEvent::Leave:
        case QEvent::Hide:
            if (tipWindow().owner == target_) hideTip();
            break;
        default:
            break;
        }
        (void)o;
        return false;
    }

private:
    ControlRef tip_, target_;
};

} // namespace

BalloonTip::BalloonTip(Window& w, const ControlDef& def, int id) : Control(w, def, id) {}

BalloonTip::~BalloonTip() {
    for (const auto& [id, t] : tips_)
        if (tipWindow().owner == ControlRef{window_.id(), id}) hideTip();
}

void BalloonTip::watch(Control& target) {
    // Installed from the event loop: a filter added while the widget's filters
    // run (inside the handler of one of its events) would make Qt hand that
    // event to the others again.
    const ControlRef tipRef = ref(), targetRef = target.ref();
    QTimer::singleShot(0, qApp, [tipRef, targetRef] {
        auto* tip = dynamic_cast<BalloonTip*>(ControlFromRef(tipRef));
        Control* watched = ControlFromRef(targetRef);
        if (!tip || !watched) return;
        for (QWidget* w : mouseWidgetsOf(*watched)) {
            const QByteArray key = "qfdTipWatcher" + QByteArray::number(tipRef.window) + "_" +
                                   QByteArray::number(tipRef.control);
            if (w->property(key.constData()).toBool()) continue;
            w->setProperty(key.constData(), true);
            w->setMouseTracking(true);
            w->installEventFilter(new TipWatcher(*tip, targetRef, w));
        }
    });
}

void BalloonTip::followPointer(Control& target, int globalX, int globalY) {
    auto it = tips_.find(target.id());
    QWidget* w = target.widget();
    if (it == tips_.end() || !w || !w->isVisible() || it->second.text.empty()) {
        if (tipWindow().owner == target.ref()) hideTip();
        return;
    }
    const Tip& t = it->second;
    const QPoint local = w->mapFromGlobal(QPoint(globalX, globalY));
    const QRect area = t.hasRect ? QRect(t.left, t.top, t.width, t.height) : w->rect();
    if (!area.contains(local) || !w->rect().contains(local)) {
        if (tipWindow().owner == target.ref()) hideTip();
        return;
    }
    TipWindow& tw = tipWindow();
    // No more of the text than the screen could show: a tip of a long name
    // costs what it shows.
    const QString text = TextWithin(w->font(), QSize(ScreenGetWidth(), ScreenGetHeight()), t.text);
    // A rectangle's tip stands under the rectangle, any other under the pointer.
    const QPoint at =
        t.hasRect ? w->mapToGlobal(QPoint(t.left, t.top + t.height + 2)) : QPoint(globalX + 12, globalY + 18);
    if (tw.owner == target.ref() && tw.isVisible() && tw.text() == text) return;
    tw.setText(text);
    tw.setFont(w->font());
    tw.adjustSize();
    tw.move(at);
    tw.owner = target.ref();
    tw.show();
}

bool BalloonTip::attach(Control& target, const std::string& text, int icon) {
    Tip t;
    t.text = text;
    t.icon = icon;
    tips_[target.id()] = t;
    watch(target);
    const QPoint p = QCursor::pos();
    followPointer(target, p.x(), p.y());
    return true;
}

bool BalloonTip::attach(Control& target, const std::string& text, int icon, int left, int top, int width,
                        int height) {
    Tip t;
    t.text = text;
    t.icon = icon;
    t.hasRect = true;
    t.left = left;
    t.top = top;
    t.width = width;
    t.height = height;
    tips_[target.id()] = t;
    watch(target);
    const QPoint p = QCursor::pos();
    followPointer(target, p.x(), p.y());
    return true;
}

void BalloonTip::detach(Control& target) {
    tips_.erase(target.id());
    if (tipWindow().owner == target.ref()) hideTip();
}

std::string BalloonTip::ShownText() {
    return tipWindow().isVisible() ? S(tipWindow().text()) : std::string();
}
int BalloonTip::ShownLeft() {
    return tipWindow().x();
}
int BalloonTip::ShownTop() {
    return tipWindow().y();
}

const BalloonTip::Tip* BalloonTip::tipOf(const Control& target) const {
    auto it = tips_.find(target.id());
    return it == tips_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------
// StyledMenu

StyledMenu::StyledMenu(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    colorScheme_ = intProp(def, "colorScheme", 0);
}
void StyledMenu::setColorScheme(int v) {
    colorScheme_ = v;
    scheduleRender();
}
void StyledMenu::setFontFace(const std::string& v) {
    fontFace_ = v;
    scheduleRender();
}
Colour StyledMenu::colour(const std::string& which) const {
    auto it = colours_.find(which);
    return it == colours_.end() ? 0 : it->second;
}
void StyledMenu::setColour(const std::string& which, Colour v) {
    colours_[which] = v;
    scheduleRender();
}
void StyledMenu::scheduleRender() {
    if (renderPending_) return;
    renderPending_ = true;
    const ControlRef me = ref();
    QTimer::singleShot(0, qApp, [me] {
        if (auto* menu = dynamic_cast<StyledMenu*>(ControlFromRef(me))) menu->renderAll();
    });
}
void StyledMenu::renderAll() {
    renderPending_ = false;
    QWidget* top = window_.qwindow();
    if (!top) return;
    auto* bar = top->findChild<QMenuBar*>();
    if (!bar) return;
    QFont f = MakeQFont(fontFace_, 0);
    f.setPointSize(QApplication::font().pointSize());
    const std::string family = S(f.family()) + "/" + std::to_string(f.pointSize());
    if (family != appliedFamily_) {
        appliedFamily_ = family;
        bar->setFont(f);
        for (QMenu* m : bar->findChildren<QMenu*>()) m->setFont(f);
    }
    // Scheme 0 uses the colours written by the program; 1 to 3 are the control's own presets.
    static const Colour presets[4][3] = {
        {0, 0, 0}, {0xF5E6D7, 0xC07830, 0}, {0xE0ECEC, 0x808080, 0}, {0xD8F0E0, 0x40A060, 0}};
    Colour back, hot, text;
    if (colorScheme_ >= 1 && colorScheme_ <= 3) {
        back = presets[colorScheme_][0];
        hot = presets[colorScheme_][1];
        text = presets[colorScheme_][2];
    } else {
        if (colours_.empty()) return;
        back = colour("MenuBarBackColor");
        hot = colour("SelectedFillColor");
        text = colour("ItemTextColor");
    }
    QString css =
        QStringLiteral(
            "QMenuBar { background: %1; color: %3; } QMenuBar::item:selected { background: %2; }"
            " QMenu { background: %1; color: %3; } QMenu::item:selected { background: %2; color: white; }")
            .arg(ToQColor(back).name(), ToQColor(hot).name(), ToQColor(text).name());
    if (S(css) == appliedSheet_) return;
    appliedSheet_ = S(css);
    bar->setStyleSheet(css);
}

// ---------------------------------------------------------------------------
// CommonDlg

CommonDlg::CommonDlg(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    std::string f = prop(def, "filter");
    if (!f.empty()) filter = f;
    std::string e = prop(def, "defaultExtension");
    if (!e.empty()) defaultExtension = e;
}

bool CommonDlg::open() {
    auto r = FileDialogShow(dialogType, filter, title, initialDirectory, defaultExtension, &window_);
    if (!r) return false;
    fileName = *r;
    return true;
}

} // namespace platform
