// The main window's definition as data: names, kinds, parents, tags, initial
// states and the menu tree, checked without loading a window.

#include "resources/window_defs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::ControlDef;
using platform::Kind;
using platform::MenuDef;
using platform::WindowDef;

const WindowDef& Def() {
    static const WindowDef def = resources::MainWindowDef();
    return def;
}

const ControlDef* FindControl(const std::string& name) {
    for (const ControlDef& c : Def().controls)
        if (c.name == name) return &c;
    return nullptr;
}

std::string Prop(const ControlDef& c, const std::string& key) {
    for (const auto& [k, v] : c.props)
        if (k == key) return v;
    return "<none>";
}

// Name of each menu entry's parent item ("" for the top menus), by index.
std::vector<std::string> MenuParents() {
    std::vector<std::string> parents;
    std::vector<std::string> open; // open[level] = last item seen at that level
    for (const MenuDef& m : Def().menu) {
        open.resize(m.level + 1);
        parents.push_back(m.level == 0 ? "" : open[m.level - 1]);
        open[m.level] = m.name;
    }
    return parents;
}

TEST(MainWindowDef, WindowIsTheDesignSize) {
    EXPECT_EQ(Def().name, "MainWindow");
    EXPECT_EQ(Def().width, 900);
    EXPECT_EQ(Def().height, 700);
    EXPECT_NE(Def().caption.find("未命名.qfd"), std::string::npos);
}

TEST(MainWindowDef, ControlNamesAreUniqueAndParentsComeFirst) {
    std::set<std::string> seen;
    for (const ControlDef& c : Def().controls) {
        EXPECT_FALSE(c.name.empty());
        EXPECT_TRUE(seen.insert(c.name).second) << "duplicate control " << c.name;
        if (!c.parent.empty()) {
            // A parent must be defined before its children so it exists when they are built.
            EXPECT_TRUE(seen.count(c.parent))
                << c.name << " has parent " << c.parent << " not defined before it";
            const ControlDef* p = FindControl(c.parent);
            ASSERT_NE(p, nullptr) << c.parent;
            EXPECT_EQ(p->kind, Kind::DrawPanel) << c.name << " sits on " << c.parent;
        }
    }
}

TEST(MainWindowDef, HeadingLabelsCarryTheirNumbersAsTags) {
    for (int n = 1; n <= 31; ++n) {
        const std::string name = "标签" + std::to_string(n);
        const ControlDef* c = FindControl(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->kind, Kind::Label) << name;
        EXPECT_EQ(c->tag, std::to_string(n)) << name;
        EXPECT_TRUE(c->parent.empty()) << name;
    }
    // Controls are found by tag, so no other control may carry one of these tags.
    for (const ControlDef& c : Def().controls) {
        if (c.tag.empty()) continue;
        const int n = std::stoi(c.tag);
        EXPECT_EQ(c.name, "标签" + std::to_string(n)) << "tag " << c.tag;
        EXPECT_TRUE(n >= 1 && n <= 31) << c.name;
    }
}

