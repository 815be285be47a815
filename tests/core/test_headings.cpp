// The heading labels and corner captions of the running program: renaming by
// double click, the hover tips, and the Edit popup of a column heading.
#include "core/globals.h"
#include "core/headings.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "platform/window_def.h"
#include "tests/support/popup_chooser.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <ostream>
#include <string>
#include <vector>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using core::g;

// Colour the top-three highlight uses on heading label 3. highlightOn needs both this colour and
// the checked menu item.
constexpr unsigned kMarkColour = 0x00FF00;
// Theme background set by build. A heading label must show this colour while its input box is
// open.
constexpr unsigned kTheme = 0x345678;

// Starts the program with the text from settings(), which the Language fixture overrides to choose
// English.
class Headings : public ::testing::Test {
protected:
    void SetUp() override { w = &qfdtest::StartProgramWith(settings()); }
    virtual std::string settings() const { return "Update=202419"; }

    // Forwards c, t and o to BuildHouseOf, settles pending events, then keeps the layout in L so
    // helpers such as rowTechA match this build.
    void build(int c, int t, int o) {
        ASSERT_TRUE(qfdtest::BuildHouseOf(c, t, o));
        qfdtest::settle();
        L = core::CurrentLayout();
        // A saved, unmodified document with the top-three highlight on.
        std::string caption = w->caption();
        // Dropping a trailing '*' makes the document count as unmodified, so stars() starts at 0
        // and each test can see whether an action adds the mark.
        if (!caption.empty() && caption.back() == '*') caption.pop_back();
        w->setCaption(caption);
        // Save is disabled and the theme set after the build, so every rename starts from the same
        // known state.
        core::SetSaveEnabled(false);
        g.themeBackColour = kTheme;
        setHighlight();
    }
    void setHighlight() {
        w->menuItem(mw::menu::kMarkTopThree).setChecked(true);
        core::HeadingLabel(3).setTextColor(kMarkColour);
    }
    bool highlightOn() const {
        return w->menuItem(mw::menu::kMarkTopThree).checked() &&
               core::HeadingLabel(3).textColor() == kMarkColour;
    }
    bool saveDisabled() const {
        // Save counts as disabled when the toolbar's state for the save button has the kDisabled
        // bit.
        return (w->toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled) != 0;
    }
    // Counts every '*' in the caption, so a second mark added to a modified document would show as
    // 2.
    int stars() const {
        int n = 0;
        for (char ch : w->caption()) n += ch == '*';
        return n;
    }
    // Raises the event at the fixed point (2, 3), then settles so any work the handler posts
    // finishes before the checks.
    void raise(platform::Control& c, platform::Event e) {
        platform::EventArgs args;
        args.x = 2;
        args.y = 3;
        platform::RaiseControlEvent(c, e, args);
        qfdtest::settle();
    }
    // Double-clicks heading label n and answers its input box (nullopt = cancel).
    void rename(int n, std::optional<std::string> answer) {
        // The reply is queued before the double click because the box opens while the double click
        // is being handled.
        qfdtest::dialogs().queueText(std::move(answer));
        raise(core::HeadingLabel(n), platform::Event::DoubleClicked);
    }
    void renameCorner(const char* label, std::optional<std::string> answer) {
        qfdtest::dialogs().queueText(std::move(answer));
        raise(w->control(label), platform::Event::DoubleClicked);
    }
    const platform::DialogRequest& lastDialog() const { return qfdtest::dialogs().shown().back(); }
    // Returns null when the balloon control holds no tip for c; tipText turns that null into an
    // empty string.
    const platform::BalloonTip::Tip* tipOf(platform::Control& c) const {
        return w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(c);
    }
    std::string tipText(platform::Control& c) const {
        const platform::BalloonTip::Tip* t = tipOf(c);
        return t ? t->text : "";
    }
    // Opens the all-correlations window with the main window as owner, so tests can check whether
    // a rename closes it.
    platform::Window* openAllCorrelations() { return platform::WindowLoad(corrw::kWindow, w); }

    platform::Window* w = nullptr;
    core::HouseLayout L;
};

// ---- renaming a heading ------------------------------------------------------------------

