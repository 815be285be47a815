// The project description: showing it over the charts, hiding it, what it
// shows (typed text, the opened document's description, the template), and
// typing into it marking the document modified.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "editing/description.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <functional>
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;

// The English template the box shows when no document supplies a description. Its lines are
// separated by CRLF, the form in which the box's content is compared throughout these tests.
constexpr const char* kEnglishTemplate =
    "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:";
// The Chinese counterpart, expected while the Chinese menu item is checked.
constexpr const char* kChineseTemplate =
    "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：";

// Each test starts the program afresh, with a fixed clock and English settings, and keeps the main
// window and its description box at hand.
class Description : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins the program's clock, so each run sees the same moment.
        platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
        // The settings are written before the start, so the program comes up in English.
        qfdtest::WriteSettings("Lan=EN\nUpdate=202419");
        w = &qfdtest::StartProgram();
        box = &w->editBox(mw::kDescriptionBox);
    }
    // The language is set only through the check marks of the two language menu items. The
    // template and font face the box gets follow these marks.
    void useEnglish(bool english) {
        w->menuItem(mw::menu::kEnglish).setChecked(english);
        w->menuItem(mw::menu::kChinese).setChecked(!english);
    }
    // Each call flips the description on or off through its menu item, as a user click does.
    void toggle() { qfdtest::ChooseMenuItem(mw::menu::kShowDescription); }
    bool shown() const { return w->menuItem(mw::menu::kShowDescription).checked(); }
    // Types as the user does: key presses on the box's widget.
    void typeIntoBox(const char* keys) {
        // Real key events, unlike setContent, go through the widget's own edit handling, which is
        // what marks the document modified. The settle call lets queued events run before the
        // caller checks.
        QTest::keyClicks(box->widget(), keys);
        qfdtest::settle();
    }
    // Stores the given text, in the file's escaped form, under the title section's Content key of
    // a fresh .qfd file.
    std::string openedDocument(const std::string& escapedDescription) {
        std::string path = qfdtest::programDir() + "/opened.qfd";
        EXPECT_TRUE(platform::IniWriteValue(path, core::kQfdTitleSection, "Content", escapedDescription));
        // The document being shown is the one last read.
        g.openedPath = g.documentPath = path;
        return path;
    }
    // Save counts as enabled when the disabled bit is absent from the toolbar button's state.
    bool saveEnabled() const {
        return (w->toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled) == 0;
    }

    platform::Window* w = nullptr;
    platform::EditBox* box = nullptr;
};

// The box sits 2 pixels inside the first chart's top-left corner. It is 3 pixels narrower than
// that chart and 3 pixels shorter than both charts together. For example, charts 200 and 150 high
// give a box 347 high.
TEST_F(Description, ShowingHidesTheChartsAndPlacesTheBoxOverThem) {
    auto& chart1 = w->control(mw::kSatisfactionChart);
    auto& chart2 = w->control(mw::kEvaluationChart);
    // The charts must be on at the start, or the hiding checks below would prove nothing.
    ASSERT_TRUE(w->menuItem(mw::menu::kShowCharts).checked());

    toggle();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(box->visible());
    EXPECT_FALSE(chart1.visible());
    EXPECT_FALSE(chart2.visible());
    EXPECT_FALSE(w->menuItem(mw::menu::kShowCharts).checked());
    EXPECT_EQ(box->left(), chart1.left() + 2);
    EXPECT_EQ(box->top(), chart1.top() + 2);
    EXPECT_EQ(box->width(), chart1.width() - 3);
    EXPECT_EQ(box->height(), chart1.height() + chart2.height() - 3);

    // Hiding leaves the charts hidden until the chart item brings them back.
    toggle();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(box->visible());
    EXPECT_FALSE(chart1.visible());
    EXPECT_FALSE(chart2.visible());
    EXPECT_FALSE(w->menuItem(mw::menu::kShowCharts).checked());
}

