#include "runtime/qt/FileDialogColumns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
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
}

}  // namespace rt
