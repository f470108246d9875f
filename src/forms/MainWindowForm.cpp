/*
 * Describes the main diary window as data in three tables built separately: controls, popup menus,
 * and event bindings, assembled by mainWindow. Names taken from MainWindowNames are shared with
 * the handlers, which look the controls up by them. The literal names are shared only with the
 * binding table below, so renaming one means changing both places. Menus are reached by their
 * titles, as MoodWeatherHandlers pops up 表情 and 天气. Toolbar buttons are reported by their place in
 * the item list.
 */
#include "forms/ControlTable.h"
#include "forms/Forms.h"
#include "forms/MainWindowNames.h"

namespace forms {

using K = rt::ControlKind;
using E = rt::Event;

namespace {

// Colour of the thin lines 标签7, 标签8, 标签9 and 标签11 drawn along the frameless window's left, right,
// top and bottom-left edges.
const QColor FrameLineColor(143, 163, 184);

// The hidden colour picker starts at the default skin's frame colour. Until something else sets
// it, that is the colour read from it.
rt::ControlDef framePicker(rt::ControlDef def)
{
    def.color = DefaultFrameColor;
    return def;
}

// An 11-pixel font, used for the home-page label, whose box is only 12 pixels high.
rt::ControlDef small(rt::ControlDef def)
{
    def.fontPixelSize = 11;
    return def;
}

QList<rt::ControlDef> mainControls()
{
    // Each item is a number and a caption joined by a colon; "-" is a separator. InsertedContent
    // counts places from 0 with separators included: 0 剪切 through 2 粘贴, 3 "-", then 18 插入音乐, 19
    // 插入flash, 20 插入表格 and 21 导出Word. Adding, removing or reordering an item shifts these numbers
    // and the cases that test them.
    rt::ControlDef toolbar = control(main::Toolbar, K::Toolbar, 358, 201, 616, 25);
    toolbar.items = QStringList{"4:剪切", "5:复制", "6:粘贴", "-", "1:左对齐", "2:居中", "3:右对齐", "-",
                                "7:加粗", "8:倾斜", "9:下划线", "10:字体颜色", "13:背景颜色", "19:字体大小",
                                "21:字体设置", "-", "14:加入超连接", "12:插入图片", "16:插入音乐",
                                "18:插入flash", "11:插入表格", "20:导出Word"};
    // Place 20, 插入表格, is the button that reports a drop-down, bound to onToolbarDropDown.
    toolbar.dropDownIndex = 20;

    rt::ControlDef list = control(main::EntryList, K::ReportList, 167, 328, 190, 354);
    // Column headers as caption and width in pixels: 56, 85 and 80.
    list.items = QStringList{"序号:56", "标 题:85", "日 期:80"};

    rt::ControlDef search = control(main::SearchCategory, K::ComboBox, 182, 217, 110, 20);
    // Index 0 is the prompt, so the search categories 标题, 日期 and 内容 sit at indices 1 to 3.
    search.items = QStringList{"选择查询类别", "标题", "日期", "内容"};

    // It starts 91 pixels left of the window, so of its 275-pixel width only x 0 to 184 shows.
    rt::ControlDef leftPicture = control(main::LeftPicture, K::PictureButton, -91, 296, 275, 391);
    leftPicture.picture = LeftPanelPicture;

    // Belongs to 分组框2 rather than the window; its position 145,25 lies within that 190×60 box.
    rt::ControlDef calendarCaption = control("透明标签17", K::TransparentLabel, 145, 25, 24, 16, "日历");
    calendarCaption.parent = "分组框2";

    // One character per line so the narrow label reads top to bottom. MainWindowControls describes
    // it as holding the user's name followed by 日记本.
    rt::ControlDef userName = control(main::UserNameLabel, K::TransparentLabel, 3, 376, 155, 32,
                                      "砚\n舟\n日\n记\n本");

    // File dialogs are given a 26×26 box. Their filter is made of description|pattern pairs; the
    // music dialog has two pairs, *.mp3 and 所有文件 *.*.
    auto dialog = [](const QString& name, int left, int top, const QString& filter = {}) {
        rt::ControlDef def = control(name, K::FileDialog, left, top, 26, 26);
        def.filter = filter;
        return def;
    };

    // The hidden edit boxes serve as stores rather than inputs. 编辑框4 holds the stored digest, 编辑框3
    // the entry's id, and 日期框 the date text. flash1 and flash2 hold the two halves of an embed tag
    // that insertFlash joins around the escaped path into flash插入. 超级编辑框1 is the content shadow
    // that insertFlash edits before the document is reset. The labels 透明标签3 and 透明标签2 share their
    // geometry with the weather and mood picture boxes, so pressing a picture reaches its label's
    // binding.
    return {
        control("通用对话框8", K::FontDialog, 400, 104, 26, 26),
        dialog("通用对话框7", 136, 16),
        hidden(control(main::StoredDigest, K::EditBox, 120, 88, 16, 20)),
        dialog(main::ImportDialog, 72, 304, "*.fdb|*.fdb"),
        dialog(main::ExportDialog, 24, 304, "*.fdb|*.fdb"),
        dialog(main::DocDialog, 48, 264, "*.doc|*.doc"),
        hidden(control(main::EntryId, K::EditBox, 144, 64, 80, 20)),
        coloured(control(main::NewButton, K::FlatButton, 182, 170, 35, 25, "新 建", "新建日记"), DefaultFrameColor),
        control("最大化", K::FlatButton, 914, 7, 25, 20, "□", "最大化/最小化"),
        framePicker(hidden(control(main::FramePicker, K::ColorPicker, 64, 136, 80, 24))),
        coloured(control("标签7", K::Label, -1, 0, 5, 690), FrameLineColor),
        calendarCaption,
        hand(control("透明标签5", K::TransparentLabel, 16, 426, 50, 20, "用户设置")),
        hand(control("透明标签7", K::TransparentLabel, 88, 426, 50, 20, "皮肤设置")),
        hand(control("透明标签14", K::TransparentLabel, 88, 464, 50, 20, "在线工具")),
        hand(control("透明标签16", K::TransparentLabel, 16, 500, 50, 20, "官方论坛")),
        hand(control("透明标签13", K::TransparentLabel, 87, 500, 50, 20, "关于日记")),
        control("透明标签12", K::TransparentLabel, 34, 559, 72, 24, "作者：砚舟"),
        control("透明标签9", K::TransparentLabel, 26, 584, 106, 24, "QQ：20100822"),
        small(hand(control("透明标签11", K::TransparentLabel, 30, 614, 88, 12, "yanzhouriji.cn"))),
        hidden(control("背景皮肤框", K::EditBox, 40, 176, 80, 20)),
        userName,
        control("外部数据库2", K::Database, 16, 208, 26, 26),
        hidden(control(main::PictureModeText, K::EditBox, 48, 208, 80, 20)),
        hand(control("透明标签4", K::TransparentLabel, 16, 464, 50, 20, "在线帮助")),
        control("刷新按钮", K::FlatButton, 310, 219, 32, 22, "刷新", "显示全部日记"),
        control("超级按钮7", K::FlatButton, 310, 242, 32, 22, "查询", "查询日记"),
        control(main::SearchText, K::EditBox, 182, 244, 110, 20),
        search,
        control(main::SearchDate, K::DatePicker, 182, 292, 110, 25),
        control("分组框2", K::GroupBox, 168, 271, 190, 60),
        control("分组框1", K::GroupBox, 168, 200, 190, 72),
        coloured(control("标签11", K::Label, 3, 675, 157, 15), FrameLineColor),
        control(WindowDatabase, K::Database, 328, 72, 26, 26),
        control("预览按钮", K::FlatButton, 829, 202, 58, 24, "浏览/编辑", "日记预览或编辑"),
        control("修改按钮", K::FlatButton, 936, 202, 35, 24, "修 改", "修改后保存"),
        control("保存按钮", K::FlatButton, 895, 202, 35, 24, "保 存", "添加新日记"),
        control("透明标签3", K::TransparentLabel, 795, 164, 38, 30),
        control("透明标签2", K::TransparentLabel, 895, 166, 35, 30),
        coloured(control(main::Weather, K::PictureBox, 795, 164, 38, 30), DefaultFrameColor),
        coloured(control(main::Mood, K::PictureBox, 895, 164, 35, 30), DefaultFrameColor),
        control(main::DatePicker, K::DatePicker, 635, 168, 106, 25),
        control("透明标签10", K::TransparentLabel, 852, 174, 32, 12, "心情："),
        control("透明标签15", K::TransparentLabel, 754, 174, 32, 12, "天气："),
        hidden(control(main::DateText, K::EditBox, 488, 66, 86, 20)),
        control("透明标签6", K::TransparentLabel, 596, 174, 32, 12, "日期："),
        control(main::Title, K::EditBox, 424, 168, 160, 25),
        control("透明标签1", K::TransparentLabel, 384, 174, 32, 12, "标题："),
        coloured(control(main::DeleteButton, K::FlatButton, 297, 170, 35, 25, "删 除", "删除日记"), DefaultFrameColor),
        coloured(control(main::PrintButton, K::FlatButton, 238, 170, 35, 25, "打 印", "日记打印"), DefaultFrameColor),
        list,
        control("标签4", K::Label, 355, 200, 8, 482),
        toolbar,
        control("关闭", K::FlatButton, 948, 6, 25, 20, "×", "关闭日记"),
        control("最小化", K::FlatButton, 880, 6, 25, 20, "-", "最小化"),
        hidden(control(main::ContentShadow, K::RichEditBox, 516, 37, 392, 100)),
        dialog(main::FlashDialog, 392, 64, "*.swf|*.swf"),
        hidden(control(main::FlashPath, K::EditBox, 528, 246, 80, 20)),
        hidden(control(main::FlashTagEnd, K::EditBox, 424, 256, 80, 20,
                       "\"; width=\"300\" height=\"200\" quality=\"high\" wmode=\"transparent\" "
                       "align=\"right\" style=\"position: absolute; left:0; top:0\">")),
        dialog("通用对话框2", 304, 100),
        hidden(control(main::MusicPath, K::EditBox, 432, 248, 80, 20)),
        dialog(main::MusicDialog, 264, 82, "*.mp3|*.mp3|所有文件|*.*"),
        hidden(control(main::FlashTagStart, K::EditBox, 414, 257, 80, 20, "<embed src=\"")),
        hidden(control(main::FlashTag, K::EditBox, 392, 240, 80, 20)),
        control(main::Editor, K::HtmlEditor, 353, 212, 621, 470),
        coloured(control(main::FrameLabel, K::Label, 160, 152, 819, 536), DefaultFrameColor),
        control(main::WebPanel, K::WebView, 0, 656, 300, 60),
        control(main::LeftPanelLabel, K::Label, 0, 374, 168, 288),
        leftPicture,
        coloured(control("标签9", K::Label, -2, 0, 979, 5), FrameLineColor),
        coloured(control("标签8", K::Label, 976, 0, 5, 690), FrameLineColor),
    };
}

// Each menu is a title and its items; a caption of "-" is a separator. An item may carry a submenu
// in its third field, as 搜索引擎 does under 在线工具. 菜单 holds the table commands and 鼠标右键 the editing
// commands, and every other item is bound to a handler by name.
QList<rt::MenuDef> mainMenus()
{
    return {
        {"菜单",
         {item("插入表格", "onInsertTableCommand"), item("插入列", "onInsertColumnCommand"),
          item("删除列", "onDeleteColumnCommand"), item("拆分单元格", "onSplitCellCommand"),
          item("合并单元格", "onMergeCellsCommand"), item("插入行", "onInsertRowCommand"),
          item("删除行", "onDeleteRowCommand")}},
        {"表情",
         {item("发呆", "onMoodDazedCommand"), item("小哭", "onMoodSobCommand"), item("大哭", "onMoodWailCommand"),
          item("愤怒", "onMoodAngryCommand"), item("高兴", "onMoodHappyCommand"),
          item("害怕", "onMoodScaredCommand"), item("害羞", "onMoodShyCommand"),
          item("痛苦", "onMoodPainedCommand"), item("冤枉", "onMoodWrongedCommand"),
          item("爱情1", "onMoodLove1Command"), item("爱情2", "onMoodLove2Command")}},
        {"天气",
         {item("晴", "onWeatherSunnyCommand"), item("阴", "onWeatherOvercastCommand"),
          item("多云", "onWeatherCloudyCommand"), item("雨", "onWeatherRainCommand"),
          item("雪", "onWeatherSnowCommand")}},
        {"鼠标右键",
         {item("剪切", "onCutCommand"), item("复制", "onCopyCommand"), item("粘贴", "onPasteCommand"),
          item("全选", "onSelectAllCommand"), item("查找", "onFindCommand"),
          item("插入超链接", "onInsertLinkCommand"), item("删除超链接", "onRemoveLinkCommand"), item("-"),
          item("文本颜色", "onTextColorCommand"), item("文本大小", "onTextSizeCommand"),
          item("粗体", "onBoldCommand"), item("斜体", "onItalicCommand"),
          item("文本背景", "onTextBackgroundCommand"), item("-"), item("左对齐", "onAlignLeftCommand"),
          item("右对齐", "onAlignRightCommand"), item("居中对齐", "onAlignCenterCommand")}},
        {"砚舟日记设置",
         {item("隐藏", "onHideWindowCommand"), item("打开", "onOpenWindowCommand"),
          item("用户设置", "onUserSettingsCommand"), item("皮肤设置", "onSkinSettingsCommand"), item("-"),
          item("导出数据(备份)", "onExportDataCommand"), item("导入数据(恢复)", "onImportDataCommand"), item("-"),
          item("还原(前次使用时)", "onRestorePreviousCommand"), item("-"), item("在线求助", "onAskForHelpCommand"),
          item("砚舟官方网", "onHomePageCommand"), item("关注更新", "onFollowUpdatesCommand"),
          item("退出", "onExitCommand")}},
        {"在线工具",
         {rt::MenuItemDef{"搜索引擎",
                          {},
                          {item("百度", "onBaiduCommand"), item("google", "onGoogleCommand"),
                           item("搜狗", "onSogouCommand")}},
          item("网址导航", "onWebDirectoryCommand"), item("在线翻译", "onTranslateCommand")}},
    };
}

// Each row is a control name (empty for the window), an event, and a handler name registered
// elsewhere. For example, onInsertTableCommand and onMusicPathChanged come from InsertedContent,
// and onMoodPicturePressed and onWeatherPicturePressed come from MoodWeatherHandlers.
QList<rt::Binding> mainBindings()
{
    return {
        {{}, E::Created, "onMainWindowCreated"},
        {{}, E::Shown, "onMainWindowShown"},
        {{}, E::Moved, "onMainWindowMoved"},
        {{}, E::Resized, "onMainWindowResized"},
        {{}, E::Tray, "onTrayIconEvent"},
        {{}, E::Destroying, "onMainWindowDestroying"},
        // Where no tray is shown, its menu pops up over the window's banner.
        {{}, E::RightButtonPressed, "onMainWindowRightButtonPressed"},
        {main::NewButton, E::Clicked, "onNewButtonClicked"},
        {"最大化", E::Clicked, "onMaximizeButtonClicked"},
        {"透明标签5", E::Pressed, "onUserSettingsLabelPressed"},
        {"透明标签7", E::Pressed, "onSkinSettingsLabelPressed"},
        {"透明标签14", E::Pressed, "onOnlineToolsLabelPressed"},
        {"透明标签16", E::Pressed, "onForumLabelPressed"},
        {"透明标签13", E::Pressed, "onAboutLabelPressed"},
        {"透明标签11", E::Pressed, "onHomePageLabelPressed"},
        {"透明标签4", E::Pressed, "onOnlineHelpLabelPressed"},
        {"刷新按钮", E::Clicked, "refreshEntryList"},
        {"超级按钮7", E::Clicked, "searchEntries"},
        {main::SearchDate, E::DateChanged, "onSearchDateChanged"},
        {"预览按钮", E::Clicked, "onPreviewButtonClicked"},
        {"修改按钮", E::Clicked, "onModifyButtonClicked"},
        {"保存按钮", E::Clicked, "onSaveButtonClicked"},
        {"透明标签3", E::Pressed, "onWeatherPicturePressed"},
        {"透明标签2", E::Pressed, "onMoodPicturePressed"},
        {main::DatePicker, E::DateChanged, "onEntryDateChanged"},
        {main::DeleteButton, E::Clicked, "onDeleteButtonClicked"},
        {main::PrintButton, E::Clicked, "onPrintButtonClicked"},
        {main::EntryList, E::ItemSelected, "onEntryListItemSelected"},
        {main::EntryList, E::DoubleClicked, "onEntryListDoubleClicked"},
        {main::EntryList, E::HeaderClicked, "onEntryListHeaderClicked"},
        {main::Toolbar, E::ToolbarButton, "onToolbarButtonClicked"},
        {main::Toolbar, E::ToolbarDropDown, "onToolbarDropDown"},
        {"关闭", E::Clicked, "onCloseButtonClicked"},
        {"最小化", E::Clicked, "onMinimizeButtonClicked"},
        {main::MusicPath, E::Changed, "onMusicPathChanged"},
        {main::Editor, E::MouseMoved, "onEditorMouseMoved"},
        {main::Editor, E::RightButtonPressed, "onEditorRightButtonPressed"},
        {main::WebPanel, E::WebPanelEvent, "onWebPanelEvent"},
    };
}

}  // namespace

// A frameless 980×688 window with its background picture stretched to fit. The controls, menus and
// bindings come from the three tables above.
rt::WindowDef mainWindow()
{
    rt::WindowDef def;
    def.name = "MainWindow";
    def.caption = "砚舟日记本v2010 0822";
    def.size = QSize(980, 688);
    def.frameless = true;
    def.backgroundPicture = DefaultBackgroundPicture;
    def.pictureMode = rt::PictureMode::Stretch;
    def.icon = TrayIconPicture;
    def.controls = mainControls();
    def.menus = mainMenus();
    def.bindings = mainBindings();
    return def;
}

}  // namespace forms
