// Registering window definitions: every property a definition sets must be one
// its kind honours, and pictures named by definitions are drawn.

#include "platform/controls.h"
#include "platform/image.h"
#include "platform/window_def.h"
#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include "resources/pictures.h"
#include "resources/window_defs.h"

#include "tests/support/program.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using platform::ControlDef;
using platform::Kind;
using platform::WindowDef;

// Builds a 20 x 20 control definition of the given kind. An empty parent string leaves the control
// at the window's top level. The property list is moved in, so each case owns its own copy.
ControlDef control(const char* name, Kind kind, std::vector<std::pair<std::string, std::string>> props = {},
                   const char* parent = "") {
    ControlDef d;
    d.name = name;
    d.kind = kind;
    d.width = 20;
    d.height = 20;
    d.props = std::move(props);
    d.parent = parent;
    return d;
}

// Each case registers one window named W and passes an error string for RegisterWindowDef to fill.
// The call must return false exactly when the case names an error, and the message must match that
// text word for word.
TEST(WindowDefs, RegistrationRefusesWhatNoControlHonours) {
    // The pictures must be registered first: only then does redcross resolve in the accepted case
    // while nothing stays unknown.
    resources::RegisterPictures();
    struct Case {
        const char* what;
        std::vector<ControlDef> controls;
        std::vector<std::pair<std::string, std::string>> windowProps;
        // Any other text is the whole expected message. It starts with W/ and the control's name,
        // or with the word window when the fault lies in the window's own properties.
        const char* error; // empty: accepted
    };
    // Order counts in the parent case: b names a as its parent and a is in the list, but a comes
    // after b, so b is refused.
    const Case cases[] = {
        {"known properties",
         {control("a", Kind::Label,
                  {{"backColor", "255"},
                   {"picture", "redcross"},
                   {"gradientMode", "2"},
                   {"gradientColor1", "1"},
                   {"gradientColor2", "2"},
                   {"gradientColor3", "3"}})},
         {},
         ""},
        {"a misspelt property",
         {control("a", Kind::Label, {{"backColour", "255"}})},
         {},
         "W/a: its kind has no property backColour"},
        {"a property of another kind",
         {control("t", Kind::Timer, {{"multiline", "1"}})},
         {},
         "W/t: its kind has no property multiline"},
        {"an unknown picture",
         {control("a", Kind::Label, {{"picture", "nothing"}})},
         {},
         "W/a: no picture named nothing"},
        {"two controls of one name",
         {control("a", Kind::Label), control("a", Kind::EditBox)},
         {},
         "W/a: a second control of that name"},
        {"a parent defined later",
         {control("b", Kind::Label, {}, "a"), control("a", Kind::DrawPanel)},
         {},
         "W/b: its parent a is no earlier control"},
        {"an unknown window property", {}, {{"colour", "1"}}, "window W: unknown property colour"},
    };
    // The first case registers W successfully, and the later cases reuse that name while expecting
    // only their own message, so a name already registered is not refused on that ground alone.
    for (const Case& c : cases) {
        WindowDef def;
        def.name = "W";
        def.controls = c.controls;
        def.props = c.windowProps;
        std::string error;
        const bool ok = platform::RegisterWindowDef(def, &error);
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// Each window definition the program builds must pass the same checks. If one fails, its name and
// the refusal message appear together.
TEST(WindowDefs, EveryProgramWindowRegisters) {
    resources::RegisterPictures();
    for (const WindowDef& def :
         {resources::MainWindowDef(), resources::CompareWindowDef(), resources::MemoWindowDef(),
          resources::AllCorrelationsWindowDef(), resources::ThemeWindowDef(), resources::StartWindowDef()}) {
        std::string error;
        EXPECT_TRUE(platform::RegisterWindowDef(def, &error)) << def.name << ": " << error;
    }
}

TEST(WindowDefs, TheClearModeSwatchShowsItsRedCross) {
    platform::Window& w = qfdtest::StartProgram();
    platform::Label& swatch = w.label(mw::kClearSwatch);
    // picture() holds the encoded PNG bytes. DecodePng turns them into a 13 x 13 image here, and
    // gives an empty optional for bytes that are no PNG, as the last check shows.
    ASSERT_FALSE(swatch.picture().empty());
    const std::optional<platform::RgbaImage> png = platform::DecodePng(swatch.picture());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 13);
    EXPECT_EQ(png->height, 13);
    // The grab is taken from the label's widget, so the checks see the picture as the label draws
    // it over its own ground, not the decoded bytes.
    const QImage shown = swatch.widget()->grab().toImage();
    // The cross's centre is red, a corner shows the label's own ground.
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
    EXPECT_LT(centre.blue(), 60);
    EXPECT_FALSE(platform::DecodePng("not a picture"));
}

// The all-correlations headings run from their mark colour through white back
// to it, left to right, with their count in black in the middle.
TEST(WindowDefs, TheCorrelationHeadingsShowTheirLeftToRightGradient) {
    qfdtest::StartProgram();
    qfdtest::ChooseMenuItem(mw::menu::kPreviewCorrelations);
    platform::Window* w = platform::FindWindow(corrw::kWindow);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* heading;
        QColor mark;
    };
    for (const Case& c : {Case{corrw::kPositiveHeading, QColor(0, 0, 0x80)},
                          Case{corrw::kNegativeHeading, QColor(0xC0, 0x60, 0)}}) {
        platform::Label& heading = w->label(c.heading);
        // Mode 2 is the gradient these headings are defined with, and a text colour of 0 is the
        // black count the comment above describes.
        EXPECT_EQ(heading.gradientMode(), 2) << c.heading;
        EXPECT_EQ(heading.textColor(), 0u) << c.heading;
        const QImage shown = heading.widget()->grab().toImage();
        // Two colours count as near when every channel differs by at most 8. For example, (0, 0,
        // 0x80) and (4, 2, 0x7A) are near, since the blue channels differ by 6.
        auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
                   std::abs(a.blue() - b.blue()) <= 8;
        };
        // The top pixel row lies above the text.
        EXPECT_TRUE(near(shown.pixelColor(0, 0), c.mark)) << c.heading;
        // The column halfway across must be white, and the last column returns to the mark colour.
        EXPECT_TRUE(near(shown.pixelColor(shown.width() / 2, 0), Qt::white)) << c.heading;
        EXPECT_TRUE(near(shown.pixelColor(shown.width() - 1, 0), c.mark)) << c.heading;
        // The middle of the left half mixes the two.
        const QColor quarter = shown.pixelColor(shown.width() / 4, 0);
        // A quarter of the way across, the pixel must be near neither end colour, which shows the
        // gradient blends rather than stepping from one colour to the other.
        EXPECT_FALSE(near(quarter, c.mark) || near(quarter, Qt::white)) << c.heading;
    }
}

} // namespace
