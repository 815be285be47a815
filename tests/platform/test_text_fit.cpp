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
    {"ChineseMeetingADigitKeepsTheBlank", "宋体", "1 - 最差\n5 - 最好", "1 - 最差 5 - 最好", 1,
     "1 - 最差 5 - 最好", true},
    {"ADigitMeetingChineseKeepsTheBlank", "宋体", "高度：160\n当前行高", "高度：160 当前行高", 1,
     "高度：160 当前行高", true},
    {"ChineseWrapsBetweenCharacters", "宋体", "中等相关（3）", "中等相关", 2, "中等相关\n（3）", true},
    {"WrappedLinesRunOnAsTheTextReads", "Arial", "Strong relationship（9）", "Strong relationship（9", 1,
     "Strong relationship…", false},
    {"ALongWordIsCutNotBrokenInside", "Arial", "Relationship", "Relation", 2, "Relati…", false},
    {"AWordWiderThanItsLineIsCutThere", "Arial", "A Relationship of", "Relation", 3, "A\nRelati…\nof", false},
    {"WordsStayWholeOnTheirLines", "Arial", "Technical evaluation", "evaluation", 2, "Technical\nevaluation",
     true},
    {"EmptyText", "Arial", "", "x", 1, "", true},
};

INSTANTIATE_TEST_SUITE_P(Texts, FitTextCases, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

// A text far longer than its box shows exactly what a text of its first
// characters shows once that already overflows the box, however long the
// rest: words, one word with no place to break, Chinese, many short lines.
struct LongCase {
    const char* what;
    const char* face;
    const char* unit; // repeated up to a mebibyte
    const char* widthOf;
    int lines;
};

void PrintTo(const LongCase& c, std::ostream* os) {
    *os << c.what;
}

class FitTextLong : public ::testing::TestWithParam<LongCase> {};

TEST_P(FitTextLong, ShowsWhatItsStartShows) {
    const LongCase& c = GetParam();
    const QFont font = platform::MakeQFont(c.face, 16, false, true);
    const QFontMetrics m(font);
    const QSize box(m.horizontalAdvance(QString::fromUtf8(c.widthOf)) + 1,
                    m.height() + (c.lines - 1) * m.lineSpacing());
    const QString unit = QString::fromUtf8(c.unit);
    QString text;
    while (text.size() < (1 << 20)) text += unit;
    // Enough to fill the box (no character is wider than the box here) and no more
    // than the box could ever show.
    QString start;
    while (start.size() < 4 * (c.lines + 1) * (box.width() / m.averageCharWidth() + 1)) start += unit;
    ASSERT_LT(start.size(), platform::FitTextLimit(font, box));

    const platform::FittedText shortFit = FitText(font, box, start);
    ASSERT_FALSE(shortFit.whole);
    const platform::FittedText longFit = FitText(font, box, text);
    EXPECT_EQ(longFit.text.toStdString(), shortFit.text.toStdString());
    EXPECT_FALSE(longFit.whole);
    // And the same from the UTF-8 text the controls hold.
    const platform::FittedText held = platform::FitDisplayText(font, box, text.toStdString());
    EXPECT_EQ(held.text.toStdString(), shortFit.text.toStdString());
    EXPECT_FALSE(held.whole);
}

const LongCase kLongCases[] = {
    {"Words", "Arial", "word ", "word word", 2},
    {"OneWordWithoutABreak", "Arial", "#hhf", "Technical", 1},
    {"OneWordInATallBox", "Arial", "#hhf", "Technical", 4},
    {"Chinese", "宋体", "质量功能展开", "质量功能", 3},
    {"ShortLines", "Arial", "ab\n", "Design targets", 3},
    {"EmptyLinesBetweenWords", "Arial", "tech\n\n\n", "tech tech", 2},
};

INSTANTIATE_TEST_SUITE_P(Texts, FitTextLong, ::testing::ValuesIn(kLongCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

// A text held as UTF-8 is laid out as its QDisplay form, whatever characters
// and line breaks it holds and wherever its converted start ends.
TEST(FitDisplayText, LaysOutTheTextAsDisplayed) {
    const QFont font = platform::MakeQFont("Arial", 16, false, true);
    const QFontMetrics m(font);
    const char* units[] = {"a\r\n", "\r\n", "中\r\nx", "😀", "x😀\r", "é b\r\n\r\n"};
    for (const char* unit : units) {
        for (int repeat : {1, 3, 40, 5000}) {
            std::string text;
            for (int i = 0; i < repeat; ++i) text += unit;
            for (const QSize box : {QSize(m.horizontalAdvance("abc"), m.height()),
                                    QSize(m.horizontalAdvance("abcdefgh"), 3 * m.lineSpacing()),
                                    QSize(400, 40 * m.lineSpacing())}) {
                SCOPED_TRACE(std::string(unit) + " x" + std::to_string(repeat) + " in " +
                             std::to_string(box.width()) + "x" + std::to_string(box.height()));
                const platform::FittedText expected = FitText(font, box, platform::QDisplay(text));
                const platform::FittedText got = platform::FitDisplayText(font, box, text);
                EXPECT_EQ(got.text.toStdString(), expected.text.toStdString());
                EXPECT_EQ(got.whole, expected.whole);
            }
        }
    }
}

// A box with no width draws nothing it could fit, but what it hands back of a
// long text never ends inside a character.
TEST(FitTextCut, NeverEndsInsideACharacter) {
    const QFont font = platform::MakeQFont("Arial", 16, false, true);
    for (const char* head : {"", "x"}) {
        QString text = QString::fromUtf8(head);
        while (text.size() < 100000) text += QString::fromUtf8("😀");
        const platform::FittedText fitted = FitText(font, QSize(0, 20), text);
        EXPECT_FALSE(fitted.whole) << head;
        EXPECT_FALSE(fitted.text.isEmpty()) << head;
        EXPECT_LT(fitted.text.size(), text.size()) << head;
        EXPECT_TRUE(fitted.text.isValidUtf16()) << head;
        EXPECT_TRUE(text.startsWith(fitted.text)) << head;
    }
}

// A line keeps its letters inside a box, clear of its top and bottom rows,
// from some height on and at every greater height: the judgement from the
// metrics and the one from drawing the line agree. A box too low for any row
// clear of both edges holds no letters; a blank line is inside any box.
TEST(LineInkWithin, FromSomeHeightOnAndNeverBelow) {
    struct InkCase {
        const char* face;
        int size;
        const char* line;
    };
    for (const InkCase& c : {InkCase{"Arial", 42, "Direction of improvement"}, InkCase{"Arial", 22, "5"},
                             InkCase{"宋体", 29, "改进方向"}, InkCase{"宋体", 33, "1 - 最差"}}) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " " + c.line);
        const QFont font = platform::MakeQFont(c.face, c.size, false, true);
        const QString line = QString::fromUtf8(c.line);
        int first = -1;
        for (int height = -1; height <= 3 * c.size; ++height) {
            const bool inside = platform::LineInkWithin(font, height, line);
            if (inside && first < 0) first = height;
            if (first >= 0) {
                EXPECT_TRUE(inside) << "inside at " << first << " but not at " << height;
            }
        }
        EXPECT_GT(first, c.size / 2);
        EXPECT_LE(first, 2 * c.size);
        EXPECT_TRUE(platform::LineInkWithin(font, 1, QStringLiteral("  ")));
    }
}

} // namespace
