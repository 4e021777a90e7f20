// Merging fields and repeating rows into WordprocessingML, case by case on
// small documents built here.
#include "platform/word/datasource.h"
#include "platform/word/fieldmerge.h"
#include "tests/word/docxtext.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <pugixml.hpp>

using plat::word::DataSource;
using plat::word::MergeInput;

namespace {

const QByteArray documentHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
const QByteArray documentTail = "</w:body></w:document>";

// A complex field with the given code and a placeholder result.
QByteArray field(const QByteArray &code, const QByteArray &rPr = QByteArray())
{
    return "<w:r>" + rPr + R"(<w:fldChar w:fldCharType="begin"/></w:r>)"
           "<w:r>" + rPr + R"(<w:instrText xml:space="preserve">)" + code + "</w:instrText></w:r>"
           "<w:r>" + rPr + R"(<w:fldChar w:fldCharType="separate"/></w:r>)"
           "<w:r>" + rPr + "<w:t>«…»</w:t></w:r>"
           "<w:r>" + rPr + R"(<w:fldChar w:fldCharType="end"/></w:r>)";
}

// The same field written as begin, code runs and end around nested content.
QByteArray begin() { return R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"; }
QByteArray code(const QByteArray &text) { return R"(<w:r><w:instrText xml:space="preserve">)" + text + "</w:instrText></w:r>"; }
QByteArray end() { return R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>alt</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)"; }

QByteArray simple(const QByteArray &instr)
{
    return R"(<w:fldSimple w:instr=")" + instr + R"("><w:r><w:t>«…»</w:t></w:r></w:fldSimple>)";
}

QByteArray text(const QByteArray &t) { return R"(<w:r><w:t xml:space="preserve">)" + t + "</w:t></w:r>"; }

QByteArray merge(const QByteArray &body, const MergeInput &input)
{
    pugi::xml_document doc;
    const QByteArray xml = documentHead + body + documentTail;
    EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single));
    plat::word::mergePart(doc.document_element(), input);
    struct Writer : pugi::xml_writer {
        QByteArray bytes;
        void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
    } writer;
    doc.save(writer, "", pugi::format_raw);
    return writer.bytes;
}

const DataSource &record()
{
    static const DataSource source = DataSource::parse(
        "Name;Leer;Wahrheit;Falschheit;Mehrzeilig;Ort;Steuer;Zahlart;Tab\r\n"
        "M\xfcller;;Wahr;Falsch;\"a\r\nb\";k\xf6ln an der ruhr;x\x01y;bar;1\t2\r\n");
    return source;
}

struct FieldCase {
    const char *what;
    QByteArray paragraph;
    QString expected;
};

} // namespace