TEST(MainWindowDef, ControlsHaveTheirKindsParentsAndVisibility) {
    struct Row {
        const char* name;
        Kind kind;
        const char* parent;
        bool visible;
    };
    const Row rows[] = {
        {"高级表格1", Kind::AdvancedGrid, "", true},
        {"画板1", Kind::DrawPanel, "", true},
        {"画板2", Kind::DrawPanel, "", true},
        {"相关性标签O", Kind::Label, "画板1", false},
        {"透明标签4", Kind::TransLabel, "画板2", true},
        {"透明标签5", Kind::TransLabel, "画板2", true},
        {"透明标签6", Kind::TransLabel, "画板2", true},
        {"透明标签1", Kind::TransLabel, "", true},
        {"透明标签2", Kind::TransLabel, "", true},
        {"透明标签3", Kind::TransLabel, "", true},
        {"透明标签7", Kind::TransLabel, "", false},
        {"选择框1", Kind::CheckBox, "", true},
        {"选择框2", Kind::CheckBox, "", true},
        {"选择框3", Kind::CheckBox, "", true},
        {"标签32", Kind::Label, "", false},
        {"标签35", Kind::Label, "", true},
        {"标签36", Kind::Label, "", true},
        {"标签37", Kind::Label, "", true},
        {"标签38", Kind::Label, "", true},
        {"标签39", Kind::Label, "", true},
        {"标签40", Kind::Label, "", true},
        {"标签41", Kind::Label, "", true},
        {"标签42", Kind::Label, "", true},
        {"编辑框1", Kind::EditBox, "", false},
        {"编辑框2", Kind::EditBox, "", true},
        {"编辑框3", Kind::EditBox, "", false},
        {"时钟1", Kind::Timer, "", true},
        {"时钟2", Kind::Timer, "", true},
        {"时钟3", Kind::Timer, "", true},
        {"时钟4", Kind::Timer, "", true},
        {"状态条1", Kind::StatusBar, "", true},
        {"工具条1", Kind::ToolBar, "", true},
        {"气球提示框1", Kind::BalloonTip, "", true},
        {"超级菜单1", Kind::StyledMenu, "", true},
        {"通用对话框1", Kind::CommonDlg, "", true},
        {"曲线图控件1", Kind::LineChart, "", true},
        {"曲线图控件2", Kind::LineChart, "", true},
        {"外形框1", Kind::ShapeBox, "", false},
        {"外形框2", Kind::ShapeBox, "", false},
        {"外形框3", Kind::ShapeBox, "", false},
        {"外形框4", Kind::ShapeBox, "", false},
        {"外形框5", Kind::ShapeBox, "", false},
        {"外形框6", Kind::ShapeBox, "", false},
        {"外形框7", Kind::ShapeBox, "", false},
        {"外形框8", Kind::ShapeBox, "", false},
        {"外形框9", Kind::ShapeBox, "", true},
        {"外形框10", Kind::ShapeBox, "", true},
        {"外形框11", Kind::ShapeBox, "", true},
        {"外形框12", Kind::ShapeBox, "", true},
        {"外形框13", Kind::ShapeBox, "", true},
        {"外形框14", Kind::ShapeBox, "", true},
        {"外形框15", Kind::ShapeBox, "", true},
    };
    for (const Row& r : rows) {
        const ControlDef* c = FindControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->kind, r.kind) << r.name;
        EXPECT_EQ(c->parent, r.parent) << r.name;
        EXPECT_EQ(c->visible, r.visible) << r.name;
    }
}

TEST(MainWindowDef, InitialTextsAndFixedSizes) {
    struct Row {
        const char* name;
        const char* text;
        int width, height; // 0 = not fixed by the definition
    };
    const Row rows[] = {
        {"标签1", "重要度", 0, 0},
        {"标签25", "客户目标", 0, 0},
        {"标签26", "改进率", 0, 0},
        {"标签27", "销售点", 0, 0},
        {"标签28", "绝对权重", 0, 0},
        {"标签29", "相对权重", 0, 0},
        {"标签30", "技术", 0, 0},
        {"标签31", "评估", 0, 0},
        {"标签2", "", 0, 0},
        {"标签24", "", 0, 0},
        {"标签38", "自动保存（间隔：分钟）", 0, 0},
        {"透明标签1", " 正相关", 0, 0},
        {"透明标签2", " 负相关", 0, 0},
        {"透明标签3", " 清除相关性", 0, 0},
        {"透明标签4", "技术\r\n需求", 0, 0},
        {"透明标签5", "客户\r\n需求", 0, 0},
        {"透明标签6", "相关性", 0, 0},
        {"透明标签7", " 加载中...", 0, 0},
        {"选择框1", "", 0, 0},
        {"选择框2", "", 0, 0},
        {"选择框3", "", 0, 0},
        {"相关性标签O", "", 8, 8},
        {"标签35", "", 16, 16},
        {"标签36", "", 16, 16},
        {"标签37", "", 13, 13},
        {"标签32", "", 20, 0},
        {"标签39", "", 205, 0},
        {"标签40", "", 300, 0},
        {"标签42", "", 120, 0},
    };
    for (const Row& r : rows) {
        const ControlDef* c = FindControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->text, r.text) << r.name;
        if (r.width) {
            EXPECT_EQ(c->width, r.width) << r.name;
        }
        if (r.height) {
            EXPECT_EQ(c->height, r.height) << r.name;
        }
    }
    const ControlDef* description = FindControl("编辑框3");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(Prop(*description, "multiline"), "1");
    EXPECT_EQ(description->text.rfind("项目名称：\r\n", 0), 0u);
}

