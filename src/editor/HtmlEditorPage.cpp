/*
 * Sets up the QWebEnginePage behind the editing surface: locked-down settings, a Chinese default
 * font, and the editor's script. That script is assembled from resource files and injected into
 * the application world at document creation. A web channel carries SurfaceReports calls from that
 * script, turning change reports into documentChanged and work start and end into the working
 * flag. loadBlankDocument arms a one-shot flag that acceptNavigationRequest consumes, so every
 * other navigation is refused. A terminated render process sets renderProcessGone until the next
 * loadBlankDocument.
 */
#include "editor/HtmlEditorPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QColor>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper sits outside editor; it
// registers the surface resources that hold the script files.
static void initSurfaceResources()
{
    Q_INIT_RESOURCE(surface);
}

namespace editor {

namespace {

// The editor's script, in load order: each file adds to one object,
// `editorSurface`, that exists only in the editor's script world.
const char* const SurfaceScriptFiles[] = {
    ":/qtwebchannel/qwebchannel.js",
    ":/editor/surface/reports.js",
    ":/editor/surface/serialize.js",
    ":/editor/surface/tables.js",
    ":/editor/surface/editing.js",
};

// The body is contenteditable, so this empty page is itself the editing surface.
const char* const BlankDocument =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
    "<html><head></head><body contenteditable=\"true\"></body></html>";

// 10.5 pt at 96 dpi, the usual size of Chinese body text.
constexpr int DefaultFontPixels = 14;

// Picks the first preferred family installed with Simplified Chinese support, else the first such
// family, else an empty string when there is none.
QString chineseFontFamily()
{
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const char* preferred : {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Source Han Sans SC"}) {
        if (families.contains(QLatin1String(preferred)))
            return QLatin1String(preferred);
    }
    return families.value(0);
}

}  // namespace

HtmlEditorPage::HtmlEditorPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), surfaceScript_(surfaceScript())
{
    applySettings();
    // Inserted before any load, so the first document already gets the script.
    scripts().insert(surfaceScript_);
    openChannel();
    // After the process ends no call can be answered, and any editing action the page reported is
    // over.
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        renderProcessGone_ = true;
        working_ = false;
    });
}

void HtmlEditorPage::openChannel()
{
    auto* channel = new QWebChannel(this);
    auto* reports = new SurfaceReports(channel);
    connect(reports, &SurfaceReports::changed, this, &HtmlEditorPage::documentChanged);
    connect(reports, &SurfaceReports::working, this, [this](bool working) { working_ = working; });
    channel->registerObject(QStringLiteral("reports"), reports);
    // Registered in the application world, where the editor's script runs, so the document's own
    // world cannot reach reports.
    setWebChannel(channel, QWebEngineScript::ApplicationWorld);
}

void HtmlEditorPage::applySettings()
{
    QWebEngineSettings* s = settings();
    // The document's own scripts never run; the editor's world still does.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // The blank document's base is a file URL, and entries' relative addresses resolve against it,
    // so local file access stays on.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadImages, true);

    const QString family = chineseFontFamily();
    if (!family.isEmpty()) {
        s->setFontFamily(QWebEngineSettings::StandardFont, family);
        s->setFontFamily(QWebEngineSettings::SansSerifFont, family);
    }
    s->setFontSize(QWebEngineSettings::DefaultFontSize, DefaultFontPixels);
    setBackgroundColor(Qt::white);
}

QWebEngineScript HtmlEditorPage::surfaceScript()
{
    initSurfaceResources();
    QString source;
    for (const char* path : SurfaceScriptFiles) {
        QFile file{QString::fromLatin1(path)};
        if (!file.open(QIODevice::ReadOnly))
            qFatal("editor surface script missing: %s", path);
        source += QString::fromUtf8(file.readAll());
        source += QLatin1Char('\n');
    }
    // Appended after every file, so the flag becomes true only when all of them ran without
    // throwing.
    source += QStringLiteral("editorSurface.%1 = true;\n").arg(QLatin1String(SurfaceCompleteFlag));
    QWebEngineScript script;
    script.setName(QStringLiteral("editorSurface"));
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // At document creation the script runs before any of the document's content exists.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    return script;
}

void HtmlEditorPage::renewSurfaceScript()
{
    scripts().remove(surfaceScript_);
    scripts().insert(surfaceScript_);
}

void HtmlEditorPage::loadBlankDocument()
{
    // Arms a one-shot pass: setHtml raises a navigation request that acceptNavigationRequest lets
    // through and then disarms.
    blankDocumentRequested_ = true;
    // A new document clears the gone and working flags left from the previous render process.
    renderProcessGone_ = false;
    working_ = false;
    const QUrl base = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    setHtml(QString::fromLatin1(BlankDocument), base);
}

bool HtmlEditorPage::acceptNavigationRequest(const QUrl&, NavigationType, bool)
{
    // Only the single navigation right after loadBlankDocument passes; links, refreshes, drops and
    // any later request get false.
    const bool accept = blankDocumentRequested_;
    blankDocumentRequested_ = false;
    return accept;
}

void HtmlEditorPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                              int lineNumber, const QString& sourceId)
{
    // Only the editor's own script can reach the console: its errors are bugs.
    if (level == ErrorMessageLevel)
        qWarning("editor surface: %s (%s:%d)", qPrintable(message), qPrintable(sourceId), lineNumber);
}

}  // namespace editor