TEST_F(Headings, RenamingATechnicalRequirementWritesLabelAndHeadingCell) {
    // With c = 5 and t = 12, technical heading label 4 writes to grid row 1, column 9, and labels
    // 3, 5 and 6 use columns 8, 10 and 11.
    build(5, 12, 0);
    ASSERT_NE(openAllCorrelations(), nullptr);
    core::Grid().setCellText(1, 9, "old");
    core::HeadingLabel(4).setCaption("old");

    rename(4, "Speed");

    // The box has the shared bilingual title, no prompt text, the label's current caption as its
    // initial value, and the main window as owner.
    const platform::DialogRequest& d = lastDialog();
    EXPECT_EQ(d.kind, "input");
    EXPECT_EQ(d.caption, "请输入（Please input）：");
    EXPECT_EQ(d.text, "");
    EXPECT_EQ(d.initial, "old");
    EXPECT_EQ(d.owner, mw::kWindow);
    EXPECT_EQ(core::HeadingLabel(4).caption(), "Speed");
    EXPECT_EQ(core::Grid().cellText(1, 9), "Speed");
    // A confirmed rename resets the background to white, closes the correlations window, adds one
    // '*', enables Save and clears the highlight.
    EXPECT_EQ(core::HeadingLabel(4).backColor(), 0xFFFFFFu);
    EXPECT_EQ(platform::FindWindow(corrw::kWindow), nullptr);
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(saveDisabled());
    EXPECT_FALSE(highlightOn()) << "the first change clears the highlight";
}

TEST_F(Headings, ARenameOfAModifiedDocumentKeepsTheHighlightAndAddsNoSecondMark) {
    build(5, 12, 0);
    rename(2, "Weight");
    ASSERT_EQ(stars(), 1);
    // The highlight and disabled Save are set again by hand, so the second rename shows that an
    // already marked document keeps both.
    setHighlight();
    core::SetSaveEnabled(false);

    rename(3, "Cost");

    EXPECT_EQ(core::Grid().cellText(1, 8), "Cost");
    EXPECT_EQ(stars(), 1);
    EXPECT_TRUE(highlightOn());
    EXPECT_TRUE(saveDisabled()) << "Save is only enabled together with the first mark";
}

// Confirming the same text still resets the background and closes the correlations window. Nothing
// changed, so the mark, Save and the highlight stay as they were.
TEST_F(Headings, ConfirmingTheUnchangedNameChangesNoMark) {
    build(5, 12, 0);
    core::HeadingLabel(5).setCaption("Noise");
    core::Grid().setCellText(1, 10, "Noise");
    ASSERT_NE(openAllCorrelations(), nullptr);

    rename(5, "Noise");

    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(saveDisabled());
    EXPECT_TRUE(highlightOn());
    EXPECT_EQ(core::HeadingLabel(5).backColor(), 0xFFFFFFu);
    EXPECT_EQ(platform::FindWindow(corrw::kWindow), nullptr) << "a confirmed technical rename closes it";
}

TEST_F(Headings, WhileTheBoxIsOpenTheLabelShowsTheThemeBackground) {
    build(5, 12, 0);
    auto& grid = core::Grid();
    grid.setCellText(7, 7, "5");
    grid.setFocusCell(7, 7);
    // A stale value is planted to show that the double click replaces it with the focus cell's
    // text before the box opens.
    g.cellBytesBeforeEdit = "stale";
    // The box is answered without a queued reply (cancel); the callback sees the label meanwhile.
    platform::ScriptedDialogHost& host = qfdtest::dialogs();
    // No reply is queued, so the host calls onUnexpected while the box is shown. The hook records
    // label 7's colour and the captured cell text at that moment, and the saved handler is put
    // back afterwards.
    auto failure = host.onUnexpected;
    unsigned during = 0;
    std::string captured;
    host.onUnexpected = [&](const std::string&) {
        during = core::HeadingLabel(7).backColor();
        captured = g.cellBytesBeforeEdit;
    };
    raise(core::HeadingLabel(7), platform::Event::DoubleClicked);
    host.onUnexpected = failure;

    // While the box is open the label shows the theme background; once it closes the label is
    // white again.
    EXPECT_EQ(during, kTheme);
    EXPECT_EQ(captured, "5") << "the focus cell is captured before the box";
    EXPECT_EQ(core::HeadingLabel(7).backColor(), 0xFFFFFFu);
}

