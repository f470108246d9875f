#pragma once

// What every handler works with: the platform, the program folder, the
// global state, the registered handlers and the windows that are open.

#include "diary/GlobalState.h"
#include "layout/qt/QtWindowSystem.h"
#include "runtime/FormBuilder.h"
#include "runtime/core/Handlers.h"
#include "runtime/platform/Platform.h"
#include "runtime/web/WebEngineSide.h"

#include <QPointer>

namespace editor {
class HtmlEditor;
}

namespace store {
class Database;
}

namespace diary {

class DiaryContext {
public:
    DiaryContext(rt::Platform& platform, QString programFolder);
    ~DiaryContext();

    rt::Platform& platform;
    const QString programFolder;  // without a trailing separator
    GlobalState globals;
    rt::Handlers handlers;
    // The handles through which the anchored layout measures and moves controls.
    layout::QtWindowSystem layoutWindows;

    // programFolder joined with a file name.
    QString programFile(const QString& name) const;

    // Lets a subsystem make the controls of a kind it owns.
    void addControlFactory(rt::ControlKind kind, rt::ControlFactory factory);

    // Builds a window from its definition (hidden) and runs its created event.
    rt::Form* createWindow(const rt::WindowDef& definition);
    // The same for the start window, known as the main window before its
    // created event runs.
    rt::Form* createMainWindow(const rt::WindowDef& definition);
    // Shows a window modally and waits until it is destroyed; then frees it.
    void runModalWindow(rt::Form* window);

    rt::Form* mainWindow() const { return mainWindow_; }
    bool mainWindowAlive() const { return mainWindow_ && !mainWindow_->isDestroyed(); }
    // The window of that name, if it has been created and not yet freed.
    rt::Form* window(const QString& name) const;

    // The database connection of a window (its `外部数据库1`).
    store::Database& database(const rt::Form& window) const;
    // The main window's HTML editor (`网页编辑框1`).
    editor::HtmlEditor& mainEditor() const;

    // The one profile of the editor and the web panel.
    rt::SharedWebProfile& webProfile() { return webProfile_; }

private:
    rt::Form* buildWindow(const rt::WindowDef& definition);

    rt::SharedWebProfile webProfile_;  // outlives every window
    rt::FormBuilder builder_;
    QPointer<rt::Form> mainWindow_;
    QList<QPointer<rt::Form>> windows_;
};

}  // namespace diary
