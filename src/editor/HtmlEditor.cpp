#include "editor/HtmlEditor.h"

#include "editor/DiaryMarkup.h"
#include "editor/HtmlEditorCommands.h"
#include "editor/HtmlEditorPage.h"
#include "editor/HtmlEditorRequestGuard.h"
#include "editor/HtmlEditorScriptCall.h"
#include "runtime/platform/Platform.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineScript>

namespace editor {

namespace {

// The blank document loads in well under a second; this only bounds a broken engine.
constexpr int LoadTimeoutMs = 30'000;
// Cut, copy and paste travel to the page apart from script calls; this bounds
// the wait for the page to act on them and for the clipboard to change.
constexpr int ClipboardTimeoutMs = 2'000;

const QString PictureFilter = QStringLiteral("图片文件|*.jpg;*.jpeg;*.gif;*.png;*.bmp|所有文件|*.*");
const QString NewLinkAddress = QStringLiteral("http://");

// The commands the browser's own document.execCommand carries out as they are.
const QHash<int, QString>& plainBrowserCommands()
{
    static const QHash<int, QString> commands{
        {DecmdBold, QStringLiteral("bold")},
        {DecmdItalic, QStringLiteral("italic")},
        {DecmdUnderline, QStringLiteral("underline")},
        {DecmdJustifyCenter, QStringLiteral("justifyCenter")},
        {DecmdJustifyLeft, QStringLiteral("justifyLeft")},
        {DecmdJustifyRight, QStringLiteral("justifyRight")},
        {DecmdSelectAll, QStringLiteral("selectAll")},
    };
    return commands;
}

const QHash<int, QString>& tableCommands()
{
    static const QHash<int, QString> commands{
        {DecmdInsertCol, QStringLiteral("insertColumn")}, {DecmdDeleteCols, QStringLiteral("deleteColumns")},
        {DecmdInsertRow, QStringLiteral("insertRow")},    {DecmdDeleteRows, QStringLiteral("deleteRows")},
        {DecmdMergeCells, QStringLiteral("mergeCells")},  {DecmdSplitCell, QStringLiteral("splitCell")},
    };
    return commands;
}

const QString DocumentMarkupScript = QStringLiteral("editorSurface.documentMarkup()");

const QString NotAnswering = QStringLiteral("编辑器没有响应，");
const QString PageReloaded = QStringLiteral(
    "编辑器出了故障，已重新载入。编辑框里是故障前最后读到的内容，之后的改动可能没有保留下来，请检查后再保存。");

QString boolLiteral(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString setDocumentScript(const QString& html, bool browseMode)
{
    return QStringLiteral("editorSurface.setDocument(%1, %2)").arg(jsStringLiteral(html), boolLiteral(browseMode));
}

// A script that throws gives an invalid value: no document either.
bool isMarkup(const QVariant& markup)
{
    return markup.typeId() == QMetaType::QVariantMap;
}

}  // namespace

HtmlEditor::HtmlEditor(rt::Platform& platform, rt::SharedWebProfile& profile, QWidget* parent)
    : QWebEngineView(parent), platform_(platform), profile_(profile)
{
    // The handlers pop up their own menu on the right button.
    setContextMenuPolicy(Qt::NoContextMenu);
}

HtmlEditor::~HtmlEditor()
{
    // A page must go before the view that shows it.
    delete page_;
}

void HtmlEditor::startEngine()
{
    if (page_)
        return;
    page_ = new HtmlEditorPage(profile_.profile(), this);
    // Entries can come from imported files: the editor fetches nothing from the network.
    page_->setUrlRequestInterceptor(new HtmlEditorRequestGuard(page_));
    setPage(page_);
    connect(page_, &HtmlEditorPage::documentChanged, this, &HtmlEditor::noteDocumentChanged);
    connect(page_, &QWebEnginePage::loadFinished, this, &HtmlEditor::onPageLoaded);
    // Noticed while WebEngine delivers it: the new page and the message wait a moment.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this] { QTimer::singleShot(0, this, &HtmlEditor::recoverFromEndedRenderProcess); });
    page_->loadBlankDocument();
}

void HtmlEditor::onPageLoaded()
{
    // The surface widget behind the view is made, and replaced, by loads.
    watchSurfaceInput();
    if (restoreLastKnown_) {
        restoreLastKnown_ = false;
        // Inside WebEngine's delivery: sent without waiting; every later call queues behind it.
        noteDocumentChanged();
        page_->runJavaScript(setDocumentScript(lastKnown_, browseMode_), QWebEngineScript::ApplicationWorld);
    }
    if (!loaded_) {
        loaded_ = true;
        emit ready();
    }
}

// The page is gone with its render process, and with it whatever changed
// since the last read: a new page shows the last document known, and the
// user learns of it once.
void HtmlEditor::recoverFromEndedRenderProcess()
{
    if (!page_ || !page_->renderProcessGone())
        return;
    loaded_ = false;
    readUnderWay_ = false;
    restoreLastKnown_ = true;
    noteDocumentChanged();
    page_->loadBlankDocument();
    platform_.messageBox({PageReloaded, QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
}

void HtmlEditor::watchSurfaceInput()
{
    if (QWidget* surface = focusProxy()) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

bool HtmlEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != focusProxy())
        return QWebEngineView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        emit mouseMoved();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            emit rightButtonPressed();
            return true;  // the page never sees right clicks, so shows no menu of its own
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}

// Counted before the script runs, so a background read answered meanwhile
// is not taken for the changed document.
std::optional<QVariant> HtmlEditor::evaluate(const QString& script)
{
    noteDocumentChanged();
    return evaluateReading(script);
}

std::optional<QVariant> HtmlEditor::evaluateReading(const QString& script)
{
    if (!waitUntilLoaded())
        return std::nullopt;
    return runScriptAndWait(*page_, script);
}

bool HtmlEditor::waitUntilLoaded()
{
    if (!loaded_) {
        startEngine();
        QEventLoop loop;
        connect(this, &HtmlEditor::ready, &loop, &QEventLoop::quit);
        connect(page_, &QWebEnginePage::renderProcessTerminated, &loop, &QEventLoop::quit);
        QTimer::singleShot(LoadTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return loaded_;
}

QString HtmlEditor::documentFromMarkup(const QVariant& markup) const
{
    const QVariantMap parts = markup.toMap();
    return diaryDocument(parts.value(QStringLiteral("head")).toStringList(), parts.value(QStringLiteral("body")).toString());
}

bool HtmlEditor::keepRead(quint64 changesWhenSent, const QString& html)
{
    if (changes_ != changesWhenSent)
        return false;
    changesRead_ = changesWhenSent;
    lastRead_ = html;
    lastKnown_ = html;
    return true;
}

std::optional<QString> HtmlEditor::documentHtml()
{
    const quint64 changes = changes_;
    const std::optional<QVariant> markup = evaluateReading(DocumentMarkupScript);
    if (!markup || !isMarkup(*markup))
        return std::nullopt;
    const QString html = documentFromMarkup(*markup);
    keepRead(changes, html);
    return html;
}

std::optional<QString> HtmlEditor::documentHtmlFor(const QString& notDone)
{
    std::optional<QString> html = documentHtml();
    if (!html)
        platform_.messageBox({NotAnswering + notDone, QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
    return html;
}

std::optional<QString> HtmlEditor::unchangedDocumentHtml() const
{
    if (changes_ != changesRead_)
        return std::nullopt;
    return lastRead_;
}

void HtmlEditor::readDocumentHtmlLater(QObject* context, std::function<void(const QString&)> done)
{
    if (readUnderWay_)
        return;
    readUnderWay_ = true;
    if (!loaded_) {
        // The read goes once the page is there.
        connect(
            this, &HtmlEditor::ready, this,
            [this, receiver = QPointer<QObject>(context), done = std::move(done)]() mutable {
                readUnderWay_ = false;
                if (receiver)
                    readDocumentHtmlLater(receiver, std::move(done));
            },
            Qt::SingleShotConnection);
        startEngine();
        return;
    }
    const quint64 changes = changes_;
    const QPointer<HtmlEditor> self(this);
    const QPointer<QObject> receiver(context);
    page_->runJavaScript(DocumentMarkupScript, QWebEngineScript::ApplicationWorld,
                          [self, receiver, changes, done = std::move(done)](const QVariant& markup) {
                              if (!self)
                                  return;
                              self->readUnderWay_ = false;
                              if (!isMarkup(markup))
                                  return;
                              const QString html = self->documentFromMarkup(markup);
                              if (self->keepRead(changes, html) && receiver)
                                  done(html);
                          });
}

void HtmlEditor::setDocumentHtml(const QString& html)
{
    lastKnown_ = html;
    evaluate(setDocumentScript(html, browseMode_));
}

bool HtmlEditor::browseMode() const
{
    return browseMode_;
}

void HtmlEditor::setBrowseMode(bool browseMode)
{
    browseMode_ = browseMode;
    evaluate(QStringLiteral("editorSurface.setBrowseMode(%1)").arg(boolLiteral(browseMode)));
}

void HtmlEditor::execCommand(int commandId, int, const QVariant& value)
{
    if (plainBrowserCommands().contains(commandId))
        return browserCommand(plainBrowserCommands().value(commandId));
    if (tableCommands().contains(commandId))
        return tableCommand(tableCommands().value(commandId));
    switch (commandId) {
    case DecmdSetForeColor:
        return browserCommand(QStringLiteral("foreColor"), htmlColorFromWindows(value.toLongLong()));
    case DecmdSetBackColor:
        return browserCommand(QStringLiteral("hiliteColor"), htmlColorFromWindows(value.toLongLong()));
    case DecmdSetFontSize:
        return browserCommand(QStringLiteral("fontSize"), value.toString());
    case DecmdSetFontName:
        return browserCommand(QStringLiteral("fontName"), value.toString());
    case DecmdUnlink:
        evaluate(QStringLiteral("editorSurface.unlink()"));
        return;
    case DecmdCut:
        return clipboardAction(QWebEnginePage::Cut);
    case DecmdCopy:
        return clipboardAction(QWebEnginePage::Copy);
    case DecmdPaste:
        return clipboardAction(QWebEnginePage::Paste);
    case DecmdFindText:
        return findText();
    case DecmdHyperlink:
        return insertHyperlink();
    case DecmdImage:
        return insertImage();
    default:
        return;
    }
}

void HtmlEditor::browserCommand(const QString& name, const QString& value)
{
    evaluate(QStringLiteral("editorSurface.command(%1, %2)").arg(jsStringLiteral(name), jsStringLiteral(value)));
}

void HtmlEditor::tableCommand(const QString& name)
{
    evaluate(QStringLiteral("editorSurface.tableCommand(%1)").arg(jsStringLiteral(name)));
}

bool HtmlEditor::selectionIsEditable()
{
    return evaluate(QStringLiteral("editorSurface.selectionIsEditable()")).value_or(QVariant()).toBool();
}

// The page acts on cut, copy and paste on its own time: wait until it has
// seen the clipboard event (a paste is in the document by then) and, when
// something was selected for cut or copy, until the clipboard has changed.
void HtmlEditor::clipboardAction(QWebEnginePage::WebAction action)
{
    const QVariantMap state =
        evaluate(QStringLiteral("editorSurface.beginClipboardAction()")).value_or(QVariant()).toMap();
    const bool selected = state.value(QStringLiteral("selected")).toBool();
    const bool editable = state.value(QStringLiteral("editable")).toBool();
    const bool writesClipboard = action != QWebEnginePage::Paste && selected;
    const bool pageActs = action == QWebEnginePage::Copy ? selected : editable;
    // An action the page would refuse now is not sent at all: it reaches the
    // page on its own time and could land after browse mode has ended.
    if (!pageActs)
        return;

    bool clipboardChanged = false;
    QEventLoop clipboardLoop;
    const QMetaObject::Connection watch =
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &clipboardLoop, [&] {
            clipboardChanged = true;
            clipboardLoop.quit();
        });
    noteDocumentChanged();
    page_->triggerAction(action);

    QElapsedTimer elapsed;
    elapsed.start();
    // The change is counted already: asking whether the page has seen the event changes nothing.
    for (;;) {
        const std::optional<QVariant> seen = evaluateReading(QStringLiteral("editorSurface.clipboardEventSeen()"));
        if (!seen || seen->toBool() || elapsed.elapsed() >= ClipboardTimeoutMs)
            break;
    }
    if (writesClipboard && !clipboardChanged) {
        QTimer::singleShot(std::max<qint64>(0, ClipboardTimeoutMs - elapsed.elapsed()), &clipboardLoop,
                           &QEventLoop::quit);
        clipboardLoop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(watch);
}

void HtmlEditor::findText()
{
    platform_.findDialog([this](const rt::FindQuery& query) -> std::optional<QRect> {
        const QVariantMap box = evaluate(QStringLiteral("editorSurface.find(%1, %2, %3)")
                                             .arg(jsStringLiteral(query.text), boolLiteral(query.matchCase),
                                                  boolLiteral(query.backwards)))
                                    .value_or(QVariant())
                                    .toMap();
        if (box.isEmpty())
            return std::nullopt;
        // The page measures in CSS pixels, which the zoom factor scales.
        const auto scaled = [&](const char* key) { return qRound(box.value(QLatin1String(key)).toDouble() * zoomFactor()); };
        return QRect(mapToGlobal(QPoint(scaled("left"), scaled("top"))), QSize(scaled("width"), scaled("height")));
    });
}

void HtmlEditor::insertHyperlink()
{
    if (!selectionIsEditable())
        return;
    QString current = evaluate(QStringLiteral("editorSurface.currentLink()")).value_or(QVariant()).toString();
    if (current.isEmpty())
        current = NewLinkAddress;
    const std::optional<QString> url = platform_.hyperlinkDialog(current);
    if (!url || url->isEmpty())
        return;
    evaluate(QStringLiteral("editorSurface.createLink(%1)").arg(jsStringLiteral(*url)));
}

void HtmlEditor::insertImage()
{
    if (!selectionIsEditable())
        return;
    rt::FileDialogRequest request;
    request.filter = PictureFilter;
    const std::optional<QString> path = platform_.openFileDialog(request);
    if (!path || path->isEmpty())
        return;
    browserCommand(QStringLiteral("insertImage"), QUrl::fromLocalFile(*path).toString());
}

}  // namespace editor
