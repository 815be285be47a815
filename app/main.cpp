// The executable: creates the Qt application, then hands over to the program entry.
#include "core/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qfd"));
    return core::RunProgram();
}
