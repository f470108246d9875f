#pragma once

#include "store/Database.h"

#include <QObject>

namespace store {

// The database object of a window: a connection living as long as the window.
class DatabaseObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Database database;
};

}  // namespace store
