#pragma once

#include "editor/HtmlEditorScriptCall.h"
#include "runtime/web/WebEngineSide.h"

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <optional>

namespace rt {
class Platform;
}

namespace editor {

class HtmlEditorPage;

// The entry editor's HTML editing surface (`网页编辑框1`): an editable page
// offering what the handlers use of the DHTML editing component. Every call
// returns when its effect is in the document. Calls wait in a local event
// loop, so they work from handlers and inside modal dialogs, but never call
// them from inside a WebEngine callback: defer with QTimer::singleShot(0).
//
// The document's own scripts never run and nothing is fetched from the
// network; pictures on local files show.
//
// The engine side (page, blank document) is built by startEngine(), or by
// the first call that needs it, which then waits for it: the widget can
// exist long before the engine is worth its start-up time.
//
// A page whose render process ended, or that lacks the editor's script, is
// loaded anew with the last document known; calls wait until the new page
// holds the whole script and that document, and the user is told once.
class HtmlEditor : public QWebEngineView, public rt::LazyWebEngine {
    Q_OBJECT
public:
    HtmlEditor(rt::Platform& platform, rt::SharedWebProfile& profile, QWidget* parent = nullptr);
    ~HtmlEditor() override;

    void startEngine() override;
    bool engineStarted() const override { return page_ != nullptr; }
    // The page is loaded with the editor's whole script and its document:
    // calls are answered without waiting for the engine.
    bool isReady() const { return state_ == PageState::Ready; }

    // Runs a DHTMLEDITCMDID command (see DhtmlEditCommand) on the selection
    // or caret. The option is accepted and ignored; unknown ids do nothing.
    // Colours are Windows colour values, font sizes integers, font names text.
    void execCommand(int commandId, int option, const QVariant& value = {});

    // The whole document: upper-case tags, CR LF line ends, a head, then
    // exactly "<BODY>". Writing it back and reading again changes nothing.
    // Nothing when the page did not answer.
    std::optional<QString> documentHtml();
    // The same for a command that needs the document: when the page did not
    // answer, or could not write the document out, tells the user which and
    // what was therefore not done (`notDone`, a sentence), and gives nothing.
    std::optional<QString> documentHtmlFor(const QString& notDone);
    // The document as last read, when nothing has changed it since; the page
    // reports typing and every call that can change it counts as a change.
    std::optional<QString> unchangedDocumentHtml() const;
    // Reads the document without waiting and hands it to `done` later, on
    // the GUI thread, unless `context` is gone by then or the document
    // changed while it was read (ask again). At most one read is under way.
    void readDocumentHtmlLater(QObject* context, std::function<void(const QString&)> done);
    // Replaces the document; the empty text gives an empty one.
    void setDocumentHtml(const QString& html);

    // True: the document is shown as a page and cannot be edited.
    bool browseMode() const;
    void setBrowseMode(bool browseMode);

signals:
    void mouseMoved();
    void rightButtonPressed();
    // The page became ready (see isReady()).
    void ready();
    // Loads kept giving a page without the whole script: the editor stays
    // without a page until the next call tries again.
    void unavailable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class PageState { NotStarted, Loading, Ready, Down };

    // Runs a call on the editor's script object that may change the document.
    SurfaceAnswer evaluate(const QString& call);
    SurfaceAnswer evaluateReading(const QString& call);
    SurfaceAnswer readDocumentMarkup();
    bool waitUntilLoaded();
    void loadPage();
    void onPageLoaded(bool ok);
    void onPageRestored(quint64 load, const SurfaceAnswer& answer);
    void onSurfaceMissing();
    void reloadAfterFault();
    void recoverFromEndedRenderProcess();
    void announceReload();
    void noteFault(const QString& call, const SurfaceAnswer& answer);
    void noteDocumentChanged() { ++changes_; }
    QString documentFromMarkup(const QVariant& markup) const;
    // Keeps a read unless the document changed after it was asked for; says whether it did.
    bool keepRead(quint64 changesWhenSent, const QString& html);
    void watchSurfaceInput();

    void browserCommand(const QString& name, const QString& value = {});
    void tableCommand(const QString& name);
    void clipboardAction(QWebEnginePage::WebAction action);
    void findText();
    void insertHyperlink();
    void insertImage();
    bool selectionIsEditable();

    rt::Platform& platform_;
    rt::SharedWebProfile& profile_;
    HtmlEditorPage* page_ = nullptr;
    PageState state_ = PageState::NotStarted;
    // Counts loads, so that the answer for a page since replaced is not taken.
    quint64 loads_ = 0;
    // Loads in a row that gave a page without the whole script.
    int incompleteLoads_ = 0;
    // The user has been told of the current reload.
    bool reloadAnnounced_ = false;
    bool browseMode_ = false;

    // Changes counted so far, and how many the last kept read had seen; the
    // count starts ahead, as nothing has been read yet.
    quint64 changes_ = 1;
    quint64 changesRead_ = 0;
    QString lastRead_;
    bool readUnderWay_ = false;
    bool readWaitsForPage_ = false;
    // The document as last read or written: what every new page starts with.
    QString lastKnown_;
};

}  // namespace editor
