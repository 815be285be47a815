// The main window: the house (grid, heading labels, roof, corner canvas), the
// two line charts with the description box, the marking-mode boxes, the
// toolbar row, the status bar with its footer labels, and the menu bar.
//
// Places are those of the 900 x 700 design. Start-up moves almost every
// control to its place for the screen size; what it keeps from here are the
// names, kinds, parents, tags, texts, visibility and the sizes it does not
// compute (the roof-label template, the legend swatches, the busy bar).

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include <string>
#include <utility>
#include <vector>

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;
using platform::MenuDef;

// Design grid: column unit, row height and roof height of the 900 x 700 form.
constexpr int kUnit = 25;
constexpr int kRow = 17;
constexpr int kRoof = 160;
constexpr int kGridLeft = 1;
constexpr int kGridTop = kRoof;
constexpr int kGridWidth = 35 * kUnit;
constexpr int kGridHeight = 28 * kRow;
constexpr int kToolbarWidth = 161; // 5 buttons and 2 separators
constexpr int kToolbarHeight = 26;
constexpr int kStatusHeight = 22;
constexpr int kStatusTop = 700 - kStatusHeight;

// Heading label captions of the Chinese interface; the others start empty.
std::string HeadingCaption(int n) {
    switch (n) {
    case 1:
        return "重要度";
    case 25:
        return "客户目标";
    case 26:
        return "改进率";
    case 27:
        return "销售点";
    case 28:
        return "绝对权重";
    case 29:
        return "相对权重";
    case 30:
        return "技术";
    case 31:
        return "评估";
    default:
        return {};
    }
}

// Appends a control with its kind and design place; the caller sets the rest.

