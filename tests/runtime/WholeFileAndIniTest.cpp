#include "AbandonedTemporary.h"
#include "runtime/core/IniFile.h"
#include "runtime/core/TextCodec.h"
#include "runtime/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The unprivileged user of Debian systems.
constexpr uid_t Nobody = 65534;

TEST(WholeFile, WriteReplacesTheTargetAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rj.bak");
    ASSERT_TRUE(rt::writeFileWhole(path, "old contents that are longer"));
    ASSERT_TRUE(rt::writeFileWhole(path, "new"));
    EXPECT_EQ(rt::readWholeFile(path).value(), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rj.bak"});
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A reader that opened the old file keeps reading the old bytes: the write
// made a new file and renamed it over the name, it did not write in place.
TEST(WholeFile, WriteReplacesTheFileRatherThanWritingIntoIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    ASSERT_TRUE(rt::writeFileWhole(path, "old bytes"));
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    ASSERT_TRUE(rt::writeFileWhole(path, "new"));
    EXPECT_EQ(reader.readAll(), QByteArray("old bytes"));
    EXPECT_EQ(rt::readWholeFile(path).value(), QByteArray("new"));
}

TEST(WholeFile, EveryWrittenFileIsTheOwnersAloneWhateverTheUmask)
{
    QTemporaryDir dir;
    const mode_t before = ::umask(022);
    const QString fresh = dir.filePath("fresh.doc");
    const QString replaced = dir.filePath("Skin.ini");
    ASSERT_TRUE(QFile(replaced).open(QIODevice::WriteOnly));
    ASSERT_EQ(modeOf(replaced), 0644);
    EXPECT_TRUE(rt::writeFileWhole(fresh, "x"));
    EXPECT_TRUE(rt::writeFileWhole(replaced, "x"));
    ::umask(before);
    EXPECT_EQ(modeOf(fresh), 0600);
    EXPECT_EQ(modeOf(replaced), 0600);

    // An existing file loses only the access of group and others.
    const QString readOnly = dir.filePath("rj.fdb");
    ASSERT_TRUE(rt::writeFileWhole(readOnly, "x"));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    rt::makeOwnerOnly(readOnly);
    EXPECT_EQ(modeOf(readOnly), 0400);
}

// A write through a symbolic link goes to the file the link names, and
// the link stays a link.
TEST(WholeFile, WriteThroughALinkReplacesTheLinkedFileAndKeepsTheLink)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath("kept.ini");
    ASSERT_TRUE(rt::writeFileWhole(kept, "old"));
    ASSERT_TRUE(QFile::link(kept, dir.filePath("Skin.ini")));
    ASSERT_TRUE(rt::writeFileWhole(dir.filePath("Skin.ini"), "new"));
    EXPECT_TRUE(QFileInfo(dir.filePath("Skin.ini")).isSymLink());
    EXPECT_EQ(rt::readWholeFile(kept).value(), QByteArray("new"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.ini"});
}

TEST(WholeFile, SameFileSeesThroughLinksAndOtherNamesAlsoBeforeTheFileExists)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString path = dir.filePath("rj.fdb");
    ASSERT_TRUE(rt::writeFileWhole(path, "diary"));
    ASSERT_TRUE(QFile::link(path, elsewhere.filePath("link.fdb")));
    ASSERT_TRUE(QFile::link(dir.path(), elsewhere.filePath("folder")));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(elsewhere.filePath("hard.fdb")).constData()), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("rj.bak"), elsewhere.filePath("to-missing.bak")));
    const struct {
        QString first, second;
        bool same;
    } cases[] = {
        {path, elsewhere.filePath("link.fdb"), true},
        {path, elsewhere.filePath("hard.fdb"), true},
        {path, dir.path() + "/./rj.fdb", true},
        {path, elsewhere.filePath("folder/rj.fdb"), true},
        // rj.bak does not exist yet: a write to either name would make it.
        {dir.filePath("rj.bak"), elsewhere.filePath("to-missing.bak"), true},
        {dir.filePath("rj.bak"), elsewhere.filePath("folder/rj.bak"), true},
        {path, dir.filePath("rj.bak"), false},
        {path, elsewhere.filePath("rj.fdb"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::sameFile(c.first, c.second), c.same) << c.second.toStdString();
}

// The names of the files in a folder, sorted, in one line.
std::string filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names.join(' ').toStdString();
}

