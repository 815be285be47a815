#pragma once
// Window definitions: the data a window is built from. Each window of the program
// is one WindowDef (in resources/), registered by name before it is first loaded.

#include <string>
#include <string_view>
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
    SplitterBar,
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

// Registers a definition by its name. Refused (false, nothing registered, error
// says why) when a control or the window sets a property its kind does not
// honour, a control names a picture that is not registered, two controls share
// a name, or a control's parent is not an earlier control.
bool RegisterWindowDef(WindowDef def, std::string* error = nullptr);
const WindowDef* FindWindowDef(const std::string& name);

// The property names a kind of control reads from its definition.
std::vector<std::string_view> DefinitionProperties(Kind kind);

// Embedded pictures (PNG bytes) by name, for the "picture" property of labels.
void RegisterPicture(const std::string& name, std::string pngBytes);
// The picture's bytes; empty when no picture has that name.
const std::string& FindPicture(const std::string& name);

} // namespace platform