TEST(MainWindowDef, KindPropertiesHoldTheirInitialValues) {
    struct Row {
        const char* name;
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"高级表格1", "rows", "28"},
        {"高级表格1", "cols", "35"},
        {"时钟1", "period", "1000"},
        {"时钟2", "period", "0"},
        {"时钟3", "period", "0"},
        {"时钟4", "period", "0"},
        {"状态条1", "panes", "4"},
        {"状态条1", "paneWidths", "225,280,300,120"},
        {"工具条1", "buttons", "|,新建,打开,保存,重复,撤销,|"},
        {"标签35", "backColor", "8388608"}, // 0x800000, the positive mark
        {"标签36", "backColor", "24768"},   // 0x0060C0, the negative mark
    };
    for (const Row& r : rows) {
        const ControlDef* c = FindControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(Prop(*c, r.key), r.value) << r.name << " " << r.key;
    }
    const ControlDef* grid = FindControl("高级表格1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->left, 1);
}

TEST(MainWindowDef, MenuTreeIsWellFormed) {
    const auto& menu = Def().menu;
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.front().level, 0);
    std::set<std::string> names;
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuDef& m = menu[i];
        if (i > 0) {
            EXPECT_LE(m.level, menu[i - 1].level + 1) << "entry " << i << " skips a level";
        }
        if (m.separator) {
            EXPECT_TRUE(m.name.empty()) << "separator " << i;
            EXPECT_GT(m.level, 0) << "separator " << i << " on the menu bar";
            // A separator cannot open a submenu.
            if (i + 1 < menu.size()) {
                EXPECT_LE(menu[i + 1].level, m.level) << "after separator " << i;
            }
            continue;
        }
        EXPECT_FALSE(m.name.empty()) << "entry " << i;
        EXPECT_TRUE(names.insert(m.name).second) << "duplicate menu item " << m.name;
    }
}

// Every item of the menu bar: design name, initial caption and the menu it sits in.
struct MenuRow {
    const char* name;
    const char* caption;
    const char* parent;
};
const MenuRow kMenuRows[] = {
    {"&F. 文件", "&F. 文件", ""},
    {"&N. 新建", "&N. 新建", "&F. 文件"},
    {"&O. 打开", "&O. 打开", "&F. 文件"},
    {"&S. 保存", "&S. 保存", "&F. 文件"},
    {"&A. 另存为", "&A. 另存为", "&F. 文件"},
    {"&X. 退出", "&X. 退出", "&F. 文件"},
    {"&E. 编辑", "&E. 编辑", ""},
    {"&U. 撤销", "&U. 撤销", "&E. 编辑"},
    {"&R. 重做", "&R. 重做", "&E. 编辑"},
    {"&I. 插入一行", "&I. 插入一行", "&E. 编辑"},
    {"&Y. 插入一列", "&Y. 插入一列", "&E. 编辑"},
    {"&D. 清空一行", "&D. 清空一行", "&E. 编辑"},
    {"&C. 清空一列", "&C. 清空一列", "&E. 编辑"},
    {"&P. 删除一行", "&P. 删除一行", "&E. 编辑"},
    {"&M. 删除一列", "&M. 删除一列", "&E. 编辑"},
    {"&W. 屋顶高度", "&W. 屋顶高度", "&E. 编辑"},
    {"&A. 增加高度", "&A. + 10", "&W. 屋顶高度"},
    {"&B. 减少高度", "&B. - 10", "&W. 屋顶高度"},
    {"&D. 自定义1", "&D. 自定义...", "&W. 屋顶高度"},
    {"&H. 表格行高", "&H. 表格行高", "&E. 编辑"},
    {"&A. 增加行高", "&A. + 1", "&H. 表格行高"},
    {"&B. 减少行高", "&B. - 1", "&H. 表格行高"},
    {"&D. 自定义2", "&D. 自定义...", "&H. 表格行高"},
    {"&A. 清空相关性", "&A. 清空相关性", "&E. 编辑"},
    {"&N. 备忘", "&N. 备忘", "&E. 编辑"},
    {"&V. 查看", "&V. 查看", ""},
    {"&C. 显示图表", "&C. 显示图表", "&V. 查看"},
    {"&T. 显示项目说明", "&T. 显示项目说明", "&V. 查看"},
    {"&O. 显示工具条", "&O. 显示工具条", "&V. 查看"},
    {"&H. 标记整行", "&H. 标记整行", "&V. 查看"},
    {"&V. 标记整列", "&V. 标记整列", "&V. 查看"},
    {"&R. 标记相关性（右键）", "&R. 标记相关性（右键）", "&V. 查看"},
    {"&A. 分析", "&A. 分析", ""},
    {"&T. 标记前三", "&T. 标记前三", "&A. 分析"},
    {"&L. 标记后三", "&L. 标记后三", "&A. 分析"},
    {"&P. 预览全部相关性", "&P. 预览全部相关性（屋顶）", "&A. 分析"},
    {"&C. 对比", "&C. 对比（打开新数据）", "&A. 分析"},
    {"&O. 输出", "&O. 输出", ""},
    {"&W. 截取窗口", "&W. 截取窗口（全部组件）", "&O. 输出"},
    {"&Q. 截取QFD", "&Q. 截取QFD（相关组件）", "&O. 输出"},
    {"&S. 字体", "&S. 字体", ""},
    {"&C. 大小", "&C. 大小", "&S. 字体"},
    {"&A. 偏小", "&A. 偏小", "&C. 大小"},
    {"&D. 默认", "&D. 默认", "&C. 大小"},
    {"&B. 偏大", "&B. 偏大", "&C. 大小"},
    {"&M. 更大", "&M. 更大", "&C. 大小"},
    {"&H. 最大", "&H. 最大", "&C. 大小"},
    {"&C. 自定义3", "&C. 自定义", "&C. 大小"},
    {"&L. 语言", "&L. 语言", ""},
    {"&C. 中文", "&C. 中文", "&L. 语言"},
    {"&E. English", "&E. English", "&L. 语言"},
    {"&T. 主题", "&T. 主题", ""},
    {"&G. 灰色", "&G. 灰色", "&T. 主题"},
    {"&B. 蓝色", "&B. 蓝色", "&T. 主题"},
    {"&L. 绿色", "&L. 绿色", "&T. 主题"},
    {"&Y. 黄色", "&Y. 黄色", "&T. 主题"},
    {"&R. 红色", "&R. 红色", "&T. 主题"},
    {"&C. 主题自定义", "&C. 自定义", "&T. 主题"},
    {"&H. 帮助", "&H. 帮助", ""},
    {"&U. 快速入门", "&U. 快速入门", "&H. 帮助"},
    {"&E. 示例 (随机)", "&E. 示例 (随机)", "&H. 帮助"},
    {"&W. 官网", "&W. 官网", "&H. 帮助"},
    {"&V. 下载最新版", "&V. 下载最新版", "&H. 帮助"},
    {"&C. 检查更新", "&C. 检查更新", "&H. 帮助"},
    {"&F. 问题反馈", "&F. 问题反馈", "&H. 帮助"},
    {"&S. 安全认证", "&S. 安全认证", "&H. 帮助"},
    {"&A. 关于", "&A. 关于", "&H. 帮助"},
};

