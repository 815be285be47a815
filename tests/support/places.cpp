#include "tests/support/places.h"

#include <QRect>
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

} // namespace qfdtest