void AddControls(std::vector<ControlDef>& c) {
    // Invisible helpers: styled menu bar look, file dialog, balloon tips.
    Add(c, "超级菜单1", Kind::StyledMenu);
    Add(c, "通用对话框1", Kind::CommonDlg).props = {{"filter", "QFD文件(*.qfd)|*.qfd"},
                                                    {"defaultExtension", "QFD"}};
    Add(c, "气球提示框1", Kind::BalloonTip);

    // Timers: clock (runs from the start), autosave, update check, busy bar.
    Add(c, "时钟1", Kind::Timer).props = {{"period", "1000"}};
    Add(c, "时钟2", Kind::Timer).props = {{"period", "0"}};
    Add(c, "时钟3", Kind::Timer).props = {{"period", "0"}};
    Add(c, "时钟4", Kind::Timer).props = {{"period", "0"}};

    // Toolbar row: the buttons (index 0 and 6 are separators; captions double
    // as tips), the autosave interval caption and box, and the two lines that
    // close the row below and on the right.
    constexpr int captionLeft = kToolbarWidth + 5;
    constexpr int boxLeft = captionLeft + 108 + 1;
    constexpr int rowEnd = boxLeft + 30 + 22;
    Add(c, "工具条1", Kind::ToolBar, 0, 0, kToolbarWidth, kToolbarHeight).props = {
        {"buttons", "|,新建,打开,保存,重复,撤销,|"}};
    {
        // A small face, so the caption fits the width the language switch gives it.
        ControlDef& d = Add(c, "标签38", Kind::Label, captionLeft, 3, 108, 20);
        d.text = "自动保存（间隔：分钟）";
        d.props = {{"fontSize", "7"}};
    }
    Add(c, "编辑框2", Kind::EditBox, boxLeft, 3, 30, 20);
    Add(c, "外形框12", Kind::ShapeBox, 0, kToolbarHeight, rowEnd, 1);
    Add(c, "外形框13", Kind::ShapeBox, rowEnd, 0, 1, kToolbarHeight);

    // Row/column of the grid's focus cell, written on every grid click; kept
    // out of sight.
    Add(c, "编辑框1", Kind::EditBox, rowEnd + 5, 3, 40, 20).visible = false;

    // Frame of the upper area: top line across the window, left line and the
    // right line at the grid's right edge, both as high as the roof.
    Add(c, "外形框9", Kind::ShapeBox, 0, 0, 899, 1);
    Add(c, "外形框10", Kind::ShapeBox, 0, 0, 1, kRoof);
    Add(c, "外形框11", Kind::ShapeBox, kGridWidth, 0, 1, kRoof);

    // Roof marking modes, top left: check box, legend swatch and caption per
    // mode (positive, negative, clear). The swatch colours are the marks.
    constexpr int gap = (kRoof - kToolbarHeight - 3 * 16) / 4;
    constexpr int row1 = kToolbarHeight + gap;
    constexpr int row2 = row1 + 16 + gap;
    constexpr int row3 = row2 + 16 + gap;
    Add(c, "选择框1", Kind::CheckBox, 4, row1 - 2, 16, 16);
    Add(c, "选择框2", Kind::CheckBox, 4, row2 - 2, 16, 16);
    Add(c, "选择框3", Kind::CheckBox, 4, row3 - 2, 16, 16);
    Add(c, "标签35", Kind::Label, 22, row1, 16, 16).props = {{"backColor", "8388608"}}; // 0x800000
    Add(c, "标签36", Kind::Label, 22, row2, 16, 16).props = {{"backColor", "24768"}};   // 0x0060C0
    Add(c, "标签37", Kind::Label, 23, row3, 13, 13).props = {{"picture", "redcross"}};
    Add(c, "透明标签1", Kind::TransLabel, 42, row1, 110, 16).text = " 正相关";
    Add(c, "透明标签2", Kind::TransLabel, 42, row2, 110, 16).text = " 负相关";
    Add(c, "透明标签3", Kind::TransLabel, 42, row3, 110, 16).text = " 清除相关性";

    // Correlation roof canvas over the technical columns, with the hidden
    // template that every roof-pair label is copied from.
    Add(c, "画板1", Kind::DrawPanel, kGridLeft + 7 * kUnit, 0, 20 * kUnit, kRoof);
    {
        ControlDef& t = Add(c, "相关性标签O", Kind::Label, 0, 0, 8, 8);
        t.visible = false;
        t.parent = "画板1";
    }

    // Line charts right of the roof (customer satisfaction above, technical
    // evaluation below) and the project description box that takes their place.
    constexpr int chartLeft = kGridLeft + 27 * kUnit;
    constexpr int chartWidth = kGridWidth - chartLeft;
    Add(c, "曲线图控件1", Kind::LineChart, chartLeft, 0, chartWidth, kRoof / 2).props = {{"drawBorder", "0"}};
    Add(c, "曲线图控件2", Kind::LineChart, chartLeft, kRoof / 2, chartWidth, kRoof / 2).props = {
        {"drawBorder", "0"}};
    {
        ControlDef& d = Add(c, "编辑框3", Kind::EditBox, chartLeft + 2, 2, chartWidth - 3, kRoof - 3);
        d.text = "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：";
        d.visible = false;
        d.props = {{"multiline", "1"}};
    }

    // The grid that holds the house (largest house: 28 rows, 35 columns; made
    // editable once start-up has built it) and its top and left border lines.
    Add(c, "高级表格1", Kind::AdvancedGrid, kGridLeft, kGridTop, kGridWidth, kGridHeight).props = {
        {"rows", "28"}, {"cols", "35"}, {"editable", "0"}};
    Add(c, "外形框14", Kind::ShapeBox, kGridLeft, kGridTop, kGridWidth, 1);
    Add(c, "外形框15", Kind::ShapeBox, kGridLeft, kGridTop, 1, kGridHeight);

    // Corner canvas over the heading rows of column 0: the two corner captions
    // (technical and customer requirements) and the correlation caption.
    constexpr int cornerWidth = 6 * kUnit - 2;
    constexpr int cornerHeight = 6 * kRow - 2;
    constexpr int captionWidth = cornerWidth * 45 / 100 - 1;
    constexpr int captionHeight = cornerHeight / 4 - 1;
    Add(c, "画板2", Kind::DrawPanel, kGridLeft + 1, kGridTop + kRow + 1, cornerWidth, cornerHeight);
    {
        ControlDef& d = Add(c, "透明标签4", Kind::TransLabel, cornerWidth - captionWidth + 1, 1, captionWidth,
                            captionHeight);
        d.text = "技术\r\n需求";
        d.parent = "画板2";
    }
    {
        ControlDef& d = Add(c, "透明标签5", Kind::TransLabel, 1, cornerHeight - captionHeight - 1,
                            captionWidth, captionHeight);
        d.text = "客户\r\n需求";
        d.parent = "画板2";
    }
    {
        ControlDef& d = Add(c, "透明标签6", Kind::TransLabel, cornerWidth * 6 / 10, cornerHeight * 6 / 10 + 1,
                            cornerWidth * 35 / 100 - 1, cornerHeight / 5 - 1);
        d.text = "相关性";
        d.parent = "画板2";
    }

    // Heading labels over the grid's heading rows, found by their tags 1 to 31:
    // 1 importance, 2-21 technical requirements, 22-24 competitors and own
    // company, 25-29 the customer columns on the right, 30-31 the two words of
    // the technical-evaluation block. Start-up shows them with vertical text.
    for (int n = 1; n <= 31; ++n) {
        ControlDef& label = Add(c, "标签" + std::to_string(n), Kind::Label);
        label.text = HeadingCaption(n);
        label.tag = std::to_string(n);
        label.visible = false;
        if (n <= 29) {
            label.left = kGridLeft + (n + 5) * kUnit;
            label.top = kGridTop + kRow + 1;
            label.width = kUnit - 1;
            label.height = 6 * kRow - 1;
            label.props = {{"backColor", "16777215"}, {"textColor", "0"}};
        } else {
            // Over the yellow evaluation-index block, half a column each.
            label.left = n == 30 ? kGridLeft + 27 * kUnit : kGridLeft + 55 * kUnit / 2 - 1;
            label.top = kGridTop + 24 * kRow + 2;
            label.width = kUnit / 2 - 1;
            label.height = 4 * kRow - 5;
            label.props = {{"backColor", "65535"}, {"textColor", "0"}};
        }
    }

    // Selection markers: the row frame (top, bottom, left, right lines) and the
    // column frame (left, right, top, bottom lines), shown by grid clicks.
    constexpr int rowTop = kGridTop + 7 * kRow;
    constexpr int columnLeft = kGridLeft + 6 * kUnit - 1;
    Add(c, "外形框1", Kind::ShapeBox, 1, rowTop, kGridWidth - 1, 1).visible = false;
    Add(c, "外形框2", Kind::ShapeBox, 1, rowTop + kRow, kGridWidth - 1, 1).visible = false;
    Add(c, "外形框3", Kind::ShapeBox, columnLeft, kGridTop + 1, 1, kGridHeight - 1).visible = false;
    Add(c, "外形框4", Kind::ShapeBox, columnLeft + kUnit, kGridTop + 1, 1, kGridHeight - 1).visible = false;
    Add(c, "外形框5", Kind::ShapeBox, 2, rowTop + 1, 1, kRow + 1).visible = false;
    Add(c, "外形框6", Kind::ShapeBox, kGridWidth, rowTop + 1, 1, kRow + 1).visible = false;
    Add(c, "外形框7", Kind::ShapeBox, columnLeft + 1, kGridTop + 1, kUnit + 1, 1).visible = false;
    Add(c, "外形框8", Kind::ShapeBox, columnLeft + 1, kGridTop + kGridHeight, kUnit + 1, 1).visible = false;

    // Status bar: welcome, timing, last save and clock panes.
    Add(c, "状态条1", Kind::StatusBar, 0, kStatusTop, 900, kStatusHeight).props = {
        {"panes", "4"}, {"paneWidths", "225,280,300,120"}};

    // Footer labels laid over the status bar, one per pane, repeating its text.
    constexpr int lastSaveWidth = 900 - 625;
    Add(c, "标签39", Kind::Label, kGridLeft, kStatusTop, 205, 20);
    Add(c, "标签40", Kind::Label, kGridLeft + 205, kStatusTop, 300, 20);
    Add(c, "标签41", Kind::Label, kGridLeft + 505, kStatusTop, lastSaveWidth, 20);
    Add(c, "标签42", Kind::Label, kGridLeft + 505 + lastSaveWidth, kStatusTop, 120, 20);

    // Busy indicator over the welcome footer: a growing bar and its text.
    {
        ControlDef& bar = Add(c, "标签32", Kind::Label, kGridLeft + 1, kStatusTop + 2, 20, 16);
        bar.visible = false;
        bar.props = {{"backColor", "49152"}}; // 0x00C000
        ControlDef& text = Add(c, "透明标签7", Kind::TransLabel, kGridLeft + 1, kStatusTop + 2, 100, 16);
        text.text = " 加载中...";
        text.visible = false;
    }
}

