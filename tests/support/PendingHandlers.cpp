#include "PendingHandlers.h"

QStringList pendingHandlers()
{
    return {
        QStringLiteral("onAboutLabelPressed"),
        QStringLiteral("onAskForHelpCommand"),
        QStringLiteral("onBaiduCommand"),
        QStringLiteral("onCloseButtonClicked"),
        QStringLiteral("onEntryListHeaderClicked"),
        QStringLiteral("onExitCommand"),
        QStringLiteral("onFollowUpdatesCommand"),
        QStringLiteral("onForumLabelPressed"),
        QStringLiteral("onGoogleCommand"),
        QStringLiteral("onHideWindowCommand"),
        QStringLiteral("onHomePageCommand"),
        QStringLiteral("onHomePageLabelPressed"),
        QStringLiteral("onLoginHelpLabelPressed"),
        QStringLiteral("onMainWindowMoved"),
        QStringLiteral("onMainWindowResized"),
        QStringLiteral("onMaximizeButtonClicked"),
        QStringLiteral("onMinimizeButtonClicked"),
        QStringLiteral("onOnlineHelpLabelPressed"),
        QStringLiteral("onOnlineToolsLabelPressed"),
        QStringLiteral("onOpenWindowCommand"),
        QStringLiteral("onSkinSettingsCommand"),
        QStringLiteral("onSkinSettingsLabelPressed"),
        QStringLiteral("onSogouCommand"),
        QStringLiteral("onTranslateCommand"),
        QStringLiteral("onTrayIconEvent"),
        QStringLiteral("onUserSettingsCommand"),
        QStringLiteral("onUserSettingsLabelPressed"),
        QStringLiteral("onWebDirectoryCommand"),
        QStringLiteral("onWebPanelEvent"),
    };
}
