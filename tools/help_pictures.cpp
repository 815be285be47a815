// Draws the pictures of the Help menu's windows from the program itself and
// writes them into the source tree:
//   resources/pictures/about_logo.png       the About logo, 256 x 256
//   resources/pictures/quick_start_cn.png   the quick-start picture, Chinese, 1502 x 757
//   resources/pictures/quick_start_en.png   the quick-start picture, English, 1496 x 757
// and beside the sources the byte arrays that embed them (resources/*_png.cpp).
//
// The quick-start pictures are the program's own main window, offscreen, with
// the default house (15 customer and 20 technical requirements, two
// competitors) filled by the random example of a fixed seed, and the nine
// numbered callouts of the guide's steps drawn on the areas they name.
//
// Regenerate (then format the arrays):
//   cmake --build --preset dev --target qfd_help_pictures
//   QT_QPA_PLATFORM=offscreen build/dev/tools/qfd_help_pictures .
//   make format
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "start/random_example.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>

#include "resources/main_window.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace mw = resources::main_window;
namespace fs = std::filesystem;

namespace {

// The screen the program lays its window out on: the house then spans the
// pictures' width and, with the roof, their height.
constexpr int kScreenWidth = 1510;
constexpr int kScreenHeight = 812;
constexpr std::uint32_t kExampleSeed = 20240109;

// ---- the logo ------------------------------------------------------------------------

QColor rgbOf(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A House of Quality as an icon: the correlation roof with a few marked pairs
// over the relationship matrix, the customer requirements' column at its left.
QImage drawLogo() {
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor frame(0x2B, 0x4C, 0x7E);
    const int left = 28, right = 228, wallLeft = 28, matrixLeft = 78, top = 112, bottom = 236;
    const int columns = 5, rows = 5;
    const double cell = static_cast<double>(right - matrixLeft) / columns;
    const double rowHeight = static_cast<double>(bottom - top) / rows;

    // The roof: a triangle over the matrix columns, its lattice of diamonds.
    const QPointF apex(matrixLeft + (right - matrixLeft) / 2.0, top - (right - matrixLeft) / 2.0);
    QPainterPath roof;
    roof.moveTo(matrixLeft, top);
    roof.lineTo(apex);
    roof.lineTo(right, top);
    roof.closeSubpath();
    QLinearGradient sky(apex, QPointF(apex.x(), top));
    sky.setColorAt(0, QColor(0xE8, 0xF0, 0xFB));
    sky.setColorAt(1, QColor(0xC9, 0xDA, 0xF2));
    p.fillPath(roof, sky);
    // Marked pairs: the diamond of columns (a, b) has its centre above the
    // middle of the two columns, as high as half their distance.
    struct Pair {
        int a, b;
        unsigned mark;
    };
    const Pair marks[] = {{0, 1, 0x800000}, {2, 4, 0x0060C0}, {1, 3, 0x800000}, {3, 4, 0x0060C0}};
    for (const Pair& m : marks) {
        const double cx = matrixLeft + (m.a + m.b + 1) * cell / 2, cy = top - (m.b - m.a) * cell / 2;
        QPainterPath diamond;
        diamond.moveTo(cx, cy - cell / 2);
        diamond.lineTo(cx + cell / 2, cy);
        diamond.lineTo(cx, cy + cell / 2);
        diamond.lineTo(cx - cell / 2, cy);
        diamond.closeSubpath();
        p.fillPath(diamond, rgbOf(m.mark));
    }
    p.setPen(QPen(frame.lighter(150), 2));
    for (int k = 1; k < columns; ++k) {
        const double x = matrixLeft + k * cell;
        p.drawLine(QPointF(x, top), QPointF(x + (columns - k) * cell / 2, top - (columns - k) * cell / 2));
        p.drawLine(QPointF(x, top), QPointF(x - k * cell / 2, top - k * cell / 2));
    }
    p.setPen(QPen(frame, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(roof);

    // The customer requirements' column and the matrix.
    p.fillRect(QRectF(wallLeft, top, matrixLeft - wallLeft, bottom - top), QColor(0xF4, 0xE9, 0xD2));
    p.fillRect(QRectF(matrixLeft, top, right - matrixLeft, bottom - top), Qt::white);
    const unsigned strong = core::kStrongColour, moderate = core::kModerateColour, weak = core::kWeakColour;
    const unsigned relations[rows][columns] = {{strong, 0, moderate, 0, 0},
                                               {0, weak, 0, strong, 0},
                                               {moderate, 0, 0, 0, strong},
                                               {0, strong, weak, 0, 0},
                                               {0, 0, moderate, 0, weak}};
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (!relations[r][c]) continue;
            p.setBrush(rgbOf(relations[r][c]));
            const QPointF centre(matrixLeft + (c + 0.5) * cell, top + (r + 0.5) * rowHeight);
            const double radius = relations[r][c] == strong ? 9 : relations[r][c] == moderate ? 7 : 5;
            p.drawEllipse(centre, radius, radius);
        }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame.lighter(160), 1.5));
    for (int r = 1; r < rows; ++r)
        p.drawLine(QPointF(left, top + r * rowHeight), QPointF(right, top + r * rowHeight));
    for (int c = 1; c < columns; ++c)
        p.drawLine(QPointF(matrixLeft + c * cell, top), QPointF(matrixLeft + c * cell, bottom));
    p.setPen(QPen(frame, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(matrixLeft, top), QPointF(matrixLeft, bottom));
    p.drawRect(QRectF(wallLeft, top, right - wallLeft, bottom - top));
    return image;
}

// ---- the quick-start pictures ----------------------------------------------------------

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        platform::RunQueuedRoutines();
    }
}

