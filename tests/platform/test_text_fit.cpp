// FitText: how labels, grid cells and chart names lay a text into their box.
#include "platform/qt_support.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using platform::FitText;

struct Case {
    const char* what;
    const char* face;
    const char* text;
    const char* widthOf; // the box is as wide as this text (plus one pixel)
    int lines;           // and as high as this many lines
    const char* shown;
    bool whole;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class FitTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(FitTextCases, LaysTheTextIntoItsBox) {
    const Case& c = GetParam();
    const QFont font = platform::MakeQFont(c.face, 16, false, true);
    const QFontMetrics m(font);
    const QSize box(m.horizontalAdvance(QString::fromUtf8(c.widthOf)) + 1,
                    m.height() + (c.lines - 1) * m.lineSpacing());
    const platform::FittedText fitted = FitText(font, box, QString::fromUtf8(c.text));
    EXPECT_EQ(fitted.text.toStdString(), c.shown);
    EXPECT_EQ(fitted.whole, c.whole);
}

const Case kCases[] = {
    {"FitsAsGiven", "Arial", "Design targets", "Design targets", 1, "Design targets", true},
    {"GivenLinesFit", "Arial", "1 - Worst\n5 - Best", "1 - Worst", 2, "1 - Worst\n5 - Best", true},
    {"WrappedAtAWordBoundary", "Arial", "Customer targets", "Customer", 2, "Customer\ntargets", true},
    {"WrappedTooTallIsCut", "Arial", "Strong relationship (9)", "Strong relationship", 1, "Strong relations…",
     false},
    {"GivenLinesTooTallRunOn", "Arial", "Technical\nRequirements", "Technical Requirements", 1,
     "Technical Requirements", true},
    {"ChineseRunsOnWithoutABlank", "宋体", "技术\n需求", "技术需求", 1, "技术需求", true},
    {"ChineseWrapsBetweenCharacters", "宋体", "中等相关（3）", "中等相关", 2, "中等相关\n（3）", true},
    {"ALongWordBreaksInsideWhenLinesAllow", "Arial", "Relationship", "Relation", 2, "Relation\nship", true},
    {"EmptyText", "Arial", "", "x", 1, "", true},
};

INSTANTIATE_TEST_SUITE_P(Texts, FitTextCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