TEST_F(Headings, CancellingLeavesTheTechnicalHeadingAndAnEmptyNameIsAccepted) {
    build(5, 12, 0);
    core::HeadingLabel(6).setCaption("Mass");
    core::Grid().setCellText(1, 11, "Mass");
    ASSERT_NE(openAllCorrelations(), nullptr);

    // Cancelling leaves the caption, the heading cell and the correlations window unchanged. The
    // later empty reply counts as confirmed, clears both texts and adds the mark.
    rename(6, std::nullopt);
    EXPECT_EQ(core::HeadingLabel(6).caption(), "Mass");
    EXPECT_EQ(core::Grid().cellText(1, 11), "Mass");
    EXPECT_EQ(core::HeadingLabel(6).backColor(), 0xFFFFFFu);
    EXPECT_NE(platform::FindWindow(corrw::kWindow), nullptr);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(highlightOn());

    rename(6, "");
    EXPECT_EQ(core::HeadingLabel(6).caption(), "");
    EXPECT_EQ(core::Grid().cellText(1, 11), "");
    EXPECT_EQ(stars(), 1);
}

struct CompetitorCase {
    int o, label, column, nameRow; // column and name row for c = 5, t = 15
};
// Gives gtest a short readable name for each parameter in failure output.
void PrintTo(const CompetitorCase& k, std::ostream* os) {
    *os << "o=" << k.o << " label " << k.label;
}

class CompetitorRename : public Headings, public ::testing::WithParamInterface<CompetitorCase> {};

// A competitor rename writes the name into row 1 of its column and into column 0 of its name row.
// It marks the document and clears the highlight, but leaves the correlations window open.
TEST_P(CompetitorRename, WritesHeadingCellAndNameCell) {
    const CompetitorCase k = GetParam();
    build(5, 15, k.o);
    ASSERT_NE(openAllCorrelations(), nullptr);

    rename(k.label, "Rival");

    auto& grid = core::Grid();
    EXPECT_EQ(core::HeadingLabel(k.label).caption(), "Rival");
    EXPECT_EQ(grid.cellText(1, k.column), "Rival");
    EXPECT_EQ(grid.cellText(k.nameRow, 0), "Rival");
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(highlightOn());
    EXPECT_NE(platform::FindWindow(corrw::kWindow), nullptr) << "competitor names are not in its lists";
}

// With t = 15, labels 22 to 24 use columns 22 to 24 and name rows 14 to 16. With o = 1, labels 22
// and 23 keep the same cells.
INSTANTIATE_TEST_SUITE_P(Labels, CompetitorRename,
                         ::testing::Values(CompetitorCase{0, 22, 22, 14}, CompetitorCase{0, 23, 23, 15},
                                           CompetitorCase{0, 24, 24, 16}, CompetitorCase{1, 22, 22, 14},
                                           CompetitorCase{1, 23, 23, 15}));

// With t = 12, label 22's heading cell is column 19, and its name cell is column 0 of row
// rowTechA().
TEST_F(Headings, CancelledCompetitorRenamePutsTheHeadingNameBackIntoTheNameCell) {
    build(5, 12, 0);
    auto& grid = core::Grid();
    rename(22, "Alpha");
    ASSERT_EQ(grid.cellText(L.rowTechA(), 0), "Alpha");
    // The name cell is edited directly, so the cancel below can be seen restoring it.
    grid.setCellText(L.rowTechA(), 0, "Edited");

    // Cancelling writes the label's caption back into the name cell: "Edited" becomes "Alpha", and
    // the heading cell and label keep "Alpha".
    rename(22, std::nullopt);

    EXPECT_EQ(grid.cellText(L.rowTechA(), 0), "Alpha");
    EXPECT_EQ(grid.cellText(1, 19), "Alpha");
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Alpha");
    EXPECT_EQ(core::HeadingLabel(22).backColor(), 0xFFFFFFu);
}

// ---- corner captions ---------------------------------------------------------------------

struct CornerCase {
    const char* label;
    const char* typed;
    const char* caption;
};
void PrintTo(const CornerCase& k, std::ostream* os) {
    *os << k.label << " \"" << k.typed << "\"";
}

class CornerRename : public Headings, public ::testing::WithParamInterface<CornerCase> {};