void choose(const char* item) {
    core::MainWin().menuItem(item).action->trigger();
    settle();
}

// The centre of a grid cell in the client area's coordinates.
QPointF cellCentre(int row, int col) {
    QTableView* view = core::Grid().view();
    const QRect r = view->visualRect(view->model()->index(row, col));
    return QPointF(view->viewport()->mapTo(core::MainWin().client(), r.center()));
}

QPointF midpoint(QPointF a, QPointF b) {
    return (a + b) / 2;
}

// One numbered callout: a red disc with a white rim and a white number.
void drawCallout(QPainter& p, QPointF at, int n) {
    constexpr double kRadius = 15;
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(0xD0, 0x21, 0x2B));
    p.drawEllipse(at, kRadius, kRadius);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(19);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(at.x() - kRadius, at.y() - kRadius, 2 * kRadius, 2 * kRadius), Qt::AlignCenter,
               QString::number(n));
}

// The main window with the example house in the current language, cut to
// width x height, with the nine callouts of the steps.
QImage drawQuickStart(int width, int height) {
    platform::Window& w = core::MainWin();
    start::SetExampleSeedForTesting(kExampleSeed);
    choose(mw::menu::kRandomExample);
    const QImage window = w.client()->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(rgbOf(0xECECEC));
    QPainter p(&image);
    p.drawImage(0, 0, window);
    p.setRenderHint(QPainter::Antialiasing);

    const core::HouseLayout L = core::CurrentLayout();
    const auto& roof = w.control(mw::kRoofCanvas);
    // Near the top of a heading label, above most of its upward text.
    const auto heading = [](int n) {
        const platform::Label& l = core::HeadingLabel(n);
        return QPointF(l.left() + l.width() / 2.0, l.top() + 17.0);
    };
    const int row = L.customerRow(4);
    const QPointF callouts[9] = {
        // 1 customer requirements, 2 importances, 3 competitive ratings, 4 sales points
        cellCentre(row, L.nameColumn()) + QPointF(40, 0),
        cellCentre(row, L.colImportance()),
        midpoint(cellCentre(row, L.colRatingB()), cellCentre(row, L.colOwn())),
        cellCentre(row, L.colSalesPoint()),
        // 5 technical requirements, 6 the roof
        heading(10 + 1), // the heading label of requirement 10
        QPointF(roof.left() + roof.width() / 2.0, roof.top() + roof.height() * 0.55),
        // 7 technical evaluation, 8 directions of improvement, 9 relationship matrix
        midpoint(cellCentre(L.rowTechB(), L.technicalColumn(8)),
                 cellCentre(L.rowTechB(), L.technicalColumn(9))),
        cellCentre(L.directionRow(), L.technicalColumn(14)),
        midpoint(cellCentre(L.customerRow(9), L.technicalColumn(12)),
                 cellCentre(L.customerRow(9), L.technicalColumn(13))),
    };
    for (int n = 1; n <= 9; ++n) drawCallout(p, callouts[n - 1], n);
    return image;
}

