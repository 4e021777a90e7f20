// Text of merged documents, read with pugixml.
#include "tests/word/docxtext.h"

#include "platform/word/package.h"

#include <QDir>
#include <cstring>
#include <pugixml.hpp>

namespace wordtest {

namespace {

bool named(pugi::xml_node n, const char *name)
{
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

void runText(pugi::xml_node node, QString &out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (named(c, "w:t"))
            out += QString::fromUtf8(c.child_value());
        else if (named(c, "w:br") || named(c, "w:cr"))
            out += QLatin1Char('\n');
        else if (named(c, "w:tab"))
            out += QLatin1Char('\t');
        else if (!named(c, "w:instrText") && !named(c, "w:p") && !named(c, "w:tbl"))
            runText(c, out);
    }
}

QString paragraphText(pugi::xml_node p)
{
    QString text;
    runText(p, text);
    return text;
}

pugi::xml_document load(const QByteArray &xml)
{
    pugi::xml_document doc;
    doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
    return doc;
}

} // namespace

QStringList paragraphs(const QByteArray &partXml)
{
    const pugi::xml_document doc = load(partXml);
    QStringList out;
    for (const pugi::xpath_node &p : doc.select_nodes("//w:p"))
        out << paragraphText(p.node());
    return out;
}

QList<QStringList> tableRows(const QByteArray &partXml)
{
    const pugi::xml_document doc = load(partXml);
    QList<QStringList> rows;
    for (const pugi::xpath_node &tr : doc.select_nodes("//w:tr")) {
        QStringList cells;
        for (pugi::xml_node tc : tr.node().children("w:tc")) {
            QStringList texts;
            for (pugi::xml_node p : tc.children("w:p"))
                texts << paragraphText(p);
            cells << texts.join(QLatin1Char('\n'));
        }
        rows << cells;
    }
    return rows;
}

QByteArray partOf(const QString &path, const QString &part)
{
    try {
        return plat::word::Package::read(path).part(part);
    } catch (...) {
        return QByteArray();
    }
}

QString testTemplate(const QString &name)
{
    return QDir(QStringLiteral(VELMORA_TESTVORLAGEN_DIR)).filePath(name + QStringLiteral(".docx"));
}

} // namespace wordtest
