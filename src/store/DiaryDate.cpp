/*
 * Turns a date into the diary's stored text, with no zero padding.
 */
#include "store/DiaryDate.h"

namespace store {

QString formatDiaryDate(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

}  // namespace store
