// Documents: the data-source binding in word/settings.xml and the merge of the
// body, header and footer parts.
#include "platform/word/document.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/errors.h"

#include <QFileInfo>
#include <QUrl>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace plat::word {

namespace {

const QString settingsPart = QStringLiteral("word/settings.xml");
const QString settingsRels = QStringLiteral("word/_rels/settings.xml.rels");
const QString documentRels = QStringLiteral("word/_rels/document.xml.rels");
const char *const relsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
const char *const officeRelsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char *const mailMergeSourceType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/mailMergeSource";

constexpr unsigned parseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

VbError damaged(const QString &name)
{
    return VbError(err::DocumentDamaged,
                   QStringLiteral("Die Vorlage %1 ist beschädigt oder keine Word-Datei.").arg(name));
}

bool named(pugi::xml_node n, const char *name)
{
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

void parse(pugi::xml_document &doc, const QByteArray &bytes, const QString &displayName)
{
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()), parseFlags, pugi::encoding_utf8))
        throw damaged(displayName);
}

struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

QByteArray serialize(const pugi::xml_document &doc)
{
    ByteWriter writer;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.bytes;
}

QString lastComponent(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// The elements of w:settings that come before w:mailMerge in the schema's order.
bool precedesMailMerge(pugi::xml_node n)
{
    static const std::set<std::string> before = {
        "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
        "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
        "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
        "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
        "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop", "w:hideSpellingErrors",
        "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState", "w:formsDesign", "w:attachedTemplate",
        "w:linkStyles", "w:stylePaneFormatFilter", "w:stylePaneSortMethod", "w:documentType"};
    return n.type() == pugi::node_element && before.count(n.name()) > 0;
}

// The settings part and its relationships, read for a change of the binding.
class Settings {
public:
    Settings(const Package &package, const QString &displayName) : displayName_(displayName)
    {
        if (!package.hasPart(settingsPart))
            throw damaged(displayName);
        parse(settings_, package.part(settingsPart), displayName);
        if (package.hasPart(settingsRels)) {
            parse(rels_, package.part(settingsRels), displayName);
            hadRels_ = true;
        }
        if (!named(settings_.document_element(), "w:settings"))
            throw damaged(displayName);
        if (!rels_.document_element())
            rels_.append_child("Relationships").append_attribute("xmlns") = relsNamespace;
    }

    pugi::xml_node root() { return settings_.document_element(); }
    pugi::xml_node mailMerge() { return root().child("w:mailMerge"); }

    pugi::xml_node relationship(const char *id)
    {
        for (pugi::xml_node r : rels_.document_element().children("Relationship"))
            if (std::strcmp(r.attribute("Id").value(), id) == 0)
                return r;
        return pugi::xml_node();
    }

    // Removes w:mailMerge and the relationships it refers to; false when
    // there was none.
    bool removeBinding()
    {
        pugi::xml_node merge = mailMerge();
        if (!merge)
            return false;
        std::vector<std::string> ids;
        for (const pugi::xpath_node &a : merge.select_nodes(".//@r:id"))
            ids.emplace_back(a.attribute().value());
        for (const std::string &id : ids)
            if (pugi::xml_node r = relationship(id.c_str()))
                rels_.document_element().remove_child(r);
        root().remove_child(merge);
        return true;
    }

    void bind(const QString &fileName)
    {
        removeBinding();
        if (!root().attribute("xmlns:r"))
            root().append_attribute("xmlns:r") = officeRelsNamespace;

        std::string id;
        for (int n = 1; id.empty() || relationship(id.c_str()); ++n)
            id = "rId" + std::to_string(n);
        pugi::xml_node rel = rels_.document_element().append_child("Relationship");
        rel.append_attribute("Id") = id.c_str();
        rel.append_attribute("Type") = mailMergeSourceType;
        rel.append_attribute("Target") = QUrl::toPercentEncoding(fileName).constData();
        rel.append_attribute("TargetMode") = "External";

        pugi::xml_node after;
        for (pugi::xml_node c = root().first_child(); c; c = c.next_sibling())
            if (precedesMailMerge(c))
                after = c;
        pugi::xml_node merge = after ? root().insert_child_after("w:mailMerge", after) : root().prepend_child("w:mailMerge");
        merge.append_child("w:mainDocumentType").append_attribute("w:val") = "formLetters";
        merge.append_child("w:linkToQuery");
        merge.append_child("w:dataType").append_attribute("w:val") = "textFile";
        merge.append_child("w:connectString").append_attribute("w:val") = "";
        merge.append_child("w:query").append_attribute("w:val") =
            (QStringLiteral("SELECT * FROM ") + fileName).toUtf8().constData();
        merge.append_child("w:dataSource").append_attribute("r:id") = id.c_str();
    }

    void store(Package &package) const
    {
        package.setPart(settingsPart, serialize(settings_));
        if (hadRels_ || rels_.document_element().first_child())
            package.setPart(settingsRels, serialize(rels_));
    }

private:
    QString displayName_;
    pugi::xml_document settings_;
    pugi::xml_document rels_;
    bool hadRels_ = false;
};

// The parts that hold merge fields: the body and every header and footer.
QStringList mergeParts(const Package &package, const QString &displayName)
{
    QStringList parts{QStringLiteral("word/document.xml")};
    if (!package.hasPart(documentRels))
        return parts;
    pugi::xml_document rels;
    parse(rels, package.part(documentRels), displayName);
    for (pugi::xml_node r : rels.document_element().children("Relationship")) {
        const QString type = QString::fromUtf8(r.attribute("Type").value());
        if (!type.endsWith(QLatin1String("/header")) && !type.endsWith(QLatin1String("/footer")))
            continue;
        const QString target = QString::fromUtf8(r.attribute("Target").value());
        const QString part = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("word/") + target;
        if (package.hasPart(part) && !parts.contains(part))
            parts << part;
    }
    return parts;
}

} // namespace

