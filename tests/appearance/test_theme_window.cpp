// The custom theme window, driven as a user does: the Theme menu opens it, the
// pickers are clicked (the colour dialog answered by the scripted host), the
// red, green and blue boxes typed into, Apply and Cancel clicked and the close
// box pressed; then the window's controls, the stored settings and the theme
// of the program are read back.
#include "appearance/themes.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/color_picker.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/group_box.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "platform/style.h"
#include "tests/support/drawn_alone.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/memo_window.h"
#include "resources/theme_window.h"
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace memow = resources::memo_window;
namespace mw = resources::main_window;
namespace tw = resources::theme_window;

namespace {

using core::g;
using platform::Colour;
using platform::Window;

// The six Theme menu items, the presets first and the custom item last; expectMark walks all of
// them, so the check must sit on exactly one.
const char* const kThemeItems[] = {mw::menu::kThemeGrey,   mw::menu::kThemeBlue, mw::menu::kThemeGreen,
                                   mw::menu::kThemeYellow, mw::menu::kThemeRed,  mw::menu::kThemeCustom};

// The blue preset: back 0xFFE1E1, line 0xFF8800, text 0, marker 0x0080FF.
constexpr const char* kBlue = "Theme=1";

// Reads one key of the Settings section of config.ini in the program's folder; a key never written
// compares equal to "" below, e.g. ThemeB before Apply.
std::string stored(const std::string& key) {
    return platform::IniReadValue(qfdtest::programDir() + "/config.ini", "Settings", key);
}

// Shared by every test here. start writes the settings and starts the program, open shows the
// theme window, and the static helpers drive its controls as a user would, each ending with settle
// so the event loop has handled the input before anything is read back.
class ThemeWindow : public ::testing::Test {
protected:
    // The settings must be written before StartProgram because start-up reads them; clearing the
    // shown dialogs afterwards keeps anything shown while starting out of the later counts of
    // messages and colour dialogs.
    Window& start(const std::string& settings) {
        qfdtest::WriteSettings(settings);
        // Kept for expectMark and for the checks on the main window's colours, so tests that use
        // main must call start first.
        main = &qfdtest::StartProgram();
        qfdtest::dialogs().clearShown();
        return *main;
    }
    // Goes through the menu item as a user does, then finds the window by name; when it is already
    // open the same Window comes back (see ChoosingTheItemAgainBringsTheOpenWindowToTheFront).
    Window& open() {
        qfdtest::ChooseMenuItem(mw::menu::kThemeCustom);
        Window* w = platform::FindWindow(tw::kWindow);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Null once the window has closed; the closing tests compare it with nullptr.
    static Window* window() { return platform::FindWindow(tw::kWindow); }

    // Selects the box's text and types keys over it, as a user does.
    static void type(Window& w, const char* box, const char* keys) {
        QWidget* edit = w.control(box).widget();
        edit->setFocus();
        // Ctrl+A selects the whole content first, so the typed keys replace it instead of being
        // added to it: "300" typed over "0" gives "300", not "0300", before the box corrects it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
        qfdtest::settle();
    }
    static void clear(Window& w, const char* box) {
        QWidget* edit = w.control(box).widget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Select-all then Delete leaves the box empty; the window is expected to write "0" back
        // into it (see BoxesAreCorrectedInPlaceAndComposeTheirGroup).
        QTest::keyClick(edit, Qt::Key_Delete);
        qfdtest::settle();
    }
    // Clicks a picker; the colour dialog answers with colour (nullopt: cancel).
    static void pick(Window& w, const char* picker, std::optional<Colour> colour) {
        // The answer is queued before the click because the dialog opens from within the click;
        // nullopt makes the scripted dialog answer as cancelled.
        qfdtest::dialogs().queueColor(colour);
        QTest::mouseClick(w.control(picker).widget(), Qt::LeftButton);
        qfdtest::settle();
    }
    static void click(Window& w, const char* button) {
        QTest::mouseClick(w.control(button).widget(), Qt::LeftButton);
        qfdtest::settle();
    }
    // Chooses a line type with the keys on the closed list.
    static void chooseLineType(Window& w, int index) {
        // Home first puts the closed list on item 0, so index presses of Down reach item index
        // whatever was selected before, including nothing (-1).
        auto* list = static_cast<QComboBox*>(w.control(tw::kLineTypeList).widget());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
        qfdtest::settle();
    }

    static Colour colourOf(Window& w, const char* picker) {
        return w.get<platform::ColorPicker>(picker).color();
    }
    // The three boxes' texts in the group's order, red, green, blue, which are the low, middle and
    // high bytes of a Colour: 0xFFE1E1 gives "225", "225", "255".
    static std::vector<std::string> boxes(Window& w, const tw::ColourGroup& group) {
        std::vector<std::string> texts;
        for (const char* box : group.boxes) texts.push_back(w.editBox(box).content());
        return texts;
    }
    static platform::ComboBox& list(Window& w) { return w.get<platform::ComboBox>(tw::kLineTypeList); }

    // Every theme item is checked, so apart from item being marked, each other item must be
    // unmarked.
    void expectMark(const char* item) {
        for (const char* it : kThemeItems)
            EXPECT_EQ(main->menuItem(it).checked(), std::string(it) == item) << it;
    }
    // The preview box and its three lines take the line colour; the preview label carries both the
    // background and the text colour.
    void expectPreview(Window& w, Colour back, Colour line, Colour text) {
        EXPECT_EQ(w.shape(tw::kPreviewBox).backColor(), back);
        for (const char* name :
             {tw::kPreviewBox, tw::kPreviewTopLine, tw::kPreviewVerticalLine, tw::kPreviewBottomLine})
            EXPECT_EQ(w.shape(name).lineColor(), line) << name;
        EXPECT_EQ(w.label(tw::kPreviewText).backColor(), back);
        EXPECT_EQ(w.label(tw::kPreviewText).textColor(), text);
    }
    // The one message of a refused background, answered with OK beforehand.
    void expectRefusal(const char* text, const char* caption) {
        // Only requests of kind "message" are counted, so colour dialogs shown in the same test do
        // not upset the count of one.
        const auto& shown = qfdtest::dialogs().shown();
        std::vector<platform::DialogRequest> messages;
        for (const auto& r : shown)
            if (r.kind == "message") messages.push_back(r);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, text);
        EXPECT_EQ(messages[0].caption, caption);
        EXPECT_EQ(messages[0].style, 16);
        // The message is owned by the main window, not the theme window; pending 0 shows the OK
        // queued beforehand was used up by this message.
        EXPECT_EQ(messages[0].owner, mw::kWindow);
        EXPECT_EQ(qfdtest::dialogs().pending(), 0u);
    }

