#include "appearance/interface_texts.h"

#include "platform/fatal.h"

#include <array>

namespace appearance {

namespace {

constexpr NamedText kMainMenu[] = {
    {"&F. 文件", {"&F. 文件", "&F. File"}},
    {"&N. 新建", {"&N. 新建", "&N. New"}},
    {"&O. 打开", {"&O. 打开", "&O. Open"}},
    {"&S. 保存", {"&S. 保存", "&S. Save"}},
    {"&A. 另存为", {"&A. 另存为", "&A. Save as"}},
    {"&X. 退出", {"&X. 退出", "&X. Exit"}},

    {"&E. 编辑", {"&E. 编辑", "&E. Edit"}},
    {"&U. 撤销", {"&U. 撤销", "&U. Undo"}},
    {"&R. 重做", {"&R. 重做", "&R. Redo"}},
    {"&I. 插入一行", {"&I. 插入一行", "&I. Insert 1 row"}},
    {"&Y. 插入一列", {"&Y. 插入一列", "&Y. Insert 1 column"}},
    {"&D. 清空一行", {"&D. 清空一行", "&D. Clear 1 row"}},
    {"&C. 清空一列", {"&C. 清空一列", "&C. Clear 1 column"}},
    {"&P. 删除一行", {"&P. 删除一行", "&P. Delete 1 row"}},
    {"&M. 删除一列", {"&M. 删除一列", "&M. Delete 1 column"}},
    {"&W. 屋顶高度", {"&W. 屋顶高度", "&W. Roof height"}},
    {"&A. 增加高度", {"&A. + 10", "&A. + 10"}},
    {"&B. 减少高度", {"&B. - 10", "&B. - 10"}},
    {"&D. 自定义1", {"&D. 自定义...", "&D. Customized..."}},
    {"&H. 表格行高", {"&H. 表格行高", "&H. Row height"}},
    {"&A. 增加行高", {"&A. + 1", "&A. + 1"}},
    {"&B. 减少行高", {"&B. - 1", "&B. - 1"}},
    {"&D. 自定义2", {"&D. 自定义...", "&D. Customized..."}},
    {"&A. 清空相关性", {"&A. 清空相关性", "&A. Clear correlations"}},
    {"&N. 备忘", {"&N. 备忘", "&N. Memo"}},

    {"&V. 查看", {"&V. 查看", "&V. View"}},
    {"&C. 显示图表", {"&C. 显示图表", "&C. Display chart"}},
    {"&T. 显示项目说明", {"&T. 显示项目说明", "&T. Display description"}},
    {"&O. 显示工具条", {"&O. 显示工具条", "&O. Display toolbar"}},
    {"&H. 标记整行", {"&H. 标记整行", "&H. Mark entire row"}},
    {"&V. 标记整列", {"&V. 标记整列", "&V. Mark entire column"}},
    {"&R. 标记相关性（右键）", {"&R. 标记相关性（右键）", "&R. Mark correlation (right-click)"}},

    {"&A. 分析", {"&A. 分析", "&A. Analyze"}},
    {"&T. 标记前三", {"&T. 标记前三", "&T. Mark top 3"}},
    {"&L. 标记后三", {"&L. 标记后三", "&L. Mark last 3"}},
    {"&P. 预览全部相关性", {"&P. 预览全部相关性（屋顶）", "&P. Preview all correlations (roof)"}},
    {"&C. 对比", {"&C. 对比（打开新数据）", "&C. Compare (open new data)"}},

    {"&O. 输出", {"&O. 输出", "&O. Output"}},
    {"&W. 截取窗口", {"&W. 截取窗口（全部组件）", "&W. Snapshot for window (all components)"}},
    {"&Q. 截取QFD", {"&Q. 截取QFD（相关组件）", "&Q. Snapshot for QFD  (relevant components)"}},

    {"&S. 字体", {"&S. 字体", "&S. Font"}},
    {"&C. 大小", {"&C. 大小", "&C. Size"}},
    {"&A. 偏小", {"&A. 偏小", "&A. Smaller"}},
    {"&D. 默认", {"&D. 默认", "&D. Default"}},
    {"&B. 偏大", {"&B. 偏大", "&B. Lager"}},
    {"&M. 更大", {"&M. 更大", "&M. Much larger"}},
    {"&H. 最大", {"&H. 最大", "&H. Largest"}},
    {"&C. 自定义3", {"&C. 自定义", "&C. Customized"}},

    // Each language item shows its own language's name in both languages.
    {"&L. 语言", {"&L. 语言", "&L. Language"}},
    {"&C. 中文", {"&C. 中文", "&C. 中文"}},
    {"&E. English", {"&E. English", "&E. English"}},

    {"&T. 主题", {"&T. 主题", "&T. Theme"}},
    {"&G. 灰色", {"&G. 灰色", "&G. Grey"}},
    {"&B. 蓝色", {"&B. 蓝色", "&B. Blue"}},
    {"&L. 绿色", {"&L. 绿色", "&L. Green"}},
    {"&Y. 黄色", {"&Y. 黄色", "&Y. Yellow"}},
    {"&R. 红色", {"&R. 红色", "&R. Red"}},
    {"&C. 主题自定义", {"&C. 自定义", "&C. Customized"}},

    {"&H. 帮助", {"&H. 帮助", "&H. Help"}},
    {"&U. 快速入门", {"&U. 快速入门", "&U. How to use"}},
    {"&E. 示例 (随机)", {"&E. 示例 (随机)", "&E. Example (random)"}},
    {"&W. 官网", {"&W. 官网", "&W. HomePage"}},
    {"&V. 下载最新版", {"&V. 下载最新版", "&V. Latest version"}},
    {"&C. 检查更新", {"&C. 检查更新", "&C. Check for update"}},
    {"&F. 问题反馈", {"&F. 问题反馈", "&F. Feedback"}},
    {"&S. 安全认证", {"&S. 安全认证", "&S. Security certificate"}},
    {"&A. 关于", {"&A. 关于", "&A. About"}},
};

// The Chinese tip of the Redo button is "重复", unlike the menu's "重做".
constexpr IndexedText kToolbarTips[] = {
    {"工具条1", 1, {"新建", "New"}},  {"工具条1", 2, {"打开", "Open"}}, {"工具条1", 3, {"保存", "Save"}},
    {"工具条1", 4, {"重复", "Redo"}}, {"工具条1", 5, {"撤销", "Undo"}},
};

// Heading label 29 reads "Realtive weights", while the grid's row caption reads
// "Relative weights".
constexpr NamedText kMainCaptions[] = {
    {"标签38", {"自动保存（间隔：分钟）", "Autosave (interval: mins)"}},
    {"透明标签7", {" 加载中...", " Loading..."}},
    {"标签1", {"重要度", "Importance"}},
    {"标签25", {"客户目标", "Customer targets"}},
    {"标签26", {"改进率", "Improvement ratio"}},
    {"标签27", {"销售点", "Sales points"}},
    {"标签28", {"绝对权重", "Absolute weights"}},
    {"标签29", {"相对权重", "Realtive weights"}},
    {"标签30", {"技术", "Technical"}},
    {"标签31", {"评估", "evaluation"}},
    {"透明标签1", {" 正相关", " Positive correlation"}},
    {"透明标签2", {" 负相关", " Negative correlation"}},
    {"透明标签3", {" 清除相关性", " Clear correlation"}},
    {"透明标签6", {"相关性", "Correlation"}},
};

constexpr NamedText kMainDefaults[] = {
    {"透明标签4", {"技术\r\n需求", "Technical\r\nRequirements"}},
    {"透明标签5", {"客户\r\n需求", "Customer\r\nRequirements"}},
    {"编辑框3",
     {"项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：",
      "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:"}},
};

constexpr IndexedText kWelcomePane{"状态条1", 0, {"欢迎使用\"QFD\"！", "Welcome to \"QFD\"!"}};
constexpr IndexedText kManualSavePane{"状态条1", 2, {"最近保存（手动）：", "Last time (Manual): "}};
constexpr IndexedText kAutosavePane{"状态条1", 2, {"最近保存（自动）：", "Last time (Autosave): "}};

// The relationship legends use full-width brackets in both languages.
constexpr GridText kDirectionRow[] = {
    {"direction-of-improvement caption",
     [](const core::HouseLayout&) {
         return GridCell{0, 0};
     },
     {"改进方向", "Direction of improvement"},
     false},
    {"positive legend symbol",
     [](const core::HouseLayout& L) {
         return GridCell{0, L.t + 7};
     },
     {"+", "+"},
     false},
    {"positive direction text",
     [](const core::HouseLayout& L) {
         return GridCell{0, L.t + 8};
     },
     {"正向改进", "Pos. improvement"},
     false},
    {"negative legend symbol",
     [](const core::HouseLayout& L) {
         return GridCell{0, L.t + 11 - L.o};
     },
     {"-", "-"},
     false},
    {"negative direction text",
     [](const core::HouseLayout& L) {
         return GridCell{0, L.t + 12 - L.o};
     },
     {"反向改进", "Neg. improvement"},
     false},
};

constexpr GridText kLowerRows[] = {
    {"absolute technical importance row",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 7, 0};
     },
     {"绝对权重", "Absolute weights"},
     false},
    {"relative technical importance row",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 8, 0};
     },
     {"相对权重", "Relative weights"},
     false},
    {"rating-scale legend",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 7, L.t + 11 - L.o};
     },
     {"1 - 最差\r\n5 - 最好", "1 - Worst\r\n5 - Best"},
     true},
    {"improvement-target row",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 12 - L.o, 0};
     },
     {"改进目标", "Design targets"},
     false},
    {"customer-satisfaction caption",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 8, L.t + 7};
     },
     {"客户满意度", "Customer satisfaction"},
     false},
    {"legend of relationship 9",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 9, L.t + 11 - L.o};
     },
     {"强相关（9）", "Strong relationship（9）"},
     false},
    {"legend of relationship 3",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 10, L.t + 11 - L.o};
     },
     {"中等相关（3）", "Moderate relationship（3）"},
     false},
    {"legend of relationship 1",
     [](const core::HouseLayout& L) {
         return GridCell{L.c + 11, L.t + 11 - L.o};
     },
     {"弱相关（1）", "Weak relationship（1）"},
     false},
};

