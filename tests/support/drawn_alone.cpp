/*
 * Renders one control alone into an image on a magenta ground and lists every pixel at its place
 * in window w's client area. Magenta shows where the control draws nothing.
 */
#include "tests/support/drawn_alone.h"

#include <QRegion>
#include <QWidget>

namespace qfdtest {

std::vector<std::pair<QPoint, QRgb>> DrawnAlone(platform::Window& w, platform::Control& control) {
    QWidget* widget = control.widget();
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // Only the window-background flag is passed, so child widgets are left out of the image.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    std::vector<std::pair<QPoint, QRgb>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back({widget->mapTo(w.client(), QPoint(x, y)), image.pixel(x, y)});
    return pixels;
}

} // namespace qfdtest
