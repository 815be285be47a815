// A toolbar's buttons show the style's own icons, pixel for pixel at the sizes
// the toolbar draws: the icon theme's where a theme is set and holds them, the
// style's images otherwise.
#include "platform/controls.h"
#include "platform/window_def.h"
#include "tests/support/icon_themes.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* kWindow = "ToolbarIconsTestWindow";

// The style's icon for each button of the test toolbar, in order.
const QStyle::StandardPixmap kStyleIcons[] = {QStyle::SP_FileIcon,         QStyle::SP_FileIcon,
                                              QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
                                              QStyle::SP_ArrowForward,     QStyle::SP_ArrowBack};

QToolBar* loadToolbar() {
    if (!FindWindowDef(kWindow)) {
        WindowDef def;
        def.name = kWindow;
        def.width = 300;
        def.height = 100;
        ControlDef bar;
        bar.name = "bar";
        bar.kind = Kind::ToolBar;
        bar.width = 300;
        bar.height = 30;
        bar.props = {{"buttons", "a,b,c,d,e,f"}};
        def.controls = {bar};
        RegisterWindowDef(def);
    }
    Window* w = WindowLoad(kWindow);
    return qobject_cast<QToolBar*>(w->toolBar("bar").widget());
}

// An icon theme in dir holding red 16 pixel images under the given names.
void writeTheme(const QString& dir, const QStringList& names) {
    qfdtest::WriteIconThemeIndex(dir + "/testtheme");
    for (const QString& n : names)
        qfdtest::WriteIconImage(dir + "/testtheme/16x16/actions/" + n + ".png", Qt::red);
}

void expectTheStylesIcons(const char* situation) {
    QToolBar* bar = loadToolbar();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QIcon style = bar->style()->standardIcon(kStyleIcons[i]);
        for (int px : {16, 32})
            EXPECT_EQ(actions[i]->icon().pixmap(px, px).toImage(), style.pixmap(px, px).toImage())
                << situation << ": button " << i << " at " << px << " pixels";
    }
}

TEST(ToolbarIcons, WithoutAThemeTheStylesImages) {
    QIcon::setThemeName(QString());
    expectTheStylesIcons("no theme");
}

TEST(ToolbarIcons, AThemeThatHoldsThemGivesTheThemesIcons) {
    QTemporaryDir dir;
    writeTheme(dir.path(), {"text-x-generic", "folder-open", "document-save", "go-next", "go-previous"});
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName("testtheme");
    expectTheStylesIcons("a full theme");
    EXPECT_EQ(loadToolbar()->actions()[3]->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(ToolbarIcons, AThemeThatHoldsSomeGivesThoseAndTheStylesImagesForTheRest) {
    QTemporaryDir dir;
    writeTheme(dir.path(), {"document-save", "go-previous"});
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName("testtheme");
    expectTheStylesIcons("a partial theme");
}

} // namespace
