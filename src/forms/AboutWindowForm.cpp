/*
 * Builds the about window's definition: a fixed-border 559×389 window whose background picture is
 * stretched behind a single transparent label carrying the rich-text letter in dark purple.
 */
#include "forms/ControlTable.h"
#include "forms/Forms.h"

namespace forms {

namespace {

// Rich text: indented paragraphs and a signature on the right fit the label.
const char* const AboutText =
    "<p style='margin:0 0 6px 0'>亲爱的朋友：</p>"
    "<p style='margin:0 0 6px 0; text-indent:24px'>你好！谢谢你选择砚舟日记本。</p>"
    "<p style='margin:0 0 6px 0; text-indent:24px'>写日记是一件很小的事，却能留住很多东西：一次出游的阳光，"
    "一顿晚饭的笑声，一个夜晚的心事。日子过得很快，回头翻翻，才知道自己走了多远。</p>"
    "<p style='margin:0 0 6px 0; text-indent:24px'>这个小本子只做一件事：让你安心地写。日记都保存在你自己的电脑上，"
    "登录密码只保存它的摘要，谁也看不到原文。每次退出时，程序会自动备份一份，也可以随时导出到别处保存。</p>"
    "<p style='margin:0 0 10px 0; text-indent:24px'>愿你每天都有值得记下的事，也愿你多年以后翻开它时，依然会心一笑。</p>"
    "<p align='right' style='margin:0'>祝 天天开心！</p>"
    "<p align='right' style='margin:0'>砚舟</p>"
    "<p align='right' style='margin:0'>2010年8月22日</p>";

}  // namespace

rt::WindowDef aboutWindow()
{
    // The label fills 352×288 from 104,58. Its colour is set afterwards because control() has no
    // colour parameter.
    rt::ControlDef text = control("透明标签1", rt::ControlKind::TransparentLabel, 104, 58, 352, 288, AboutText);
    text.foreground = QColor(64, 32, 96);

    rt::WindowDef def;
    def.name = "AboutWindow";
    def.caption = "关于砚舟日记本";
    def.size = QSize(559, 389);
    def.fixedBorder = true;
    def.backgroundPicture = AboutBackgroundPicture;
    def.pictureMode = rt::PictureMode::Stretch;
    def.icon = TrayIconPicture;
    // The label is the only control; no menus or bindings are set for this window.
    def.controls = {text};
    return def;
}

}  // namespace forms
