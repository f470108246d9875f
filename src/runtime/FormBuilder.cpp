/*
 * Turns a window definition into a hidden Form. build first refuses a definition whose bindings or
 * menu items name an unregistered handler. It then sets the window's font, flags, colours and
 * background, makes each control (from a registered factory, as a non-visual object, or as a stock
 * widget) and applies its look, and finally fills the menus and connects the bindings. Controls
 * are found afterwards by object name alone, so a parent must be made before its children, and
 * every control must exist before bindControls runs. Each connected signal ends in Form::fire with
 * the control's name and the bound event.
 */
#include "runtime/FormBuilder.h"

#include "runtime/ControlColors.h"
#include "runtime/SignalRelay.h"
#include "runtime/controls/ColorPicker.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/NonVisual.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/RichEditBox.h"
#include "runtime/controls/Toolbar.h"
#include "runtime/controls/TransparentLabel.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <memory>

namespace rt {

// Exactly the four kinds from FileDialog on. makeControl uses this to skip applyLook, and, when no
// factory is registered, to make a PrinterObject for both Printer and Database.
bool isNonVisual(ControlKind kind)
{
    return kind == ControlKind::FileDialog || kind == ControlKind::FontDialog ||
           kind == ControlKind::Printer || kind == ControlKind::Database;
}

namespace {

// Turns key presses of one control into its KeyDown event; Enter is 13.
class KeyRelay : public QObject {
public:
    // Parented to the form, so Qt deletes the relay with the window rather than with the control
    // it watches.
    KeyRelay(Form& form, QString source) : QObject(&form), form_(form), source_(std::move(source)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            EventArgs args;
            // Return and keypad Enter both give 13; any other key gives Qt's own key code, e.g.
            // Qt::Key_A gives 0x41.
            args.key = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ? 13 : key->key();
            // The whole modifier mask as an int, not only the Shift bit.
            args.shift = int(key->modifiers());
            form_.fire(source_, Event::KeyDown, args);
        }
        // The press is never consumed: the handler runs first, then the control still gets the
        // key.
        return false;
    }

private:
    Form& form_;
    QString source_;
};

// Qt would cut a longer text at 32,767 characters without a word; a box
// keeps whatever is typed or pasted, and the handler that reads it decides.
QLineEdit* makeLineEdit(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QWidget* makeVisual(const ControlDef& def, QWidget* parent)
{
    switch (def.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(def.text, parent);
        // A plain label wraps within its defined width instead of running past it.
        label->setWordWrap(true);
        return label;
    }
    case ControlKind::TransparentLabel:
        return new TransparentLabel(parent);
    case ControlKind::FlatButton: {
        auto* button = new QPushButton(def.text, parent);
        button->setFlat(true);
        return button;
    }
    case ControlKind::Button:
        return new QPushButton(def.text, parent);
    case ControlKind::PictureButton: {
        auto* button = new QPushButton(parent);
        button->setFlat(true);
        button->setIcon(QIcon(def.picture));
        // The icon takes the button's defined size, so the picture fills the button.
        button->setIconSize(def.geometry.size());
        return button;
    }
    case ControlKind::EditBox:
        return makeLineEdit(def.text, parent);
    case ControlKind::PasswordBox: {
        QLineEdit* edit = makeLineEdit(def.text, parent);
        edit->setEchoMode(QLineEdit::Password);
        // A star for each character, not the style's dot.
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        return edit;
    }
    case ControlKind::RichEditBox:
        return new RichEditBox(parent);
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(def.items);
        // The definition's default of 0 selects the first item; -1 leaves none selected.
        combo->setCurrentIndex(def.selection);
        return combo;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::DatePicker:
        return new DatePicker(parent);
    case ControlKind::ReportList: {
        auto* list = new ReportList(parent);
        list->setColumns(def.items);
        return list;
    }
    case ControlKind::Toolbar: {
        auto* toolbar = new Toolbar(parent);
        toolbar->setButtons(def.items, def.dropDownIndex);
        return toolbar;
    }
    case ControlKind::PictureBox:
        return new PictureBox(parent);
    case ControlKind::GroupBox:
        return new QGroupBox(def.text, parent);
    default:
        // Any kind with no case here (ColorPicker, HtmlEditor or WebView without a factory)
        // becomes an empty widget that only holds the geometry and look.
        return new QWidget(parent);
    }
}

// The windows were drawn with Windows fonts; a Linux face of the same
// style stands in where one is installed.
QStringList familiesFor(const QString& family, const QString& fallback)
{
    static const QHash<QString, QString> standIns{{QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")}};
    QStringList families{family};
    if (standIns.contains(family))
        families << standIns.value(family);
    return families << fallback;
}

void applyLook(const ControlDef& def, QWidget& widget)
{
    // The geometry is set first: the label resizing below starts from the defined size.
    widget.setGeometry(def.geometry);
    if (!def.tooltip.isEmpty())
        widget.setToolTip(def.tooltip);
    // Any widget that is a QLabel gets the definition's text here, whatever made it, including
    // those constructed without text.
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(def.text);
    if (def.handCursor)
        widget.setCursor(Qt::PointingHandCursor);
    // The font is only touched when the definition sets something, so other controls keep the
    // window's 12-pixel font.
    if (!def.fontFamily.isEmpty() || def.fontPixelSize || def.bold) {
        QFont font = widget.font();
        if (!def.fontFamily.isEmpty())
            font.setFamilies(familiesFor(def.fontFamily, font.family()));
        if (def.fontPixelSize)
            font.setPixelSize(def.fontPixelSize);
        // Bold is always applied once the font is touched, so false also clears a bold inherited
        // from the parent.
        font.setBold(def.bold);
        widget.setFont(font);
    }
    if (def.background.isValid())
        setControlBackground(widget, def.background);
    if (def.foreground.isValid())
        setControlForeground(widget, def.foreground);
    if (!def.styleSheet.isEmpty())
        widget.setStyleSheet(widget.styleSheet() + def.styleSheet);
    // A one-line caption shows whole: it may reach past its defined width.
    if (auto* label = qobject_cast<TransparentLabel*>(&widget);
        label && !def.text.contains('\n') && !Qt::mightBeRichText(def.text)) {
        // The unwrapped size hint can only grow the label: defined 80x20 with a hint of 120x16
        // gives 120x20.
        label->setWordWrap(false);
        label->resize(def.geometry.size().expandedTo(label->sizeHint()));
    } else if (label && !def.text.trimmed().contains('\n')) {
        // A paragraph (its only line break ends it) wraps within its width
        // and shows whole: it may reach below its defined height.
        label->resize(def.geometry.width(), std::max(def.geometry.height(), label->heightForWidth(def.geometry.width())));
    }
    // Visibility comes last, after every setting that could show or resize the widget.
    widget.setVisible(def.visible);
}

}  // namespace

QStringList unboundHandlers(const WindowDef& definition, const Handlers& handlers)
{
    // Names are kept in the order first met: bindings first, then menu items depth first.
    QStringList unbound;
    const auto check = [&](const QString& name) {
        // Empty names mean no handler and are skipped; a name met again is listed once.
        if (!name.isEmpty() && !handlers.has(name) && !unbound.contains(name))
            unbound << name;
    };
    for (const Binding& binding : definition.bindings)
        check(binding.handler);
    // Held in a std::function so the lambda can call itself for submenus.
    std::function<void(const QList<MenuItemDef>&)> checkItems = [&](const QList<MenuItemDef>& items) {
        for (const MenuItemDef& item : items) {
            check(item.handler);
            checkItems(item.children);
        }
    };
    for (const MenuDef& menu : definition.menus)
        checkItems(menu.items);
    return unbound;
}

QObject* FormBuilder::makeControl(const ControlDef& def, QWidget* parent) const
{
    QObject* made = nullptr;
    // A registered factory wins over every built-in case, even for kinds made below.
    if (auto factory = factories_.find(def.kind); factory != factories_.end())
        made = factory->second(def, parent);
    else if (def.kind == ControlKind::FileDialog) {
        auto* dialog = new FileDialogObject(parent);
        dialog->filter = def.filter;
        made = dialog;
    } else if (def.kind == ControlKind::FontDialog)
        made = new FontDialogObject(parent);
    else if (isNonVisual(def.kind))
        made = new PrinterObject(parent);
    else
        made = makeVisual(def, parent);
    // The object name is the only key Form::control and the bindings use to find the control
    // later.
    made->setObjectName(def.name);
    // A factory-made widget of a non-visual kind is not styled or placed.
    if (auto* widget = qobject_cast<QWidget*>(made); widget && !isNonVisual(def.kind))
        applyLook(def, *widget);
    return made;
}

Form* FormBuilder::build(const WindowDef& definition) const
{
    // Checked before anything is created, so a refused window leaves no widgets behind.
    if (const QStringList unbound = unboundHandlers(definition, handlers_); !unbound.isEmpty())
        throw std::logic_error(QStringLiteral("%1 binds handlers nobody registered: %2")
                                   .arg(definition.name, unbound.join(QStringLiteral(", ")))
                                   .toStdString());
    // Held in a unique_ptr until the end: a throw from control() or bindControls deletes the
    // half-built window.
    auto form = std::make_unique<Form>(definition, handlers_, platform_);
    // The windows were drawn for a 12-pixel CJK font; larger ones clip captions.
    QFont font = form->font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    // A pixel size keeps captions the same height whatever the screen's DPI.
    font.setPixelSize(12);
    form->setFont(font);
    form->setWindowTitle(definition.caption);
    form->resize(definition.size);
    if (definition.frameless)
        form->setWindowFlag(Qt::FramelessWindowHint);
    if (definition.fixedBorder) {
        // Replaces every flag, including the frameless hint set just above, so fixedBorder wins
        // over frameless.
        form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
        form->setFixedSize(definition.size);
    }
    if (!definition.icon.isEmpty())
        form->setWindowIcon(QIcon(definition.icon));
    if (definition.background.isValid()) {
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, definition.background);
        form->setPalette(palette);
        // Without auto-fill the palette colour would not be painted behind the controls.
        form->setAutoFillBackground(true);
    }
    if (!definition.backgroundPicture.isEmpty()) {
        QFile picture(definition.backgroundPicture);
        // A picture file that cannot be opened leaves the window without a picture, and no error
        // is raised.
        if (picture.open(QIODevice::ReadOnly))
            form->setBackgroundPictureBytes(picture.readAll());
    }
    form->setPictureMode(definition.pictureMode);

    // Earlier controls lie over later ones: create from the last, so each new
    // one is stacked above those before it.
    for (auto def = definition.controls.crbegin(); def != definition.controls.crend(); ++def) {
        // A group box parent must already exist: in reverse order it has to be listed after its
        // children, or control() throws.
        QWidget* parent = def->parent.isEmpty() ? form.get() : &form->control<QWidget>(def->parent);
        makeControl(*def, parent);
    }
    buildMenus(*form);
    bindControls(*form);
    // The caller takes ownership; the window is still hidden.
    return form.release();
}

void FormBuilder::buildMenus(Form& form) const
{
    std::function<void(QMenu*, const QList<MenuItemDef>&)> fill = [&](QMenu* menu,
                                                                      const QList<MenuItemDef>& items) {
        for (const MenuItemDef& item : items) {
            // A "-" caption is a separator whatever its handler or children.
            if (item.caption == QLatin1String("-")) {
                menu->addSeparator();
            } else if (!item.children.isEmpty()) {
                // An item with children becomes a submenu, and its own handler is never bound.
                fill(menu->addMenu(item.caption), item.children);
            } else {
                QAction* action = menu->addAction(item.caption);
                // Only leaf items with a handler are recorded; Form looks up the chosen QAction
                // here.
                if (!item.handler.isEmpty())
                    form.menuHandlers_[action] = item.handler;
            }
        }
    };
    for (const MenuDef& def : form.definition().menus) {
        // Each menu is owned by the form and stays hidden until popped up.
        auto* menu = new QMenu(def.name, &form);
        menu->setObjectName(def.name);
        fill(menu, def.items);
        // Two menus of the same name: the later one replaces the earlier in the map.
        form.menus_[def.name] = menu;
    }
}

// Connects each control binding to the control's own signal.
void FormBuilder::bindControls(Form& form) const
{
    for (const Binding& binding : form.definition().bindings) {
        if (binding.source.isEmpty())
            continue;  // window events are raised by the form itself
        // Throws std::logic_error when no control has the binding's name.
        QObject& source = form.control<QObject>(binding.source);
        const QString name = binding.source;
        Form* target = &form;
        // Captures the name by value; connecting with the form as context drops the connection
        // once the form is gone.
        auto fire = [target, name, event = binding.event] { target->fire(name, event); };
        switch (binding.event) {
        case Event::Clicked:
            // control<> throws when the named control is not a button, so a binding to the wrong
            // kind fails while building.
            QObject::connect(&form.control<QAbstractButton>(name), &QAbstractButton::clicked, target, fire);
            break;
        case Event::Pressed:
            QObject::connect(&form.control<TransparentLabel>(name), &TransparentLabel::pressed, target, fire);
            break;
        case Event::Changed:
            // A colour picker reports its own change; any other source must be a line edit,
            // including a password box.
            if (auto* picker = qobject_cast<ColorPicker*>(&source))
                QObject::connect(picker, &ColorPicker::colorPicked, target, fire);
            else
                QObject::connect(&form.control<QLineEdit>(name), &QLineEdit::textChanged, target, fire);
            break;
        case Event::KeyDown:
            // One relay per KeyDown binding; two such bindings on one control fire the event
            // twice.
            source.installEventFilter(new KeyRelay(form, name));
            break;
        case Event::DateChanged:
            QObject::connect(&form.control<DatePicker>(name), &DatePicker::datePicked, target, fire);
            break;
        case Event::ItemSelected:
            // A combo box reports the user's choice only, not changes made by code.
            if (auto* combo = qobject_cast<QComboBox*>(&source))
                QObject::connect(combo, &QComboBox::activated, target, fire);
            else
                QObject::connect(&form.control<ReportList>(name), &ReportList::rowChosen, target, fire);
            break;
        case Event::DoubleClicked:
            // The double-clicked item is not passed on; args stay empty.
            QObject::connect(&form.control<ReportList>(name), &QTreeWidget::itemDoubleClicked, target, fire);
            break;
        case Event::HeaderClicked:
            QObject::connect(&form.control<ReportList>(name), &ReportList::headerClicked, target,
                             [target, name](int column) {
                                 EventArgs args;
                                 // The clicked column reaches the handler in args.index.
                                 args.index = column;
                                 target->fire(name, Event::HeaderClicked, args);
                             });
            break;
        case Event::ToolbarButton:
            QObject::connect(&form.control<Toolbar>(name), &Toolbar::buttonClicked, target, [target, name](int index) {
                EventArgs args;
                args.index = index;
                target->fire(name, Event::ToolbarButton, args);
            });
            break;
        case Event::ToolbarDropDown:
            QObject::connect(&form.control<Toolbar>(name), &Toolbar::dropDownPressed, target, fire);
            break;
        case Event::MouseMoved:
        case Event::RightButtonPressed:
        case Event::WebPanelEvent: {
            // Controls from factories raise these as argument-less signals.
            const char* signal = binding.event == Event::MouseMoved           ? "mouseMoved()"
                                 : binding.event == Event::RightButtonPressed ? "rightButtonPressed()"
                                                                              : "webPanelEvent()";
            // These controls' types are unknown here, so the signal is looked up by its signature
            // at run time.
            const int index = source.metaObject()->indexOfSignal(signal);
            if (index < 0)
                throw std::logic_error(name.toStdString() + " raises no " + signal);
            auto* relay = new SignalRelay(target, fire);
            // Connected through QMetaMethod because the signal is only known by name; the relay's
            // argument-less slot calls fire.
            QObject::connect(&source, source.metaObject()->method(index), relay,
                             relay->metaObject()->method(relay->metaObject()->indexOfSlot("relay()")));
            break;
        }
        default:
            // Window events and Tray bound to a named control end here.
            throw std::logic_error("event cannot be bound to a control: " + name.toStdString());
        }
    }
}

}  // namespace rt