    Window* main = nullptr;
};

// The blue preset's background and line colours as the boxes show them: 0xFFE1E1 and 0xFF8800 read
// with red in the low byte.
const std::vector<std::string> kBlueBack{"225", "225", "255"};
const std::vector<std::string> kBlueLine{"0", "136", "255"};
const std::vector<std::string> kBlack{"0", "0", "0"};

// ---- opening -------------------------------------------------------------------

struct Place {
    const char* name;
    // An empty string, not null, marks a control placed straight on the window's client area; the
    // check below tests its first character.
    const char* parent; // empty: the window
    int left, top, width, height;
};

// Every control: groups and what they hold, the preview, the buttons.
std::vector<Place> expectedPlaces() {
    std::vector<Place> places;
    // Three colour groups side by side at these lefts, each holding a picker and three
    // caption-and-box rows 30 pixels apart, at tops 55, 85 and 115.
    const int groupLeft[3] = {3, 140, 276};
    for (int i = 0; i < 3; ++i) {
        const tw::ColourGroup& group = *tw::kColourGroups[i];
        places.push_back({group.group, "", groupLeft[i], 6, 115, 145});
        places.push_back({group.picker, group.group, 5, 21, 105, 24});
        for (int row = 0; row < 3; ++row) {
            places.push_back({group.captions[row], group.group, 6, 55 + 30 * row, 35, 20});
            places.push_back({group.boxes[row], group.group, 41, 55 + 30 * row, 49, 20});
        }
    }
    // The marker group with its two captions, picker and list, then the preview pieces and the two
    // buttons; the preview's top line, bottom line and text sit inside the preview box, while its
    // vertical line and shape sit on the window itself.
    const Place rest[] = {
        {tw::kMarkerGroup, "", 3, 152, 253, 65},
        {tw::kMarkerColourCaption, tw::kMarkerGroup, 8, 13, 60, 20},
        {tw::kMarkerPicker, tw::kMarkerGroup, 7, 36, 110, 22},
        {tw::kLineTypeCaption, tw::kMarkerGroup, 131, 13, 60, 20},
        {tw::kLineTypeList, tw::kMarkerGroup, 130, 36, 110, 20},
        {tw::kPreviewBox, "", 276, 160, 55, 57},
        {tw::kPreviewTopLine, tw::kPreviewBox, 0, 20, 54, 1},
        {tw::kPreviewBottomLine, tw::kPreviewBox, 0, 39, 54, 1},
        {tw::kPreviewText, tw::kPreviewBox, 7, 3, 20, 16},
        {tw::kPreviewVerticalLine, "", 308, 161, 1, 56},
        {tw::kPreviewShape, "", 309, 181, 21, 18},
        {tw::kApplyButton, "", 339, 159, 51, 20},
        {tw::kCancelButton, "", 339, 197, 51, 20},
    };
    places.insert(places.end(), std::begin(rest), std::end(rest));
    return places;
}

TEST_F(ThemeWindow, OpensNonModalOnTopWithEveryControlInItsPlace) {
    start(kBlue);
    Window& w = open();
    EXPECT_EQ(w.left(), 50);
    EXPECT_EQ(w.top(), 50);
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), 250);
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.qwindow()->isVisible());
    EXPECT_EQ(w.qwindow()->windowModality(), Qt::NonModal);
    EXPECT_TRUE(w.alwaysOnTop());
    EXPECT_TRUE(w.qwindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.parentWindow(), main);

    const std::vector<Place> places = expectedPlaces();
    // Comparing the counts catches an extra control, and finding every name catches a lost one, so
    // the window's controls must match this list exactly.
    EXPECT_EQ(places.size(), w.controls().size()) << "no control more, none less";
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        platform::Control* c = w.find(p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->left(), p.left);
        EXPECT_EQ(c->top(), p.top);
        EXPECT_EQ(c->width(), p.width);
        EXPECT_EQ(c->height(), p.height);
        // *p.parent is false only for the empty string, so controls placed on the window are
        // hosted by the client widget.
        QWidget* host = *p.parent ? w.control(p.parent).widget() : w.client();
        EXPECT_EQ(c->widget()->parentWidget(), host);
        // Both the control's own geometry and its Qt widget's geometry are checked, so what the
        // wrapper reports and what is drawn cannot disagree.
        EXPECT_EQ(c->widget()->geometry(), QRect(p.left, p.top, p.width, p.height));
        EXPECT_TRUE(c->widget()->isVisible());
    }
    for (const char* name : tw::kGroups) EXPECT_NE(dynamic_cast<platform::GroupBox*>(w.find(name)), nullptr);
    for (const tw::ColourGroup* group : tw::kColourGroups) {
        EXPECT_NE(dynamic_cast<platform::ColorPicker*>(w.find(group->picker)), nullptr);
        for (const char* box : group->boxes)
            EXPECT_NE(dynamic_cast<platform::EditBox*>(w.find(box)), nullptr);
    }
    EXPECT_NE(dynamic_cast<platform::ColorPicker*>(w.find(tw::kMarkerPicker)), nullptr);

    // The three line types, nothing selected without a stored custom theme.
    platform::ComboBox& types = list(w);
    ASSERT_EQ(types.itemCount(), 3);
    // Each item's data is its index 0 to 2; Apply stores index + 1 (index 1 is stored as ThemeT=2
    // in ApplyStoresTheCustomTheme...).
    const char* texts[] = {"----------", "—————", "……………"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(types.itemText(i), texts[i]);
        EXPECT_EQ(types.itemData(i), i);
    }
    // Nothing is selected because "Theme=1" stores no ThemeT; expectMark shows that opening
    // already moves the menu check to the custom item.
    EXPECT_EQ(types.currentIndex(), -1);
    expectMark(mw::menu::kThemeCustom);
}

