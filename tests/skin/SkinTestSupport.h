#pragma once

// What the skin puts on the main window, read back as a person sees it.

#include "runtime/Form.h"
#include "runtime/core/TextCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QWidget>

namespace skintest {

inline const QStringList FrameColorTargets{"标签3", "超级按钮1", "超级按钮2", "超级按钮3", "图片框1", "图片框2"};

// The ground of each control that takes the frame colour.
inline QList<QColor> frameColors(const rt::Form& main)
{
    QList<QColor> colors;
    for (const QString& name : FrameColorTargets) {
        const auto& widget = main.control<QWidget>(name);
        colors << (widget.autoFillBackground() ? widget.palette().color(QPalette::Window) : QColor());
    }
    return colors;
}

inline QList<QColor> all(const QColor& color)
{
    return QList<QColor>(FrameColorTargets.size(), color);
}

// A small picture file's bytes, in one colour.
inline QByteArray pngBytes(const QColor& color, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray resource(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline QByteArray gbk(const QString& text)
{
    return rt::encodeGbk(text);
}

}  // namespace skintest
