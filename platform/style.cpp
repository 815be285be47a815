/*
 * Keeps the application's colour scheme as a number and turns it into a Qt look. XpStyleSet
 * records the number, switches the application to Fusion when another style is in use, and
 * installs the palette that paletteOf builds from the four colours that coloursOf gives. g_scheme
 * is what XpStyleGet returns, even for an invalid number, while g_shown tracks which palette is
 * installed. Because g_shown starts at 0, the first valid scheme always installs its palette, and
 * a call made before a QApplication exists only records the number.
 */
#include "platform/style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform {

namespace {
int g_scheme = 0;
int g_shown = 0; // the scheme whose palette is installed

struct SchemeColours {
    QColor face;      // window and button face
    QColor highlight; // selection and focus
    QColor highlightedText;
    QColor shadow;
};

SchemeColours coloursOf(int scheme) {
    switch (scheme) {
    case kXpBlue:
        return {QColor(236, 233, 216), QColor(49, 106, 197), Qt::white, QColor(0, 60, 116)};
    case kXpOliveGreen:
        return {QColor(236, 233, 216), QColor(147, 160, 112), Qt::white, QColor(85, 98, 48)};
    default:
        // Silver and any other number share these colours.
        return {QColor(224, 223, 227), QColor(178, 180, 191), Qt::black, QColor(118, 116, 146)};
    }
}

QPalette paletteOf(int scheme) {
    const SchemeColours s = coloursOf(scheme);
    // The two-colour constructor derives every role from the face colour; the roles below then
    // replace most of those.
    QPalette p(s.face, s.face);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, s.face.lighter(104));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, s.highlight);
    p.setColor(QPalette::HighlightedText, s.highlightedText);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, s.face.lighter(110));
    p.setColor(QPalette::Mid, s.face.darker(130));
    p.setColor(QPalette::Dark, s.shadow);
    p.setColor(QPalette::Shadow, s.shadow.darker(150));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, s.highlight);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(161, 161, 146));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(161, 161, 146));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(161, 161, 146));
    return p;
}
} // namespace

void XpStyleSet(int scheme) {
    g_scheme = scheme;
    if (scheme < kXpBlue || scheme > kXpSilver || !qApp) return;
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    }
    // Installing a palette repolishes every widget; skip it when nothing changes.
    if (scheme == g_shown) return;
    // Recorded before installing, so a later call with the same scheme skips the repolish.
    g_shown = scheme;
    QApplication::setPalette(paletteOf(scheme));
}

int XpStyleGet() {
    return g_scheme;
}

} // namespace platform
