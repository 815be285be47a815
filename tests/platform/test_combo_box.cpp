// ComboBox: items with their data, the selection written from code and chosen
// by the user, and the text colour the list is drawn in.
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "tests/support/test_env.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// The name under which the combo box window is registered and loaded.
const char* kWindow = "ComboTestWindow";

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowDef def;
        def.name = kWindow;
        def.width = 300;
        def.height = 200;
        ControlDef c;
        c.name = "组合框1";
        c.kind = Kind::ComboBox;
        c.left = 130;
        c.top = 36;
        c.width = 110;
        c.height = 20;
        // The text colour 255 is red in the low-byte-red layout, which the last test checks as
        // QColor(255, 0, 0).
        c.props = {{"textColor", "255"}};
        def.controls = {c};
        ASSERT_TRUE(RegisterWindowDef(def));
        selected.clear();
        // The handler records the index each ItemSelected carries, so tests can see which changes
        // raise the event and with what index.
        Bind(kWindow, "组合框1", Event::ItemSelected, [this](EventArgs& e) { selected.push_back(e.index); });
        w = WindowLoad(kWindow);
        w->setVisible(true);
        box = &w->get<ComboBox>("组合框1");
        // The wrapper's widget is a QComboBox, so the tests check that the wrapper and the Qt
        // widget agree on items and selection.
        qbox = static_cast<QComboBox*>(box->widget());
    }
    void TearDown() override {
        WindowDestroy(w);
        qfdtest::settle();
    }
    // addItem returns the 0-based index of the new item, and its second argument is the integer
    // data stored with that item.
    void fill() {
        EXPECT_EQ(box->addItem("----------", 0), 0);
        EXPECT_EQ(box->addItem("—————", 1), 1);
        EXPECT_EQ(box->addItem("……………", 2), 2);
    }
    Window* w = nullptr;
    ComboBox* box = nullptr;
    QComboBox* qbox = nullptr;
    std::vector<int> selected;
};

TEST_F(ComboBoxTest, ItemsKeepTheirTextAndDataAndNothingIsSelectedAtFirst) {
    fill();
    EXPECT_EQ(box->itemCount(), 3);
    EXPECT_EQ(box->itemText(1), "—————");
    EXPECT_EQ(box->itemData(2), 2);
    // Index 3 is past the last of three items and -1 is before the first. Both give empty text or
    // zero data rather than failing.
    EXPECT_EQ(box->itemText(3), "");
    EXPECT_EQ(box->itemData(-1), 0);
    // -1 means no selection, and adding items leaves both the wrapper and the Qt widget without
    // one.
    EXPECT_EQ(box->currentIndex(), -1);
    ASSERT_EQ(qbox->count(), 3);
    EXPECT_EQ(qbox->itemText(2), QStringLiteral("……………"));
    EXPECT_EQ(qbox->itemData(1).toInt(), 1);
    EXPECT_EQ(qbox->currentIndex(), -1);
}

TEST_F(ComboBoxTest, TheSelectionFromCodeRaisesNothingAndOutOfRangeSelectsNothing) {
    fill();
    box->setCurrentIndex(2);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(qbox->currentIndex(), 2);
    // Any index outside 0..count-1, above or below, clears the selection to -1 rather than keeping
    // the previous one. For example, selecting 1 and then -2 leaves -1.
    box->setCurrentIndex(3);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(qbox->currentIndex(), -1);
    box->setCurrentIndex(1);
    box->setCurrentIndex(-2);
    EXPECT_EQ(box->currentIndex(), -1);
    qfdtest::settle();
    // After settle has let queued signals run, an empty list shows that selections written from
    // code raise no ItemSelected.
    EXPECT_TRUE(selected.empty());
    box->clearItems();
    EXPECT_EQ(box->itemCount(), 0);
    EXPECT_EQ(qbox->count(), 0);
}

TEST_F(ComboBoxTest, AnItemChosenByTheUserRaisesItemSelected) {
    fill();
    box->setCurrentIndex(0);
    qbox->setFocus();
    // The Down key on the focused box moves the selection from item 0 to item 1 as a user change,
    // which raises exactly one ItemSelected with index 1.
    QTest::keyClick(qbox, Qt::Key_Down);
    qfdtest::settle();
    EXPECT_EQ(box->currentIndex(), 1);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], 1);
}

TEST_F(ComboBoxTest, TheTextColourColoursTheListAndItsItems) {
    EXPECT_EQ(box->textColor(), 255u);
    // A single text colour sets the button text, the edit text and the text of the drop-down list
    // view alike.
    EXPECT_EQ(qbox->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    box->setTextColor(0x00FF00);
    EXPECT_EQ(box->textColor(), 0x00FF00u);
    EXPECT_EQ(qbox->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
    EXPECT_EQ(qbox->palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(qbox->view()->palette().color(QPalette::Text), QColor(0, 255, 0));
}

} // namespace
