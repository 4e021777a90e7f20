// How long a printed list of 1,000 records takes to merge into one document:
// template and list data file read, rows repeated and merged, result saved.
#include "platform/core/textfile.h"
#include "platform/word/engine.h"
#include "platform/word/package.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QStringList columns = {"Zimmer", "Vorname", "Nachname", "Firma", "Ort", "Von", "Bis", "Gästezahl", "Frühstück", "ResBemerkung"};

QByteArray cell(const QString &field, bool marker)
{
    const QByteArray name = field.toUtf8();
    return "<w:tc><w:tcPr><w:tcW w:w=\"900\" w:type=\"dxa\"/></w:tcPr><w:p>" +
           QByteArray(marker ? R"(<w:bookmarkStart w:id="0" w:name="Wiederholen"/><w:bookmarkEnd w:id="0"/>)" : "") +
           R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> MERGEFIELD )" + name +
           R"( \* MERGEFORMAT </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>«)" + name +
           R"(»</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p></w:tc>)";
}

void writeTemplate(const QString &path)
{
    QByteArray header, row;
    for (const QString &c : columns) {
        header += cell(c, false);
        row += cell(c, c == columns.first());
    }
    plat::word::Package p;
    p.setPart("[Content_Types].xml",
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
              R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>)"
              R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)");
    p.setPart("_rels/.rels",
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
              R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)");
    p.setPart("word/document.xml",
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
              R"(<w:p><w:fldSimple w:instr=" MERGEFIELD WasDrucken "><w:r><w:t>«WasDrucken»</w:t></w:r></w:fldSimple></w:p>)"
              R"(<w:p><w:fldSimple w:instr=" MERGEFIELD VonWann "><w:r><w:t>«VonWann»</w:t></w:r></w:fldSimple></w:p>)"
              "<w:tbl><w:tr>" + header + "</w:tr><w:tr>" + row + "</w:tr></w:tbl><w:p/></w:body></w:document>");
    p.write(path);
}

void writeData(const QString &path, int records)
{
    plat::TextFile file(path, plat::TextFile::Mode::Output);
    file.printLine(columns.join(';') + ";WasDrucken;VonWann;BisWann");
    file.printLine(columns.join(';') + ";Gäste im Haus;01.03.24;");
    for (int i = 0; i < records; ++i)
        file.printLine(QStringLiteral("%1;Jürgen;Müller-%2;Firma %2 GmbH;Köln;01.03.24;07.03.24;2;Ja;\"Bemerkung; mit \"Zitat\"\r\nzweite Zeile\";;;")
                           .arg(100 + i % 50)
                           .arg(i));
    file.close();
}

} // namespace

int main()
{
    QTemporaryDir folder;
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(folder.path()));
    const QString templatePath = QDir(folder.path()).filePath("allgdru.docx");
    const QString dataPath = QDir(folder.path()).filePath("allgdat.doc");
    writeTemplate(templatePath);
    writeData(dataPath, 1000);
    plat::word::setShowFunction([](const QString &) {});

    std::vector<qint64> times;
    for (int run = 0; run < 6; ++run) {
        QElapsedTimer timer;
        timer.start();
        plat::word::mergeAndShow(templatePath, QString(), dataPath, "AusdruckErg");
        if (run > 0) // the first run warms the caches
            times.push_back(timer.elapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("bench merge_1000 ms=%lld\n", static_cast<long long>(times[times.size() / 2]));
    return 0;
}
