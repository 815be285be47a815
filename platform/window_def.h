#pragma once
// Window definitions: the data a window is built from. Each window of the program
// is one WindowDef (in resources/), registered by name before it is first loaded.

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class Kind {
    Label,
    TransLabel,
    DrawPanel,
    ShapeBox,
    EditBox,
    CheckBox,
    RadioBox,
    Button,
    SuperBtn,
    PicBox,
    GroupBox,
    ComboBox,
    ColorPicker,
    FileBox,
    Timer,
    CommonDlg,
    ProcessBar,
    StatusBar,
    ToolBar,
    BalloonTip, // Q_tip
    StyledMenu, // SupperMenu
    AdvancedGrid,
    LineChart,
    BarChart,
};

// One control of a window definition. Geometry is relative to the parent
// control (or to the window's client area when parent is empty).
struct ControlDef {
    std::string name;
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    std::string text; // initial caption / content
    std::string tag;  // initial tag text
    bool visible = true;
    std::string parent; // name of a containing control, empty for the window
    // Kind-specific initial properties as key/value texts, for example
    // {"rows","28"}, {"period","1000"}, {"backColor","16777215"}, {"panes","4"}.
    std::vector<std::pair<std::string, std::string>> props;
};

// One entry of a window's menu tree, listed depth-first. level 0 entries are
// the menu bar's top menus; an entry with children is a submenu.
struct MenuDef {
    std::string name;    // design name, unique in the window
    std::string caption; // initial caption
    int level = 0;
    bool checked = false;
    bool disabled = false;
    bool visible = true;
    bool separator = false; // a separator line has no name
};

struct WindowDef {
    std::string name;
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<ControlDef> controls;
    std::vector<MenuDef> menu;
    std::vector<std::pair<std::string, std::string>> props; // e.g. {"backColor", "..."}
};

void RegisterWindowDef(WindowDef def);
const WindowDef* FindWindowDef(const std::string& name);

} // namespace platform
