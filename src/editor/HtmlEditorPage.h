#pragma once

#include <QWebEnginePage>
#include <QWebEngineScript>

namespace editor {

// The property of `editorSurface` that the last line of the editor's script
// sets: the object is whole only when every part of the script ran.
inline constexpr char SurfaceCompleteFlag[] = "complete";

// The page behind the editing surface: the document's own scripts are off,
// the editor's script lives in a world of its own, and the page never
// navigates away from the blank document it starts with (links, refresh
// tags, dropped files and frames go nowhere).
//
// The editor's script reports the first change of the document after each
// read through a web channel, so the program learns of typing without
// asking the page. It also reports when an editing action of the user (a
// paste, a cut, a drop) starts and ends, which on a long entry can keep the
// page busy for a while: see runScriptAndWait.
class HtmlEditorPage : public QWebEnginePage {
    Q_OBJECT
public:
    HtmlEditorPage(QWebEngineProfile* profile, QObject* parent);

    // An editing action is under way in the page.
    bool working() const { return working_; }
    // The render process has ended and no new document has been asked for since.
    bool renderProcessGone() const { return renderProcessGone_; }
    // A call went unanswered; cleared by the next answer.
    bool stalled() const { return stalled_; }
    void setStalled(bool stalled) { stalled_ = stalled; }

signals:
    void documentChanged();
public:

    // Loads the empty editable document; relative addresses in entries
    // resolve against the program's folder.
    void loadBlankDocument();
    // Hands the editor's script to the render process again, for the
    // documents loaded from now on.
    void renewSurfaceScript();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    void applySettings();
    static QWebEngineScript surfaceScript();
    void openChannel();

    bool blankDocumentRequested_ = false;
    bool working_ = false;
    bool renderProcessGone_ = false;
    bool stalled_ = false;
    QWebEngineScript surfaceScript_;
};

// What the editor's script may call in the program: reports, nothing else.
class SurfaceReports : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void documentChanged() { emit changed(); }
    void workStarted() { emit working(true); }
    void workEnded() { emit working(false); }

signals:
    void changed();
    void working(bool working);
};

}  // namespace editor
