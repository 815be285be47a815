// The program's logical font faces resolve to installed fonts that stay
// readable at the sizes the program draws them.

#include "platform/qt_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(Faces, LogicalFacesResolveToTheirInstalledFonts) {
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
