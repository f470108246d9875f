/*
 * Runs searches for the editor: the buttons hand the typed text, direction and case setting to the
 * caller's FindFunction. A miss shows a not-found note, and a hit clears it and moves the dialog
 * up or down off the match.
 */
#include "runtime/qt/FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace rt {

FindDialog::FindDialog(FindFunction find, QWidget* parent)
    : QDialog(parent), find_(std::move(find)), text_(new QLineEdit(this)),
      matchCase_(new QCheckBox(QStringLiteral("区分大小写"), this)), status_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("查找"));
    auto* next = new QPushButton(QStringLiteral("查找下一个"), this);
    auto* previous = new QPushButton(QStringLiteral("查找上一个"), this);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    // Enter in the text field presses this button, so it searches forward.
    next->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("查找内容："), this), 0, 0);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(matchCase_, 1, 1);
    grid->addWidget(previous, 1, 2);
    grid->addWidget(status_, 2, 1);
    grid->addWidget(close, 2, 2);
    connect(next, &QPushButton::clicked, this, [this] { search(false); });
    connect(previous, &QPushButton::clicked, this, [this] { search(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void FindDialog::search(bool backwards)
{
    // An empty text never reaches find_ and leaves the status as it was.
    if (text_->text().isEmpty())
        return;
    const std::optional<QRect> match = find_({text_->text(), backwards, matchCase_->isChecked()});
    status_->setText(match ? QString() : QStringLiteral("找不到“%1”").arg(text_->text()));
    if (match)
        keepClearOf(*match);
}

// Below the match when the screen has room there, else above it.
void FindDialog::keepClearOf(const QRect& match)
{
    const QRect frame = frameGeometry();
    // A dialog that does not cover the match stays where it is.
    if (!frame.intersects(match))
        return;
    const QRect screenArea = screen()->availableGeometry();
    constexpr int Gap = 8;
    int top = match.bottom() + 1 + Gap;
    // Example: a 200-pixel frame, a match ending at 900 and a screen ending at 1000 give a top of
    // 909, whose frame would run past the screen, so the dialog goes 8 pixels above the match.
    if (top + frame.height() > screenArea.bottom() + 1)
        top = std::max(screenArea.top(), match.top() - Gap - frame.height());
    // Moving by the difference of the frame tops keeps the horizontal place.
    move(pos() + QPoint(0, top - frame.top()));
}

}  // namespace rt