constexpr NamedText kStartCaptions[] = {
    {"标签1", {"技术需求数量（3-20）", "Technical Requirements (3-20)"}},
    {"标签2", {"客户需求数量（3-15）", "Customer Requirements (3-15)"}},
    {"标签3", {"竞争对手数量", "Competitors"}},
    {"标签4", {"新建", "NEW"}},
    {"标签5", {"屋顶高度（100-250）", "Roof Height (100-250)"}},
    {"按钮1", {"生成QFD模板", "Generate QFD Template"}},
    {"按钮2", {"打开现有QFD文件", "Open Existing QFD"}},
    {"按钮3", {"默认模板（15*20）", "Default Template (15*20)"}},
    {"选择框1", {"跟随主界面启动", "Start with main interface"}},
    {"分组框1", {"自定义区", "Custom Field"}},
    {"分组框2", {"QFD文件", "QFD Files"}},
};

constexpr NamedText kStartMenu[] = {
    {"&O. 打开", {"&O. 打开", "&O. Open"}},
    {"&D. 删除", {"&D. 删除", "&D. Delete"}},
    {"&R. 重命名", {"&R. 重命名", "&R. Rename"}},
    {"&S. 设置目录", {"&S. 改变目录", "&S. Change Directory"}},
};

constexpr NamedText kStartTips[] = {
    {"超级按钮1", {"收缩窗口", "Shrink window"}},
    {"超级按钮2", {"展开窗口", "Expand window"}},
};

} // namespace