TEST_F(ThemeWindow, IsColouredWithTheCurrentThemeAndStartsFromItsColours) {
    start(kBlue);
    Window& w = open();
    EXPECT_EQ(w.backColor(), 0xFFE1E1u);
    for (const char* name : tw::kGroups) {
        EXPECT_EQ(w.get<platform::GroupBox>(name).backColor(), 0xFFE1E1u) << name;
        EXPECT_EQ(w.get<platform::GroupBox>(name).textColor(), 0u) << name;
    }
    for (const char* name : tw::kLabels) {
        EXPECT_EQ(w.label(name).backColor(), 0xFFE1E1u) << name;
        EXPECT_EQ(w.label(name).textColor(), 0u) << name;
    }
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0xFFE1E1u);
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), 0xFF8800u);
    EXPECT_EQ(colourOf(w, tw::kTextGroup.picker), 0u);
    EXPECT_EQ(colourOf(w, tw::kMarkerPicker), 0x0080FFu);
    EXPECT_EQ(boxes(w, tw::kBackGroup), kBlueBack);
    EXPECT_EQ(boxes(w, tw::kLineGroup), kBlueLine);
    EXPECT_EQ(boxes(w, tw::kTextGroup), kBlack);
    // The line-type list is drawn in the marker colour, so the marker picker and the list change
    // colour together.
    EXPECT_EQ(list(w).textColor(), 0x0080FFu);
    expectPreview(w, 0xFFE1E1, 0xFF8800, 0);
    // Opening is working state only.
    EXPECT_EQ(g.themeBackColour, 0xFFE1E1u);
    // The stored Theme key and the menu's colour scheme keep the blue preset's values until Apply,
    // and opening shows no dialog.
    EXPECT_EQ(stored("Theme"), "1");
    EXPECT_EQ(main->get<platform::StyledMenu>(mw::kStyledMenu).colorScheme(), 1);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

TEST_F(ThemeWindow, ChineseCaptions) {
    start(kBlue);
    Window& w = open();
    EXPECT_EQ(w.caption(), "主题自定义");
    EXPECT_EQ(w.get<platform::Button>(tw::kApplyButton).caption(), "应用");
    EXPECT_EQ(w.get<platform::Button>(tw::kCancelButton).caption(), "取消");
    const char* channels[] = {"红", "绿", "蓝"};
    for (const tw::ColourGroup* group : tw::kColourGroups)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.label(group->captions[i]).caption(), channels[i]);
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kBackGroup.group).caption(), "背景颜色");
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kLineGroup.group).caption(), "线条颜色");
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kTextGroup.group).caption(), "文本颜色");
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kMarkerGroup).caption(), "标记线");
    EXPECT_EQ(w.label(tw::kMarkerColourCaption).caption(), "颜色");
    EXPECT_EQ(w.label(tw::kLineTypeCaption).caption(), "线型");
    EXPECT_EQ(w.label(tw::kPreviewText).caption(), "QFD");
}

TEST_F(ThemeWindow, EnglishCaptionsIncludingEveryChannelLabel) {
    // "Lan=EN" with no Theme key: the language of the captions comes from this setting alone.
    start("Lan=EN");
    Window& w = open();
    EXPECT_EQ(w.caption(), "Theme customization");
    EXPECT_EQ(w.get<platform::Button>(tw::kApplyButton).caption(), "Apply");
    EXPECT_EQ(w.get<platform::Button>(tw::kCancelButton).caption(), "Cancel");
    const char* channels[] = {"Red", "Green", "Blue"};
    for (const tw::ColourGroup* group : tw::kColourGroups)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.label(group->captions[i]).caption(), channels[i]) << group->captions[i];
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kBackGroup.group).caption(), "Background color");
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kLineGroup.group).caption(), "Line color");
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kTextGroup.group).caption(), "Text color");
    EXPECT_EQ(w.get<platform::GroupBox>(tw::kMarkerGroup).caption(), "Mark line");
    // In English the marker group's colour caption reads "Line color", the same words as the line
    // group.
    EXPECT_EQ(w.label(tw::kMarkerColourCaption).caption(), "Line color");
    EXPECT_EQ(w.label(tw::kLineTypeCaption).caption(), "Line type");
}

// The parameter is true for English; both languages run on the blue theme.
class ThemeWindowLanguage : public ThemeWindow, public ::testing::WithParamInterface<bool> {};