Document Document::open(const QString &path)
{
    Document doc;
    doc.path_ = path;
    doc.displayName_ = QFileInfo(path).fileName();
    doc.package_ = Package::read(path, doc.displayName_);
    return doc;
}

QString Document::dataSourceName() const
{
    if (!package_.hasPart(settingsPart))
        return QString();
    pugi::xml_document settings, rels;
    if (!settings.load_buffer(package_.part(settingsPart).constData(), size_t(package_.part(settingsPart).size()),
                              parseFlags))
        return QString();
    const char *id = settings.document_element().child("w:mailMerge").child("w:dataSource").attribute("r:id").value();
    if (!*id || !package_.hasPart(settingsRels))
        return QString();
    const QByteArray relBytes = package_.part(settingsRels);
    if (!rels.load_buffer(relBytes.constData(), size_t(relBytes.size()), parseFlags))
        return QString();
    for (pugi::xml_node r : rels.document_element().children("Relationship"))
        if (std::strcmp(r.attribute("Id").value(), id) == 0)
            return lastComponent(QUrl::fromPercentEncoding(r.attribute("Target").value()));
    return QString();
}

QString Document::dataSourcePath() const
{
    const QString name = dataSourceName();
    if (name.isEmpty())
        return QString();
    // The data files the runs write are this workstation's working files; a
    // data file of the user's own lies in the program folder.
    const QString working = plat::ipc::workingFile(name);
    if (QFileInfo::exists(working))
        return working;
    return plat::files::resolveForWrite(plat::files::joinPath(plat::programFolder(), name));
}

void Document::bindDataSource(const QString &dataFile)
{
    Settings settings(package_, displayName_);
    settings.bind(lastComponent(dataFile));
    settings.store(package_);
}

bool Document::makePlain()
{
    if (!package_.hasPart(settingsPart))
        return false;
    Settings settings(package_, displayName_);
    if (!settings.removeBinding())
        return false;
    settings.store(package_);
    return true;
}

Document Document::merged(const MergeInput &input) const
{
    Document result;
    result.displayName_ = displayName_;
    result.package_ = package_;
    result.makePlain();
    for (const QString &part : mergeParts(package_, displayName_)) {
        pugi::xml_document xml;
        parse(xml, package_.part(part), displayName_);
        mergePart(xml.document_element(), input);
        result.package_.setPart(part, serialize(xml));
    }
    return result;
}

void Document::saveAs(const QString &path)
{
    package_.write(path);
    path_ = path;
}

} // namespace plat::word
