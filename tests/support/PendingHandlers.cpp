#include "PendingHandlers.h"

QStringList pendingHandlers()
{
    return {
        QStringLiteral("onAboutLabelPressed"),
        QStringLiteral("onAskForHelpCommand"),
        QStringLiteral("onBaiduCommand"),
        QStringLiteral("onFollowUpdatesCommand"),
        QStringLiteral("onForumLabelPressed"),
        QStringLiteral("onGoogleCommand"),
        QStringLiteral("onHomePageCommand"),
        QStringLiteral("onHomePageLabelPressed"),
        QStringLiteral("onLoginHelpLabelPressed"),
        QStringLiteral("onOnlineHelpLabelPressed"),
        QStringLiteral("onOnlineToolsLabelPressed"),
        QStringLiteral("onSkinSettingsCommand"),
        QStringLiteral("onSkinSettingsLabelPressed"),
        QStringLiteral("onSogouCommand"),
        QStringLiteral("onTranslateCommand"),
        QStringLiteral("onWebDirectoryCommand"),
        QStringLiteral("onWebPanelEvent"),
    };
}
