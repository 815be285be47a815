// The executable: creates the Qt application, then hands over to the program entry.
#include "program/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    program::PrepareProgram();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qfd"));
    return program::RunProgram();
}
