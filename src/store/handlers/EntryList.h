#pragma once

#include "store/ScopedRecordSet.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace diary {
class DiaryContext;
}

namespace store {

// Runs a query of rows for the diary list on the main window's connection;
// entryRecordSet names the set while the caller holds it. When the diary
// file could not be read (held by another program past the wait, damaged),
// says so and gives nothing, so that the list stays as it was; a statement
// the engine rejects gives an empty set, as ever.
std::optional<ScopedRecordSet> queryListRows(diary::DiaryContext& diary, const QString& sql, const QVariantList& values = {});

// The diary list and the entry form: fill, refresh, load, new entry.
// A diary file that cannot be read leaves the list and the form as they were.
void refreshEntryList(diary::DiaryContext& diary);
void resetEntryForm(diary::DiaryContext& diary);
// Fills the list from the record set that entryRecordSet names.
void fillEntryList(diary::DiaryContext& diary);
void loadSelectedEntry(diary::DiaryContext& diary);
// The entry form's defaults after the login: pictures and date text.
void setStartupEntryDefaults(diary::DiaryContext& diary);

void registerEntryListHandlers(diary::DiaryContext& diary);

}  // namespace store
