#pragma once

// Objects of a form that have no window: file and font dialogs and the
// printer. They hold the settings the program gives them before use.

#include <QObject>
#include <QString>

namespace rt {

class FileDialogObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString filter;
    QString startFolder;
    QString fileName;  // the name chosen last; empty after a cancel
};

class FontDialogObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString fontName;
};

class PrinterObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString printerName;
};

}  // namespace rt
