/*
 * Builds a modeless-style find dialog whose two search buttons share search. search sends the
 * current text, the direction and the case choice to the find callback and reports a miss in the
 * status label. Closing goes through accept.
 */
#include "runtime/FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rt {

FindDialog::FindDialog(std::function<bool(const FindQuery&)> find, QWidget* parent)
    : QDialog(parent), find_(std::move(find)), text_(new QLineEdit(this)),
      matchCase_(new QCheckBox(QStringLiteral("区分大小写"), this)), status_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("查找"));
    auto* next = new QPushButton(QStringLiteral("查找下一个"), this);
    auto* previous = new QPushButton(QStringLiteral("查找上一个"), this);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    // As the default button, "find next" answers Enter, so Enter searches forward.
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
    // An empty text neither calls the callback nor changes the status.
    if (text_->text().isEmpty())
        return;
    const bool found = find_({text_->text(), backwards, matchCase_->isChecked()});
    // A hit clears any earlier not-found message.
    status_->setText(found ? QString() : QStringLiteral("找不到“%1”").arg(text_->text()));
}

}  // namespace rt
