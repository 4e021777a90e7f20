// Sequential Windows-1252 text files with CR LF line ends.
#include "tests/vb/vbtest.h"

#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plat;

namespace {

class Textdatei : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    QByteArray bytesOf(const QString &name) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }

    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QStringList linesOf(const QString &name) const
    {
        TextFile f(path(name), TextFile::Mode::Input);
        QStringList lines;
        while (!f.atEnd())
            lines << f.lineInput();
        return lines;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Textdatei, schreibtWindows1252MitCrLf)
{
    TextFile f(path("a.doc"), TextFile::Mode::Output);
    f.printLine(QStringLiteral("Grüße"));
    f.close();
    EXPECT_EQ(bytesOf("a.doc"), QByteArray::fromHex("4772FCDF650D0A"));
}

TEST_F(Textdatei, ZeichenAusserhalbDerCodeseiteWerdenFragezeichen)
{
    EXPECT_EQ(toWindows1252(QStringLiteral("€ Š œ Ÿ „x“")), QByteArray("\x80 \x8A \x9C \x9F \x84x\x93"));
    EXPECT_EQ(toWindows1252(QStringLiteral("Ā ж 中")), QByteArray("? ? ?"));
    // a character outside the basic plane is one character, so one "?"
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
}

TEST_F(Textdatei, alleBytesUeberstehenHinUndZurueck)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xFC), QChar(u'ü'));
    EXPECT_EQ(toWindows1252(text), all);
}

TEST_F(Textdatei, AusgabeErsetztAnfuegenHaengtAn)
{
    {
        TextFile f(path("b.doc"), TextFile::Mode::Output);
        f.printLine("alt");
    }
    {
        TextFile f(path("b.doc"), TextFile::Mode::Output);
        f.printLine("eins");
    }
    {
        TextFile f(path("b.doc"), TextFile::Mode::Append);
        f.print("zw");
        f.print("ei");
        f.printLine("");
        f.printLine("drei");
    }
    EXPECT_EQ(bytesOf("b.doc"), QByteArray("eins\r\nzwei\r\ndrei\r\n"));
    {
        TextFile f(path("neu.doc"), TextFile::Mode::Append);
        f.printLine("x");
    }
    EXPECT_EQ(bytesOf("neu.doc"), QByteArray("x\r\n"));
}

TEST_F(Textdatei, LineInputTrenntAnCrLfCrUndLf)
{
    writeBytes("c.doc", "a\r\nb\rc\nd\r\n\r\ne");
    EXPECT_EQ(linesOf("c.doc"), (QStringList{"a", "b", "c", "d", "", "e"}));
    writeBytes("d.doc", "eine Zeile\r\n");
    EXPECT_EQ(linesOf("d.doc"), QStringList{"eine Zeile"});
    writeBytes("e.doc", "\n\r");
    EXPECT_EQ(linesOf("e.doc"), (QStringList{"", ""}));
    writeBytes("f.doc", "Gr\xFC\xDF" "e\r\n");
    EXPECT_EQ(linesOf("f.doc"), QStringList{QStringLiteral("Grüße")});
}

TEST_F(Textdatei, LesenHinterDemEndeIstFehler62)
{
    writeBytes("leer.doc", "");
    TextFile f(path("leer.doc"), TextFile::Mode::Input);
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(errorNumberOf([&] { f.lineInput(); }), err::InputPastEndOfFile);
    EXPECT_EQ(errorNumberOf([&] { f.printLine("x"); }), err::BadFileNameOrNumber);
}

TEST_F(Textdatei, fehlendeDateiUndFehlenderOrdner)
{
    EXPECT_EQ(errorNumberOf([&] { TextFile(path("fehlt.doc"), TextFile::Mode::Input); }),
              err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { readTextFile(path("fehlt.doc")); }), err::FileNotFound);
    const QString noFolder = path("kein/Ordner.doc");
    EXPECT_EQ(errorNumberOf([&] { TextFile(noFolder, TextFile::Mode::Input); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFile(noFolder, TextFile::Mode::Output); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFile(noFolder, TextFile::Mode::Append); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { readTextFile(noFolder); }), err::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextFile(dir.path(), TextFile::Mode::Output); }),
              err::PathFileAccess);
    EXPECT_FALSE(QFile::exists(noFolder));
}

TEST_F(Textdatei, ganzeDateiAlsText)
{
    writeBytes("g.doc", "Name;Vorname\r\nM\xFCller;J\xFCrgen\r\n");
    EXPECT_EQ(readTextFile(path("g.doc")), QStringLiteral("Name;Vorname\r\nMüller;Jürgen\r\n"));
}

// Two writers replacing one file at once each write under a temporary name
// of their own, so neither empties, takes or removes the other's
// half-written file; the replaced file is whole.
TEST_F(Textdatei, ersetzenSchreibtUnterEinemEigenenZwischennamen)
{
    writeBytes("Best.doc", "alt\r\n");
    // Another writer's file under way, under the name a fixed scheme gives.
    writeBytes("Best.doc.neu", "halb geschrieben");
    replaceTextFile(path("Best.doc"), QStringLiteral("neu\r\n"));
    EXPECT_EQ(bytesOf("Best.doc"), QByteArray("neu\r\n"));
    EXPECT_EQ(bytesOf("Best.doc.neu"), QByteArray("halb geschrieben")) << "the other writer's file stays";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Best.doc", "Best.doc.neu"})) << "nothing left over";
}

// A replace that cannot put its file in place (a folder holds the name)
// fails with 75, leaves what held the name, and leaves nothing temporary.
TEST_F(Textdatei, einErsetzenDasScheitertLaesstNichtsZurueck)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Rechn.doc/belegt")));
    try {
        replaceTextFile(path("Rechn.doc"), QStringLiteral("neu\r\n"));
        ADD_FAILURE() << "kein Fehler";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), err::PathFileAccess);
    }
    EXPECT_TRUE(QFileInfo(path("Rechn.doc/belegt")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    try {
        replaceTextFile(path("fehlt/Rechn.doc"), QStringLiteral("neu\r\n"));
        ADD_FAILURE() << "kein Fehler";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), err::PathNotFound);
    }
}
