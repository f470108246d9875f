#include "editor/HtmlEditor.h"

#include "editor/DiaryMarkup.h"
#include "editor/HtmlEditorCommands.h"
#include "editor/HtmlEditorPage.h"
#include "editor/HtmlEditorRequestGuard.h"
#include "editor/HtmlEditorScriptCall.h"
#include "editor/HtmlEditorWait.h"
#include "runtime/platform/Platform.h"

#include <QClipboard>
#include <QElapsedTimer>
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
// Loads in a row that may give a page without the whole script before the
// editor stops trying until the next call.
constexpr int MaxIncompleteLoads = 3;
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

const QString DocumentMarkupCall = QStringLiteral("editorSurface.documentMarkup()");

const QString NotAnswering = QStringLiteral("编辑器没有响应，");
const QString CannotWrite = QStringLiteral("编辑器无法写出这篇日记：%1，");
const QString PageReloaded = QStringLiteral(
    "编辑器出了故障，已重新载入。编辑框里是故障前最后读到的内容，之后的改动可能没有保留下来，请检查后再保存。");

QString boolLiteral(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString setDocumentCall(const QString& html, bool browseMode)
{
    return QStringLiteral("editorSurface.setDocument(%1, %2)").arg(jsStringLiteral(html), boolLiteral(browseMode));
}

bool isMarkup(const SurfaceAnswer& answer)
{
    return answer.isValue() && answer.value.typeId() == QMetaType::QVariantMap;
}

// The name of the script function a call runs, for the log.
QString callName(const QString& call)
{
    return call.left(call.indexOf(QLatin1Char('(')));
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
    loadPage();
}

// Every page starts blank and then gets the last document known, so a new
// page after a fault shows what the editor last had (nothing at the start).
// A render process that took the place of a killed one can lack the
// editor's script for good, in every document it loads: every page after
// the first carries the script anew.
void HtmlEditor::loadPage()
{
    state_ = PageState::Loading;
    if (loads_++ > 0)
        page_->renewSurfaceScript();
    readUnderWay_ = false;
    noteDocumentChanged();
    page_->loadBlankDocument();
}

// A load that fails was replaced by a newer one or lost its render process,
// whose end loads again: only a finished load goes on.
void HtmlEditor::onPageLoaded(bool ok)
{
    // The surface widget behind the view is made, and replaced, by loads.
    watchSurfaceInput();
    if (!ok || state_ != PageState::Loading)
        return;
    // Inside WebEngine's delivery: sent without waiting; calls wait for the
    // page to be ready. The answer is taken up after the callback, as the
    // calls that readiness lets go would otherwise start inside it.
    const quint64 load = loads_;
    const QPointer<HtmlEditor> self(this);
    page_->runJavaScript(surfaceCallScript(setDocumentCall(lastKnown_, browseMode_)),
                         QWebEngineScript::ApplicationWorld, [self, load](const QVariant& value) {
                             if (!self)
                                 return;
                             QTimer::singleShot(0, self, [self, load, answer = surfaceAnswer(value)] {
                                 self->onPageRestored(load, answer);
                             });
                         });
}

void HtmlEditor::onPageRestored(quint64 load, const SurfaceAnswer& answer)
{
    if (load != loads_ || state_ != PageState::Loading)
        return;
    noteFault(QStringLiteral("editorSurface.setDocument"), answer);
    switch (answer.outcome) {
    case SurfaceAnswer::Outcome::NoAnswer:
        // The render process ended meanwhile; its end loads again.
        if (page_->renderProcessGone())
            return;
        [[fallthrough]];
    case SurfaceAnswer::Outcome::SurfaceMissing:
        if (++incompleteLoads_ > MaxIncompleteLoads) {
            state_ = PageState::Down;
            emit unavailable();
        } else {
            loadPage();
        }
        return;
    case SurfaceAnswer::Outcome::ScriptError:
    case SurfaceAnswer::Outcome::Value:
        break;
    }
    incompleteLoads_ = 0;
    reloadAnnounced_ = false;
    state_ = PageState::Ready;
    emit ready();
}

// A call found the page without the editor's script: whatever it shows, it
// no longer edits. Loaded again once the call is over.
void HtmlEditor::onSurfaceMissing()
{
    QTimer::singleShot(0, this, &HtmlEditor::reloadAfterFault);
}

void HtmlEditor::reloadAfterFault()
{
    if (state_ != PageState::Ready)
        return;
    loadPage();
    announceReload();
}

// The page is gone with its render process, and with it whatever changed
// since the last read: a new page shows the last document known.
void HtmlEditor::recoverFromEndedRenderProcess()
{
    if (!page_ || !page_->renderProcessGone())
        return;
    incompleteLoads_ = 0;
    loadPage();
    announceReload();
}

// Once for each fault, however often the new page has to be loaded.
void HtmlEditor::announceReload()
{
    if (reloadAnnounced_)
        return;
    reloadAnnounced_ = true;
    platform_.messageBox({PageReloaded, QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
}

// Errors of the editor's own script are bugs: logged, as the console would.
void HtmlEditor::noteFault(const QString& call, const SurfaceAnswer& answer)
{
    if (answer.outcome == SurfaceAnswer::Outcome::ScriptError)
        qWarning("editor surface: %s failed: %s", qPrintable(callName(call)), qPrintable(answer.error));
    else if (answer.outcome == SurfaceAnswer::Outcome::SurfaceMissing)
        qWarning("editor surface: the page lacks the editor's script (%s)", qPrintable(callName(call)));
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
SurfaceAnswer HtmlEditor::evaluate(const QString& call)
{
    noteDocumentChanged();
    return evaluateReading(call);
}

SurfaceAnswer HtmlEditor::evaluateReading(const QString& call)
{
    if (!waitUntilLoaded())
        return {};
    const SurfaceAnswer answer = callSurfaceAndWait(*page_, call);
    noteFault(call, answer);
    if (answer.outcome == SurfaceAnswer::Outcome::SurfaceMissing)
        onSurfaceMissing();
    return answer;
}

// A page without the whole script is tried again here, so a call never
// waits on a page that nothing would load.
bool HtmlEditor::waitUntilLoaded()
{
    if (state_ == PageState::Ready)
        return true;
    if (state_ == PageState::NotStarted) {
        startEngine();
    } else if (state_ == PageState::Down) {
        incompleteLoads_ = 0;
        loadPage();
    }
    PageWait wait;
    connect(this, &HtmlEditor::ready, &wait, &PageWait::quit);
    connect(this, &HtmlEditor::unavailable, &wait, &PageWait::quit);
    connect(page_, &QWebEnginePage::renderProcessTerminated, &wait, &PageWait::quit);
    QTimer::singleShot(LoadTimeoutMs, &wait, &PageWait::quit);
    wait.exec();
    return state_ == PageState::Ready;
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

SurfaceAnswer HtmlEditor::readDocumentMarkup()
{
    const quint64 changes = changes_;
    SurfaceAnswer answer = evaluateReading(DocumentMarkupCall);
    if (isMarkup(answer)) {
        answer.value = documentFromMarkup(answer.value);
        keepRead(changes, answer.value.toString());
    } else if (answer.isValue()) {
        answer = {};
    }
    return answer;
}

std::optional<QString> HtmlEditor::documentHtml()
{
    const SurfaceAnswer answer = readDocumentMarkup();
    if (!answer.isValue())
        return std::nullopt;
    return answer.value.toString();
}

std::optional<QString> HtmlEditor::documentHtmlFor(const QString& notDone)
{
    const SurfaceAnswer answer = readDocumentMarkup();
    if (answer.isValue())
        return answer.value.toString();
    const QString failure =
        answer.outcome == SurfaceAnswer::Outcome::ScriptError ? CannotWrite.arg(answer.error) : NotAnswering;
    platform_.messageBox({failure + notDone, QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
    return std::nullopt;
}

std::optional<QString> HtmlEditor::unchangedDocumentHtml() const
{
    if (changes_ != changesRead_)
        return std::nullopt;
    return lastRead_;
}

void HtmlEditor::readDocumentHtmlLater(QObject* context, std::function<void(const QString&)> done)
{
    if (readUnderWay_ || readWaitsForPage_)
        return;
    if (!isReady()) {
        // The read goes once the page is there.
        readWaitsForPage_ = true;
        connect(
            this, &HtmlEditor::ready, this,
            [this, receiver = QPointer<QObject>(context), done = std::move(done)]() mutable {
                readWaitsForPage_ = false;
                if (receiver)
                    readDocumentHtmlLater(receiver, std::move(done));
            },
            Qt::SingleShotConnection);
        startEngine();
        return;
    }
    readUnderWay_ = true;
    const quint64 changes = changes_;
    const QPointer<HtmlEditor> self(this);
    const QPointer<QObject> receiver(context);
    page_->runJavaScript(surfaceCallScript(DocumentMarkupCall), QWebEngineScript::ApplicationWorld,
                          [self, receiver, changes, done = std::move(done)](const QVariant& value) {
                              if (!self)
                                  return;
                              self->readUnderWay_ = false;
                              const SurfaceAnswer answer = surfaceAnswer(value);
                              self->noteFault(DocumentMarkupCall, answer);
                              if (answer.outcome == SurfaceAnswer::Outcome::SurfaceMissing)
                                  self->onSurfaceMissing();
                              if (!isMarkup(answer))
                                  return;
                              const QString html = self->documentFromMarkup(answer.value);
                              if (self->keepRead(changes, html) && receiver)
                                  done(html);
                          });
}

void HtmlEditor::setDocumentHtml(const QString& html)
{
    lastKnown_ = html;
    evaluate(setDocumentCall(html, browseMode_));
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
    return evaluate(QStringLiteral("editorSurface.selectionIsEditable()")).value.toBool();
}

// The page acts on cut, copy and paste on its own time: wait until it has
// seen the clipboard event (a paste is in the document by then) and, when
// something was selected for cut or copy, until the clipboard has changed.
void HtmlEditor::clipboardAction(QWebEnginePage::WebAction action)
{
    const QVariantMap state =
        evaluate(QStringLiteral("editorSurface.beginClipboardAction()")).value.toMap();
    const bool selected = state.value(QStringLiteral("selected")).toBool();
    const bool editable = state.value(QStringLiteral("editable")).toBool();
    const bool writesClipboard = action != QWebEnginePage::Paste && selected;
    const bool pageActs = action == QWebEnginePage::Copy ? selected : editable;
    // An action the page would refuse now is not sent at all: it reaches the
    // page on its own time and could land after browse mode has ended.
    if (!pageActs)
        return;

    bool clipboardChanged = false;
    PageWait clipboardWait;
    const QMetaObject::Connection watch =
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &clipboardWait, [&] {
            clipboardChanged = true;
            clipboardWait.quit();
        });
    noteDocumentChanged();
    page_->triggerAction(action);

    QElapsedTimer elapsed;
    elapsed.start();
    // The change is counted already: asking whether the page has seen the event changes nothing.
    for (;;) {
        const SurfaceAnswer seen = evaluateReading(QStringLiteral("editorSurface.clipboardEventSeen()"));
        if (!seen.isValue() || seen.value.toBool() || elapsed.elapsed() >= ClipboardTimeoutMs)
            break;
    }
    if (writesClipboard && !clipboardChanged) {
        QTimer::singleShot(std::max<qint64>(0, ClipboardTimeoutMs - elapsed.elapsed()), &clipboardWait,
                           &PageWait::quit);
        clipboardWait.exec();
    }
    disconnect(watch);
}

void HtmlEditor::findText()
{
    platform_.findDialog([this](const rt::FindQuery& query) -> std::optional<QRect> {
        const QVariantMap box = evaluate(QStringLiteral("editorSurface.find(%1, %2, %3)")
                                             .arg(jsStringLiteral(query.text), boolLiteral(query.matchCase),
                                                  boolLiteral(query.backwards)))
                                    .value.toMap();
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
    QString current = evaluate(QStringLiteral("editorSurface.currentLink()")).value.toString();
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
