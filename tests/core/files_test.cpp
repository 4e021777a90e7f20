// File helpers with Windows' name rules: case-insensitive names, "\" as a
// separator, wildcards, ".doc" patterns that find ".docx", VB's errors.
#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace files = plat::files;

namespace {

// A folder with the kind of files the programs keep in their program folder.
class Dateien : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        for (const char *f : {"Rechnung.docx", "Rechn.doc", "Brief.doc", "Brief.docx", "Lokal.mdb",
                              "Zentral.MDB", "Zeitlog.txt", "ohnePunkt", "Angebote/Maier 01.docx"})
            write(f, "inhalt");
        QDir(tmp.path()).mkpath("Leer");
    }
    void write(const QString &name, const QByteArray &data)
    {
        const QString p = tmp.path() + "/" + name;
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray read(const QString &name)
    {
        QFile f(tmp.path() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // A path as the programs build it: folder + "\" + name.
    QString win(const QString &name) const { return tmp.path() + "\\" + name; }
    QString real(const QString &name) const { return tmp.path() + "/" + name; }

    QTemporaryDir tmp;
};

int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(Dateinamen, PfadeZusammensetzen)
{
    const struct {
        const char *folder, *name, *joined;
    } cases[] = {
        {"/a", "b.mdb", "/a/b.mdb"},
        {"/a/", "b.mdb", "/a/b.mdb"},
        {"/a\\", "b.mdb", "/a/b.mdb"},
        {"/a", "\\b.mdb", "/a/b.mdb"},
        {"/a\\Angebote", "Maier.doc", "/a/Angebote/Maier.doc"},
        {"/a", "Angebote\\Maier.doc", "/a/Angebote/Maier.doc"},
        {"/", "x", "/x"},
        {"", "x.doc", "x.doc"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::joinPath(c.folder, c.name), QString::fromUtf8(c.joined)) << c.folder << " + " << c.name;
    EXPECT_EQ(files::normalizePath("C:\\\\x//y\\"), "C:/x/y/");
}

TEST(Dateinamen, TrennerAmEnde)
{
    const struct {
        const char *pfad;
        bool endetMitTrenner;
        const char *ohneTrenner;
    } faelle[] = {
        {"/a/b/", true, "/a/b"},
        {"C:\\Sicherungen\\", true, "C:\\Sicherungen"},
        {"/a/b//\\", true, "/a/b"},
        {"/a/b", false, "/a/b"},
        {"/", true, "/"},
        {"", false, ""},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(files::endsWithSeparator(QString::fromUtf8(f.pfad)), f.endetMitTrenner) << f.pfad;
        EXPECT_EQ(files::withoutTrailingSeparators(QString::fromUtf8(f.pfad)), QString::fromUtf8(f.ohneTrenner)) << f.pfad;
    }
}

TEST(Dateinamen, MusterWieUnterWindows)
{
    const struct {
        const char *pattern, *name;
        bool match;
    } cases[] = {
        {"*.*", "ohnePunkt", true},
        {"*.*", "a.b.c", true},
        {"*", "x", true},
        {"Lokal.*", "Lokal", true},
        {"*.mdb", "Zentral.MDB", true},
        {"*.mdb", "Lokal.mdb.bak", false},
        {"*.mdb", "Lokal.mdbx", false},
        {"*.doc", "Rechnung.docx", true},
        {"*.DOC", "rechnung.DocX", true},
        {"*.doc", "Rechnung.docm", false},
        {"*.doc", "Rechnung.doc.bak", false},
        {"Rechnung.doc", "rechnung.docx", true},
        {"?okal.mdb", "Lokal.mdb", true},
        {"?okal.mdb", "okal.mdb", false},
        {"L*l.m?b", "Lokal.mdb", true},
        {"*_*", "2010_10_29", true},
        {"äpfel*", "Äpfel.txt", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"[ab].txt", "a.txt", false}, // brackets are plain characters
        {"[ab].txt", "[AB].txt", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::matchesPattern(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.match)
            << c.pattern << " ~ " << c.name;
}

TEST_F(Dateien, ExistenzMitMusternUndOhneRuecksichtAufSchreibweise)
{
    const struct {
        const char *path;
        bool exists;
    } cases[] = {
        {"*.mdb", true},
        {"*.xls", false},
        {"*.doc", true},
        {"*.*", true},
        {"lokal.MDB", true},
        {"zentral.mdb", true},
        {"rechnung.doc", true}, // finds Rechnung.docx
        {"Rechnung.docx", true},
        {"Zeitlog.doc", false},
        {"ANGEBOTE", true}, // a folder counts
        {"angebote\\maier 01.doc", true},
        {"Angebote\\*.doc", true},
        {"Angebote\\*.mdb", false},
        {"Leer\\*.*", false},
        {"Leer\\", false},     // a folder path with a separator: its content counts
        {"angebote\\", true},
        {"fehlt\\*.*", false},
        {"fehlt\\Lokal.mdb", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::exists(win(c.path)), c.exists) << c.path;
    EXPECT_FALSE(files::exists(QString()));
}

TEST_F(Dateien, AufloesenFindetDieVorhandeneDatei)
{
    const struct {
        const char *given, *resolved, *forWrite;
    } cases[] = {
        {"rechnung.doc", "Rechnung.docx", "rechnung.doc"},
        {"Rechn.doc", "Rechn.doc", "Rechn.doc"}, // a plain .doc data file stays itself
        {"brief.doc", "Brief.doc", "Brief.doc"},  // .doc exists: no switch to .docx
        {"LOKAL.MDB", "Lokal.mdb", "Lokal.mdb"},
        {"angebote\\maier 01.doc", "Angebote/Maier 01.docx", "Angebote/maier 01.doc"},
        {"ANGEBOTE\\Neu.docx", "Angebote/Neu.docx", "Angebote/Neu.docx"},
        {"Neu\\Datei.txt", "Neu/Datei.txt", "Neu/Datei.txt"},
        {"leer\\", "Leer/", "Leer/"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(files::resolve(win(c.given)), real(c.resolved)) << c.given;
        EXPECT_EQ(files::resolveForWrite(win(c.given)), real(c.forWrite)) << c.given;
    }
    EXPECT_TRUE(files::isFolder(win("angebote")));
    EXPECT_FALSE(files::isFolder(win("lokal.mdb")));
}

TEST_F(Dateien, UmlauteGeltenZusammengesetztWieZerlegt)
{
    // "ä" stored as "a" and a combining diaeresis, asked for as one character.
    const QString zerlegt = QStringLiteral("ResBesta\u0308tigung.docx");
    QFile f(real(zerlegt));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(files::resolve(win(QStringLiteral("resbestätigung.doc"))), real(zerlegt));
    EXPECT_TRUE(files::matchesPattern(QStringLiteral("resbestätigung*"), zerlegt));
}

TEST_F(Dateien, VerzeichnislisteNachNamenOhneRuecksichtAufSchreibweise)
{
    write("b.txt", "");
    write("A.txt", "");
    write("c.TXT", "");
    EXPECT_EQ(files::list(win("*.txt")), QStringList({"A.txt", "b.txt", "c.TXT", "Zeitlog.txt"}));
    EXPECT_EQ(files::list(win("*.doc")), QStringList({"Brief.doc", "Brief.docx", "Rechn.doc", "Rechnung.docx"}));
    EXPECT_EQ(files::list(win("*"), files::Entries::Folders), QStringList({"Angebote", "Leer"}));
    EXPECT_EQ(files::list(win("*.*"), files::Entries::FilesAndFolders).size(), 13);
    EXPECT_EQ(files::list(tmp.path() + "\\angebote\\"), QStringList({"Maier 01.docx"}));
    EXPECT_EQ(files::list(win("lokal.mdb")), QStringList({"Lokal.mdb"}));
    EXPECT_EQ(files::list(win("Angebote")), QStringList()); // a folder is no file
    EXPECT_EQ(files::list(win("Angebote"), files::Entries::FilesAndFolders), QStringList({"Angebote"}));
    EXPECT_EQ(files::list(win("fehlt\\*.*")), QStringList());
}

TEST_F(Dateien, KopierenMitUndOhneUeberschreiben)
{
    write("neu.mdb", "neu");
    EXPECT_FALSE(files::copyFile(win("neu.mdb"), win("Lokal.mdb"), true));
    EXPECT_EQ(read("Lokal.mdb"), "inhalt");

    // The target spelled differently is the same file: replaced, not doubled.
    EXPECT_TRUE(files::copyFile(win("NEU.mdb"), win("lokal.mdb"), false));
    EXPECT_EQ(read("Lokal.mdb"), "neu");
    EXPECT_FALSE(QFileInfo::exists(real("lokal.mdb")));

    EXPECT_TRUE(files::copyFile(win("neu.mdb"), win("Angebote\\Kopie.mdb"), true));
    EXPECT_EQ(read("Angebote/Kopie.mdb"), "neu");

    EXPECT_FALSE(files::copyFile(win("fehlt.mdb"), win("x.mdb"), false));
    EXPECT_FALSE(files::copyFile(win("neu.mdb"), win("fehlt\\x.mdb"), false));
    EXPECT_FALSE(files::copyFile(win("neu.mdb"), win("Leer"), false));
}

// A copy takes the target's place whole: a reader of the old file keeps
// reading it to its end, and no half-written file ever stands under the
// target's name; nothing temporary is left beside it.
TEST_F(Dateien, KopierenErsetztDasZielErstAlsGanzes)
{
    const QByteArray alt(256 * 1024, 'a');
    const QByteArray neu(300 * 1024, 'n');
    write("Vorlage.docx", alt);
    write("gesichert.docx", neu);
    QFile leser(real("Vorlage.docx"));
    ASSERT_TRUE(leser.open(QIODevice::ReadOnly));
    ASSERT_EQ(leser.read(10), QByteArray(10, 'a'));
    EXPECT_TRUE(files::copyFile(win("gesichert.docx"), win("Vorlage.docx"), false));
    EXPECT_EQ(leser.readAll(), alt.mid(10)) << "the old file was overwritten in place";
    EXPECT_EQ(read("Vorlage.docx"), neu);
    EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("*.kopie*")}, QDir::Files), QStringList());

    // A target that cannot be replaced (a folder in its place) keeps it.
    QDir(tmp.path()).mkpath(QStringLiteral("Ordner.docx/inhalt"));
    EXPECT_FALSE(files::copyFile(win("gesichert.docx"), win("Ordner.docx"), false));
    EXPECT_TRUE(QFileInfo(real("Ordner.docx/inhalt")).isDir());
    EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("*.kopie*")}, QDir::Files), QStringList());
}

TEST_F(Dateien, LoeschenNachMuster)
{
    files::kill(win("*.doc")); // .doc and .docx alike
    EXPECT_EQ(files::list(win("*.*")), QStringList({"Lokal.mdb", "ohnePunkt", "Zeitlog.txt", "Zentral.MDB"}));
    files::kill(win("zentral.mdb"));
    EXPECT_FALSE(QFileInfo::exists(real("Zentral.MDB")));
    EXPECT_EQ(errorOf([&] { files::kill(win("*.doc")); }), plat::err::FileNotFound);
    EXPECT_EQ(errorOf([&] { files::kill(win("Leer")); }), plat::err::FileNotFound); // folders are not killed
    EXPECT_TRUE(files::isFolder(win("Leer")));
    files::kill(win("*.*"));
    EXPECT_TRUE(files::list(win("*.*")).isEmpty());
    EXPECT_EQ(files::list(win("*"), files::Entries::Folders), QStringList({"Angebote", "Leer"}));
}

TEST_F(Dateien, EinzelneDocDateiLoeschenTrifftDieDocx)
{
    files::kill(win("rechnung.doc"));
    EXPECT_FALSE(QFileInfo::exists(real("Rechnung.docx")));
    files::kill(win("brief.doc")); // the .doc itself, the .docx stays
    EXPECT_FALSE(QFileInfo::exists(real("Brief.doc")));
    EXPECT_TRUE(QFileInfo::exists(real("Brief.docx")));
}

TEST_F(Dateien, OrdnerAnlegenUndEntfernenMitVbFehlern)
{
    files::mkDir(win("Bestätigungen"));
    EXPECT_TRUE(QFileInfo(real("Bestätigungen")).isDir());
    EXPECT_EQ(errorOf([&] { files::mkDir(win("bestätigungen")); }), plat::err::PathFileAccess);
    EXPECT_EQ(errorOf([&] { files::mkDir(win("Lokal.mdb")); }), plat::err::PathFileAccess);
    EXPECT_EQ(errorOf([&] { files::mkDir(win("fehlt\\unter")); }), plat::err::PathNotFound);
    files::mkDir(win("ANGEBOTE\\Alt")); // inside a folder spelled differently
    EXPECT_TRUE(QFileInfo(real("Angebote/Alt")).isDir());

    EXPECT_EQ(errorOf([&] { files::rmDir(win("Angebote")); }), plat::err::PathFileAccess); // not empty
    EXPECT_EQ(errorOf([&] { files::rmDir(win("fehlt")); }), plat::err::PathNotFound);
    EXPECT_EQ(errorOf([&] { files::rmDir(win("Lokal.mdb")); }), plat::err::PathNotFound);
    files::rmDir(win("angebote\\alt"));
    files::rmDir(win("LEER"));
    EXPECT_FALSE(QFileInfo::exists(real("Leer")));
    EXPECT_FALSE(QFileInfo::exists(real("Angebote/Alt")));
}
