#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace editor {

// Entries can come from imported files: the editor fetches nothing from the
// network, only local files, inline data and the program's own resources.
class HtmlEditorRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static bool isAllowed(const QUrl& url);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace editor