// The marker group's caption is seen whole: neither the frames of the colour
// groups above it nor the controls it holds (the colour and line-type
// captions right under it) draw over its letters.
TEST_P(ThemeWindowLanguage, MarkerCaptionIsSeenWhole) {
    // The blue theme's black text can be told from the frames' grey and white by brightness alone,
    // which the pixel tests below rely on.
    start(GetParam() ? "Lan=EN\nTheme=1" : kBlue);
    Window& w = open();
    qfdtest::settle();
    // The blue theme's text is black; the frames are grey and white on its light ground.
    QRect letters;
    // DrawnAlone gives the marker group's pixels as it paints on its own; pixels darker than grey
    // 100 are taken as its caption's letters, and their bounding box is built up one pixel at a
    // time.
    const std::vector<std::pair<QPoint, QRgb>> caption = qfdtest::DrawnAlone(w, w.control(tw::kMarkerGroup));
    for (const auto& [at, rgb] : caption)
        if (qGray(rgb) < 100) letters |= QRect(at, QSize(1, 1));
    ASSERT_FALSE(letters.isEmpty()) << "the caption is drawn";
    // Letters within 20 pixels of the group's top belong to its caption rather than to the
    // captions it holds.
    EXPECT_LT(letters.bottom(), w.control(tw::kMarkerGroup).top() + 20) << "the letters are the caption's";

    const QImage seen = w.client()->grab().toImage();
    int covered = 0;
    // Inside that box, any pixel whose colour on screen differs from the group painted alone has
    // been drawn over by another control.
    for (const auto& [at, rgb] : caption)
        if (letters.contains(at) && seen.pixel(at) != rgb) ++covered;
    EXPECT_EQ(covered, 0) << "pixels of the caption's letters drawn over, in " << letters.x() << ","
                          << letters.y() << " " << letters.width() << "x" << letters.height();

    for (const tw::ColourGroup* group : tw::kColourGroups) {
        int frame = 0;
        for (const auto& [at, rgb] : qfdtest::DrawnAlone(w, w.control(group->group))) {
            // Only grey 160 and white pixels count as a colour group's frame; requiring at least
            // one keeps a group that draws no frame from passing.
            if (rgb != qRgb(160, 160, 160) && rgb != qRgb(255, 255, 255)) continue;
            ++frame;
            EXPECT_FALSE(letters.contains(at)) << group->group << " frame at " << at.x() << "," << at.y();
        }
        EXPECT_GT(frame, 0) << group->group << " draws its frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ThemeWindowLanguage, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "English" : "Chinese"; });

// ---- the stored custom theme ----------------------------------------------------

struct StoredCase {
    const char* name;
    const char* settings;
    Colour back, line, text, marker;
    // The expected list index, -1 for nothing selected; the stored ThemeT is this index + 1.
    int lineType;
    // The expected colour scheme of the main window's styled menu after start-up.
    int menuScheme;
};

// gtest prints a parameter through PrintTo, so failures name the case instead of dumping its
// bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredTheme : public ThemeWindow, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTheme, FillsThePickersAndTheList) {
    const StoredCase& c = GetParam();
    start(c.settings);
    Window& w = open();
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), c.back);
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), c.line);
    EXPECT_EQ(colourOf(w, tw::kTextGroup.picker), c.text);
    EXPECT_EQ(colourOf(w, tw::kMarkerPicker), c.marker);
    EXPECT_EQ(list(w).currentIndex(), c.lineType);
    EXPECT_EQ(list(w).textColor(), c.marker);
    EXPECT_EQ(main->get<platform::StyledMenu>(mw::kStyledMenu).colorScheme(), c.menuScheme);
    // The expected box texts from the background's bytes, low byte first: 13158600 is 0xC8C8C8 and
    // gives "200", "200", "200".
    const std::vector<std::string> back{std::to_string(c.back & 0xFF), std::to_string((c.back >> 8) & 0xFF),
                                        std::to_string((c.back >> 16) & 0xFF)};
    EXPECT_EQ(boxes(w, tw::kBackGroup), back);
    expectPreview(w, c.back, c.line, c.text);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty()) << "a stored theme is never refused with a message";
}

// ThemeT 1 to 3 selects items 0 to 2, while 0 or 7 selects nothing but keeps the colours, and
// fractions are cut (100.9 gives 100). A missing or non-numeric colour, one past 24 bits
// (16777216), or a background of 8388608 (0x800000, refused in RefusedBackground) shows the blue
// preset that Theme=1 names, with scheme 1; an empty file shows 0xECECEC and 0x808080 with scheme
// 2.
const StoredCase kStoredCases[] = {
    {"Complete", "Theme=1\nThemeB=13158600\nThemeL=255\nThemeF=65280\nThemeM=16711680\nThemeT=2", 13158600,
     255, 65280, 16711680, 1, 0},
    {"CompleteAndCurrent", "Theme=6\nThemeB=13158600\nThemeL=255\nThemeF=65280\nThemeM=16711680\nThemeT=3",
     13158600, 255, 65280, 16711680, 2, 0},
    {"FractionTruncated", "Theme=1\nThemeB=100.9\nThemeL=1\nThemeF=2\nThemeM=3.9\nThemeT=1", 100, 1, 2, 3, 0,
     0},
    {"StyleOutOfRange", "Theme=1\nThemeB=100\nThemeL=1\nThemeF=2\nThemeM=3\nThemeT=7", 100, 1, 2, 3, -1, 0},
    {"StyleZero", "Theme=1\nThemeB=100\nThemeL=1\nThemeF=2\nThemeM=3\nThemeT=0", 100, 1, 2, 3, -1, 0},
    {"NoStyle", "Theme=1\nThemeB=100\nThemeL=1\nThemeF=2\nThemeM=3", 0xFFE1E1, 0xFF8800, 0, 0x0080FF, -1, 1},
    {"MissingColour", "Theme=1\nThemeB=100\nThemeL=1\nThemeM=3\nThemeT=1", 0xFFE1E1, 0xFF8800, 0, 0x0080FF,
     -1, 1},
    {"NoNumber", "Theme=1\nThemeB=100\nThemeL=1\nThemeF=black\nThemeM=3\nThemeT=1", 0xFFE1E1, 0xFF8800, 0,
     0x0080FF, -1, 1},
    {"TooLarge", "Theme=1\nThemeB=16777216\nThemeL=1\nThemeF=2\nThemeM=3\nThemeT=1", 0xFFE1E1, 0xFF8800, 0,
     0x0080FF, -1, 1},
    {"MarkBackground", "Theme=1\nThemeB=8388608\nThemeL=1\nThemeF=2\nThemeM=3\nThemeT=1", 0xFFE1E1, 0xFF8800,
     0, 0x0080FF, -1, 1},
    {"FreshInstallation", "", 0xECECEC, 0x808080, 0, 0, -1, 2},
};

