#include "editing/all_correlations.h"

#include "appearance/interface_texts.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include "resources/start_window.h"
#include <string>
#include <vector>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace editing {

using core::g;

namespace {

constexpr const char* kWindow = corrw::kWindow;

// The mark colour of a pair's roof label (found by its tag); 0 when it has none.
platform::Colour pairColour(int slot) {
    platform::Control* c = platform::WindowFindControlByTag(core::MainWin(), core::RoofLabelTag(slot));
    auto* l = dynamic_cast<platform::Label*>(c);
    return l ? l->backColor() : 0;
}

// A list box lays out every line it holds, so a name is listed by its start:
// however long a name a file holds, the window opens at once.
constexpr int kListedNameCharacters = 1000;

// A list line: " n) left * right" and CR LF.
void appendPair(std::string& list, int number, const std::string& left, const std::string& right) {
    list += " ";
    list += platform::ValueToText(number);
    list += ") ";
    list += left;
    list += " * ";
    list += right;
    list += "\r\n";
}

} // namespace

void ShowAllCorrelations() {
    platform::Window* w = platform::FindWindow(kWindow);
    if (!w) {
        platform::Window* parent = platform::FindWindow(sw::kWindow);
        if (!parent) parent = &core::MainWin();
        w = platform::WindowLoad(kWindow, parent);
    }
    platform::Label& positiveHeading = w->label(corrw::kPositiveHeading);
    platform::Label& negativeHeading = w->label(corrw::kNegativeHeading);
    platform::Label& note = w->label(corrw::kNote);
    platform::EditBox& positives = w->editBox(corrw::kPositiveList);
    platform::EditBox& negatives = w->editBox(corrw::kNegativeList);

    // The headings keep the black text of their definition: their gradient,
    // white in the middle, is the same in every theme.
    w->setBackColor(g.themeBackColour);
    note.setBackColor(g.themeBackColour);
    note.setTextColor(g.themeTextColour);

    const bool english = core::IsEnglish();
    w->setCaption(english ? "All correlations" : "全部相关性");
    positiveHeading.setCaption(english ? "Positive correlation" : "正相关");
    negativeHeading.setCaption(english ? "Negative correlation" : "负相关");
    note.setCaption(english ? "Statistics direction: from left to right, from the bottom to the top"
                            : "统计方向：从左到右，从下往上");
    const char* face = appearance::FaceOf(english);
    positiveHeading.setFontFace(face);
    negativeHeading.setFontFace(face);
    note.setFontFace(face);
    positives.setFontFace(face);
    negatives.setFontFace(face);

    // Each list is built whole, then given to its box once (which replaces
    // what an earlier opening listed).
    const int t = g.technicalCount;
    std::vector<std::string> names(static_cast<std::size_t>(t) + 1);
    for (int k = 1; k <= t; ++k)
        names[k] = platform::TextQuoteShort(
            core::HeadingLabel(core::HouseLayout::technicalHeading(k)).caption(), kListedNameCharacters);
    // Slot order: the bottom row of the roof from left to right, then the rows above.
    std::string positiveLines, negativeLines;
    int p = 0, n = 0;
    for (int d = 1; d <= t - 1; ++d) {
        for (int a = 1; a <= t - d; ++a) {
            const platform::Colour colour = pairColour(core::RoofSlot(a, d, t));
            if (colour == core::kPositiveMark)
                appendPair(positiveLines, ++p, names[a], names[a + d]);
            else if (colour == core::kNegativeMark)
                appendPair(negativeLines, ++n, names[a], names[a + d]);
        }
    }
    positives.setContent(positiveLines);
    negatives.setContent(negativeLines);
    platform::AppProcessEvents();

    const std::string pc = platform::ValueToText(p), nc = platform::ValueToText(n);
    positiveHeading.setCaption(english ? "Positive correlation (" + pc + ")" : "正相关（" + pc + "）");
    negativeHeading.setCaption(english ? "Negative correlation (" + nc + ")" : "负相关（" + nc + "）");
    w->setVisible(true);
}

void RegisterAllCorrelationsBindings() {
    platform::BindSelected(mw::kWindow, mw::menu::kPreviewCorrelations, ShowAllCorrelations);
}

} // namespace editing