// ---- output ----------------------------------------------------------------------------

bool savePng(const QImage& image, const fs::path& path) {
    fs::create_directories(path.parent_path());
    if (image.save(QString::fromStdString(path.string()), "PNG", 0)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
}

// The PNG file as a byte array in the layout of the formatter (17 a line).
bool writeArray(const fs::path& png, const fs::path& cpp, const char* symbol, const std::string& relative) {
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(cpp, std::ios::binary);
    out << "// Generated from " << relative << " by tools/help_pictures.cpp; do not edit.\n"
        << "// To regenerate, see that file.\n"
        << "#include \"resources/help_pictures.h\"\n\n"
        << "namespace resources::picture_data {\n"
        << "const unsigned char " << symbol << "[] = {\n";
    char hex[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 17 == 0) out << "   ";
        std::snprintf(hex, sizeof hex, " 0x%02X,", static_cast<unsigned char>(bytes[i]));
        out << hex;
        if (i % 17 == 16 || i + 1 == bytes.size()) out << "\n";
    }
    out << "};\n"
        << "const std::size_t " << symbol << "Size = sizeof " << symbol << ";\n"
        << "} // namespace resources::picture_data\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR\n", argv[0]);
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    if (!fs::is_directory(root / "resources")) {
        std::fprintf(stderr, "%s has no resources folder\n", argv[1]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    // The program runs in a directory of its own, on a fixed screen, every
    // dialog answered at once, its closing second counted on a fast clock.
    const fs::path dir = fs::temp_directory_path() / "qfd-help-pictures";
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::SetRunDirectoryForTesting(dir.string());
    fs::current_path(dir);
    platform::SetScreenForTesting(kScreenWidth, kScreenHeight, 23, 4, 4);
    auto host = std::make_unique<platform::ScriptedDialogHost>();
    host->setAnswerUnexpected(true);
    platform::SetDialogHost(std::move(host));
    static std::uint64_t now = 0;
    platform::SetTickCountForTesting([] { return now += 250; });

    platform::Window* w = program::StartProgram();
    w->timer(mw::kUpdateCheckTimer).setPeriod(0);
    settle();

    struct Output {
        const char* png;
        const char* cpp;
        const char* symbol;
        QImage image;
    };
    std::vector<Output> outputs;
    outputs.push_back({"about_logo.png", "about_logo_png.cpp", "kAboutLogoPng", drawLogo()});
    outputs.push_back(
        {"quick_start_cn.png", "quick_start_cn_png.cpp", "kQuickStartChinesePng", drawQuickStart(1502, 757)});
    choose(mw::menu::kEnglish);
    outputs.push_back(
        {"quick_start_en.png", "quick_start_en_png.cpp", "kQuickStartEnglishPng", drawQuickStart(1496, 757)});

    int rc = 0;
    for (const Output& o : outputs) {
        const fs::path png = root / "resources" / "pictures" / o.png;
        if (!savePng(o.image, png) || !writeArray(png, root / "resources" / o.cpp, o.symbol,
                                                  std::string("resources/pictures/") + o.png))
            rc = 1;
        else
            std::printf("wrote %s (%dx%d)\n", png.string().c_str(), o.image.width(), o.image.height());
    }
    platform::DestroyAllWindows();
    platform::AppRunExitRoutine();
    fs::remove_all(dir);
    return rc;
}
