/*
 * Implements the EditCommandTest fixture. SetUp starts the program with the fixture's settings and
 * keeps the window and grid. Helpers build houses, type into cells and choose menu items through
 * the real window, each letting queued work run afterwards. The expect helpers read the menus,
 * toolbar, status bar, labels and the global undo and redo stacks to check what a command left
 * behind.
 */
#include "tests/support/edit_commands.h"

#include "core/globals.h"
#include "core/main_window.h"
#include "editing/undo_redo.h"
#include "platform/window_def.h"
#include "resources/main_window.h"
#include "tests/support/grid_driver.h"
#include "tests/support/places.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>

namespace mw = resources::main_window;

namespace qfdtest {

using core::g;

void EditCommandTest::SetUp() {
    // settings() is virtual, so InChinese starts this same fixture without "Lan=EN".
    w = &StartProgramWith(settings());
    grid = &core::Grid();
}

void EditCommandTest::build(int c, int t, int o) {
    ASSERT_TRUE(BuildHouseOf(c, t, o));
    settle();
    // The layout is recorded only after settle, once the queued work of the build has run.
    L = core::CurrentLayout();
}

void EditCommandTest::type(int row, int col, const std::string& text) {
    // Each cell is finished by Enter, as a user would.
    testTypeIntoCell(*grid, row, col, text, FinishBy::Enter);
}

void EditCommandTest::runAt(const char* item, int row, int col) {
    // A negative column skips the click, for commands that need no cell. Otherwise the focus must
    // be on the clicked cell before the command runs.
    if (col >= 0) {
        testClickCell(*grid, row, col);
        ASSERT_EQ(grid->focusRow(), row);
        ASSERT_EQ(grid->focusColumn(), col);
    }
    platform::MenuItem& m = w->menuItem(item);
    // A disabled item fails here instead of being triggered. The QAction is triggered directly,
    // and then queued work runs.
    ASSERT_FALSE(m.disabled()) << item;
    m.action->trigger();
    settle();
}

bool EditCommandTest::undoEnabled() const {
    return !w->menuItem(mw::menu::kUndo).disabled();
}

bool EditCommandTest::redoEnabled() const {
    return !w->menuItem(mw::menu::kRedo).disabled();
}

bool EditCommandTest::buttonDisabled(int i) const {
    return (w->toolBar(mw::kToolbar).state(i) & platform::ToolBar::kDisabled) != 0;
}

std::string EditCommandTest::timingPane() const {
    return w->statusBar(mw::kStatusBar).text(mw::kTimingPane);
}

platform::Label& EditCommandTest::roofLabel(int a, int b) const {
    auto* l = dynamic_cast<platform::Label*>(
        platform::WindowFindControlByTag(*w, core::RoofLabelTag(core::RoofSlot(a, b - a, g.technicalCount))));
    EXPECT_NE(l, nullptr) << a << "," << b;
    return *l;
}

void EditCommandTest::fillUndoHistory() {
    editing::ResetUndoHistory();
    // Two typed cells followed by one undo leave exactly one record on each stack, with both menu
    // items enabled.
    type(g.customerCount + 6, 7, "1");
    type(g.customerCount + 6, 8, "3");
    w->menuItem(mw::menu::kUndo).action->trigger();
    settle();
    ASSERT_EQ(g.undoStack.count(), 1);
    ASSERT_EQ(g.redoStack.count(), 1);
    ASSERT_TRUE(undoEnabled());
    ASSERT_TRUE(redoEnabled());
}

void EditCommandTest::prepareUnmodified() {
    // The caption has no trailing '*' and Save is disabled, so expectCommandDone can see both
    // change.
    w->setCaption("QFD - a.qfd");
    core::SetSaveEnabled(false);
}

void EditCommandTest::expectCommandDone(const std::string& timingPrefix) {
    // A trailing '*' in the caption marks the document as modified.
    EXPECT_EQ(w->caption().back(), '*');
    EXPECT_FALSE(saveDisabled()) << "Save";
    EXPECT_TRUE(g.undoStack.empty());
    EXPECT_TRUE(g.redoStack.empty());
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_TRUE(buttonDisabled(mw::kRedoButton));
    EXPECT_TRUE(buttonDisabled(mw::kUndoButton));
    EXPECT_FALSE(w->disabled());
    EXPECT_FALSE(w->label(mw::kBusyBar).visible());
    EXPECT_FALSE(w->label(mw::kBusyText).visible());
    // rfind at position 0 tests whether the pane text starts with the prefix.
    EXPECT_EQ(timingPane().rfind(timingPrefix, 0), 0u) << timingPane();
    EXPECT_EQ(w->label(mw::kTimingFooter).caption(), timingPane());
}

void EditCommandTest::expectOneMessage(const std::string& text, const std::string& caption) {
    ASSERT_EQ(dialogs().shown().size(), 1u);
    const platform::DialogRequest& d = dialogs().shown().back();
    EXPECT_EQ(d.text, text);
    EXPECT_EQ(d.caption, caption);
    EXPECT_EQ(d.style, 16);
    dialogs().clearShown();
}

void EditCommandTest::expectFrameKeptBy(const std::vector<Command>& commands) {
    for (const char* language : {mw::menu::kEnglish, mw::menu::kChinese}) {
        // The language is switched before the commands, since each face lays out its menu
        // differently. The frame parts must match exactly before and after each command.
        ChooseMenuItem(language);
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(language) + " " + c.item);
            ExpectMainFrameLaidOut();
            const std::vector<FramePart> before = MainFrameParts();
            runAt(c.item, c.row, c.col);
            EXPECT_EQ(MainFrameParts(), before);
            ExpectMainFrameLaidOut();
        }
    }
}

} // namespace qfdtest
