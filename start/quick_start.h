#pragma once
// Help > "&U. 快速入门": the numbered picture of a filled house with the nine
// steps that go with its numbers, in the interface language.

#include <string>

namespace start {

void ShowQuickStart();
// The steps text of a language, as the window shows it.
std::string QuickStartStepsText(bool english);

} // namespace start
