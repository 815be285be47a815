#include "tests/support/places.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace qfdtest {

void ExpectPlaces(platform::Window& w, const std::vector<ControlPlace>& places) {
    for (const ControlPlace& p : places) {
        SCOPED_TRACE(p.name);
        platform::Control* c = w.find(p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind(), p.kind);
        const QRect place(p.left, p.top, p.width, p.height);
        EXPECT_EQ(QRect(c->left(), c->top(), c->width(), c->height()), place);
        ASSERT_NE(c->widget(), nullptr);
        EXPECT_EQ(c->widget()->geometry(), place);
        QWidget* host = *p.parent ? w.control(p.parent).widget() : w.client();
        EXPECT_EQ(c->widget()->parentWidget(), host);
    }
}

void ExpectMenusInTheBar(platform::Window& w) {
    QMenuBar* bar = w.qwindow()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    for (platform::MenuItem* top : w.topMenus()) {
        SCOPED_TRACE(top->name());
        ASSERT_NE(top->menu, nullptr);
        QAction* a = top->menu->menuAction();
        EXPECT_EQ(a->text().toStdString(), top->caption());
        const QRect r = bar->actionGeometry(a);
        EXPECT_FALSE(r.isEmpty());
        EXPECT_TRUE(bar->rect().contains(r))
            << "item at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in a bar of "
            << bar->width() << "x" << bar->height();
    }
    // The overflow button holds the items that do not fit.
    for (const QToolButton* b : bar->findChildren<QToolButton*>()) EXPECT_FALSE(b->isVisible());
}

} // namespace qfdtest