// The first space becomes a CR LF break and at most two words are kept. "How we meet" gives
// "How\r\nwe", a trailing space leaves an empty second line, a lone space gives only "\r\n", and
// an empty reply gives an empty caption. Each case still adds one mark and enables Save.
TEST_P(CornerRename, OneSpaceBreaksTheCaptionIntoTwoLines) {
    const CornerCase k = GetParam();
    build(5, 12, 0);

    renameCorner(k.label, k.typed);

    auto& label = w->label(k.label);
    EXPECT_EQ(label.caption(), k.caption);
    EXPECT_TRUE(label.visible());
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(saveDisabled());
    EXPECT_TRUE(highlightOn()) << "a corner caption never clears the highlight";
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CornerRename,
    ::testing::Values(CornerCase{mw::kCustomerCornerCaption, "Customer Needs", "Customer\r\nNeeds"},
                      CornerCase{mw::kTechnicalCornerCaption, "How we meet", "How\r\nwe"},
                      CornerCase{mw::kTechnicalCornerCaption, "Targets", "Targets"},
                      CornerCase{mw::kCustomerCornerCaption, "Needs ", "Needs\r\n"},
                      CornerCase{mw::kCustomerCornerCaption, " ", "\r\n"},
                      CornerCase{mw::kTechnicalCornerCaption, "", ""}));

// The two words are stored at indexes 1 and 2 of customerCaptionParts. The next box opens with
// them joined by one space, and a cancel leaves the caption and its visibility unchanged. Renaming
// the technical corner fills technicalCaptionParts and leaves the customer parts alone.
TEST_F(Headings, CornerCaptionPartsAndTheNextRenameShowTheLinesJoined) {
    build(5, 12, 0);
    renameCorner(mw::kCustomerCornerCaption, "Voice of customer");
    ASSERT_EQ(w->label(mw::kCustomerCornerCaption).caption(), "Voice\r\nof");
    ASSERT_GE(g.customerCaptionParts.size(), 2);
    EXPECT_EQ(g.customerCaptionParts(1), "Voice");
    EXPECT_EQ(g.customerCaptionParts(2), "of");

    renameCorner(mw::kCustomerCornerCaption, std::nullopt);
    EXPECT_EQ(lastDialog().initial, "Voice of");
    EXPECT_EQ(w->label(mw::kCustomerCornerCaption).caption(), "Voice\r\nof");
    EXPECT_TRUE(w->label(mw::kCustomerCornerCaption).visible());

    renameCorner(mw::kTechnicalCornerCaption, "Design items");
    EXPECT_EQ(g.technicalCaptionParts(1), "Design");
    EXPECT_EQ(g.technicalCaptionParts(2), "items");
    EXPECT_EQ(g.customerCaptionParts(1), "Voice");
}

// Typing text that matches the current caption adds no mark but still enables Save. A cancelled
// box leaves Save disabled.
TEST_F(Headings, UnchangedCornerCaptionStillEnablesSave) {
    build(5, 12, 0);
    w->label(mw::kTechnicalCornerCaption).setCaption("Tech\r\nReq");

    renameCorner(mw::kTechnicalCornerCaption, "Tech Req");

    EXPECT_EQ(w->label(mw::kTechnicalCornerCaption).caption(), "Tech\r\nReq");
    EXPECT_EQ(stars(), 0);
    EXPECT_FALSE(saveDisabled());

    core::SetSaveEnabled(false);
    renameCorner(mw::kTechnicalCornerCaption, std::nullopt);
    EXPECT_TRUE(saveDisabled()) << "a cancelled box changes nothing";
}

// ---- texts of both languages -------------------------------------------------------------

class Language : public Headings, public ::testing::WithParamInterface<bool> {
protected:
    // The English variant adds Lan=EN to the settings; without it the program starts in Chinese.
    std::string settings() const override { return GetParam() ? "Update=202419\nLan=EN" : "Update=202419"; }
    bool en() const { return GetParam(); }
};

// Label 4 shows the hint tip with icon -1 until it is renamed, and then its caption is the tip.
// Competitor label 23 shows the hint, and labels 30 and 31 share one evaluation text. Label 1
// keeps its tip after its caption is emptied, while label 26 follows its caption down to an empty
// tip.
TEST_P(Language, HeadingTips) {
    build(5, 12, 0);
    ASSERT_EQ(core::IsEnglish(), en());
    platform::Label& h4 = core::HeadingLabel(4);
    raise(h4, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h4), en() ? "double click and type..." : "双击输入...");
    EXPECT_EQ(tipOf(h4)->icon, -1);
    rename(4, "Torque");
    raise(h4, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h4), "Torque");

    platform::Label& h23 = core::HeadingLabel(23);
    raise(h23, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h23), en() ? "double click and type..." : "双击输入...");

    const std::string joined = en() ? "Technical evaluation" : "技术评估";
    for (int n : {30, 31}) {
        raise(core::HeadingLabel(n), platform::Event::MouseMoved);
        EXPECT_EQ(tipText(core::HeadingLabel(n)), joined) << n;
    }

    platform::Label& h1 = core::HeadingLabel(1);
    raise(h1, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h1), en() ? "Importance" : "重要度");
    h1.setCaption("");
    raise(h1, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h1), en() ? "Importance" : "重要度") << "an empty label 1 attaches no new tip";

    platform::Label& h26 = core::HeadingLabel(26);
    h26.setCaption("Ratio");
    raise(h26, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h26), "Ratio");
    h26.setCaption("");
    raise(h26, platform::Event::MouseMoved);
    EXPECT_EQ(tipText(h26), "") << "an empty caption gives an empty tip";
}