TEST(Feldmischung, setztFelderEin)
{
    const FieldCase cases[] = {
        {"einfaches Feld", simple(" MERGEFIELD Name "), "Müller"},
        {"Feldcode über drei Läufe", begin() + code(" MERGEFIELD ") + code("Na") + code("me \\* MERGEFORMAT ") + end(),
         "Müller"},
        {"Feldzeichen und Text in einem Lauf",
         R"(<w:r><w:t xml:space="preserve">Hallo </w:t><w:fldChar w:fldCharType="begin"/><w:instrText> MERGEFIELD Name </w:instrText>)"
         R"(<w:fldChar w:fldCharType="separate"/><w:t>«Name»</w:t><w:fldChar w:fldCharType="end"/><w:t>!</w:t></w:r>)",
         "Hallo Müller!"},
        {"Kleinschreibung des Feldnamens und des Feldtyps", field(" mergefield NAME "), "Müller"},
        {"Feldname in Anführungszeichen", simple(" MERGEFIELD &quot;Name&quot; "), "Müller"},
        {"unbekanntes Feld wird leer", text("[") + simple(" MERGEFIELD Fehlt ") + text("]"), "[]"},
        {"Schalter Upper", field(" MERGEFIELD Name \\* Upper "), "MÜLLER"},
        {"Schalter Lower", field(" MERGEFIELD Name \\* Lower "), "müller"},
        {"Schalter Upper mit MERGEFORMAT", field(" MERGEFIELD Name \\* Upper \\* MERGEFORMAT "), "MÜLLER"},
        {"Schalter FirstCap", field(" MERGEFIELD Ort \\* FirstCap "), "Köln an der ruhr"},
        {"Schalter Caps", field(" MERGEFIELD Ort \\* Caps "), "Köln An Der Ruhr"},
        {"Text davor und danach", field(" MERGEFIELD Name \\b \"Herr \" \\f \"!\" "), "Herr Müller!"},
        {"Text davor und danach nur bei Wert", text("[") + field(" MERGEFIELD Leer \\b \"Herr \" \\f \"!\" ") + text("]"),
         "[]"},
        {"Zeilenumbruch im Wert", field(" MERGEFIELD Mehrzeilig "), "a\nb"},
        {"Tabulator im Wert", field(" MERGEFIELD Tab "), "1\t2"},
        {"Steuerzeichen fallen weg", field(" MERGEFIELD Steuer "), "xy"},
        {"Feld in einem Hyperlink", "<w:hyperlink>" + field(" MERGEFIELD Name ") + "</w:hyperlink>", "Müller"},
        {"IF auf Wahr", begin() + code(" IF ") + field(" MERGEFIELD Wahrheit ") + code(" = \"Wahr\" \"ja\" \"nein\" ") + end(),
         "ja"},
        {"IF auf Falsch", begin() + code(" IF ") + field(" MERGEFIELD Falschheit ") + code(" = \"Wahr\" \"ja\" \"nein\" ") + end(),
         "nein"},
        {"IF mit <>", begin() + code(" IF ") + field(" MERGEFIELD Falschheit ") + code(" &lt;&gt; Wahr ja nein ") + end(),
         "ja"},
        {"IF auf leeren Wert ohne Anführungszeichen",
         begin() + code(" IF ") + field(" MERGEFIELD Leer ") + code(" = \"\" \"leer\" \"voll\" ") + end(), "leer"},
        {"IF auf leeren Wert in Anführungszeichen",
         begin() + code(" IF \"") + field(" MERGEFIELD Leer ") + code("\" = \"\" \"leer\" \"voll\" ") + end(), "leer"},
        {"IF auf Wert mit Leerzeichen",
         begin() + code(" IF ") + field(" MERGEFIELD Ort ") + code(" = \"köln an der ruhr\" \"ja\" \"nein\" ") + end(), "ja"},
        {"IF mit Feld im gewählten Text",
         begin() + code(" IF ") + field(" MERGEFIELD Wahrheit ") + code(" = \"Wahr\" \"Gast: ") + field(" MERGEFIELD Name ") +
             code(" \" \"\" ") + end(),
         "Gast: Müller "},
        {"IF ohne Sonst-Text", text("[") + begin() + code(" IF ") + field(" MERGEFIELD Falschheit ") + code(" = Wahr ja ") + end() + text("]"),
         "[]"},
        {"IF mit Schalter nach den Texten",
         begin() + code(" IF ") + field(" MERGEFIELD Wahrheit ") + code(" = Wahr \"ja\" \\* MERGEFORMAT ") + end(), "ja"},
        {"IF in IF",
         begin() + code(" IF ") + field(" MERGEFIELD Wahrheit ") + code(" = Wahr \"") + begin() + code(" IF ") +
             field(" MERGEFIELD Leer ") + code(" = \"\" innen-leer innen-voll ") + end() + code("\" aussen-nein ") + end(),
         "innen-leer"},
        {"IF mit unbekanntem Operator", begin() + code(" IF ") + field(" MERGEFIELD Name ") + code(" ~ x ja nein ") + end(),
         "Fehler! Unbekannter Operator."},
        {"einfaches IF-Feld", simple(" IF 1 = 1 &quot;gleich&quot; &quot;ungleich&quot; "), "gleich"},
        {"anderes Feld bleibt stehen", field(" PAGE "), "«…»"},
        {"Feld ohne Ende im Absatz bleibt stehen",
         begin() + code(" MERGEFIELD Name ") + R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>«Name»</w:t></w:r>)",
         "«Name»"},
    };
    const MergeInput input{&record(), nullptr};
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray xml = merge("<w:p>" + c.paragraph + "</w:p>", input);
        const QStringList texts = wordtest::paragraphs(xml);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first(), c.expected);
    }
}

TEST(Feldmischung, gemischteFelderVerschwindenAndereBleibenFelder)
{
    const QByteArray xml = merge("<w:p>" + field(" MERGEFIELD Name ") + field(" PAGE ") + simple(" NUMPAGES ") + "</w:p>",
                                 MergeInput{&record(), nullptr});
    EXPECT_FALSE(xml.contains("MERGEFIELD"));
    EXPECT_TRUE(xml.contains(" PAGE "));
    EXPECT_TRUE(xml.contains(" NUMPAGES "));
    EXPECT_EQ(xml.count("<w:fldChar "), 3);
}

TEST(Feldmischung, wertBehaeltDieFormatierungDesFeldes)
{
    // The displayed result is bold: the value is too. The IF text keeps the
    // italics it has in the field code.
    const QByteArray bold = "<w:rPr><w:b/></w:rPr>";
    const QByteArray xml = merge(
        "<w:p>" + field(" MERGEFIELD Name ", bold) + "</w:p>"
        "<w:p>" + begin() + code(" IF ") + field(" MERGEFIELD Wahrheit ") +
            R"(<w:r><w:instrText xml:space="preserve"> = Wahr "</w:instrText></w:r>)"
            R"(<w:r><w:rPr><w:i/></w:rPr><w:instrText>kursiv</w:instrText></w:r>)"
            R"(<w:r><w:instrText xml:space="preserve">" nein</w:instrText></w:r>)" + end() + "</w:p>",
        MergeInput{&record(), nullptr});
    EXPECT_TRUE(xml.contains(R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">Müller</w:t></w:r>)")) << xml.constData();
    EXPECT_TRUE(xml.contains(R"(<w:r><w:rPr><w:i/></w:rPr><w:t xml:space="preserve">kursiv</w:t></w:r>)")) << xml.constData();
}

