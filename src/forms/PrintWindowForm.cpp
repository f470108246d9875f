#include "forms/ControlTable.h"
#include "forms/Forms.h"
#include "forms/PrintWindowNames.h"

namespace forms {

using K = rt::ControlKind;
using E = rt::Event;

rt::WindowDef printWindow()
{
    rt::WindowDef def;
    def.name = "PrintWindow";
    def.caption = "日记打印";
    def.size = QSize(311, 242);
    def.fixedBorder = true;
    def.background = QColor(241, 239, 245);
    def.backgroundPicture = DialogBackgroundPicture;
    def.pictureMode = rt::PictureMode::Tile;
    def.icon = TrayIconPicture;
    // The default printer's caption and name stand one above the other under
    // the hint, clear of the list, so the printers and the default both show.
    def.controls = {
        control("透明标签2", K::TransparentLabel, 8, 10, 80, 16, "请选择打印机："),
        control(print::Printers, K::ListBox, 4, 40, 296, 72),
        control("标签2", K::Label, 77, 198, 152, 16, "当前默认打印机："),
        control(print::DefaultPrinter, K::Label, 77, 216, 226, 16, "标签"),
        control("超级按钮1", K::FlatButton, 105, 129, 100, 28, "开始打印"),
        control("透明标签1", K::TransparentLabel, 77, 176, 150, 16, "提示：先选择打印机再打印"),
        control("打印机1", K::Printer, 0, 0, 0, 0),
    };
    def.bindings = {
        {{}, E::Created, "onPrintWindowCreated"},
        {"超级按钮1", E::Clicked, "onStartPrintButtonClicked"},
    };
    return def;
}

}  // namespace forms