// Both corner captions show the modify hint and open a box whose title and explanation follow the
// language, owned by the main window.
TEST_P(Language, CornerCaptionBoxAndTip) {
    build(5, 12, 0);
    for (const char* name : {mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption}) {
        platform::Control& label = w->control(name);
        raise(label, platform::Event::MouseMoved);
        EXPECT_EQ(tipText(label), en() ? "double click to modify..." : "双击可修改...");
        renameCorner(name, std::nullopt);
        const platform::DialogRequest& d = lastDialog();
        EXPECT_EQ(d.caption, en() ? "Please input:" : "请输入：");
        EXPECT_EQ(d.text, en() ? "Tips: one single space for newline, two lines maximum"
                               : "提示：单个空格强制换行，最多支持两行");
        EXPECT_EQ(d.owner, mw::kWindow);
    }
    rename(2, std::nullopt);
    EXPECT_EQ(lastDialog().caption, "请输入（Please input）：") << "one title in both languages";
}

// The name generator makes instance names read English and Chinese instead of parameter indexes.
INSTANTIATE_TEST_SUITE_P(Interface, Language, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "English" : "Chinese";
                         });

// ---- the Edit popup ----------------------------------------------------------------------

struct PopupCase {
    int o, label, column; // t = 12
};
void PrintTo(const PopupCase& k, std::ostream* os) {
    *os << "o=" << k.o << " label " << k.label;
}

class HeadingPopup : public Headings, public ::testing::WithParamInterface<PopupCase> {};

// Right-presses the label, records the popup's items and chooses "&N. 备忘",
// whose handler is replaced here to see the focus cell a command finds.
TEST_P(HeadingPopup, OpensTheEditMenuThenFocusesTheHeadingCell) {
    const PopupCase k = GetParam();
    build(5, 12, k.o);
    auto& grid = core::Grid();
    grid.setFocusCell(8, 2);
    int seenRow = -1, seenColumn = -1;
    // The replaced memo binding records the focus cell at the moment the chosen command runs,
    // which shows the focus moved before any command is handled.
    platform::ReplaceBindingForTesting(mw::kWindow, mw::menu::kMemo, platform::Event::Selected,
                                       [&](platform::EventArgs&) {
                                           seenRow = core::Grid().focusRow();
                                           seenColumn = core::Grid().focusColumn();
                                       });
    // The chooser is created before the right press, so it catches the popup, keeps its item
    // captions and selects the memo item.
    qfdtest::PopupChooser chooser(QStringLiteral("&N. 备忘"));

    raise(core::HeadingLabel(k.label), platform::Event::RightButtonDown);

    const std::vector<std::string>& items = chooser.captions();
    ASSERT_FALSE(items.empty()) << "no popup";
    EXPECT_EQ(items.front(), mw::menu::kUndo);
    EXPECT_EQ(items.back(), mw::menu::kMemo);
    // After the popup the focus cell is row 1 of the heading's column, and the memo handler saw
    // that same cell.
    EXPECT_EQ(grid.focusRow(), 1);
    EXPECT_EQ(grid.focusColumn(), k.column);
    EXPECT_EQ(seenRow, 1);
    EXPECT_EQ(seenColumn, k.column);
}

// With t = 12, technical labels use column label + 5 (2→7, 5→10, 13→18), and competitor labels 22
// to 24 use columns 19 to 21. With o = 1, label 23 stays on column 20.
INSTANTIATE_TEST_SUITE_P(Labels, HeadingPopup,
                         ::testing::Values(PopupCase{0, 2, 7}, PopupCase{0, 5, 10}, PopupCase{0, 13, 18},
                                           PopupCase{0, 22, 19}, PopupCase{0, 23, 20}, PopupCase{0, 24, 21},
                                           PopupCase{1, 23, 20}));

} // namespace
