#include "app/WebLinks.h"

#include "diary/DiaryContext.h"
#include "runtime/Form.h"

#include <QFile>
#include <QUrl>

namespace app {

namespace {

struct PublicSite {
    const char* handler;
    const char* address;
};

const PublicSite PublicSites[] = {
    {"onBaiduCommand", "https://www.baidu.com/"},
    {"onGoogleCommand", "https://www.google.com/"},
    {"onSogouCommand", "https://www.sogou.com/"},
    {"onWebDirectoryCommand", "https://www.hao123.com/"},
    {"onTranslateCommand", "https://fanyi.baidu.com/"},
};

// The product's pages, as sections of the help page; commands that share a
// page share a section.
struct ProductPage {
    const char* handler;
    const char* section;
};

const ProductPage ProductPages[] = {
    {"onHomePageCommand", "home"},         {"onHomePageLabelPressed", "home"},
    {"onAskForHelpCommand", "forum"},      {"onForumLabelPressed", "forum"},
    {"onFollowUpdatesCommand", "download"}, {"onOnlineHelpLabelPressed", "help"},
    {"onLoginHelpLabelPressed", "help"},
};

const QString HelpPageResource = QStringLiteral(":/web/help.html");
const QString HelpPageFile = QStringLiteral("help.html");

// A browser cannot read the program's resources: the help page is written
// beside the program (again when this version's page differs) and opened
// from there. Nothing opens when it cannot be written.
void openHelpPage(diary::DiaryContext& diary, const QString& section)
{
    QFile resource(HelpPageResource);
    if (!resource.open(QIODevice::ReadOnly))
        return;
    const QByteArray page = resource.readAll();
    const QString path = diary.programFile(HelpPageFile);
    if (diary.platform.readFileUpTo(path, page.size()) != page && !diary.platform.writeFileWhole(path, page))
        return;
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(section);
    diary.platform.openUrl(url.toString());
}

}  // namespace

void openPanelLink(diary::DiaryContext& diary, const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc") && url.path() == HelpPageResource.mid(1))
        openHelpPage(diary, url.fragment());
    else if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        diary.platform.openUrl(url.toString());
}

void registerWebLinkHandlers(diary::DiaryContext& diary)
{
    for (const PublicSite& site : PublicSites)
        diary.handlers.add(site.handler, [&diary, address = QString::fromLatin1(site.address)] {
            diary.platform.openUrl(address);
        });
    for (const ProductPage& page : ProductPages)
        diary.handlers.add(page.handler, [&diary, section = QString::fromLatin1(page.section)] {
            openHelpPage(diary, section);
        });
    diary.handlers.add("onOnlineToolsLabelPressed",
                       [&diary] { diary.mainWindow()->popupMenu(diary.platform, QStringLiteral("在线工具")); });
}

}  // namespace app