TEST(MainWindowDef, MenuHoldsEveryItemInItsMenuAndOrder) {
    const auto& menu = Def().menu;
    const std::vector<std::string> parents = MenuParents();
    std::map<std::string, size_t> lastIndexInParent;
    for (const MenuRow& r : kMenuRows) {
        auto it = std::find_if(menu.begin(), menu.end(), [&](const MenuDef& m) { return m.name == r.name; });
        ASSERT_NE(it, menu.end()) << r.name;
        const size_t i = static_cast<size_t>(it - menu.begin());
        EXPECT_EQ(it->caption, r.caption) << r.name;
        EXPECT_EQ(parents[i], r.parent) << r.name;
        EXPECT_TRUE(it->visible) << r.name;
        // Items of one menu appear in the order of the table.
        auto last = lastIndexInParent.find(r.parent);
        if (last != lastIndexInParent.end()) {
            EXPECT_GT(i, last->second) << r.name << " out of order";
        }
        lastIndexInParent[r.parent] = i;
    }
    size_t named = 0;
    for (const MenuDef& m : menu) named += m.separator ? 0 : 1;
    EXPECT_EQ(named, std::size(kMenuRows)) << "the menu holds items outside the table";
}

TEST(MainWindowDef, MenuStartsWithTheDesignedMarks) {
    const std::set<std::string> checked = {"&C. 显示图表", "&O. 显示工具条", "&H. 标记整行", "&V. 标记整列",
                                           "&R. 标记相关性（右键）"};
    const std::set<std::string> disabled = {"&U. 撤销", "&R. 重做"};
    for (const MenuDef& m : Def().menu) {
        if (m.separator) continue;
        EXPECT_EQ(m.checked, checked.count(m.name) == 1) << m.name;
        EXPECT_EQ(m.disabled, disabled.count(m.name) == 1) << m.name;
    }
}

} // namespace
