// Grid driver: QTest mouse and key events on the grid's view and editor.
#include "tests/support/grid_driver.h"

#include "tests/support/test_env.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace qfdtest {

namespace {

// The centre of a cell in the viewport; the pointer is moved there first, as a
// user's pointer would be where the user clicks.
QPoint cellCentre(platform::AdvancedGrid& grid, int row, int col) {
    QTableView* v = grid.view();
    // The point comes from the view's visual rect, so it is in viewport coordinates, which the
    // QTest mouse calls on the viewport expect.
    const QPoint p = v->visualRect(v->model()->index(row, col)).center();
    // Only the pointer move needs global coordinates; processEvents delivers that move before the
    // caller's click.
    QCursor::setPos(v->viewport()->mapToGlobal(p));
    QCoreApplication::processEvents();
    return p;
}

// The bits combine: keyState 3 gives Control and Shift, and 5 gives Control and Alt; higher bits
// are ignored.
Qt::KeyboardModifiers modifiersOf(int keyState) {
    Qt::KeyboardModifiers m;
    if (keyState & 1) m |= Qt::ControlModifier;
    if (keyState & 2) m |= Qt::ShiftModifier;
    if (keyState & 4) m |= Qt::AltModifier;
    return m;
}

// Only the listed codes are remapped. Any other code is cast straight to Qt::Key, so 65 becomes
// Qt::Key_A and 48 becomes Qt::Key_0.
Qt::Key qtKeyOf(int vk) {
    switch (vk) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 32:
        return Qt::Key_Space;
    case 37:
        return Qt::Key_Left;
    case 38:
        return Qt::Key_Up;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 45:
        return Qt::Key_Insert;
    case 46:
        return Qt::Key_Delete;
    case 113:
        return Qt::Key_F2;
    default:
        return static_cast<Qt::Key>(vk); // digits and letters share their codes
    }
}

// Where keys go: the editor while one is open, else the grid.
QWidget* keyTarget(platform::AdvancedGrid& grid) {
    QWidget* ed = grid.editorWidget();
    // An editor that hands its focus to a child receives keys through that child, so the focus
    // proxy is the target when it has one.
    if (ed) return ed->focusProxy() ? ed->focusProxy() : ed;
    return grid.view();
}

void typeChar(platform::AdvancedGrid& grid, QChar ch) {
    QString text(ch);
    QChar upper = ch.toUpper();
    // The key code is the upper-case character's code, so 'a' and 'A' both press Qt::Key_A while
    // the event text keeps the original case.
    auto key = static_cast<Qt::Key>(upper.unicode());
    // The target is looked up again for the release, so when the press opens the editor, the
    // release goes to the editor.
    QTest::sendKeyEvent(QTest::Press, keyTarget(grid), key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, keyTarget(grid), key, text, Qt::NoModifier);
}

// A visible cell other than (row, col) and outside its merge.
bool neighbourCell(platform::AdvancedGrid& grid, int row, int col, int* outRow, int* outCol) {
    // Candidates are tried nearest first. For each step from 1 to 7 the order is below, above,
    // right, left, then twice the step down and up. A cell is skipped when it is off the grid,
    // hidden (zero height or width), or inside the starting cell's merge.
    auto merge = grid.mergedRange(row, col);
    const int dr[] = {1, -1, 0, 0, 2, -2};
    const int dc[] = {0, 0, 1, -1, 0, 0};
    for (int step = 1; step < 8; ++step) {
        for (int i = 0; i < 6; ++i) {
            int r = row + dr[i] * step, c = col + dc[i] * step;
            if (r < 0 || c < 0 || r >= grid.rowCount() || c >= grid.columnCount()) continue;
            if (grid.rowHeight(r) <= 0 || grid.columnWidth(c) <= 0) continue;
            if (merge && merge->contains(r, c)) continue;
            *outRow = r;
            *outCol = c;
            return true;
        }
    }
    return false;
}

