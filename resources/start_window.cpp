// The start window: a borderless 400 x 250 panel that stays on top, framed by
// two shape boxes. Left, the template settings (counts, competitors, roof and
// row heights) with Generate; right, the open and default-template buttons
// over the document folder's file list; along the top the shrink button, the
// title and the hide button "X"; along the bottom the start option and the
// current heights. Its hidden top menu is the file list's popup.
//
// Places are relative to the parent of each control. The captions are the
// Chinese ones; the window's creation writes them in the stored language and
// fills the boxes, which start empty so that those writes run their handlers.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include "resources/start_window.h"
#include <string>
#include <vector>

namespace sw = resources::start_window;

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;
using platform::MenuDef;

const std::string kWhite = std::to_string(0xFFFFFF);
// The captions' size: the English ones fit their places at 8 points.
constexpr char kSize[] = "8";

// A caption of the template group on white.
void addCaption(std::vector<ControlDef>& c, const char* name, int top, const char* text) {
    Inside(Add(c, name, Kind::Label, 8, top, 160, 25, text), sw::kTemplateGroup).props = {
        {"backColor", kWhite}, {"fontSize", kSize}};
}

void addTemplateGroup(std::vector<ControlDef>& c) {
    Add(c, sw::kTemplateGroup, Kind::GroupBox, 11, 40, 240, 175, "自定义区").props = {{"backColor", kWhite},
                                                                                      {"fontSize", kSize}};
    addCaption(c, sw::kCustomerCountCaption, 18, "客户需求数量（3-15）");
    Inside(Add(c, sw::kCustomerCountBox, Kind::EditBox, 187, 20, 30, 20), sw::kTemplateGroup).props = {
        {"spinner", "auto"}, {"spinMin", "3"}, {"spinMax", "15"}};
    addCaption(c, sw::kTechnicalCountCaption, 42, "技术需求数量（3-20）");
    Inside(Add(c, sw::kTechnicalCountBox, Kind::EditBox, 187, 44, 30, 20), sw::kTemplateGroup).props = {
        {"spinner", "auto"}, {"spinMin", "3"}, {"spinMax", "20"}};
    addCaption(c, sw::kCompetitorsCaption, 66, "竞争对手数量");
    Inside(Add(c, sw::kOneCompetitorRadio, Kind::RadioBox, 159, 68, 30, 25, "1"), sw::kTemplateGroup)
        .props = {{"backColor", kWhite}, {"fontSize", kSize}};
    Inside(Add(c, sw::kTwoCompetitorsRadio, Kind::RadioBox, 202, 68, 30, 25, "2"), sw::kTemplateGroup)
        .props = {{"backColor", kWhite}, {"checked", "1"}, {"fontSize", kSize}};
    addCaption(c, sw::kRoofHeightCaption, 90, "屋顶高度（100-250）");
    Inside(Add(c, sw::kRoofHeightBox, Kind::EditBox, 187, 92, 30, 20), sw::kTemplateGroup).props = {
        {"spinner", "manual"}, {"spinMin", "100"}, {"spinMax", "250"}};
    addCaption(c, sw::kRowRangeCaption, 114, ""); // the range; written with the numbers
    Inside(Add(c, sw::kRowHeightBox, Kind::EditBox, 187, 116, 30, 20), sw::kTemplateGroup).props = {
        {"spinner", "manual"}, {"spinMin", "10"}, {"spinMax", "25"}};
    Inside(Add(c, sw::kGenerateButton, Kind::Button, 8, 142, 130, 25, "生成QFD模板"), sw::kTemplateGroup)
        .props = {{"fontSize", kSize}};
}

// In creation order, which is also the stacking order: the frames lie below everything.
void AddControls(std::vector<ControlDef>& c) {
    Add(c, sw::kOuterFrame, Kind::ShapeBox, 1, 1, 398, 248).props = {{"fillColor", std::to_string(0xE0E0E0)}};
    Add(c, sw::kInnerPanel, Kind::ShapeBox, 6, 6, 388, 238).props = {{"fillColor", kWhite}};

    Add(c, sw::kShrinkButton, Kind::SuperBtn, 11, 11, 13, 13).props = {
        {"picture", sw::kShrinkPicture}, {"tip", "收缩窗口"}, {"bkColorOut", kWhite}};
    Add(c, sw::kExpandButton, Kind::SuperBtn, 11, 11, 13, 13).props = {{"picture", sw::kExpandPicture},
                                                                       {"tip", "展开窗口"}};
    c.back().visible = false;

    Inside(Add(c, sw::kTitle, Kind::Label, 134, 8, 120, 25, "新建"), sw::kInnerPanel).props = {
        {"backColor", kWhite}, {"alignment", "1"}, {"fontSize", "12"}};
    Inside(Add(c, sw::kHideButton, Kind::Button, 363, 4, 20, 20, "X"), sw::kInnerPanel);

    addTemplateGroup(c);

    Add(c, sw::kOpenButton, Kind::Button, 258, 46, 130, 25, "打开现有QFD文件").props = {{"fontSize", kSize}};
    Add(c, sw::kDefaultTemplateButton, Kind::Button, 258, 79, 130, 25, "默认模板（15*20）").props = {
        {"fontSize", kSize}};

    Inside(Add(c, sw::kFilesGroup, Kind::GroupBox, 252, 103, 130, 106, "QFD文件"), sw::kInnerPanel).props = {
        {"backColor", kWhite}, {"fontSize", kSize}};
    Inside(Add(c, sw::kFileList, Kind::FileBox, 1, 15, 127, 89), sw::kFilesGroup).props = {
        {"pattern", "*qfd"}, {"fontSize", kSize}};

    // The check box's empty right part lies under the heights' label.
    Inside(Add(c, sw::kStartOptionBox, Kind::CheckBox, 7, 210, 200, 24, "跟随主界面启动"), sw::kInnerPanel)
        .props = {{"backColor", kWhite}, {"fontSize", kSize}};
    // The heights' two lines: from the file group's lower edge down to the
    // panel's frame line, which stays seen, a point smaller than the other
    // captions, so both lines fit in the Song face's line spacing.
    Inside(Add(c, sw::kHeightsCaption, Kind::Label, 177, 209, 200, 28), sw::kInnerPanel).props = {
        {"backColor", kWhite}, {"fontSize", "7"}};

    Add(c, sw::kBalloonTip, Kind::BalloonTip);
}

MenuDef item(int level, const char* name, const char* caption) {
    MenuDef m;
    m.level = level;
    m.name = name;
    m.caption = caption;
    return m;
}

// The file list's popup: a top menu that never shows in a menu bar.
void AddMenu(std::vector<MenuDef>& m) {
    MenuDef edit = item(0, sw::menu::kEditMenu, sw::menu::kEditMenu);
    edit.visible = false;
    m.push_back(edit);
    m.push_back(item(1, sw::menu::kOpen, "&O. 打开"));
    m.push_back(item(1, sw::menu::kDelete, "&D. 删除"));
    m.push_back(item(1, sw::menu::kRename, "&R. 重命名"));
    MenuDef separator;
    separator.level = 1;
    separator.separator = true;
    m.push_back(separator);
    m.push_back(item(1, sw::menu::kChangeDirectory, "&S. 改变目录"));
}

} // namespace

platform::WindowDef StartWindowDef() {
    platform::WindowDef def;
    def.name = sw::kWindow;
    def.caption = "新建";
    def.width = 400;
    def.height = 250;
    def.props = {{"border", "0"}, {"alwaysOnTop", "1"}, {"centred", "1"}};
    AddControls(def.controls);
    AddMenu(def.menu);
    return def;
}

} // namespace resources
