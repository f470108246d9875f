#pragma once

// A window as data: its settings, controls, menus and event bindings.
// The form builder makes real widgets from it; handlers find controls by name.

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace rt {

enum class ControlKind {
    Label,             // plain label, also the frame lines and strips
    TransparentLabel,  // text over the background; raises Pressed
    FlatButton,
    Button,
    PictureButton,
    EditBox,
    PasswordBox,
    RichEditBox,       // multi-line, with find, selection start and selected text
    ComboBox,
    ListBox,
    DatePicker,
    ReportList,        // columns given as "title:width" items
    Toolbar,
    PictureBox,        // plays animated GIF bytes fitted into its size
    ColorPicker,       // made by the application's factory (it needs the colour dialog)
    GroupBox,
    HtmlEditor,        // made by the editor's factory
    WebView,           // made by the web panel's factory
    FileDialog,        // non-visual from here on
    FontDialog,
    Printer,
    Database,          // made by the store's factory
};

bool isNonVisual(ControlKind kind);

enum class Event {
    // window events
    Created,
    Shown,
    Moved,
    Resized,
    CloseQuery,
    Destroying,
    Tray,
    // control events
    Clicked,
    Pressed,
    Changed,
    KeyDown,
    DateChanged,
    ItemSelected,
    DoubleClicked,
    HeaderClicked,
    ToolbarButton,
    ToolbarDropDown,
    MouseMoved,
    RightButtonPressed,
    WebPanelEvent,
};

enum class PictureMode { TopLeft = 0, Tile = 1, Center = 2, Stretch = 3 };

struct ControlDef {
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect geometry;
    QString text;
    QString tooltip;
    bool visible = true;
    QString parent;            // a group box holding it; empty: the window
    QStringList items;         // combo items, report columns "title:width", toolbar "image:text" or "-"
    QString filter;            // file dialogs
    QString picture;           // resource path of a picture button or label picture
    QString fontFamily;
    int fontPixelSize = 0;
    bool bold = false;
    bool handCursor = false;
    QColor background;         // invalid: inherited / transparent
    QColor foreground;
    QColor color;              // colour picker: the colour it starts with
    int selection = 0;         // combo box: the item selected at start, -1 for none
    QString styleSheet;        // for looks a colour alone cannot give (gradients)
    int dropDownIndex = -1;    // toolbar: the button with a drop-down arrow
};

struct MenuItemDef {
    QString caption;           // "-" for a separator
    QString handler;           // empty: none (a submenu or separator)
    QList<MenuItemDef> children;
};

struct MenuDef {
    QString name;
    QList<MenuItemDef> items;
};

struct Binding {
    QString source;            // control name; empty: the window itself
    Event event;
    QString handler;
};

struct WindowDef {
    QString name;              // MainWindow, LoginWindow, ...
    QString caption;
    QSize size;
    bool frameless = false;
    bool fixedBorder = false;  // a title bar with only a close box; the size cannot change
    QColor background;         // invalid: the system's window colour
    QString backgroundPicture; // resource path, empty for none
    PictureMode pictureMode = PictureMode::Stretch;
    QString icon;
    QList<ControlDef> controls;
    QList<MenuDef> menus;
    QList<Binding> bindings;
};

}  // namespace rt