INSTANTIATE_TEST_SUITE_P(Settings, StoredTheme, ::testing::ValuesIn(kStoredCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- pickers -------------------------------------------------------------------------

TEST_F(ThemeWindow, PickersFillTheirBoxesThePreviewAndTheListColour) {
    start(kBlue);
    Window& w = open();
    // 0x123456 holds red 0x56, green 0x34 and blue 0x12, hence the boxes 86, 52, 18.
    pick(w, tw::kLineGroup.picker, 0x123456);
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), 0x123456u);
    EXPECT_EQ(boxes(w, tw::kLineGroup), (std::vector<std::string>{"86", "52", "18"}));
    expectPreview(w, 0xFFE1E1, 0x123456, 0);

    pick(w, tw::kTextGroup.picker, 0x00FF00);
    EXPECT_EQ(boxes(w, tw::kTextGroup), (std::vector<std::string>{"0", "255", "0"}));
    expectPreview(w, 0xFFE1E1, 0x123456, 0x00FF00);

    // 0x336699 gives red 153, green 102, blue 51; it is not one of the refused background colours.
    pick(w, tw::kBackGroup.picker, 0x336699);
    EXPECT_EQ(boxes(w, tw::kBackGroup), (std::vector<std::string>{"153", "102", "51"}));
    expectPreview(w, 0x336699, 0x123456, 0x00FF00);

    // The marker has no boxes; its picker and the list's text colour are all that change.
    pick(w, tw::kMarkerPicker, 0x0000FF);
    EXPECT_EQ(colourOf(w, tw::kMarkerPicker), 0x0000FFu);
    EXPECT_EQ(list(w).textColor(), 0x0000FFu);

    // A cancelled dialog changes nothing.
    pick(w, tw::kLineGroup.picker, std::nullopt);
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), 0x123456u);
    EXPECT_EQ(boxes(w, tw::kLineGroup), (std::vector<std::string>{"86", "52", "18"}));

    // Each dialog started at its picker's colour, over the theme window.
    const auto& shown = qfdtest::dialogs().shown();
    // Five colour dialogs, the cancelled one included, each opened at its picker's colour at that
    // moment, so the last starts at the 0x123456 picked earlier rather than blue's line colour.
    ASSERT_EQ(shown.size(), 5u);
    const Colour initial[] = {0xFF8800, 0, 0xFFE1E1, 0x0080FF, 0x123456};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i].kind, "color");
        EXPECT_EQ(shown[i].owner, tw::kWindow);
        EXPECT_EQ(shown[i].color, initial[i]) << i;
    }
    // Working state only: the theme and the settings wait for Apply.
    EXPECT_EQ(g.themeBackColour, 0xFFE1E1u);
    EXPECT_EQ(g.themeMarkerColour, 0x0080FFu);
    EXPECT_EQ(stored("Theme"), "1");
    // ThemeB has not been written yet, so it reads empty, and the main window keeps blue's
    // background.
    EXPECT_EQ(stored("ThemeB"), "");
    EXPECT_EQ(main->backColor(), 0xFFE1E1u);
}

struct RefusalCase {
    const char* name;
    Colour colour;
    bool english;
    const char* text;
    const char* caption;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kEnglishRefusal = "This color conflicts with an existing color. Please reselect!";
constexpr const char* kChineseRefusal = "此色与现有颜色冲突，请重新选择！";

class RefusedBackground : public ThemeWindow, public ::testing::WithParamInterface<RefusalCase> {};

// A background picked as either colour of kRefusalCases is replaced by black (0) in the picker,
// the boxes and the preview, while the line colour stays blue's.
TEST_P(RefusedBackground, ARoofMarkColourBecomesBlackWithTheMessage) {
    const RefusalCase& c = GetParam();
    start(std::string(kBlue) + (c.english ? "\nLan=EN" : ""));
    Window& w = open();
    // The geometry is saved before the click so the test can show the refusal neither moves nor
    // resizes the window.
    const QRect place = w.qwindow()->geometry();
    // Both answers are queued before the click: the colour dialog takes the colour, and the
    // refusal message that follows takes the OK.
    qfdtest::dialogs().queueColor(c.colour);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    QTest::mouseClick(w.control(tw::kBackGroup.picker).widget(), Qt::LeftButton);
    qfdtest::settle();
    expectRefusal(c.text, c.caption);
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0u);
    EXPECT_EQ(boxes(w, tw::kBackGroup), kBlack);
    expectPreview(w, 0, 0xFF8800, 0);
    // The window no longer stays on top, and stays where it is.
    EXPECT_FALSE(w.alwaysOnTop());
    EXPECT_TRUE(w.qwindow()->isVisible());
    EXPECT_EQ(w.qwindow()->geometry(), place);
}

// 0x800000 is red 0, green 0, blue 128, and 0x0060C0 is red 192, green 96, blue 0; both are
// refused in either language, with only the text and caption changing.
const RefusalCase kRefusalCases[] = {
    {"PositiveChinese", 0x800000, false, kChineseRefusal, "信息："},
    {"NegativeChinese", 0x0060C0, false, kChineseRefusal, "信息："},
    {"PositiveEnglish", 0x800000, true, kEnglishRefusal, "Message:"},
    {"NegativeEnglish", 0x0060C0, true, kEnglishRefusal, "Message:"},
};

