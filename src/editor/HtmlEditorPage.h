#pragma once

#include <QWebEnginePage>

namespace editor {

// The page behind the editing surface: the document's own scripts are off,
// the editor's script lives in a world of its own, and the page never
// navigates away from the blank document it starts with (links, refresh
// tags, dropped files and frames go nowhere).
class HtmlEditorPage : public QWebEnginePage {
    Q_OBJECT
public:
    HtmlEditorPage(QWebEngineProfile* profile, QObject* parent);

    // Loads the empty editable document; relative addresses in entries
    // resolve against the program's folder.
    void loadBlankDocument();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    void applySettings();
    void injectSurfaceScript();

    bool m_blankDocumentRequested = false;
};

}  // namespace editor
