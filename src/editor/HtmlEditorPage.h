#pragma once

#include <QWebEnginePage>

namespace editor {

// The page behind the editing surface: the document's own scripts are off,
// the editor's script lives in a world of its own, and the page never
// navigates away from the blank document it starts with (links, refresh
// tags, dropped files and frames go nowhere).
//
// The editor's script reports the first change of the document after each
// read through a web channel, so the program learns of typing without
// asking the page.
class HtmlEditorPage : public QWebEnginePage {
    Q_OBJECT
public:
    HtmlEditorPage(QWebEngineProfile* profile, QObject* parent);

signals:
    void documentChanged();
public:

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
    void openChannel();

    bool m_blankDocumentRequested = false;
};

// What the editor's script may call in the program: one report, nothing else.
class SurfaceReports : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void documentChanged() { emit changed(); }

signals:
    void changed();
};

}  // namespace editor
