/*
 * Stands in for the platform in tests: each request is recorded for later checks, and dialogs
 * answer from queues the test fills beforehand. Each dialog pops the front of its own queue, and
 * an empty queue or a stored nullopt reads as a cancelled dialog. Printer calls use the test's
 * lists unless realPrinters is set; clipboard calls reach the real Qt clipboard.
 */
#include "ScriptedPlatform.h"

#include "runtime/ClipboardContents.h"
#include "runtime/Form.h"
#include "runtime/printing/TextPrinting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrinterInfo>

#include <stdexcept>

// Pops the front answer; the queue holds optionals so a test can script a cancel between real
// answers.
template <class T>
std::optional<T> ScriptedPlatform::take(std::deque<std::optional<T>>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // Moved out through emplace: copying the optional itself trips a false
    // maybe-uninitialized warning in g++ 12.
    std::optional<T> answer;
    if (queue.front())
        answer.emplace(std::move(*queue.front()));
    queue.pop_front();
    return answer;
}

rt::MsgResult ScriptedPlatform::messageBox(const rt::MessageBoxRequest& request)
{
    messages << request;
    if (!messageAnswers.empty()) {
        const rt::MsgResult answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // Unscripted boxes answer Yes to a Yes/No box and Ok to any other.
    return request.buttons == rt::MsgButtons::YesNo ? rt::MsgResult::Yes : rt::MsgResult::Ok;
}

std::optional<QString> ScriptedPlatform::inputBox(const QString& prompt, const QString&, const QString&)
{
    inputPrompts << prompt;
    return take(inputAnswers);
}

std::optional<QString> ScriptedPlatform::openFileDialog(const rt::FileDialogRequest& request)
{
    fileDialogs << request;
    return take(openFileAnswers);
}

std::optional<QString> ScriptedPlatform::saveFileDialog(const rt::FileDialogRequest& request)
{
    fileDialogs << request;
    return take(saveFileAnswers);
}

std::optional<QString> ScriptedPlatform::fontDialog()
{
    return take(fontAnswers);
}

std::optional<QColor> ScriptedPlatform::colorDialog(const QColor& initial)
{
    colorDialogStarts << initial;
    return take(colorAnswers);
}

std::optional<QString> ScriptedPlatform::hyperlinkDialog(const QString& initialUrl)
{
    hyperlinkInitialUrls << initialUrl;
    return take(hyperlinkAnswers);
}

// Each call consumes one scripted session and runs its queries in order, recording whether each
// hit and where.
void ScriptedPlatform::findDialog(const rt::FindFunction& find)
{
    if (findSessions.empty())
        return;
    const QList<rt::FindQuery> queries = findSessions.front();
    findSessions.pop_front();
    for (const rt::FindQuery& query : queries) {
        const std::optional<QRect> found = find(query);
        findResults << found.has_value();
        if (found)
            foundAreas << *found;
    }
}

QAction* ScriptedPlatform::popupMenu(QMenu* menu)
{
    // The menu is recorded even when no choice is scripted.
    menusShown << menu->objectName();
    if (menuChoices.empty())
        return nullptr;
    const QString caption = menuChoices.front();
    menuChoices.pop_front();
    // An empty caption scripts dismissing the menu.
    if (caption.isEmpty())
        return nullptr;
    QAction* chosen = rt::findMenuItem(*menu, caption);
    // A caption not in the menu throws, so a script mistake fails loudly instead of acting as a
    // dismissal.
    if (!chosen)
        throw std::logic_error("scripted menu choice not in menu: " + caption.toStdString());
    return chosen;
}

void ScriptedPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QStringList ScriptedPlatform::printerNames()
{
    return realPrinters ? QPrinterInfo::availablePrinterNames() : printers;
}

QString ScriptedPlatform::defaultPrinterName()
{
    return realPrinters ? QPrinterInfo::defaultPrinterName() : defaultPrinter;
}

std::unique_ptr<QMimeData> ScriptedPlatform::clipboardContents()
{
    return rt::copyOfClipboard();
}

void ScriptedPlatform::setClipboardContents(std::unique_ptr<QMimeData> contents)
{
    rt::putOnClipboard(std::move(contents));
}

void ScriptedPlatform::playMusic(const QString& path, int loops)
{
    music.append({path, loops});
    // music keeps every call; musicPlaying only the last.
    musicPlaying = {path, loops};
}

bool ScriptedPlatform::printText(const QString& printerName, const QString& text)
{
    // A scripted printer succeeds only when its name is in `printers`; nothing is recorded on
    // failure.
    if (realPrinters ? !rt::printTextOn(printerName, text) : !printers.contains(printerName))
        return false;
    printed.append({printerName, text});
    return true;
}

// The texts of the recorded message boxes, in the order they were shown.
QStringList ScriptedPlatform::messageTexts() const
{
    QStringList texts;
    for (const rt::MessageBoxRequest& message : messages)
        texts << message.text;
    return texts;
}
