// Started by bench_startup as the baseline: a bare Qt program, linked with Qt
// Widgets alone, showing a maximised table of the house's size (28 x 35),
// up to its first paint.
#include "bench/first_paint.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new bench::FirstPaint(nullptr));
    auto* table = new QTableWidget(28, 35);
    table->showMaximized();
    return QApplication::exec();
}
