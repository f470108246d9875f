/*
 * Implements rt::Platform with scripted dialogs: the open-file and hyperlink dialogs record what
 * they were asked and answer from the front of a queue, and the find dialog runs each query in
 * findQueries through the editor's callback and records the outcome. Tests fill the queues and
 * findQueries before the command that opens a dialog, then read the records. The other members
 * give fixed answers: nothing, false, Ok, the fallback for ini reads, a 1024 by 768 screen and a
 * tick count of 0.
 */
#pragma once

// A stand-in Platform for the editor's tests until the shared scripted one
// exists: dialogs answer from queues and record what they were asked.

#include "runtime/Platform.h"

#include <QAction>
#include <QStringList>

#include <deque>
#include <vector>

namespace editor::test {

class FakePlatform : public rt::Platform {
public:
    // A nullopt entry answers as a cancelled dialog, and an empty queue gives nullopt too.
    std::deque<std::optional<QString>> openFileAnswers;
    std::vector<rt::FileDialogRequest> openFileRequests;
    std::deque<std::optional<QString>> hyperlinkAnswers;
    QStringList hyperlinkInitialUrls;
    // Each find dialog runs these searches in order and records the outcomes.
    std::vector<rt::FindQuery> findQueries;
    // Appended to and never cleared, so a second find dialog adds its outcomes after those of the
    // first.
    std::vector<bool> findResults;

    std::optional<QString> openFileDialog(const rt::FileDialogRequest& request) override
    {
        openFileRequests.push_back(request);
        return takeFront(openFileAnswers);
    }
    std::optional<QString> hyperlinkDialog(const QString& initialUrl) override
    {
        hyperlinkInitialUrls << initialUrl;
        return takeFront(hyperlinkAnswers);
    }
    void findDialog(const std::function<bool(const rt::FindQuery&)>& find) override
    {
        // findQueries is read, not consumed, so every find dialog reruns the whole list.
        for (const rt::FindQuery& query : findQueries)
            findResults.push_back(find(query));
    }

    rt::MsgResult messageBox(const rt::MessageBoxRequest&) override { return rt::MsgResult::Ok; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFileDialog(const rt::FileDialogRequest&) override { return {}; }
    std::optional<QString> fontDialog() override { return {}; }
    std::optional<QColor> colorDialog() override { return {}; }
    QAction* popupMenu(QMenu*) override { return nullptr; }
    QString clipboardText() override { return {}; }
    void setClipboardText(const QString&) override {}
    bool fileExists(const QString&) override { return false; }
    std::optional<QByteArray> readFile(const QString&) override { return {}; }
    bool writeFileWhole(const QString&, const QByteArray&) override { return false; }
    bool copyFileWhole(const QString&, const QString&) override { return false; }
    QString iniRead(const QString&, const QString&, const QString&, const QString& fallback) override
    {
        return fallback;
    }
    bool iniWrite(const QString&, const QString&, const QString&, const QString&) override { return false; }
    QStringList printerNames() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    bool printText(const QString&, const QString&) override { return false; }
    void playMusic(const QString&, int) override {}
    void openUrl(const QString&) override {}
    QSize screenSize() override { return {1024, 768}; }
    qint64 tickCount() override { return 0; }

private:
    // Pops the next answer: with {"a", nullopt} queued, calls give "a", then nullopt, then nullopt
    // again from the now empty queue.
    static std::optional<QString> takeFront(std::deque<std::optional<QString>>& answers)
    {
        if (answers.empty())
            return {};
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace editor::test