// With no opened document, showing the box fills it with the current language's template and sets
// its font face. The last two cases check that the other language's template is replaced rather
// than kept as text.
TEST_F(Description, WithoutADocumentTheTemplateOfTheLanguage) {
    struct Case {
        bool english;
        std::string before;
        const char* text;
        const char* face;
    };
    const Case cases[] = {
        {true, "", kEnglishTemplate, "Arial"},
        {false, "", kChineseTemplate, "宋体"},
        {true, kChineseTemplate, kEnglishTemplate, "Arial"}, // the other language's template
        {false, kEnglishTemplate, kChineseTemplate, "宋体"},
    };
    // An empty opened path means there is no document to read a description from.
    g.openedPath.clear();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        useEnglish(k.english);
        box->setContent(k.before);
        // The box starts with the other language's face, so the expected face can only come from
        // showing it.
        box->setFontFace(k.english ? "宋体" : "Arial");
        toggle();
        ASSERT_TRUE(shown());
        EXPECT_EQ(box->content(), k.text);
        EXPECT_EQ(box->font().face, k.face);
        // Hides the box again, so that the next case's toggle shows it.
        toggle();
    }
}

TEST_F(Description, TheOpenedDocumentsDescriptionWithItsLineBreaks) {
    // The stored "#hhf" marks a line break: "Two#hhfwords" is shown as "Two\r\nwords".
    openedDocument("Two#hhfwords");
    box->setContent("");
    toggle();
    EXPECT_EQ(box->content(), "Two\r\nwords");
    toggle();

    // A template in the box is replaced by the stored description as well.
    box->setContent(kEnglishTemplate);
    toggle();
    EXPECT_EQ(box->content(), "Two\r\nwords");
    toggle();

    // A file without the key gives the template.
    std::string path = qfdtest::programDir() + "/bare.qfd";
    // This file has only a counts section, so it holds no description key. The settings chose
    // English, so the English template is expected.
    ASSERT_TRUE(platform::IniWriteValue(path, core::kQfdCountsSection, "x", "1"));
    g.openedPath = g.documentPath = path;
    box->setContent("");
    toggle();
    EXPECT_EQ(box->content(), kEnglishTemplate);
}

// Text typed after showing is kept. The next showing does not refill the box from the opened file,
// and the document stays modified.
TEST_F(Description, TypedTextSurvivesHidingAndShowingAgain) {
    openedDocument("Stored#hhftext");
    box->setContent("");
    toggle();
    ASSERT_EQ(box->content(), "Stored\r\ntext");
    // The box is cleared first, so its content is exactly the typed keys.
    box->setContent("");
    typeIntoBox("My notes");
    ASSERT_EQ(box->content(), "My notes");
    ASSERT_TRUE(core::IsModified());

    toggle();
    toggle();
    EXPECT_EQ(box->content(), "My notes");
    EXPECT_TRUE(core::IsModified());
}

TEST_F(Description, TypingAppendsTheModifiedMarkOnceAndEnablesSave) {
    std::string caption = w->caption();
    // Strips a trailing star, so the test starts from an unmarked caption whatever state the
    // program came up in.
    if (!caption.empty() && caption.back() == '*') caption.pop_back();
    w->setCaption(caption);
    // Save starts disabled, so only the typing can enable it.
    core::SetSaveEnabled(false);
    toggle();

    typeIntoBox("ab");
    EXPECT_EQ(w->caption(), caption + "*");
    EXPECT_TRUE(saveEnabled());
    // A second edit while the caption is already marked still leaves a single star.
    typeIntoBox("c");
    EXPECT_EQ(w->caption(), caption + "*");

    // Text written from code is no typing.
    w->setCaption(caption);
    core::SetSaveEnabled(false);
    // The settle call lets any change notification run before the caption and Save state are
    // checked.
    box->setContent("from code");
    qfdtest::settle();
    EXPECT_EQ(w->caption(), caption);
    EXPECT_FALSE(saveEnabled());
}

} // namespace

// ---- every change by the user, and only by the user, marks the document ---------