INSTANTIATE_TEST_SUITE_P(Colours, RefusedBackground, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ThemeWindow, APickerComposesItsGroupOnceAllThreeBoxesAreWritten) {
    start(kBlue);
    Window& w = open();
    // Red 5, green 0, blue 128: no mark colour.
    type(w, tw::kBackGroup.boxes[0], "5");
    type(w, tw::kBackGroup.boxes[1], "0");
    type(w, tw::kBackGroup.boxes[2], "128");
    // Red 5, green 0, blue 128 compose to 0x800005, which differs from the refused 0x800000 only
    // in red and is accepted.
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0x800005u);
    // Red 0, green 50, blue 128: red written alone would give 0, 0, 128 on the way.
    pick(w, tw::kBackGroup.picker, 0x803200);
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0x803200u);
    EXPECT_EQ(boxes(w, tw::kBackGroup), (std::vector<std::string>{"0", "50", "128"}));
    expectPreview(w, 0x803200, 0xFF8800, 0);
    // With no refusal the window stays on top and no message is shown.
    EXPECT_TRUE(w.alwaysOnTop());
    for (const auto& r : qfdtest::dialogs().shown()) EXPECT_NE(r.kind, "message") << r.text;
}

// ---- typing into the boxes -------------------------------------------------------------

TEST_F(ThemeWindow, BoxesAreCorrectedInPlaceAndComposeTheirGroup) {
    start(kBlue);
    Window& w = open();
    // Blue's line colour is red 0, green 136, blue 255.
    type(w, tw::kLineGroup.boxes[0], "300");
    // 300 is corrected to 255 in place, so the colour becomes 0xFF88FF: red 255 in the low byte,
    // green 136, blue 255.
    EXPECT_EQ(w.editBox(tw::kLineGroup.boxes[0]).content(), "255");
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), 0xFF88FFu);
    expectPreview(w, 0xFFE1E1, 0xFF88FF, 0);

    clear(w, tw::kLineGroup.boxes[1]);
    // The emptied green box becomes "0", so the colour is red 255, green 0, blue 255 = 0xFF00FF.
    EXPECT_EQ(w.editBox(tw::kLineGroup.boxes[1]).content(), "0");
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), 0xFF00FFu);

    type(w, tw::kLineGroup.boxes[2], "abc");
    // Letters are also replaced by "0": red 255, green 0, blue 0 = 0x0000FF.
    EXPECT_EQ(w.editBox(tw::kLineGroup.boxes[2]).content(), "0");
    EXPECT_EQ(colourOf(w, tw::kLineGroup.picker), 0x0000FFu);

    // A fraction is cut off in the colour, the text stays as typed.
    type(w, tw::kTextGroup.boxes[0], "12.7");
    EXPECT_EQ(w.editBox(tw::kTextGroup.boxes[0]).content(), "12.7");
    // The text colour was black, so red 12 alone gives the value 12.
    EXPECT_EQ(colourOf(w, tw::kTextGroup.picker), 12u);
    expectPreview(w, 0xFFE1E1, 0x0000FF, 12);

    // A value a hair over 255 is left as typed, while 256 is corrected to "255".
    type(w, tw::kBackGroup.boxes[2], "255.00000001");
    EXPECT_EQ(w.editBox(tw::kBackGroup.boxes[2]).content(), "255.00000001");
    type(w, tw::kBackGroup.boxes[2], "256");
    EXPECT_EQ(w.editBox(tw::kBackGroup.boxes[2]).content(), "255");
    // Blue was already 255, so the background is blue's 0xFFE1E1 again.
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0xFFE1E1u);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty()) << "corrections show no message";
}

TEST_F(ThemeWindow, TypingAMarkColourIntoTheBackgroundBoxesIsRefused) {
    start(kBlue);
    Window& w = open();
    // The OK is queued before typing; the message only comes once the third box completes 0, 0,
    // 128.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // Red 0 over blue's 225 gives 0, 225, 255, then green 0 gives 0, 0, 255, and blue 128 gives
    // 0x800000, which is refused.
    type(w, tw::kBackGroup.boxes[0], "0");
    type(w, tw::kBackGroup.boxes[1], "0");
    type(w, tw::kBackGroup.boxes[2], "128");
    expectRefusal(kChineseRefusal, "信息：");
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0u);
    EXPECT_EQ(boxes(w, tw::kBackGroup), kBlack);
    expectPreview(w, 0, 0xFF8800, 0);
    EXPECT_FALSE(w.alwaysOnTop());
}

TEST_F(ThemeWindow, TypingTheNegativeMarkColourIsRefused) {
    start(kBlue);
    Window& w = open();
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // From blue's 225, 225, 255: 192, 225, 255, then 192, 96, 255, then 192, 96, 0.
    type(w, tw::kBackGroup.boxes[0], "192");
    type(w, tw::kBackGroup.boxes[1], "96");
    // 192, 96, 255 gives 0xFF60C0, which is accepted because blue is still 255; only blue 0 makes
    // the refused 0x0060C0.
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0xFF60C0u);
    type(w, tw::kBackGroup.boxes[2], "0");
    expectRefusal(kChineseRefusal, "信息：");
    EXPECT_EQ(colourOf(w, tw::kBackGroup.picker), 0u);
    EXPECT_EQ(boxes(w, tw::kBackGroup), kBlack);
}

// ---- Apply ------------------------------------------------------------------------------

