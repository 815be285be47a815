// The program's logical font faces resolve to installed fonts that stay
// readable at the sizes the program draws them.

#include "platform/qt_support.h"
#include "platform/runtime.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(Faces, LogicalFacesResolveToTheirInstalledFonts) {
    EXPECT_EQ(QFontInfo(platform::MakeQFont("宋体", 12)).family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(QFontInfo(platform::MakeQFont("Arial", 12)).family(), QStringLiteral("Liberation Sans"));
}

// The family a font is made with: an installed face under its installed
// spelling, a face with neither an installed font nor a substitute under the
// family the font system falls back to.
TEST(Faces, FontsAreMadeWithTheFamilyTheyResolveTo) {
    struct Case {
        const char* face;
        QString family;
    } cases[] = {
        {"宋体", QStringLiteral("Noto Serif CJK SC")},
        {"Arial", QStringLiteral("Liberation Sans")},
        {"dejavu sans", QStringLiteral("DejaVu Sans")},
        {"No Such Face Anywhere", QFontInfo(QFont(QStringLiteral("No Such Face Anywhere"))).family()},
    };
    for (const Case& c : cases) {
        const QFont f = platform::MakeQFont(c.face, 10);
        EXPECT_EQ(f.family(), c.family) << c.face;
        EXPECT_EQ(QFontInfo(f).family(), c.family) << c.face;
    }
}

// With the font configuration read on a thread of its own (as the program
// starts), the program's run time waits for it and the faces resolve as they
// do without it; asking twice starts no second reading.
TEST(Faces, FacesResolveAlikeWhenTheConfigurationIsReadInTheBackground) {
    platform::AppPrepareFontsInBackground();
    platform::AppPrepareFontsInBackground();
    platform::AppInitRuntime();
    EXPECT_EQ(QFontInfo(platform::MakeQFont("宋体", 12)).family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(QFontInfo(platform::MakeQFont("Arial", 12)).family(), QStringLiteral("Liberation Sans"));
}

// The grid draws "宋体" at 9 to 33 pixels: every line's spacing holds its
// glyphs, so two lines in one cell (the rating scale) never overlap, and a
// digit stands clearly taller than a small letter ("0" against "o").
TEST(Faces, SongFaceKeepsLinesApartAndDigitsTallAtEveryGridSize) {
    for (int px : {9, 11, 12, 15, 17, 33}) {
        const QFontMetrics m(platform::MakeQFont("宋体", px, false, true));
        EXPECT_GE(m.lineSpacing(), m.ascent() + m.descent()) << px;
        EXPECT_GE(m.tightBoundingRect(QStringLiteral("0")).height(), px * 3 / 4) << px;
        EXPECT_GT(m.tightBoundingRect(QStringLiteral("0")).height(),
                  m.tightBoundingRect(QStringLiteral("o")).height())
            << px;
    }
}

} // namespace
