// scripts/install-program.sh on a checkout of its own (the script and a
// build/ folder) with a home folder of its own: the program folder is its
// owner's alone, a diary left in build/ arrives whole, also when a program
// that wrote it was killed mid-transaction, and one that is not whole stays
// in build/ untouched.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection open(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    return Connection(db, &sqlite3_close);
}

// The rows of `sql`, each one's columns joined by "|"; "(failed)" when the
// engine refuses.
QString answer(const QString& path, const char* sql)
{
    const Connection db = open(path);
    QStringList rows;
    const auto collect = [](void* into, int columns, char** values, char**) {
        QStringList row;
        for (int column = 0; column < columns; ++column)
            row << QString::fromUtf8(values[column] ? values[column] : "NULL");
        static_cast<QStringList*>(into)->append(row.join('|'));
        return 0;
    };
    if (sqlite3_exec(db.get(), sql, collect, &rows, nullptr) != SQLITE_OK)
        return "(failed)";
    return rows.join('\n');
}

QString quickCheck(const QString& path)
{
    return answer(path, "PRAGMA quick_check");
}

// What the entries hold, in a few words.
QString entries(const QString& path)
{
    return answer(path, "select count(*), sum(length(内容)), min(内容), max(内容) from rj");
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The names of the files in a folder, hidden ones too, in one line.
std::string filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(' ').toStdString();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class InstallProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(checkout.path()).mkpath("scripts"));
        ASSERT_TRUE(QDir(checkout.path()).mkpath("build"));
        ASSERT_TRUE(QFile::copy(INSTALL_SCRIPT, script()));
        ASSERT_TRUE(QFile::setPermissions(script(), QFile::permissions(INSTALL_SCRIPT) | QFile::ExeOwner));
        writeFile(built("diary"), "#!/bin/sh\n");
    }

    QString script() const { return checkout.filePath("scripts/install-program.sh"); }
    QString built(const QString& name) const { return checkout.filePath("build/" + name); }
    QString installed(const QString& name = {}) const
    {
        return home.filePath("data/yanzhou-diary") + (name.isEmpty() ? "" : "/" + name);
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Runs the script under umask 022; its exit code.
    int install(bool withDataHome = true)
    {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        if (withDataHome)
            environment.insert("XDG_DATA_HOME", home.filePath("data"));
        else
            environment.remove("XDG_DATA_HOME");
        run.setProcessEnvironment(environment);
        const mode_t before = ::umask(022);
        run.start("bash", {script()});
        ::umask(before);
        EXPECT_TRUE(run.waitForFinished(60000));
        output = QString::fromUtf8(run.readAllStandardOutput()).trimmed();
        errors = QString::fromUtf8(run.readAllStandardError());
        return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    }

    // A diary of 200 entries in build/.
    void buildDiary()
    {
        const Connection db = open(built("rj.fdb"));
        ASSERT_EQ(sqlite3_exec(db.get(),
                               "create table rj (编号 integer primary key, 内容 text);"
                               "with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
                               "insert into rj (内容) select printf('%d:', i) || hex(randomblob(1000)) from n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }

    // A program that wrote the diary was killed in the middle of a
    // transaction that had already put changed pages into the file: the
    // file alone is not the diary, the hot journal beside it brings it back.
    void killWriterMidTransaction()
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const Connection db = open(built("rj.fdb"));
            const int done = sqlite3_exec(db.get(),
                                          "PRAGMA cache_size = 2; begin;"
                                          "delete from rj where 编号 % 3 = 0;"
                                          "update rj set 内容 = 内容 || 'changed'",
                                          nullptr, nullptr, nullptr);
            ::_exit(done == SQLITE_OK ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(QFileInfo::exists(built("rj.fdb-journal")));
    }

    QTemporaryDir checkout;
    QTemporaryDir home;
    QString output;
    QString errors;
};

TEST_F(InstallProgram, TheProgramFolderIsTheOwnersAloneNewOrOld)
{
    ASSERT_EQ(install(), 0) << errors.toStdString();
    EXPECT_EQ(output, installed());
    EXPECT_EQ(modeOf(installed()), 0700);
    EXPECT_EQ(modeOf(installed("diary")), 0755);

    ASSERT_EQ(::chmod(QFile::encodeName(installed()).constData(), 0755), 0);
    ASSERT_EQ(install(), 0) << errors.toStdString();
    EXPECT_EQ(modeOf(installed()), 0700);

    // Without XDG_DATA_HOME, under the home folder.
    ASSERT_EQ(install(false), 0) << errors.toStdString();
    EXPECT_EQ(output, home.filePath(".local/share/yanzhou-diary"));
    EXPECT_EQ(modeOf(output), 0700);
}

TEST_F(InstallProgram, ADiaryWithAHotJournalArrivesWhole)
{
    buildDiary();
    const QString whole = entries(built("rj.fdb"));
    killWriterMidTransaction();
    // The file without its journal is not the diary.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::copy(built("rj.fdb"), elsewhere.filePath("alone.fdb")));
    ASSERT_TRUE(quickCheck(elsewhere.filePath("alone.fdb")) != "ok" || entries(elsewhere.filePath("alone.fdb")) != whole);
    writeFile(built("Skin.ini"), "[皮肤]\n");

    ASSERT_EQ(install(), 0) << errors.toStdString();
    EXPECT_EQ(quickCheck(installed("rj.fdb")), "ok");
    EXPECT_EQ(entries(installed("rj.fdb")).toStdString(), whole.toStdString());
    EXPECT_TRUE(whole.startsWith("200|")) << whole.toStdString();
    EXPECT_TRUE(bytesOf(installed("Skin.ini")) == "[皮肤]\n");
    EXPECT_EQ(modeOf(installed("rj.fdb")), 0600);
    EXPECT_EQ(filesIn(installed()), "Skin.ini diary rj.fdb");
    // The diary and its journal have left build/.
    EXPECT_EQ(filesIn(checkout.filePath("build")), "diary");
}

TEST_F(InstallProgram, ADiaryThatIsNotWholeStaysInBuildUntouched)
{
    buildDiary();
    writeFile(built("rj.bak"), bytesOf(built("rj.fdb")));
    writeFile(built("Skin.ini"), "[皮肤]\n");
    // A page of noise in the middle of the diary.
    QByteArray damaged = bytesOf(built("rj.fdb"));
    damaged.replace(damaged.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\xa5'));
    writeFile(built("rj.fdb"), damaged);
    ASSERT_NE(quickCheck(built("rj.fdb")), "ok");
    QMap<QString, QByteArray> before;
    for (const QString name : {"rj.fdb", "rj.bak", "Skin.ini"})
        before[name] = bytesOf(built(name));

    EXPECT_NE(install(), 0);
    EXPECT_TRUE(errors.contains("build/rj.fdb")) << errors.toStdString();
    for (auto file = before.begin(); file != before.end(); ++file)
        EXPECT_TRUE(bytesOf(built(file.key())) == file.value()) << file.key().toStdString();
    EXPECT_EQ(filesIn(checkout.filePath("build")), "Skin.ini diary rj.bak rj.fdb");
    EXPECT_EQ(filesIn(installed()), "diary");
}

}  // namespace
