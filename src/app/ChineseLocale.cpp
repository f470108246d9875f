/*
 * Sets Chinese as the default locale, then installs, at most once per application, a translator
 * that supplies the captions Qt's file dialog uses for folders, drives and shortcuts.
 */
#include "app/ChineseLocale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {

// The kinds that Qt's file dialog shows for entries that are not files:
// Qt's own Chinese translation lacks them.
class FileKindCaptions : public QTranslator {
public:
    static constexpr const char* Name = "fileKindCaptions";

    explicit FileKindCaptions(QObject* owner) : QTranslator(owner) { setObjectName(QLatin1String(Name)); }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // An empty result for any other text lets the next installed translator, or the source
        // text itself, answer instead.
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(sourceText, "Folder") == 0)
            return QStringLiteral("文件夹");
        if (qstrcmp(sourceText, "Drive") == 0)
            return QStringLiteral("驱动器");
        if (qstrcmp(sourceText, "Shortcut") == 0)
            return QStringLiteral("快捷方式");
        return {};
    }
};

}  // namespace

void useChineseLocale()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QCoreApplication* application = QCoreApplication::instance();
    // The object name lets a later call find the translator among the application's direct
    // children, so a second call installs nothing.
    if (!application->findChild<QTranslator*>(QLatin1String(FileKindCaptions::Name), Qt::FindDirectChildrenOnly))
        QCoreApplication::installTranslator(new FileKindCaptions(application));
}

}  // namespace app
