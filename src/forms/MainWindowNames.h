#pragma once

#include <QString>

// The main window's controls that handlers look up, named once for the
// window's definition and the handlers.
namespace forms::main {

// The entry being read or written.
inline const QString Title = QStringLiteral("标题框");
inline const QString DatePicker = QStringLiteral("日期框1");
inline const QString DateText = QStringLiteral("日期框");
inline const QString MusicPath = QStringLiteral("编辑框1");
inline const QString EntryId = QStringLiteral("编辑框3");
inline const QString ContentShadow = QStringLiteral("超级编辑框1");
inline const QString Editor = QStringLiteral("网页编辑框1");
inline const QString Mood = QStringLiteral("图片框1");
inline const QString Weather = QStringLiteral("图片框2");
inline const QString EntryList = QStringLiteral("超级列表框1");

// The search.
inline const QString SearchText = QStringLiteral("查询编辑框");
inline const QString SearchCategory = QStringLiteral("组合框3");
inline const QString SearchDate = QStringLiteral("日期框2");

// What the login and the skin leave in the window.
inline const QString StoredDigest = QStringLiteral("编辑框4");
inline const QString UserNameLabel = QStringLiteral("透明标签8");
inline const QString PictureModeText = QStringLiteral("底图方式框");
inline const QString FramePicker = QStringLiteral("颜色选择器1");

// The frame colour's targets besides the two picture boxes.
inline const QString FrameLabel = QStringLiteral("标签3");
inline const QString NewButton = QStringLiteral("超级按钮1");
inline const QString PrintButton = QStringLiteral("超级按钮2");
inline const QString DeleteButton = QStringLiteral("超级按钮3");

// Inserted content and its file dialogs.
inline const QString MusicDialog = QStringLiteral("通用对话框1");
inline const QString FlashDialog = QStringLiteral("通用对话框3");
inline const QString DocDialog = QStringLiteral("通用对话框4");
inline const QString FlashPath = QStringLiteral("编辑框2");
inline const QString FlashTagStart = QStringLiteral("flash1");
inline const QString FlashTagEnd = QStringLiteral("flash2");
inline const QString FlashTag = QStringLiteral("flash插入");

// The diary file's dialogs.
inline const QString ExportDialog = QStringLiteral("通用对话框5");
inline const QString ImportDialog = QStringLiteral("通用对话框6");

// The chrome.
inline const QString Toolbar = QStringLiteral("工具条1");
inline const QString LeftPicture = QStringLiteral("图形按钮1");
inline const QString LeftPanelLabel = QStringLiteral("标签10");
inline const QString WebPanel = QStringLiteral("超文本浏览框1");

}  // namespace forms::main
