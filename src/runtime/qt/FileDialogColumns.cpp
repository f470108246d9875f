#include "runtime/qt/FileDialogColumns.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace rt {

namespace {

enum Column { NameColumn, SizeColumn, KindColumn, DateColumn };

class ProgramLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        if (index.column() == SizeColumn && !files->isDir(source))
            return QLocale().formattedDataSize(files->size(source));
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt opens its file dialog narrower than its columns: the date column, the
// last, ran past the list's right edge ("2021/3/4 05"). When the dialog first
// shows, with its parts laid out, it grows by what the columns lack, room
// for a vertical scroll bar included (the folder is read after the showing),
// as far as the screen allows.
class WideEnoughForTheColumns : public QObject {
public:
    WideEnoughForTheColumns(QFileDialog& dialog, QTreeView& details)
        : QObject(&dialog), dialog_(dialog), details_(details)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            dialog_.removeEventFilter(this);
            widen();
        }
        return false;
    }

private:
    void widen()
    {
        int lacking = details_.header()->length() - details_.viewport()->width();
        if (!details_.verticalScrollBar()->isVisible())
            lacking += details_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &details_);
        if (lacking <= 0)
            return;
        int width = dialog_.width() + lacking;
        if (const QScreen* screen = dialog_.screen()) {
            const int frame = dialog_.frameGeometry().width() - dialog_.width();
            width = std::min(width, screen->availableGeometry().width() - frame);
        }
        if (width > dialog_.width())
            dialog_.resize(width, dialog_.height());
    }

    QFileDialog& dialog_;
    QTreeView& details_;
};

}  // namespace

void showColumnsInProgramLocale(QFileDialog& dialog)
{
    dialog.setProxyModel(new ProgramLocaleColumns(&dialog));
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    // Never narrower than Qt made them; wide enough for a Chinese kind such
    // as "HTML 文档" and for the longest date and size of the locale.
    const QLocale locale;
    const QFontMetrics metrics(details->font());
    const int padding = metrics.horizontalAdvance(QStringLiteral("MM"));
    QHeaderView* header = details->header();
    auto widen = [&](int column, const QString& widest) {
        header->resizeSection(column, std::max(header->sectionSize(column), metrics.horizontalAdvance(widest) + padding));
    };
    widen(SizeColumn, locale.formattedDataSize(999'900'000'000));
    widen(KindColumn, QStringLiteral("HTML 文档"));
    widen(DateColumn, locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat));
    new WideEnoughForTheColumns(dialog, *details);
}

}  // namespace rt
