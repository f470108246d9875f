/*
 * Blocks every request of the editor's pages whose scheme is not one of the listed local ones,
 * compared without regard to case.
 */
#include "editor/HtmlEditorRequestGuard.h"

#include <QUrl>

namespace editor {

bool HtmlEditorRequestGuard::isAllowed(const QUrl& url)
{
    static const QStringList localSchemes{QStringLiteral("file"), QStringLiteral("data"),
                                          QStringLiteral("qrc"), QStringLiteral("blob"),
                                          QStringLiteral("about")};
    // A URL with no scheme has an empty scheme, which is not in the list, so it is blocked.
    return localSchemes.contains(url.scheme(), Qt::CaseInsensitive);
}

void HtmlEditorRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    info.block(!isAllowed(info.requestUrl()));
}

}  // namespace editor