QWidget* focusSink(platform::AdvancedGrid& grid) {
    QWidget* host = grid.view()->parentWidget();
    auto* sink =
        host->findChild<QLineEdit*>(QStringLiteral("gridDriverFocusSink"), Qt::FindDirectChildrenOnly);
    // The sink is made once per host and found again by its object name, so repeated calls reuse
    // one 1x1 line edit instead of adding widgets.
    if (!sink) {
        sink = new QLineEdit(host);
        sink->setObjectName(QStringLiteral("gridDriverFocusSink"));
        sink->setGeometry(0, 0, 1, 1);
        sink->show();
        sink->lower(); // under the grid: it takes focus but never a click
    }
    return sink;
}

} // namespace

void gridActivate(platform::AdvancedGrid& grid) {
    QWidget* top = grid.view()->window();
    if (!top->isVisible()) top->show();
    // Activation can time out. The failure is recorded but the call carries on, so the events that
    // follow may reach an inactive window.
    if (!top->isActiveWindow()) {
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top)) ADD_FAILURE() << "the grid's window did not become active";
    }
}

void testClickCell(platform::AdvancedGrid& grid, int row, int col) {
    gridActivate(grid);
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, row, col));
    settle();
}

void testDoubleClickCell(platform::AdvancedGrid& grid, int row, int col) {
    gridActivate(grid);
    QPoint p = cellCentre(grid, row, col);
    // The plain click comes first so the view sees a press and release and then the double click
    // at the same point, as a real double click delivers them.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    settle();
}

void testRightPress(platform::AdvancedGrid& grid, int row, int col) {
    gridActivate(grid);
    QTest::mouseClick(grid.view()->viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(grid, row, col));
    settle();
}

void testPressKey(platform::AdvancedGrid& grid, int vk, int keyState) {
    gridActivate(grid);
    QTest::keyClick(keyTarget(grid), qtKeyOf(vk), modifiersOf(keyState));
    settle();
}

void testFocusAway(platform::AdvancedGrid& grid) {
    gridActivate(grid);
    focusSink(grid)->setFocus(Qt::OtherFocusReason);
    settle();
}

void testTypeIntoCell(platform::AdvancedGrid& grid, int row, int col, const std::string& text, FinishBy how) {
    testClickCell(grid, row, col);
    // Converting from UTF-8 here means each QChar typed below is one UTF-16 unit.
    QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (q.isEmpty()) {
        // With no text to type, F2 opens the editor, then Ctrl+A and Delete empty it. If no editor
        // opens, nothing more is sent before the finishing step.
        QTest::keyClick(grid.view(), Qt::Key_F2);
        if (QWidget* ed = grid.editorWidget()) {
            QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ed, Qt::Key_Delete);
        }
    } else {
        for (QChar ch : q) typeChar(grid, ch);
    }
    // Lets the last typed key be handled before the finishing event is sent.
    QCoreApplication::processEvents();
    switch (how) {
    case FinishBy::Enter:
        QTest::keyClick(keyTarget(grid), Qt::Key_Return);
        break;
    case FinishBy::Tab:
        QTest::keyClick(keyTarget(grid), Qt::Key_Tab);
        break;
    case FinishBy::Escape:
        QTest::keyClick(keyTarget(grid), Qt::Key_Escape);
        break;
    case FinishBy::ClickElsewhere: {
        int r = 0, c = 0;
        // When no neighbour exists, the failure is recorded and the edit stays open; settle still
        // runs.
        if (!neighbourCell(grid, row, col, &r, &c)) {
            ADD_FAILURE() << "no other cell to click";
            break;
        }
        QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, r, c));
        break;
    }
    case FinishBy::FocusLoss:
        // Focus moves to the sink, so the editor loses focus without any click on the grid.
        focusSink(grid)->setFocus(Qt::OtherFocusReason);
        break;
    }
    settle();
}

} // namespace qfdtest
