// The PicBox and SplitterBar kinds: where a picture is drawn, centred or
// scaled, and the two lines of a rule.
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/splitter_bar.h"
#include "platform/window_def.h"
#include "tests/support/test_env.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Kind;

// A PNG of one colour (QColor) and size.
std::string png(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The size goes along with the pointer because PNG data holds zero bytes, which a copy that
    // stops at the first NUL would cut short.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Builds one control definition; props are name/value text pairs that RegisterWindowDef checks
// against the kind.
platform::ControlDef control(const char* name, Kind kind, int width, int height,
                             std::vector<std::pair<std::string, std::string>> props = {}) {
    platform::ControlDef d;
    d.name = name;
    d.kind = kind;
    d.width = width;
    d.height = height;
    d.props = std::move(props);
    return d;
}

// Registers a 400 by 300 window definition under the name and loads it. A registration error shows
// in the failed expectation. Each test passes the returned window to WindowDestroy at its end.
platform::Window& load(const char* name, std::vector<platform::ControlDef> controls) {
    platform::WindowDef def;
    def.name = name;
    def.width = 400;
    def.height = 300;
    def.controls = std::move(controls);
    std::string error;
    EXPECT_TRUE(platform::RegisterWindowDef(def, &error)) << error;
    return *platform::WindowLoad(name);
}

TEST(PictureBox, CentredKeepsTheSizeOrShrinksToFitScaledFillsTheBox) {
    // The "picture" property of each box below refers to the picture by this registered name.
    platform::RegisterPicture("test-square", png(256, 256, Qt::red));
    platform::Window& w =
        load("PictureBoxPlaces",
             {control("centred", Kind::PicBox, 110, 110, {{"picture", "test-square"}}),
              control("scaled", Kind::PicBox, 110, 80, {{"picture", "test-square"}, {"scaled", "1"}})});
    auto& centred = w.get<platform::PictureBox>("centred");
    auto& scaled = w.get<platform::PictureBox>("scaled");
    EXPECT_FALSE(centred.scaled());
    EXPECT_TRUE(scaled.scaled());
    EXPECT_EQ(centred.pictureWidth(), 256);
    struct Case {
        int width, height;
        bool scaled;
        int left, top, w, h;
    };
    // Worked centred cases: a 20x10 picture in the 110x110 box sits at ((110-20)/2, (110-10)/2) =
    // (45, 50). A 300x100 picture shrinks by 110/300 to 110 wide and 36 high (36.67 truncated),
    // then centres vertically at (110-36)/2 = 37. Every scaled case stretches to the whole box,
    // whatever the picture's shape.
    const Case cases[] = {
        {256, 256, false, 0, 0, 110, 110}, // larger: shrunk to the box
        {20, 10, false, 45, 50, 20, 10},   // smaller: centred at its size
        {300, 100, false, 0, 37, 110, 36}, // wide: the width decides
        {110, 110, false, 0, 0, 110, 110}, {20, 10, true, 0, 0, 110, 110}, {300, 100, true, 0, 0, 110, 110},
    };
    for (const Case& c : cases) {
        // The mode is set before the picture, so each placement reads both the mode and the
        // picture of its own case.
        centred.setScaled(c.scaled);
        centred.setPicture(png(c.width, c.height, Qt::blue));
        const platform::PictureBox::Placement at = centred.placement();
        const std::string what =
            std::to_string(c.width) + "x" + std::to_string(c.height) + (c.scaled ? " scaled" : "");
        EXPECT_EQ(at.left, c.left) << what;
        EXPECT_EQ(at.top, c.top) << what;
        EXPECT_EQ(at.width, c.w) << what;
        EXPECT_EQ(at.height, c.h) << what;
    }
    // The second box is scaled by its definition, so the 256x256 picture fills its 110x80 size.
    EXPECT_EQ(scaled.placement().width, 110);
    EXPECT_EQ(scaled.placement().height, 80);
    // An empty picture clears the box: width 0 and an empty placement.
    centred.setPicture("");
    EXPECT_EQ(centred.pictureWidth(), 0);
    EXPECT_EQ(centred.placement().width, 0);
    platform::WindowDestroy(&w);
}

TEST(PictureBox, DrawsThePictureOnItsBackColour) {
    platform::RegisterPicture("test-small-red", png(20, 10, Qt::red));
    platform::Window& w =
        load("PictureBoxPixels",
             {control("p", Kind::PicBox, 110, 110,
                      {{"picture", "test-small-red"}, {"backColor", std::to_string(0xFF0000)}})});
    auto& box = w.get<platform::PictureBox>("p");
    EXPECT_EQ(box.backColor(), 0xFF0000u);
    const QImage shown = box.widget()->grab().toImage();
    // Colours keep red in the low byte. So backColor 0xFF0000 draws blue at the corner (5,5),
    // outside the 20x10 picture centred at (45,50), while the centre (55,55) shows the red
    // picture.
    EXPECT_EQ(shown.pixelColor(55, 55), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(0, 0, 255));
    platform::WindowDestroy(&w);
}

TEST(SplitterBar, IsADarkLineBesideALightOne) {
    platform::Window& w = load(
        "SplitterBars", {control("h", Kind::SplitterBar, 145, 3), control("v", Kind::SplitterBar, 3, 60)});
    auto& h = w.get<platform::SplitterBar>("h");
    auto& v = w.get<platform::SplitterBar>("v");
    EXPECT_FALSE(h.vertical());
    EXPECT_TRUE(v.vertical());
    const QImage across = h.widget()->grab().toImage();
    // On the horizontal bar, row 0 is grey 0x80 and row 1 is white. The vertical bar has the same
    // colours in columns 0 and 1.
    EXPECT_EQ(across.pixelColor(70, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(across.pixelColor(70, 1), QColor(0xFF, 0xFF, 0xFF));
    const QImage down = v.widget()->grab().toImage();
    EXPECT_EQ(down.pixelColor(0, 30), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(down.pixelColor(1, 30), QColor(0xFF, 0xFF, 0xFF));
    platform::WindowDestroy(&w);
}

TEST(PictureBox, DefinitionsSetOnlyItsProperties) {
    platform::WindowDef def;
    def.name = "PictureBoxProps";
    def.controls = {control("p", Kind::PicBox, 10, 10, {{"textColor", "1"}})};
    std::string error;
    // Registration fails when a property is not one the control's kind accepts. The error names
    // window/control and the property.
    EXPECT_FALSE(platform::RegisterWindowDef(def, &error));
    EXPECT_EQ(error, "PictureBoxProps/p: its kind has no property textColor");
    // PicBox accepts backColor (as the test above shows), but SplitterBar refuses it.
    def.controls = {control("s", Kind::SplitterBar, 10, 3, {{"backColor", "1"}})};
    EXPECT_FALSE(platform::RegisterWindowDef(def, &error));
    EXPECT_EQ(error, "PictureBoxProps/s: its kind has no property backColor");
}

} // namespace
