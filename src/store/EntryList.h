#pragma once

namespace app {
class DiaryContext;
}

namespace store {

// The diary list and the entry form: fill, refresh, load, new entry.
void refreshEntryList(app::DiaryContext& diary);
void resetEntryForm(app::DiaryContext& diary);
// Fills the list from the record set in entryRecordSet and closes it.
void fillEntryList(app::DiaryContext& diary);
void loadSelectedEntry(app::DiaryContext& diary);
// The entry form's defaults after the login: pictures and date text.
void setStartupEntryDefaults(app::DiaryContext& diary);

void registerEntryListHandlers(app::DiaryContext& diary);

}  // namespace store
