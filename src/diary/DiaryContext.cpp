/*
 * Keeps the program's windows and the form builder that makes them, with factories for the HTML
 * editor, the database object and the colour picker. createWindow and createMainWindow both go
 * through buildWindow, which lists the window in windows_ and centres it, and then run its created
 * event. runModalWindow takes a window off that list and frees it later. The destructor deletes
 * whatever windows are still alive.
 */
#include "diary/DiaryContext.h"

#include "diary/WindowPlacement.h"
#include "editor/HtmlEditor.h"
#include "forms/Forms.h"
#include "forms/MainWindowNames.h"
#include "runtime/controls/ColorPicker.h"
#include "store/DatabaseObject.h"

namespace diary {

DiaryContext::DiaryContext(rt::Platform& platform, QString programFolder)
    : platform(platform), programFolder(std::move(programFolder)), builder_(handlers, platform)
{
    // The capture of this lets every HTML editor share the one webProfile_ with the web panel.
    builder_.addFactory(rt::ControlKind::HtmlEditor, [this](const rt::ControlDef&, QWidget* parent) {
        return new editor::HtmlEditor(this->platform, webProfile_, parent);
    });
    builder_.addFactory(rt::ControlKind::Database, [](const rt::ControlDef&, QWidget* parent) {
        return new store::DatabaseObject(parent);
    });
    builder_.addFactory(rt::ControlKind::ColorPicker, [&platform](const rt::ControlDef& def, QWidget* parent) {
        auto* picker = new rt::ColorPicker(platform, parent);
        // An invalid colour in the definition leaves the picker at its own default.
        if (def.color.isValid())
            picker->setColor(def.color);
        return picker;
    });
}

DiaryContext::~DiaryContext()
{
    // A QPointer whose window is already gone gives null here, and deleting null does nothing.
    for (const QPointer<rt::Form>& window : windows_)
        delete window.data();
}

QString DiaryContext::programFile(const QString& name) const
{
    // With no trailing separator on the folder, the join needs its own '/'. For example,
    // "/opt/diary" and "a.db" give "/opt/diary/a.db".
    return programFolder + '/' + name;
}

void DiaryContext::addControlFactory(rt::ControlKind kind, rt::ControlFactory factory)
{
    builder_.addFactory(kind, std::move(factory));
}

rt::Form* DiaryContext::createWindow(const rt::WindowDef& definition)
{
    rt::Form* window = buildWindow(definition);
    window->runCreated();
    return window;
}

rt::Form* DiaryContext::createMainWindow(const rt::WindowDef& definition)
{
    // mainWindow_ is set before runCreated, so handlers in the created event already reach this
    // window through mainWindow().
    mainWindow_ = buildWindow(definition);
    mainWindow_->runCreated();
    return mainWindow_;
}

rt::Form* DiaryContext::buildWindow(const rt::WindowDef& definition)
{
    rt::Form* window = builder_.build(definition);
    windows_ << window;
    // Every window opens centred on the screen.
    window->move(centredOnScreen(definition.size).topLeft());
    return window;
}

void DiaryContext::runModalWindow(rt::Form* window)
{
    window->runModal();
    // Taken off the list at once, so window() stops finding it before deleteLater frees it in the
    // event loop.
    windows_.removeAll(window);
    window->deleteLater();
}

rt::Form* DiaryContext::window(const QString& name) const
{
    for (const QPointer<rt::Form>& window : windows_)
        if (window && window->objectName() == name)
            return window;
    return nullptr;
}

store::Database& DiaryContext::database(const rt::Form& window) const
{
    return window.control<store::DatabaseObject>(forms::WindowDatabase).database;
}

editor::HtmlEditor& DiaryContext::mainEditor() const
{
    // This dereferences mainWindow_ unchecked, so createMainWindow must have run first.
    return mainWindow_->control<editor::HtmlEditor>(forms::main::Editor);
}

}  // namespace diary
