/*
 * Builds a toolbar row from "image:text" entries, counting buttons and separators alike, and each
 * click emits buttonClicked with that position. The button at dropDownIndex is a DropDownButton,
 * whose arrow press emits dropDownPressed instead of opening a menu. buttons_ keeps the same
 * positions, with null for separators, so button() maps an index back to its widget.
 */
#include "runtime/controls/Toolbar.h"

#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace rt {

namespace {

// Reports a press on its arrow instead of opening a menu of its own.
class DropDownButton : public QToolButton {
public:
    explicit DropDownButton(Toolbar* toolbar, std::function<void()> onArrow)
        : QToolButton(toolbar), onArrow_(std::move(onArrow))
    {
        setMenu(new QMenu(this));  // only so that the arrow is drawn
        setPopupMode(QToolButton::MenuButtonPopup);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
        // Only a left press inside the style's arrow rectangle is taken. It returns before the
        // base handler, so the empty menu never opens.
        if (event->button() == Qt::LeftButton && arrow.contains(event->position().toPoint())) {
            onArrow_();
            return;
        }
        QToolButton::mousePressEvent(event);
    }

private:
    std::function<void()> onArrow_;
};

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent)
{
    setIconSize(QSize(16, 15));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setContentsMargins(0, 0, 0, 0);
    // With zero margins and spacing the buttons sit edge to edge.
    layout()->setSpacing(0);
    // Opaque: the row lies over the top of the editor's scrolling page.
    setStyleSheet(QStringLiteral("QToolBar { border: none; background: palette(window); spacing: 0px; }"));
}

void Toolbar::setButtons(const QStringList& buttons, int dropDownIndex)
{
    // The old actions and the stored pointers are dropped together, so the positions match the new
    // list.
    clear();
    buttons_.clear();
    for (int index = 0; index < buttons.size(); ++index) {
        const QString& entry = buttons[index];
        if (entry == QLatin1String("-")) {
            addSeparator();
            // The null entry keeps every later button at its list position.
            buttons_ << nullptr;
            continue;
        }
        QToolButton* button = index == dropDownIndex
                                  ? new DropDownButton(this, [this] { emit dropDownPressed(); })
                                  : new QToolButton(this);
        const int image = entry.section(':', 0, 0).toInt();
        // Image 3 loads ":/pictures/toolbar_03.png"; the number is padded with zeros to two
        // digits.
        button->setIcon(QIcon(QStringLiteral(":/pictures/toolbar_%1.png").arg(image, 2, 10, QChar('0'))));
        // Everything after the first colon becomes the tip, so a tip may itself contain colons.
        button->setToolTip(entry.section(':', 1));
        button->setAutoRaise(true);
        // Classic 23 x 22 buttons keep the row clear of the buttons to its right.
        button->setFixedSize(index == dropDownIndex ? QSize(35, 22) : QSize(23, 22));
        // The index is captured by value, so each button reports the position it had in the list.
        connect(button, &QToolButton::clicked, this, [this, index] { emit buttonClicked(index); });
        addWidget(button);
        buttons_ << button;
    }
}

QToolButton* Toolbar::button(int index) const
{
    // An index outside the list gives null, as a separator does.
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

}  // namespace rt
