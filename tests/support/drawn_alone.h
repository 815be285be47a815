#pragma once
// What a control looks like as drawn, pixel by pixel.

#include "platform/controls.h"

#include <QImage>
#include <QPoint>

#include <utility>
#include <vector>

namespace qfdtest {

// What a control draws itself (a group: its frame and caption without the
// controls it holds), on a magenta ground, each pixel at its place in the
// client area of window w.
std::vector<std::pair<QPoint, QRgb>> DrawnAlone(platform::Window& w, platform::Control& control);

} // namespace qfdtest
