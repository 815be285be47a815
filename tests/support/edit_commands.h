#pragma once
// A fixture for the Edit menu's row and column commands: the program started
// in English, a house built for each case, cells typed and commands chosen
// as the user does, and what every command that ran leaves behind.

#include "core/house_layout.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "resources/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qfdtest {

class EditCommandTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The [Settings] lines the program starts with.
    virtual std::string settings() const { return "Update=202419\nLan=EN"; }

    // Builds the house of these counts and records its layout in L.
    void build(int c, int t, int o);
    void type(int row, int col, const std::string& text);
    // Clicks the cell (unless col is negative) and chooses the menu item, as the user does.
    void runAt(const char* item, int row, int col);

    bool undoEnabled() const;
    bool redoEnabled() const;
    bool buttonDisabled(int i) const;
    bool saveDisabled() const { return buttonDisabled(resources::main_window::kSaveButton); }
    std::string timingPane() const;
    // The roof label of requirements a < b in the house that stands.
    platform::Label& roofLabel(int a, int b) const;
    // An undo record and a redo record, so that emptied and kept stacks show.
    void fillUndoHistory();
    // A named document that is not modified, Save disabled.
    void prepareUnmodified();
    // What every command that ran leaves: modified, Save enabled, no history,
    // the busy indicator gone and the timing text in both places.
    void expectCommandDone(const std::string& timingPrefix);
    // The one message a refused command showed, with the error icon; the
    // record of shown dialogs is cleared for the next command.
    void expectOneMessage(const std::string& text, const std::string& caption);

    struct Command {
        const char* item;
        int row, col;
    };
    // Each command, chosen in the start language and then in the other one
    // (whose menu face differs), leaves the window and its frame where they are.
    void expectFrameKeptBy(const std::vector<Command>& commands);

    platform::Window* w = nullptr;
    platform::AdvancedGrid* grid = nullptr;
    core::HouseLayout L;
};

// The same fixture with the program started in Chinese.
template <class Fixture> class InChinese : public Fixture {
protected:
    std::string settings() const override { return "Update=202419"; }
};

} // namespace qfdtest
