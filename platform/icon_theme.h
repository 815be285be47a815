#pragma once
// A quick answer to whether the icon theme could give an icon at all. Qt's
// lookup reads each theme's index file in full before it looks for a name
// (hicolor's holds some 650 sections, a few milliseconds at every start);
// asked here first, the lookup is left out where it would come back empty.

#include <QString>

namespace platform {

// Whether QIcon::fromTheme(name), under the icon settings in force now, could
// find an icon under this name or a shorter one cut at a dash. False only when
// no folder Qt could look into holds such a file; true wherever that cannot
// be told for certain (an icon cache that is not current, a folder too deep
// or too large to list, a desktop whose platform theme may look elsewhere).
bool IconThemeMayHold(const QString& name);

} // namespace platform