const Bilingual kManualWord{"手动", "Manual"};
const Bilingual kAutosaveWord{"自动", "Autosave"};
const Bilingual kCurrentHeightsFirst{"当前屋顶高度：", "Current Roof Height: "};
const Bilingual kCurrentHeightsSecond{"\r\n当前行高：", "\r\nCurrent Row Height: "};
const Bilingual kRowRangeFirst{"表格行高（15-", "Row Height (15-"};
const Bilingual kRowRangeClose{"）", ")"};

std::span<const NamedText> MainMenuTexts() {
    return kMainMenu;
}
std::span<const IndexedText> ToolbarTipTexts() {
    return kToolbarTips;
}
std::span<const NamedText> MainCaptionTexts() {
    return kMainCaptions;
}
std::span<const NamedText> MainDefaultTexts() {
    return kMainDefaults;
}
const IndexedText& WelcomePaneText() {
    return kWelcomePane;
}
const IndexedText& ManualSavePaneText() {
    return kManualSavePane;
}
const IndexedText& AutosavePaneText() {
    return kAutosavePane;
}
std::span<const GridText> GridDirectionRowTexts() {
    return kDirectionRow;
}
std::span<const GridText> GridLowerTexts() {
    return kLowerRows;
}
std::span<const NamedText> StartWindowCaptionTexts() {
    return kStartCaptions;
}
std::span<const NamedText> StartMenuTexts() {
    return kStartMenu;
}
std::span<const NamedText> StartTipTexts() {
    return kStartTips;
}

const Bilingual& MainText(const std::string& name) {
    for (auto table : {std::span<const NamedText>(kMainCaptions), std::span<const NamedText>(kMainDefaults)})
        for (const NamedText& t : table)
            if (name == t.name) return t.text;
    platform::FatalError("没有此控件的界面文字: " + name);
}

const char* FaceOf(bool english) {
    return english ? "Arial" : "宋体";
}

std::string CaptionPrefix(bool english, const std::string& versionText) {
    // Two blanks after "QFD"; the English prefix ends with a blank, the Chinese
    // one with the full-width bracket.
    return english ? "Quality Function Deployment (QFD  " + versionText + ") "
                   : "质量功能展开（QFD  " + versionText + "）";
}

const char* UntitledName(bool english) {
    return english ? "Untitled.qfd" : "未命名.qfd";
}

} // namespace appearance