namespace {

// A table: a header row, a repeating row marked by `marker`, a sum row.
QByteArray table(const QByteArray &marker = R"(<w:bookmarkStart w:id="7" w:name="Wiederholen"/><w:bookmarkEnd w:id="7"/>)")
{
    const auto cell = [](const QByteArray &content) { return "<w:tc><w:p>" + content + "</w:p></w:tc>"; };
    return "<w:tbl>"
           "<w:tr>" + cell(simple(" MERGEFIELD Artikel ")) + cell(simple(" MERGEFIELD Zahlart ")) + "</w:tr>"
           "<w:tr>" + cell(marker + simple(" MERGEFIELD Artikel ")) + cell(simple(" MERGEFIELD Zahlart ")) + "</w:tr>"
           "<w:tr>" + cell(text("Summe")) + cell(simple(" MERGEFIELD Name ")) + "</w:tr>"
           "</w:tbl>";
}

const DataSource &rows()
{
    static const DataSource source = DataSource::parse("Artikel;Zahlart\r\nArtikel/Leistung;Zahlart\r\n"
                                                       "Zimmer;\r\n;\r\nSauna;Karte\r\n");
    return source;
}

} // namespace

TEST(Wiederholzeile, einZeilePerDatensatzNachDerUeberschrift)
{
    const QByteArray xml = merge("<w:p>" + simple(" MERGEFIELD Zahlart ") + "</w:p>" + table(),
                                 MergeInput{&record(), &rows()});
    const QList<QStringList> expected = {
        {"Artikel/Leistung", "Zahlart"}, // caption record before the record source
        {"Zimmer", ""},                  // empty in the row: not taken from the record source
        {"", ""},                        // the empty record gives an empty row
        {"Sauna", "Karte"},
        {"Summe", "Müller"}, // not in the rows source: the record source
    };
    EXPECT_EQ(wordtest::tableRows(xml), expected);
    EXPECT_EQ(wordtest::paragraphs(xml).first(), QStringLiteral("bar")); // outside the table the record first
    EXPECT_FALSE(xml.contains("bookmark"));
}

TEST(Wiederholzeile, markierungFindetSichInJederSchreibweise)
{
    const QByteArray markers[] = {
        R"(<w:bookmarkStart w:id="1" w:name="wiederholen_posten"/><w:bookmarkEnd w:id="1"/>)",
        R"(<w:bookmarkStart w:id="1" w:name="WIEDERHOLEN"/>)",
    };
    for (const QByteArray &marker : markers) {
        SCOPED_TRACE(marker.constData());
        const QByteArray xml = merge(table(marker), MergeInput{&record(), &rows()});
        EXPECT_EQ(wordtest::tableRows(xml).size(), 5);
        EXPECT_FALSE(xml.contains("bookmark"));
    }
}

TEST(Wiederholzeile, markierungZwischenDenZeilenMarkiertDieZeileDanach)
{
    // Word writes the bookmark of a selected row between the table's rows.
    const auto cell = [](const QByteArray &content) { return "<w:tc><w:p>" + content + "</w:p></w:tc>"; };
    const QByteArray body = "<w:tbl>"
           "<w:tr>" + cell(text("Kopf")) + "</w:tr>"
           R"(<w:bookmarkStart w:id="3" w:name="Wiederholen"/>)"
           "<w:tr>" + cell(simple(" MERGEFIELD Artikel ")) + "</w:tr>"
           R"(<w:bookmarkEnd w:id="3"/>)"
           "</w:tbl>";
    const QByteArray xml = merge(body, MergeInput{nullptr, &rows()});
    const QList<QStringList> expected = {{"Kopf"}, {"Zimmer"}, {""}, {"Sauna"}};
    EXPECT_EQ(wordtest::tableRows(xml), expected);
    EXPECT_FALSE(xml.contains("bookmark"));
}

TEST(Wiederholzeile, ohneDatensaetzeFaelltDieZeileWeg)
{
    const DataSource captionOnly = DataSource::parse("Artikel;Zahlart\r\nArtikel;Zahlart\r\n");
    EXPECT_EQ(wordtest::tableRows(merge(table(), MergeInput{&record(), &captionOnly})).size(), 2);

    // A table of nothing but the repeating row goes as a whole.
    const QByteArray only = "<w:tbl><w:tr><w:tc><w:p>"
                            R"(<w:bookmarkStart w:id="1" w:name="Wiederholen"/>)" + simple(" MERGEFIELD Artikel ") +
                            "</w:p></w:tc></w:tr></w:tbl><w:p/>";
    const QByteArray xml = merge(only, MergeInput{&record(), &captionOnly});
    EXPECT_FALSE(xml.contains("w:tbl"));
    EXPECT_TRUE(xml.contains("<w:p/>"));
}

TEST(Wiederholzeile, ohneZeilenquelleBleibtEineZeileMitDemDatensatz)
{
    const QByteArray xml = merge(table(), MergeInput{&record(), nullptr});
    const QList<QStringList> expected = {{"", "bar"}, {"", "bar"}, {"Summe", "Müller"}};
    EXPECT_EQ(wordtest::tableRows(xml), expected);
}
