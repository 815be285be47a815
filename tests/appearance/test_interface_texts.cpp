// The two text tables: every row finds its control, menu item, toolbar button,
// pane or grid cell, the Chinese column matches the window definition, and the
// odd texts read exactly as the interface shows them.
#include "appearance/interface_texts.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/start_window.h"
#include "resources/theme_window.h"
#include <set>

namespace mw = resources::main_window;
namespace sw = resources::start_window;
namespace tw = resources::theme_window;

namespace {

using core::g;

constexpr auto choose = &qfdtest::ChooseMenuItem;

// Returns the first control definition with this name, or nullptr if there is none.
const platform::ControlDef* controlDef(const platform::WindowDef& def, const std::string& name) {
    for (const auto& c : def.controls)
        if (c.name == name) return &c;
    return nullptr;
}

// Returns the first value stored under key. An absent key and an empty value both give an empty
// string.
std::string prop(const platform::ControlDef& d, const std::string& key) {
    for (const auto& [k, v] : d.props)
        if (k == key) return v;
    return {};
}

TEST(InterfaceTexts, MenuTableCoversEveryItemOfTheMenuBar) {
    qfdtest::StartProgram();
    const platform::WindowDef* def = platform::FindWindowDef(mw::kWindow);
    ASSERT_NE(def, nullptr);
    std::set<std::string> named;
    // Every table name must be unique and must name a menu item whose definition caption is the
    // row's Chinese text. If several items share the name, the inner loop keeps the last one.
    for (const appearance::NamedText& t : appearance::MainMenuTexts()) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(named.insert(t.name).second) << "twice in the table";
        const platform::MenuDef* item = nullptr;
        for (const auto& m : def->menu)
            if (m.name == t.name) item = &m;
        ASSERT_NE(item, nullptr) << "no such menu item";
        EXPECT_EQ(item->caption, t.text.chinese);
    }
    // The reverse check: every menu item that is not a separator needs a row in the table.
    for (const auto& m : def->menu)
        if (!m.separator) {
            EXPECT_TRUE(named.count(m.name)) << m.name << " has no texts";
        }
}

TEST(InterfaceTexts, ControlTablesFindTheirControls) {
    platform::Window& w = qfdtest::StartProgram();
    const platform::WindowDef& def = *platform::FindWindowDef(mw::kWindow);

    // Each row's control must exist as a label or an edit box, and its definition text must equal
    // the Chinese column. Looking up the name again through MainText must give the row's own
    // English text, which shows up a name repeated with different texts.
    for (auto table : {appearance::MainCaptionTexts(), appearance::MainDefaultTexts()}) {
        for (const appearance::NamedText& t : table) {
            SCOPED_TRACE(t.name);
            platform::Control* c = w.find(t.name);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(dynamic_cast<platform::Label*>(c) || dynamic_cast<platform::EditBox*>(c));
            const platform::ControlDef* d = controlDef(def, t.name);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->text, t.text.chinese);
            EXPECT_EQ(appearance::MainText(t.name).english, t.text.english);
        }
    }

    // Tip texts: the definition's button captions are the Chinese tips.
    auto& toolbar = w.toolBar(mw::kToolbar);
    // The buttons property is a list separated by commas. Searching for the tip with a comma on
    // each side matches only a whole entry, not part of a longer caption.
    const std::string buttons = prop(*controlDef(def, mw::kToolbar), "buttons");
    for (const appearance::IndexedText& t : appearance::ToolbarTipTexts()) {
        SCOPED_TRACE(t.index);
        EXPECT_STREQ(t.control, mw::kToolbar);
        ASSERT_LT(t.index, toolbar.buttonCount());
        EXPECT_NE(buttons.find(std::string(",") + t.text.chinese + ","), std::string::npos);
    }

    // Each pane text must point at a pane that exists in its status bar.
    for (const appearance::IndexedText* t :
         {&appearance::WelcomePaneText(), &appearance::ManualSavePaneText(),
          &appearance::AutosavePaneText()}) {
        SCOPED_TRACE(t->text.english);
        EXPECT_LT(t->index, w.statusBar(t->control).paneCount());
    }
}

// Holds the three values written into g.customerCount, g.technicalCount and g.singleCompetitor
// below.
struct House {
    int c, t, o;
};

TEST(InterfaceTexts, GridTablesHoldTheCellsTheBuilderWrites) {
    qfdtest::StartProgram();
    // The four houses pair large and small counts with both values of o, so the layout-relative
    // cells are checked at the extremes.
    for (House h : {House{15, 20, 0}, House{3, 3, 1}, House{3, 20, 0}, House{15, 3, 1}}) {
        SCOPED_TRACE(std::to_string(h.c) + "x" + std::to_string(h.t) + " o=" + std::to_string(h.o));
        g.customerCount = h.c;
        g.technicalCount = h.t;
        g.singleCompetitor = h.o;
        ASSERT_TRUE(core::BuildHouse());
        auto& grid = core::Grid();
        const core::HouseLayout L = core::CurrentLayout();
        for (auto table : {appearance::GridDirectionRowTexts(), appearance::GridLowerTexts()}) {
            for (const appearance::GridText& t : table) {
                SCOPED_TRACE(t.what);
                // Each row works out its cell from the layout, so the same table must hold for
                // every house size.
                appearance::GridCell at = t.cell(L);
                ASSERT_LT(at.row, grid.rowCount());
                ASSERT_LT(at.column, grid.columnCount());
                // The builder writes the same texts in the Chinese interface.
                EXPECT_EQ(grid.cellText(at.row, at.column), t.text.chinese);
            }
        }
    }
}