TEST_F(ThemeWindow, ApplyStoresTheCustomThemeAndAppliesItToEveryLoadedWindow) {
    start(kBlue);
    // The memo window is opened first, so a second loaded window can show Apply recolouring more
    // than the main window.
    qfdtest::ChooseMenuItem(mw::menu::kMemo);
    Window* memo = platform::FindWindow(memow::kWindow);
    ASSERT_NE(memo, nullptr);
    Window& w = open();
    pick(w, tw::kBackGroup.picker, 0x336699);
    pick(w, tw::kLineGroup.picker, 0x123456);
    pick(w, tw::kTextGroup.picker, 0x00FF00);
    pick(w, tw::kMarkerPicker, 0x0000FF);
    // Item 1 becomes marker style 2 and is stored as ThemeT=2.
    chooseLineType(w, 1);
    EXPECT_EQ(list(w).currentIndex(), 1);
    click(w, tw::kApplyButton);

    EXPECT_EQ(g.themeBackColour, 0x336699u);
    EXPECT_EQ(g.themeLineColour, 0x123456u);
    EXPECT_EQ(g.themeTextColour, 0x00FF00u);
    EXPECT_EQ(g.themeMarkerColour, 0x0000FFu);
    EXPECT_EQ(g.themeMarkerStyle, 2);
    // Theme=6 is the custom theme; the colours are stored in decimal: 0x336699 is 3368601,
    // 0x123456 is 1193046, 0x00FF00 is 65280, 0x0000FF is 255.
    EXPECT_EQ(stored("Theme"), "6");
    EXPECT_EQ(stored("ThemeB"), "3368601");
    EXPECT_EQ(stored("ThemeL"), "1193046");
    EXPECT_EQ(stored("ThemeF"), "65280");
    EXPECT_EQ(stored("ThemeM"), "255");
    EXPECT_EQ(stored("ThemeT"), "2");

    // The main window and the memo window are painted at once.
    EXPECT_EQ(main->backColor(), 0x336699u);
    EXPECT_EQ(core::Grid().gridBackColor(), 0x336699u);
    EXPECT_EQ(core::Grid().gridLineColor(), 0x123456u);
    EXPECT_EQ(main->shape(mw::kRowMarkerTop).lineColor(), 0x0000FFu);
    EXPECT_EQ(main->shape(mw::kRowMarkerTop).lineStyle(), 2);
    EXPECT_EQ(main->label(mw::HeadingLabelName(1)).textColor(), 0x00FF00u);
    EXPECT_EQ(memo->backColor(), 0x336699u);
    EXPECT_EQ(memo->label(memow::kFileLine).textColor(), 0x00FF00u);

    // The window stays open, recoloured, on top; the marks and the looks stay.
    ASSERT_EQ(window(), &w);
    EXPECT_TRUE(w.qwindow()->isVisible());
    EXPECT_TRUE(w.alwaysOnTop());
    EXPECT_EQ(w.backColor(), 0x336699u);
    for (const char* name : tw::kGroups) EXPECT_EQ(w.get<platform::GroupBox>(name).textColor(), 0x00FF00u);
    for (const char* name : tw::kLabels) {
        EXPECT_EQ(w.label(name).backColor(), 0x336699u) << name;
        EXPECT_EQ(w.label(name).textColor(), 0x00FF00u) << name;
    }
    expectMark(mw::menu::kThemeCustom);
    EXPECT_EQ(platform::XpStyleGet(), 1);
    EXPECT_EQ(main->get<platform::StyledMenu>(mw::kStyledMenu).colorScheme(), 1);
}

TEST_F(ThemeWindow, ApplyWithoutALineTypeStoresDotsInTheKeysOrder) {
    // Empty settings hold no Theme key, so the window starts from the fresh installation's colours
    // with no list item selected.
    start("");
    ASSERT_EQ(platform::FileReadAll(core::SettingsPath())->find("Theme"), std::string::npos);
    Window& w = open();
    EXPECT_EQ(list(w).currentIndex(), -1);
    click(w, tw::kApplyButton);
    // With no line type chosen, Apply takes style 3, the dotted third item's index + 1.
    EXPECT_EQ(g.themeMarkerStyle, 3);
    const std::string file = *platform::FileReadAll(core::SettingsPath());
    // 15527148 is 0xECECEC and 8421504 is 0x808080, the fresh installation's colours in
    // kStoredCases; each line ends in CRLF.
    const char* lines[] = {"Theme=6\r\n",  "ThemeB=15527148\r\n", "ThemeL=8421504\r\n",
                           "ThemeF=0\r\n", "ThemeM=0\r\n",        "ThemeT=3\r\n"};
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = file.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << file;
        // Searching on from just past the previous match requires the keys to appear in this
        // order, not merely somewhere in the file.
        at = found + 1;
    }
}

TEST_F(ThemeWindow, ApplyPutsTheWindowOnTopAgainAfterARefusal) {
    start(kBlue);
    Window& w = open();
    // 0x800000 is refused, which turns the background black and drops the window's on-top state;
    // Apply then restores on-top and stores the black background as "0".
    qfdtest::dialogs().queueColor(0x800000);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    QTest::mouseClick(w.control(tw::kBackGroup.picker).widget(), Qt::LeftButton);
    qfdtest::settle();
    ASSERT_FALSE(w.alwaysOnTop());
    click(w, tw::kApplyButton);
    EXPECT_TRUE(w.alwaysOnTop());
    EXPECT_EQ(g.themeBackColour, 0u);
    EXPECT_EQ(stored("ThemeB"), "0");
}

