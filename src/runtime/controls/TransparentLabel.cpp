/*
 * A label with a translucent background that emits pressed on a left press. When it has no tip of
 * its own, it looks through the siblings stacked below it and shows the tip of the first one under
 * the pointer.
 */
#include "runtime/controls/TransparentLabel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace rt {

TransparentLabel::TransparentLabel(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TransparentLabel::event(QEvent* event)
{
    // Any other event, a label with its own tip, or a label without a parent goes the usual way.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty() || !parentWidget())
        return QLabel::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = mapToParent(help->pos());
    // Siblings are stacked in the order of the parent's children, the last on top.
    const QObjectList& siblings = parentWidget()->children();
    // The search walks down from just below this label, and the first visible sibling under the
    // point that has a tip wins.
    for (qsizetype i = siblings.indexOf(this) - 1; i >= 0; --i) {
        auto* below = qobject_cast<QWidget*>(siblings[i]);
        if (below && below->isVisible() && below->geometry().contains(at) && !below->toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), below->toolTip(), this);
            return true;
        }
    }
    // When no sibling has a tip, any tip on screen is hidden. The event is marked ignored, yet
    // returning true ends its handling here.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void TransparentLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    // The base handler still runs after the signal.
    QLabel::mousePressEvent(event);
}

}  // namespace rt