// Temporary files that killed writers left are removed, with their
// journals; one that a running writer holds locked stays, with its journal,
// and so does every hidden file of the user's, also one shaped like an
// abandoned copy but not quite of its naming.
TEST(WholeFile, AbandonedTemporariesGoButALockedOneAndTheUsersOwnFilesStay)
{
    QTemporaryDir dir;
    const auto make = [&](const QString& name, mode_t mode = 0600) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(rt::writeFileWhole(path, "the user's"));
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    const QString killedBackup = abandonedTemporary(dir.filePath("rj.bak"));
    const QString killedCopy = abandonedTemporary(dir.filePath("rj.fdb"));
    const QString killedSkin = abandonedTemporary(dir.filePath("Skin.ini"));
    const QString gone = abandonedTemporary(dir.filePath("export.fdb"));
    ASSERT_FALSE(killedBackup.isEmpty() || killedCopy.isEmpty() || killedSkin.isEmpty() || gone.isEmpty());
    for (const char* journal : {"-wal", "-shm", "-journal"})
        make(QFileInfo(killedCopy + journal).fileName());
    make(QFileInfo(gone + "-journal").fileName());
    ASSERT_TRUE(QFile::remove(gone));

    const QString leftover = QFileInfo(killedBackup).fileName();
    QStringList users{".notes.backup", ".diary.latest", ".rj.fdb.backup", ".rj.before", ".bashrc.before",
                      ".notes.backup-journal", ".rj.bak.a1B2c3", ".rj.fdb.ZZ9x0q-journal", leftover.chopped(1),
                      leftover + "7", leftover.mid(1), leftover + "-backup", "rj.fdb"};
    for (const QString& name : users)
        make(name);
    // Of the naming, but not the owner's alone.
    const QString shared = QFileInfo(abandonedTemporary(dir.filePath("shared.fdb"))).fileName();
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(shared)).constData(), 0644), 0);
    users << shared;
    const QString folderName = QFileInfo(killedSkin).fileName() + "-journal";
    ASSERT_TRUE(QDir(dir.path()).mkdir(folderName));

    rt::TemporaryFile running(dir.filePath("rj.bak"));
    ASSERT_TRUE(running.isOpen());
    ASSERT_TRUE(running.write("being written"));
    // The engine's journal of the copy being written.
    const QString runningJournal = QFileInfo(running.path() + "-journal").fileName();
    make(runningJournal);
    rt::removeAbandonedTemporaries(dir.path());

    QStringList expected = users << QFileInfo(running.path()).fileName() << runningJournal;
    expected.sort();
    EXPECT_EQ(filesIn(dir.path()), expected.join(' ').toStdString());
    EXPECT_TRUE(QFileInfo(dir.filePath(folderName)).isDir());
    for (const QString& name : users.mid(0, 6))
        EXPECT_TRUE(rt::readWholeFile(dir.filePath(name)) == "the user's") << name.toStdString();
    EXPECT_TRUE(running.commit());
    EXPECT_EQ(rt::readWholeFile(dir.filePath("rj.bak")).value(), QByteArray("being written"));
}