MenuDef Item(int level, std::string name, std::string caption = {}) {
    MenuDef m;
    m.level = level;
    if (caption.empty()) caption = name;
    m.name = std::move(name);
    m.caption = std::move(caption);
    return m;
}

MenuDef Checked(int level, std::string name) {
    MenuDef m = Item(level, std::move(name));
    m.checked = true;
    return m;
}

MenuDef Disabled(int level, std::string name) {
    MenuDef m = Item(level, std::move(name));
    m.disabled = true;
    return m;
}

MenuDef Separator(int level) {
    MenuDef m;
    m.level = level;
    m.separator = true;
    return m;
}

void AddMenu(std::vector<MenuDef>& m) {
    // File.
    m.push_back(Item(0, "&F. 文件"));
    m.push_back(Item(1, "&N. 新建"));
    m.push_back(Item(1, "&O. 打开"));
    m.push_back(Item(1, "&S. 保存"));
    m.push_back(Item(1, "&A. 另存为"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&X. 退出"));

    // Edit, also shown as the grid's and the heading labels' popup menu.
    // Undo and Redo start disabled: both stacks are empty.
    m.push_back(Item(0, "&E. 编辑"));
    m.push_back(Disabled(1, "&U. 撤销"));
    m.push_back(Disabled(1, "&R. 重做"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&I. 插入一行"));
    m.push_back(Item(1, "&Y. 插入一列"));
    m.push_back(Item(1, "&D. 清空一行"));
    m.push_back(Item(1, "&C. 清空一列"));
    m.push_back(Item(1, "&P. 删除一行"));
    m.push_back(Item(1, "&M. 删除一列"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&W. 屋顶高度"));
    m.push_back(Item(2, "&A. 增加高度", "&A. + 10"));
    m.push_back(Item(2, "&B. 减少高度", "&B. - 10"));
    m.push_back(Item(2, "&D. 自定义1", "&D. 自定义..."));
    m.push_back(Item(1, "&H. 表格行高"));
    m.push_back(Item(2, "&A. 增加行高", "&A. + 1"));
    m.push_back(Item(2, "&B. 减少行高", "&B. - 1"));
    m.push_back(Item(2, "&D. 自定义2", "&D. 自定义..."));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&A. 清空相关性"));
    m.push_back(Item(1, "&N. 备忘"));

    // View: charts shown, description hidden, toolbar shown, both selection
    // frames and the right-click roof inspection on.
    m.push_back(Item(0, "&V. 查看"));
    m.push_back(Checked(1, "&C. 显示图表"));
    m.push_back(Item(1, "&T. 显示项目说明"));
    m.push_back(Checked(1, "&O. 显示工具条"));
    m.push_back(Separator(1));
    m.push_back(Checked(1, "&H. 标记整行"));
    m.push_back(Checked(1, "&V. 标记整列"));
    m.push_back(Checked(1, "&R. 标记相关性（右键）"));

    // Analysis.
    m.push_back(Item(0, "&A. 分析"));
    m.push_back(Item(1, "&T. 标记前三"));
    m.push_back(Item(1, "&L. 标记后三"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&P. 预览全部相关性", "&P. 预览全部相关性（屋顶）"));
    m.push_back(Item(1, "&C. 对比", "&C. 对比（打开新数据）"));

    // Output: snapshots.
    m.push_back(Item(0, "&O. 输出"));
    m.push_back(Item(1, "&W. 截取窗口", "&W. 截取窗口（全部组件）"));
    m.push_back(Item(1, "&Q. 截取QFD", "&Q. 截取QFD（相关组件）"));

    // Font sizes; the check marks are set at start-up from the settings.
    m.push_back(Item(0, "&S. 字体"));
    m.push_back(Item(1, "&C. 大小"));
    m.push_back(Item(2, "&A. 偏小"));
    m.push_back(Item(2, "&D. 默认"));
    m.push_back(Item(2, "&B. 偏大"));
    m.push_back(Item(2, "&M. 更大"));
    m.push_back(Item(2, "&H. 最大"));
    m.push_back(Separator(2));
    m.push_back(Item(2, "&C. 自定义3", "&C. 自定义"));

    // Language; start-up checks and disables the current one.
    m.push_back(Item(0, "&L. 语言"));
    m.push_back(Item(1, "&C. 中文"));
    m.push_back(Item(1, "&E. English"));

    // Themes; start-up checks the stored one.
    m.push_back(Item(0, "&T. 主题"));
    m.push_back(Item(1, "&G. 灰色"));
    m.push_back(Item(1, "&B. 蓝色"));
    m.push_back(Item(1, "&L. 绿色"));
    m.push_back(Item(1, "&Y. 黄色"));
    m.push_back(Item(1, "&R. 红色"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&C. 主题自定义", "&C. 自定义"));

    // Help and online services.
    m.push_back(Item(0, "&H. 帮助"));
    m.push_back(Item(1, "&U. 快速入门"));
    m.push_back(Item(1, "&E. 示例 (随机)"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&W. 官网"));
    m.push_back(Item(1, "&V. 下载最新版"));
    m.push_back(Item(1, "&C. 检查更新"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&F. 问题反馈"));
    m.push_back(Item(1, "&S. 安全认证"));
    m.push_back(Separator(1));
    m.push_back(Item(1, "&A. 关于"));
}

} // namespace

platform::WindowDef MainWindowDef() {
    platform::WindowDef def;
    def.name = "MainWindow";
    // Start-up rewrites the caption with the version and the language.
    def.caption = "质量功能展开（QFD ）- 未命名.qfd";
    def.left = 0;
    def.top = 0;
    def.width = 900;
    def.height = 700;
    AddControls(def.controls);
    AddMenu(def.menu);
    return def;
}

} // namespace resources
