// The printer object writes its jobs to a PDF file in tests: text lands at
// its twips position, pages break, orientation, window images, a discarded
// job leaves no file. The PDF is read back with poppler's tools.
#include "platform/gui/printer.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using plat::Printer;

namespace {

// The output of a poppler tool for a PDF file; "" when the tool is missing.
QString poppler(const QString &tool, const QStringList &args)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return QString();
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Drucker : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        printer.setPdfFile(pdf);
    }
    QString text() { return poppler("pdftotext", {"-layout", pdf, "-"}); }
    int pages()
    {
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(poppler("pdfinfo", {pdf}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    QSizeF pageSize()
    {
        const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(poppler("pdfinfo", {pdf}));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    // The left edge of a word in points, from pdftotext's bounding boxes.
    double left(const QString &word)
    {
        const QString html = poppler("pdftotext", {"-bbox", pdf, "-"});
        const auto m = QRegularExpression("<word xMin=\"([\\d.]+)\"[^>]*>" + QRegularExpression::escape(word) + "</word>")
                           .match(html);
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    }
    double top(const QString &word)
    {
        const QString html = poppler("pdftotext", {"-bbox", pdf, "-"});
        const auto m = QRegularExpression("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\"[^>]*>" +
                                          QRegularExpression::escape(word) + "</word>")
                           .match(html);
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    }

    QTemporaryDir tmp;
    QString pdf = tmp.filePath("druck.pdf");
    Printer printer;
};

} // namespace

TEST_F(Drucker, TextAnSeinerPositionInTwips)
{
    printer.setCurrentX(1000);
    printer.setCurrentY(1000);
    printer.print("Alpha eins\r\nZweite Grüße");
    EXPECT_EQ(printer.currentX(), 0);
    printer.setCurrentX(3000);
    printer.setCurrentY(5000);
    printer.print("Beta");
    printer.endDoc();
    EXPECT_FALSE(printer.jobOpen());

    const QString t = text();
    EXPECT_TRUE(t.contains("Alpha eins")) << t.toStdString();
    EXPECT_TRUE(t.contains("Zweite Grüße")) << t.toStdString();
    // 2000 twips further right and 4000 twips further down are 100 and 200 points.
    EXPECT_NEAR(left("Beta") - left("Alpha"), 100.0, 1.0);
    EXPECT_NEAR(top("Beta") - top("Alpha"), 200.0, 1.0);
    // The second line of one text starts where the first did.
    EXPECT_NEAR(left("Zweite"), left("Alpha"), 1.0);
    EXPECT_GT(top("Zweite"), top("Alpha"));
    EXPECT_EQ(pages(), 1);
}

TEST_F(Drucker, NeueSeiteUndAutomatischerSeitenumbruch)
{
    printer.print("Seite eins");
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_EQ(printer.currentY(), 0);
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Protokollzeile %1").arg(i);
    printer.print(lines.join("\r\n"));
    printer.endDoc();
    EXPECT_GE(pages(), 4);
    const QString t = text();
    EXPECT_TRUE(t.contains("Seite eins"));
    EXPECT_TRUE(t.contains("Protokollzeile 1\n") || t.contains("Protokollzeile 1 "));
    EXPECT_TRUE(t.contains("Protokollzeile 150")); // nothing lost below the page end
}

TEST_F(Drucker, Querformat)
{
    printer.print("hoch");
    printer.endDoc();
    const QSizeF portrait = pageSize();
    ASSERT_TRUE(portrait.isValid());
    EXPECT_LT(portrait.width(), portrait.height());

    printer.setLandscape(true);
    printer.print("quer");
    EXPECT_GT(printer.scaleWidth(), printer.scaleHeight());
    printer.endDoc();
    const QSizeF landscape = pageSize();
    EXPECT_GT(landscape.width(), landscape.height());
    EXPECT_TRUE(text().contains("quer"));
}

TEST_F(Drucker, FensterbildInEigenerGroesse)
{
    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        GTEST_SKIP() << "pdfimages not installed";
    QLabel label("Belegungsplan");
    label.resize(200, 100);
    printer.printWidget(&label, 200, 200);
    printer.endDoc();
    const QStringList rows = poppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString(); // two header lines and the image
    const QStringList cols = rows[2].simplified().split(' ');
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi …
    ASSERT_GE(cols.size(), 14);
    EXPECT_EQ(cols[3].toInt(), label.grab().width());
    EXPECT_NEAR(cols[12].toDouble(), plat::logicalDpi(), 1.0); // its own size on paper
}

TEST_F(Drucker, LinienUndKaestenLandenImDruck)
{
    printer.line(0, 0, 1440, 1440);
    printer.box(100, 100, 2000, 1000);
    printer.box(100, 1200, 2000, 2000, true);
    EXPECT_EQ(printer.currentX(), 2000);
    EXPECT_EQ(printer.currentY(), 2000);
    printer.endDoc();
    EXPECT_EQ(pages(), 1);
}

TEST_F(Drucker, VerworfenerDruckHinterlaesstKeineDatei)
{
    printer.endDoc(); // nothing printed: no job, no file
    EXPECT_FALSE(QFileInfo::exists(pdf));
    printer.print("weg damit");
    EXPECT_TRUE(printer.jobOpen());
    printer.killDoc();
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The next job works as usual.
    printer.print("neu");
    printer.endDoc();
    EXPECT_TRUE(text().contains("neu"));
}

TEST_F(Drucker, NichtZuOeffnenderDruckerGibtFehler482)
{
    printer.setPdfFile(tmp.filePath("fehlt/druck.pdf"));
    try {
        printer.print("x");
        FAIL() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::PrinterError);
    }
    EXPECT_FALSE(printer.jobOpen());
}

TEST_F(Drucker, TexthoeheUndPositionNachDemDruck)
{
    const double one = printer.textHeight("A");
    EXPECT_GT(one, 0);
    EXPECT_NEAR(printer.textHeight("A\r\nB\nC"), 3 * one, 0.01);
    EXPECT_GT(printer.textWidth("Breiter Text"), printer.textWidth("Text"));
    printer.setCurrentY(500);
    printer.print("A\r\nB");
    EXPECT_NEAR(printer.currentY(), 500 + 2 * one, 0.01);
    printer.setFontSize(20);
    EXPECT_GT(printer.textHeight("A"), one);
    printer.killDoc();
}

TEST_F(Drucker, DruckerdialogUeberDenAnbieter)
{
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs scope(antworten);
    antworten.answerPrinter(false).answerPrinter(true);
    EXPECT_FALSE(printer.showPrinterDialog());
    EXPECT_TRUE(printer.showPrinterDialog());
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(antworten.records()[0].kind, plat::DialogRecord::Kind::Printer);
    EXPECT_TRUE(antworten.records()[0].cancelled);
}

TEST_F(Drucker, UmgebungsvariableNenntDiePdfDatei)
{
    const QString named = tmp.filePath("aus-umgebung.pdf");
    const QByteArray before = qgetenv("VELMORA_DRUCK_PDF");
    qputenv("VELMORA_DRUCK_PDF", QFile::encodeName(named));
    Printer fromEnvironment;
    EXPECT_EQ(fromEnvironment.pdfFile(), named);
    fromEnvironment.print("über die Umgebung");
    fromEnvironment.endDoc();
    if (before.isEmpty())
        qunsetenv("VELMORA_DRUCK_PDF");
    else
        qputenv("VELMORA_DRUCK_PDF", before);
    EXPECT_TRUE(QFileInfo::exists(named));
    EXPECT_TRUE(poppler("pdftotext", {named, "-"}).contains("über die Umgebung"));
}