// Runs `act` as a user without root's right to write any file: in a child
// process that takes the id of "nobody" when the tests run as root. The
// child's exit code carries the answer.
bool asUnprivilegedUser(const std::function<bool()>& act)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(2);
        ::_exit(act() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not take another user's id";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file its owner made read-only is not replaced by a write, though the
// folder would let a rename replace it; a writable one beside it is.
TEST(WholeFile, AReadOnlyTargetIsNotReplaced)
{
    QTemporaryDir dir;
    const QString readOnly = dir.filePath("rj.bak");
    const QString writable = dir.filePath("Skin.ini");
    ASSERT_TRUE(rt::writeFileWhole(readOnly, "kept"));
    ASSERT_TRUE(rt::writeFileWhole(writable, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0400), 0);
    if (::geteuid() == 0) {
        for (const QString& path : {dir.path(), readOnly, writable})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
    }
    EXPECT_FALSE(asUnprivilegedUser([&] { return rt::writeFileWhole(readOnly, "replaced"); }));
    EXPECT_TRUE(asUnprivilegedUser([&] { return rt::writeFileWhole(writable, "new"); }));
    EXPECT_EQ(rt::readWholeFile(readOnly).value(), QByteArray("kept"));
    EXPECT_EQ(rt::readWholeFile(writable).value(), QByteArray("new"));
    EXPECT_EQ(filesIn(dir.path()), "Skin.ini rj.bak");
}

TEST(WholeFile, ReadingAMissingFileGivesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(rt::readWholeFile(dir.filePath("missing")).has_value());
}

TEST(WholeFile, WriteIntoAMissingFolderFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(rt::writeFileWhole(dir.filePath("no/such/folder/x"), "x"));
}

TEST(IniFile, ReadsGbkValuesAndDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[history]\r\n1=16054775\r\n2=C:\\Program Files\\1\\皮肤图片\\0.jpg\r\n3=缩放\r\n"));
    EXPECT_EQ(rt::readIniValue(path, "history", "1", "0"), "16054775");
    EXPECT_EQ(rt::readIniValue(path, "history", "2", ""), "C:\\Program Files\\1\\皮肤图片\\0.jpg");
    EXPECT_EQ(rt::readIniValue(path, "history", "3", "0"), "缩放");
    EXPECT_EQ(rt::readIniValue(path, "history", "4", "0"), "0");
    EXPECT_EQ(rt::readIniValue(path, "other", "1", "x"), "x");
    EXPECT_EQ(rt::readIniValue(dir.filePath("none.ini"), "history", "1", "d"), "d");
}

// A hand-edited Skin.ini may pad keys and values: blanks and tabs around a
// value are not part of it, those inside it are.
TEST(IniFile, BlanksAroundAValueAreDropped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[history]\r\n1 =  255 \r\n2=\t/tmp/my pictures/图.jpg \t\r\n"
                                           "3=缩放   \r\n4=   \r\n"));
    const struct {
        const char* key;
        QString value;
    } cases[] = {{"1", "255"}, {"2", "/tmp/my pictures/图.jpg"}, {"3", "缩放"}, {"4", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(rt::readIniValue(path, "history", c.key, "absent"), c.value) << c.key;
}

// Section names are matched whatever their case, as the Windows ini routines
// the program replaces match them: a hand-edited [HISTORY] is the section
// history, read and written in place.
TEST(IniFile, SectionNamesMatchWhateverTheirCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[HISTORY]\r\n1=255\r\n[Other]\r\nk=v\r\n"));
    EXPECT_EQ(rt::readIniValue(path, "history", "1", "0"), "255");
    EXPECT_EQ(rt::readIniValue(path, "History", "1", "0"), "255");
    EXPECT_EQ(rt::readIniValue(path, "other", "k", "absent"), "v");
    ASSERT_TRUE(rt::writeIniValue(path, "history", "1", "16054775"));
    ASSERT_TRUE(rt::writeIniValue(path, "history", "3", "缩放"));
    EXPECT_EQ(rt::decodeGbk(rt::readWholeFile(path).value()), "[HISTORY]\r\n1=16054775\r\n3=缩放\r\n[Other]\r\nk=v\r\n");
}

TEST(IniFile, WriteReplacesOrAddsAndKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Skin.ini");
    rt::writeFileWhole(path, rt::encodeGbk("[history]\r\n1=0\r\n3=平铺\r\n[other]\r\nk=v\r\n"));
    ASSERT_TRUE(rt::writeIniValue(path, "history", "1", "255"));
    ASSERT_TRUE(rt::writeIniValue(path, "history", "2", "/tmp/图.jpg"));
    ASSERT_TRUE(rt::writeIniValue(path, "new", "a", "b"));
    EXPECT_EQ(rt::decodeGbk(rt::readWholeFile(path).value()),
              "[history]\r\n1=255\r\n3=平铺\r\n2=/tmp/图.jpg\r\n[other]\r\nk=v\r\n[new]\r\na=b\r\n");
}

}  // namespace