TEST(InterfaceTexts, StartWindowTablesFindTheirControls) {
    qfdtest::StartProgram();
    const platform::WindowDef* def = platform::FindWindowDef(sw::kWindow);
    if (!def) GTEST_SKIP() << "the start window has no definition yet";
    for (auto table : {appearance::StartWindowCaptionTexts(), appearance::StartTipTexts()})
        for (const appearance::NamedText& t : table) EXPECT_NE(controlDef(*def, t.name), nullptr) << t.name;
    // These captions have no table row, but their controls must still exist in the definition.
    for (const char* composed : {sw::kHeightsCaption, sw::kRowRangeCaption})
        EXPECT_NE(controlDef(*def, composed), nullptr) << composed;
    for (const appearance::NamedText& t : appearance::StartMenuTexts()) {
        bool found = false;
        // found stays true once any menu item carries the table's name.
        for (const auto& m : def->menu) found = found || m.name == t.name;
        EXPECT_TRUE(found) << t.name;
    }
}

TEST(InterfaceTexts, ThemeWindowTableCaptionsEveryCaptionedControl) {
    qfdtest::StartProgram();
    const platform::WindowDef* def = platform::FindWindowDef(tw::kWindow);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->caption, appearance::kThemeWindowCaption.chinese);
    std::set<std::string> named;
    for (const appearance::NamedText& t : appearance::ThemeWindowCaptionTexts()) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(named.insert(t.name).second) << "twice in the table";
        const platform::ControlDef* d = controlDef(*def, t.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->text, t.text.chinese);
    }
    // Every captioned control but the preview's "QFD" changes language.
    for (const platform::ControlDef& d : def->controls)
        if (!d.text.empty() && d.name != tw::kPreviewText) {
            EXPECT_TRUE(named.count(d.name)) << d.name;
        }
}

TEST(InterfaceTexts, OddTextsReadExactlyAsShown) {
    platform::Window& w = qfdtest::StartProgram();
    const core::HouseLayout L = core::CurrentLayout();
    // Chinese: the Redo tip differs from the menu item of the same command.
    EXPECT_EQ(w.toolBar(mw::kToolbar).tipText(4), "重复");
    // These menu item names equal their Chinese captions. The language items keep those captions
    // in English as well.
    EXPECT_EQ(w.menuItem(mw::menu::kRedo).caption(), mw::menu::kRedo);
    EXPECT_EQ(w.menuItem(mw::menu::kChinese).caption(), mw::menu::kChinese);
    EXPECT_EQ(w.menuItem(mw::menu::kEnglish).caption(), mw::menu::kEnglish);
    EXPECT_EQ(w.menuItem(mw::menu::kThemeCustom).caption(), "&C. 自定义");

    // From here on, the English texts are compared character for character, including double
    // spaces and full-width brackets.
    choose(mw::menu::kEnglish);
    EXPECT_EQ(w.menuItem(mw::menu::kFontLarger).caption(), "&B. Lager");
    EXPECT_EQ(w.menuItem(mw::menu::kSnapshotQfd).caption(), "&Q. Snapshot for QFD  (relevant components)");
    EXPECT_EQ(w.menuItem(mw::menu::kInspectRoof).caption(), "&R. Mark correlation (right-click)");
    EXPECT_EQ(w.menuItem(mw::menu::kRoofHeightCustom).caption(), "&D. Customized...");
    EXPECT_EQ(w.menuItem(mw::menu::kFontCustom).caption(), "&C. Customized");
    EXPECT_EQ(w.menuItem(mw::menu::kChinese).caption(), mw::menu::kChinese);
    EXPECT_EQ(w.menuItem(mw::menu::kEnglish).caption(), mw::menu::kEnglish);
    EXPECT_EQ(w.menuItem(mw::menu::kRoofHigher).caption(), "&A. + 10");
    // The heading label and the grid cell of the same heading hold separate texts and are checked
    // separately.
    EXPECT_EQ(w.label(mw::HeadingLabelName(29)).caption(), "Realtive weights");
    EXPECT_EQ(core::Grid().cellText(L.c + 8, 0), "Relative weights");
    EXPECT_EQ(core::Grid().cellText(L.c + 9, L.t + 11 - L.o), "Strong relationship（9）");
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(0), "Welcome to \"QFD\"!");
}

} // namespace
