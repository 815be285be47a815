#pragma once
// The project description box 编辑框3, shown in place of the two line charts.

namespace editing {

// View > "&T. 显示项目说明": hides the description, or shows it over the charts.
// Showing keeps text the user typed; an empty box or a language's template
// shows the description of the document last opened, else the template.
void ToggleDescription();
// A character typed into the description marks the document modified and
// enables Save.
void MarkDescriptionEdited();

void RegisterDescriptionBindings();

} // namespace editing
