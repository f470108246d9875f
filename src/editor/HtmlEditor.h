#pragma once

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;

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
class HtmlEditor : public QWebEngineView {
    Q_OBJECT
public:
    explicit HtmlEditor(rt::Platform& platform, QWidget* parent = nullptr);
    ~HtmlEditor() override;

    // Runs a DHTMLEDITCMDID command (see DhtmlEditCommand) on the selection
    // or caret. The option is accepted and ignored; unknown ids do nothing.
    // Colours are Windows colour values, font sizes integers, font names text.
    void execCommand(int commandId, int option, const QVariant& value = {});

    // The whole document: upper-case tags, CR LF line ends, a head, then
    // exactly "<BODY>". Writing it back and reading again changes nothing.
    QString documentHtml();
    // Replaces the document; the empty text gives an empty one.
    void setDocumentHtml(const QString& html);

    // True: the document is shown as a page and cannot be edited.
    bool browseMode() const;
    void setBrowseMode(bool browseMode);

signals:
    void mouseMoved();
    void rightButtonPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant evaluate(const QString& script);
    void waitUntilLoaded();
    void watchSurfaceInput();

    void browserCommand(const QString& name, const QString& value = {});
    void tableCommand(const QString& name);
    void clipboardAction(QWebEnginePage::WebAction action);
    void findText();
    void insertHyperlink();
    void insertImage();
    bool selectionIsEditable();

    rt::Platform& m_platform;
    QWebEngineProfile* m_profile;
    HtmlEditorPage* m_page;
    bool m_loaded = false;
    bool m_browseMode = false;
};

}  // namespace editor