TEST_F(ThemeWindow, TheNextStartShowsTheAppliedCustomTheme) {
    start(kBlue);
    Window& w = open();
    pick(w, tw::kBackGroup.picker, 0x336699);
    // Item 0 is stored as ThemeT=1 and read back below as marker style 1.
    chooseLineType(w, 0);
    click(w, tw::kApplyButton);
    // Cancel after Apply closes the window without undoing what Apply stored.
    click(w, tw::kCancelButton);

    // What start-up does with the stored settings, from a blank state.
    g.themeBackColour = g.themeLineColour = g.themeTextColour = g.themeMarkerColour = 0;
    g.themeMarkerStyle = 0;
    main->menuItem(mw::menu::kThemeCustom).setChecked(false);
    // The startup theme is selected from the settings first and then applied, which paints the
    // main window and its markers.
    appearance::SelectStartupTheme();
    appearance::ApplyTheme();
    expectMark(mw::menu::kThemeCustom);
    EXPECT_EQ(g.themeBackColour, 0x336699u);
    // The line colour was never picked, so blue's 0xFF8800 was stored and comes back.
    EXPECT_EQ(g.themeLineColour, 0xFF8800u);
    EXPECT_EQ(g.themeMarkerColour, 0x0080FFu);
    EXPECT_EQ(g.themeMarkerStyle, 1);
    EXPECT_EQ(main->backColor(), 0x336699u);
    EXPECT_EQ(main->shape(mw::kColumnMarkerLeft).lineStyle(), 1);

    // And the window opens from it again.
    Window& again = open();
    EXPECT_EQ(colourOf(again, tw::kBackGroup.picker), 0x336699u);
    EXPECT_EQ(list(again).currentIndex(), 0);
}

// ---- Cancel and the close box ----------------------------------------------------------------

struct CloseCase {
    const char* name;
    const char* settings;
    const char* mark;
    bool closeBox;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingUnapplied : public ThemeWindow, public ::testing::WithParamInterface<CloseCase> {};

// A new background is picked but never applied; Cancel or the close box must drop it and put the
// menu check back on the stored theme's item.
TEST_P(ClosingUnapplied, PutsTheMarkBackOnTheStoredTheme) {
    const CloseCase& c = GetParam();
    start(c.settings);
    // Read before the window opens, to show afterwards that nothing was applied.
    const Colour back = g.themeBackColour;
    Window& w = open();
    expectMark(mw::menu::kThemeCustom);
    pick(w, tw::kBackGroup.picker, 0x336699);
    if (c.closeBox)
        w.qwindow()->close();
    else
        QTest::mouseClick(w.control(tw::kCancelButton).widget(), Qt::LeftButton);
    qfdtest::settle();
    EXPECT_EQ(window(), nullptr);
    expectMark(c.mark);
    EXPECT_EQ(g.themeBackColour, back) << "nothing applied";
    EXPECT_EQ(main->backColor(), back);
}

// Empty settings put the mark back on grey, Theme=2 on green, Theme=4 on yellow and a stored
// Theme=6 on the custom item.
const CloseCase kCloseCases[] = {
    {"CancelOnAFreshInstallation", "", mw::menu::kThemeGrey, false},
    {"CloseBoxOnAFreshInstallation", "", mw::menu::kThemeGrey, true},
    {"CancelWithGreen", "Theme=2", mw::menu::kThemeGreen, false},
    {"CloseBoxWithYellow", "Theme=4", mw::menu::kThemeYellow, true},
    {"CancelWithTheStoredCustomTheme", "Theme=6\nThemeB=100\nThemeL=1\nThemeF=2\nThemeM=3\nThemeT=1",
     mw::menu::kThemeCustom, false},
};

INSTANTIATE_TEST_SUITE_P(Settings, ClosingUnapplied, ::testing::ValuesIn(kCloseCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ThemeWindow, ApplyThenCancelKeepsTheCustomTheme) {
    start(kBlue);
    Window& w = open();
    pick(w, tw::kBackGroup.picker, 0x336699);
    click(w, tw::kApplyButton);
    click(w, tw::kCancelButton);
    EXPECT_EQ(window(), nullptr);
    expectMark(mw::menu::kThemeCustom);
    EXPECT_EQ(g.themeBackColour, 0x336699u);
    EXPECT_EQ(main->backColor(), 0x336699u);
    EXPECT_EQ(stored("Theme"), "6");
}

// ---- the window and the other theme and language commands ----------------------------------------

TEST_F(ThemeWindow, ChoosingTheItemAgainBringsTheOpenWindowToTheFront) {
    start(kBlue);
    Window& w = open();
    // The id is kept to show the window that comes back is the same one, not a new one.
    const int id = w.id();
    // "10" over the line group's red 0 gives 0xFF880A, checked after reopening to show the edits
    // survived.
    type(w, tw::kLineGroup.boxes[0], "10");
    // Hiding the window and moving the check to blue lets the test see that choosing the item
    // again shows the window and marks the custom item.
    w.setVisible(false);
    main->menuItem(mw::menu::kThemeCustom).setChecked(false);
    main->menuItem(mw::menu::kThemeBlue).setChecked(true);

    Window& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.id(), id);
    EXPECT_TRUE(again.qwindow()->isVisible());
    EXPECT_EQ(list(again).itemCount(), 3) << "the items are not added a second time";
    EXPECT_EQ(again.editBox(tw::kLineGroup.boxes[0]).content(), "10") << "not loaded again";
    EXPECT_EQ(colourOf(again, tw::kLineGroup.picker), 0xFF880Au);
    expectMark(mw::menu::kThemeCustom);
}

TEST_F(ThemeWindow, APresetClosesTheWindow) {
    start("");
    open();
    // A preset closes the window, takes the mark and is stored as Theme=1.
    qfdtest::ChooseMenuItem(mw::menu::kThemeBlue);
    EXPECT_EQ(window(), nullptr);
    expectMark(mw::menu::kThemeBlue);
    EXPECT_EQ(stored("Theme"), "1");
}

TEST_F(ThemeWindow, TheLanguageSwitchClosesTheWindowAndRestoresTheStoredMark) {
    start("Theme=2");
    open();
    // Switching language closes the window and puts the mark back on the stored green theme.
    qfdtest::ChooseMenuItem(mw::menu::kEnglish);
    EXPECT_EQ(window(), nullptr);
    expectMark(mw::menu::kThemeGreen);
    // Opened again, it speaks the new language.
    Window& w = open();
    EXPECT_EQ(w.caption(), "Theme customization");
    EXPECT_EQ(w.label(tw::kBackGroup.captions[1]).caption(), "Green");
}

} // namespace
