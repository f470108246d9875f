#pragma once

// A fresh copy of the built-in template in a temporary folder, the way the
// program finds rj.fdb on its first start.

#include "store/Database.h"
#include "store/DiaryDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TemplateDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(store::databaseTemplate()), store::databaseTemplate().size());
        file.close();
        ASSERT_TRUE(db.open(path(), "admin", ""));
    }

    QString path() const { return store::diaryDatabasePath(folder.path()); }

    // Every row's value of one column, in the order the engine returns them.
    QVariantList column(store::Database& connection, const QString& sql, const QString& name,
                        const QVariantList& values = {})
    {
        QVariantList result;
        const int handle = connection.query(sql, values);
        for (connection.firstRow(handle); !connection.atEnd(handle); connection.nextRow(handle))
            result << connection.field(handle, name);
        connection.close(handle);
        return result;
    }
    QVariantList column(const QString& sql, const QString& name, const QVariantList& values = {})
    {
        return column(db, sql, name, values);
    }

    qint64 rowCount(store::Database& connection, const QString& table)
    {
        return column(connection, "select count(*) as n from " + table, "n").value(0).toLongLong();
    }

    QTemporaryDir folder;
    store::Database db;
};
