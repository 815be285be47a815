/*
 * Polls the active popup every 20 ms from construction, so a test's event processing must run for
 * it to act. The first menu it finds stops the timer, so only one popup is ever handled.
 */
#include "tests/support/popup_chooser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qfdtest {

PopupChooser::PopupChooser(QString wanted) : wanted_(std::move(wanted)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        timer_.stop();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            captions_.push_back(a->text().toStdString());
            if (!wanted_.isEmpty() && a->text() == wanted_) chosen = a;
        }
        // Triggered only after the loop, so every caption has been read first.
        if (chosen) chosen->trigger();
        menu->close();
    });
    timer_.start();
}

} // namespace qfdtest