TEST_F(Description, EveryKindOfUserEditMarksTheDocumentModified) {
    // Each case reaches the widget by a different editing path: deleting by key, a line break,
    // deleting a selection, and a clipboard cut or paste.
    struct Case {
        const char* what;
        std::function<void(QWidget*)> edit;
    };
    const Case cases[] = {
        {"Backspace", [](QWidget* b) { QTest::keyClick(b, Qt::Key_Backspace); }},
        {"Delete",
         [](QWidget* b) {
             QTest::keyClick(b, Qt::Key_Home, Qt::ControlModifier);
             QTest::keyClick(b, Qt::Key_Delete);
         }},
        {"Enter", [](QWidget* b) { QTest::keyClick(b, Qt::Key_Return); }},
        {"select all, Delete",
         [](QWidget* b) {
             QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(b, Qt::Key_Delete);
         }},
        {"cut",
         [](QWidget* b) {
             QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
         }},
        {"paste",
         [](QWidget* b) {
             // The clipboard is filled first, so Ctrl+V inserts a known, non-empty text and is a
             // real change.
             platform::ClipboardSetText("pasted");
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    toggle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Text, caption and Save are reset for each case, so the star and the enabled button can
        // only come from that case's edit.
        box->setContent("Some text");
        w->setCaption("House");
        core::SetSaveEnabled(false);
        box->widget()->setFocus();
        // The caret goes to the end so that Backspace has a character before it. The Delete case
        // first moves the caret to the start, so there is a character after it.
        QTest::keyClick(box->widget(), Qt::Key_End, Qt::ControlModifier);
        c.edit(box->widget());
        qfdtest::settle();
        EXPECT_EQ(w->caption(), "House*");
        EXPECT_TRUE(saveEnabled());
    }
    // A text the program writes is no edit.
    w->setCaption("House");
    // Written after the loop, with the box still shown and the caption unmarked.
    box->setContent("written by the program");
    qfdtest::settle();
    EXPECT_EQ(w->caption(), "House");
}

// A NUL character pasted into the box never enters its text.
TEST_F(Description, PastedNulCharactersAreDropped) {
    toggle();
    box->setContent("");
    // The cast checks that the box's widget is a QPlainTextEdit. The assertion stops the test
    // before a null would be used.
    auto* edit = qobject_cast<QPlainTextEdit*>(box->widget());
    ASSERT_NE(edit, nullptr);
    // Three bytes with a NUL in the middle go through the widget's own insert. Only "ab" is
    // expected to remain.
    edit->insertPlainText(QString::fromUtf8("a\0b", 3));
    qfdtest::settle();
    EXPECT_EQ(box->content(), "ab");
}

// After Save as, the box is never refilled from the file the document came
// from, and a description the user emptied stays empty.
TEST_F(Description, AnEmptiedDescriptionStaysEmptyAfterSaveAs) {
    const std::string a = qfdtest::programDir() + "/a.qfd";
    // Builds the smallest house: three customer rows, three technical columns and one competitor.
    // It is written to a.qfd with the description "x" and then opened.
    g.customerCount = g.technicalCount = 3;
    g.singleCompetitor = 1;
    ASSERT_TRUE(core::BuildHouse());
    box->setContent("x");
    g.savePath = a;
    // The writer takes its target from g.savePath.
    ASSERT_TRUE(core::WriteQfdFile());
    // The answer to the open dialog is queued before the menu item is chosen, because the dialog
    // takes its answer from the queue.
    qfdtest::dialogs().queueText(a);
    qfdtest::ChooseMenuItem(mw::menu::kOpen);
    ASSERT_EQ(box->content(), "x");
    const std::string b = qfdtest::programDir() + "/b.qfd";
    qfdtest::dialogs().queueText(b);
    // The OK dismisses the message that follows a successful save.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kSaveAs);
    ASSERT_EQ(g.documentPath, b);

    toggle();
    box->widget()->setFocus();
    // The user empties the description by selecting all and pressing Delete.
    QTest::keyClick(box->widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box->widget(), Qt::Key_Delete);
    qfdtest::settle();
    ASSERT_EQ(box->content(), "");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kSave);
    // The caption is recorded after the save, to show that the hide and show round below does not
    // mark the document again.
    const std::string saved = w->caption();
    toggle();
    toggle();
    EXPECT_EQ(box->content(), "");
    EXPECT_EQ(w->caption(), saved);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kSave);
    // After a second Save, b.qfd's description key holds the empty text rather than a.qfd's "x".
    EXPECT_EQ(platform::IniReadValue(b, core::kQfdTitleSection, "Content"), "");
}
