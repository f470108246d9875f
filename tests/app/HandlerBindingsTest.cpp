#include "PendingHandlers.h"
#include "ScriptedPlatform.h"

#include "app/DiaryContext.h"
#include "app/ProgramMain.h"
#include "forms/Forms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void collectMenuHandlers(const QList<rt::MenuItemDef>& items, QStringList& names)
{
    for (const rt::MenuItemDef& item : items) {
        if (!item.handler.isEmpty())
            names << item.handler;
        collectMenuHandlers(item.children, names);
    }
}

QStringList boundHandlers(const rt::WindowDef& window)
{
    QStringList names;
    for (const rt::Binding& binding : window.bindings)
        names << binding.handler;
    for (const rt::MenuDef& menu : window.menus)
        collectMenuHandlers(menu.items, names);
    return names;
}

// Every name a window binds runs a registered handler, except the pending
// ones, and the pending list names only handlers still missing.
TEST(HandlerBindings, EveryBoundNameIsRegisteredOrStillPending)
{
    ScriptedPlatform platform;
    QTemporaryDir folder;
    app::DiaryContext diary(platform, folder.path());
    app::registerAllHandlers(diary);
    QStringList bound;
    for (const rt::WindowDef& window : {forms::mainWindow(), forms::loginWindow(), forms::printWindow(),
                                        forms::userInfoWindow(), forms::skinWindow(), forms::aboutWindow()})
        bound << boundHandlers(window);
    const QStringList pending = pendingHandlers();
    for (const QString& name : bound)
        EXPECT_TRUE(diary.handlers.has(name) || pending.contains(name)) << name.toStdString() << " is unregistered";
    for (const QString& name : pending) {
        EXPECT_FALSE(diary.handlers.has(name)) << name.toStdString() << " is built: remove it from the pending list";
        EXPECT_TRUE(bound.contains(name)) << name.toStdString() << " is bound by no window";
    }
}

}  // namespace
