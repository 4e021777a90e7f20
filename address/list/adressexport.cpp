// The export files for serial letters.
#include "address/list/adressexport.h"

#include "address/list/auswahl.h"
#include "address/list/filterabfrage.h"
#include "address/list/frmsuchen.h"
#include "address/list/idmenge.h"
#include "address/list/listenfilter.h"
#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"
#include "platform/ipc/programstarter.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

#include <cmath>

namespace vovizu {

namespace {

constexpr int kNachname = 6;
constexpr int kBerücksichtigen = 52;
// The remark columns, always enclosed in double quotes.
constexpr int kBemerkungen[] = {17, 28, 30, 32, 53};
// The ID set of the export statement, apart from the one a list statement holds.
const QString kExportIDs = QStringLiteral("tbExportIDs");

// The target written whole: the lines go to a temporary file beside it,
// which replaces the target (a symbolic link there included, never followed)
// at the end; dropped otherwise. The lines are gathered in Windows-1252.
class Exportdatei {
public:
    explicit Exportdatei(const QString &pfad) : datei_(plat::files::resolveForWrite(pfad))
    {
        puffer_.reserve(kPuffer + (1 << 16));
    }
    void zeile(const QString &text)
    {
        anhängen(text);
        zeileEnde();
    }
    // Text of the line being built.
    void anhängen(const QString &text) { puffer_ += plat::toWindows1252(text); }
    // Bytes that read the same in UTF-8 and Windows-1252 (ASCII).
    void anhängen(QByteArrayView ascii) { puffer_ += ascii; }
    void anhängen(char ascii) { puffer_ += ascii; }
    void zeileEnde()
    {
        puffer_ += "\r\n";
        if (puffer_.size() > kPuffer)
            leeren();
    }
    // Writes what is pending and puts the file in place.
    void abschließen()
    {
        leeren();
        datei_.commit();
    }

private:
    void leeren()
    {
        datei_.write(puffer_);
        puffer_.truncate(0); // keeps its memory for the next lines
    }

    // The bytes gathered before they are written.
    static constexpr qsizetype kPuffer = 1 << 20;

    plat::files::ReplacingFile datei_;
    QByteArray puffer_;
};

qint32 IDDerZeile(const plat::FlexGrid &g, int zeile) { return plat::CLng(plat::Val(g.TextMatrix(zeile, kIDSpalte))); }

QList<qint32> IDsDerZeilen(const frmSuchen &f, bool nurMarkierte)
{
    const plat::FlexGrid &g = f.MSFlexSuchen();
    QList<qint32> ids;
    for (int r = 2; r < g.Rows(); ++r)
        if (!nurMarkierte || g.TextMatrix(r, 1).trimmed() == QLatin1String("X"))
            ids << IDDerZeile(g, r);
    return ids;
}

// The count question before more than 100, 500 or 5000 rows; true to go on.
bool AnzahlBestätigt(int zeilen)
{
    QString frage;
    if (zeilen > 5000)
        frage = QStringLiteral("dieser Vorgang würde mehr als 5000 Adressen exportieren. Eventuell ist hierfür nicht "
                               "genügende Speicher vorhanden. Möchten Sie den Vorgang trotzdem fortsetzen?");
    else if (zeilen > 500)
        frage = QStringLiteral("dieser Vorgang exportiert mehr als 500 Adressen. Möchten Sie den Vorgang fortsetzen?");
    else if (zeilen > 100)
        frage = QStringLiteral("dieser Vorgang exportiert mehr als 100 Adressen. Möchten Sie den Vorgang fortsetzen?");
    else
        return true;
    return plat::msgBox(frage, plat::vbOKCancel, QStringLiteral("Export")) == plat::vbOK;
}

// Whether a value must be enclosed to stay one field.
bool BrauchtAnführung(const QString &text, QChar trenner)
{
    for (const QChar c : text)
        if (c == trenner || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return false;
}

} // namespace

std::function<void(qsizetype)> &ExportZeileGeschrieben()
{
    static std::function<void(qsizetype)> haken;
    return haken;
}

const QStringList &ExportFeldnamen()
{
    static const QStringList namen = QStringLiteral(
        "Auswahl;Nummer;Stammkunde;Anrede;Vorname;Nachname;Name2;Branche;Beruf;Strasse;PLZ;Ort;Land;Abkuerzung;"
        "PLZ(Postfach);Postfach;Geburtstag;Adressbemerkung;Telefon(privat);Telefon(gesch.);Fax(privat);Fax(gesch.);"
        "Handy(privat);Handy(gesch.);eMail(privat);eMail(gesch.);Internet;Klassifizierung;BemerkungKlassifizierung;"
        "Status;BemerkungStatus;Bewertung;BemerkungBewertung;Kreditkarte;Kartennummer;GültigBis;ErstelltVon;"
        "ErstelltAm;GeändertVon;GeändertAM;IDAdresse;AnredeAnsprech;VornameAnsprech;AnsprechNachname;"
        "AnsprechPosition;AnsprechStrasse;AnsprechPLZ;AnsprechOrt;AnsprechTel1;AnsprechTel2;AnsprechFax;"
        "AnsprechEMail;AnsprechBerücksichtigen;AnsprechBemerkungen").split(QLatin1Char(';'));
    return namen;
}

QChar ExportTrenner(const QString &pfad)
{
    return pfad.right(3).compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ? QLatin1Char('\t')
                                                                                : QLatin1Char(';');
}

namespace {

bool IstBemerkung(int spalte)
{
    return std::find(std::begin(kBemerkungen), std::end(kBemerkungen), spalte) != std::end(kBemerkungen);
}

// Whether UTF-8 bytes are ASCII only, without the separator, a double quote
// or a line break: written as they are.
bool SchlichtesASCII(QByteArrayView utf8, char trenner)
{
    for (const char b : utf8)
        if ((b & 0x80) || b == trenner || b == '"' || b == '\r' || b == '\n')
            return false;
    return true;
}

// Appends a field's text, in quotes where it needs them.
void TextAnhängen(QString &ziel, int spalte, const QString &text, QChar trenner)
{
    if (!IstBemerkung(spalte) && !BrauchtAnführung(text, trenner)) {
        ziel += text;
        return;
    }
    ziel += QLatin1Char('"');
    ziel += QString(text).replace(QLatin1String("\""), QLatin1String("\"\""));
    ziel += QLatin1Char('"');
}

void WertAnhängen(QString &ziel, int spalte, const QVariant &wert, QChar trenner)
{
    QString text;
    if (wert.isNull()) {
    } else if (spalte == kBerücksichtigen || wert.typeId() == QMetaType::Bool) {
        text = plat::CStr(wert.toBool());
    } else if (wert.typeId() == QMetaType::QDateTime) {
        text = plat::CStr(wert.toDateTime());
    } else if (wert.typeId() == QMetaType::QDate) {
        text = plat::CStr(wert.toDate());
    } else if (wert.typeId() == QMetaType::Double) {
        const double d = wert.toDouble();
        text = d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : plat::CStr(d);
    } else {
        text = wert.toString();
    }
    TextAnhängen(ziel, spalte, text, trenner);
}

} // namespace

QString ExportWert(int spalte, const QVariant &wert, QChar trenner)
{
    QString text;
    WertAnhängen(text, spalte, wert, trenner);
    return text;
}

QList<qint32> MarkierteAdressIDs(const frmSuchen &f) { return IDsDerZeilen(f, true); }

QList<qint32> AlleAdressIDs(const frmSuchen &f) { return IDsDerZeilen(f, false); }

void AdressenExportieren(frmSuchen &f, bool EinzelneAdresse, bool NurMarkierte, const QString &Dateiname)
{
    const plat::FlexGrid &g = f.MSFlexSuchen();
    if (g.Row() < 2)
        return;
    const qint32 aktuell = IDDerZeile(g, g.Row());
    Sanduhr sanduhr;
    try {
        const QString pfad =
            Dateiname.isEmpty() ? plat::files::joinPath(DatenOrdner, QStringLiteral("EinzAdr.doc")) : Dateiname;
        const QChar trenner = ExportTrenner(pfad);
        Exportdatei datei(pfad);
        datei.zeile(ExportFeldnamen().join(trenner));

        plat::db::Database &db = DBLokal();
        if (EinzelneAdresse) {
            ExportAbfrage = SchreiberExportAbfrage({QStringLiteral(" AND (Address.ID = ?)"), {aktuell}});
        } else if (const QList<qint32> ids = NurMarkierte ? MarkierteAdressIDs(f) : AlleAdressIDs(f); !ids.isEmpty()) {
            IDMengeFüllen(db, ids, kExportIDs);
            ExportAbfrage = SchreiberExportAbfrage({IDMengeBedingung(QStringLiteral("Address.ID"), kExportIDs), {}});
        }
        plat::db::Recordset rs = db.openSnapshot(ExportAbfrage.sql, ExportAbfrage.werte);
        const int zeilen = rs.recordCount();
        if (!AnzahlBestätigt(zeilen))
            return;
        const int spalten = rs.fieldCount();
        const char trennzeichen = char(trenner.unicode());
        qsizetype geschrieben = 0;
        QString text;
        QByteArrayView utf8;
        QDate tag;
        for (; !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < spalten; ++c) {
                if (c > 0)
                    datei.anhängen(trennzeichen);
                // Texts straight from the result, plain ASCII as it is; days
                // without the way through a date and time; Yes/No shown as
                // such in any case.
                text.clear();
                if (c != kBerücksichtigen && rs.plainTextUtf8(c, utf8)) {
                    if (!IstBemerkung(c) && SchlichtesASCII(utf8, trennzeichen)) {
                        datei.anhängen(utf8);
                        continue;
                    }
                    TextAnhängen(text, c, QString::fromUtf8(utf8), trenner);
                } else if (c != kBerücksichtigen && rs.plainDay(c, tag)) {
                    TextAnhängen(text, c, plat::CStr(tag), trenner);
                } else {
                    WertAnhängen(text, c, rs.value(c), trenner);
                }
                datei.anhängen(text);
            }
            datei.zeileEnde();
            if (ExportZeileGeschrieben())
                ExportZeileGeschrieben()(++geschrieben);
        }
        rs.close();
        datei.abschließen();
        if (zeilen == 0)
            return;
        plat::msgBox(zeilen == 1 ? QStringLiteral("Es wurde 1 Adresse in folgende Datei exportiert: ") + pfad
                                 : QStringLiteral("Es wurden %1 Adressen in folgende Datei exportiert: ").arg(zeilen) +
                                       pfad,
                     plat::vbOKOnly, MeldungsTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AuswahlAdressenExportieren(frmSuchen &f)
{
    Sanduhr sanduhr;
    try {
        plat::FlexGrid &g = f.MSFlexSuchen();
        const int spalte = g.Col();
        QWidget *änderung = f.control(QStringLiteral("cmdErgebnisÄnderung"));
        if (!f.AuswahlAktiv()) {
            if (f.MarkierungVorhanden() && g.Rows() >= 3) {
                AktuelleAdressID = IDDerZeile(g, g.Row());
                FilterVorbereiten(f, kNachname, true, false, true);
                f.AktuelleAdresseZeigen(spalte);
                QCoreApplication::processEvents();
            } else if (!f.MarkierungVorhanden()) {
                plat::msgBox(QStringLiteral("Biite wählen Sie zunächst die Daten aus, die exportiert werden sollen."));
            }
        } else if (änderung->isEnabled()) {
            if (f.MarkierungVorhanden()) {
                if (plat::msgBox(QStringLiteral("Änderungen in der Auswahl speichern?"), plat::vbYesNo, MeldungsTitel) ==
                    plat::vbYes) {
                    AuswahlZuordnungenSpeichern(f);
                    FilterVorbereiten(f, kNachname, false, true, false);
                } else {
                    änderung->setEnabled(false);
                }
            } else {
                änderung->setEnabled(false);
            }
        }

        const QString vorschlag = plat::text(f.control(QStringLiteral("txtAuswahlName"))).replace(QLatin1Char('-'),
                                                                                                 QLatin1Char('_'));
        QString pfad;
        for (;;) {
            QString name = plat::inputBox(QStringLiteral("Bitte geben Sie einen Dateinamen an:\r\n\r\nWenn Sie die "
                                                         "Daten in eine Excel-Tabelle exportieren möchten, geben Sie "
                                                         "als Dateiendung'.xls' an."),
                                          QStringLiteral("Name der Datenquelle"), vorschlag);
            if (name.isEmpty())
                return;
            if (!name.contains(QLatin1Char('.')))
                name += QStringLiteral(".doc");
            pfad = plat::files::joinPath(DatenOrdner, name);
            if (!QFileInfo::exists(plat::files::resolveForWrite(pfad)))
                break;
            const int antwort = plat::msgBox(QStringLiteral("Diese Datei besteht bereits. Soll Sie überschrieben werden?"),
                                             plat::vbYesNoCancel, MeldungsTitel);
            if (antwort == plat::vbYes)
                break;
            if (antwort == plat::vbCancel)
                return;
        }

        bool gefiltert = false;
        for (int c = 2; c <= 25; ++c)
            gefiltert = gefiltert || !g.TextMatrix(1, c).isEmpty();
        if (gefiltert) {
            const int antwort = plat::msgBox(QStringLiteral("Sollen die gesetzten Filter berücksichtigt werden?"),
                                             plat::vbYesNoCancel, MeldungsTitel);
            if (antwort == plat::vbCancel)
                return;
            if (antwort == plat::vbNo)
                AlleFilterEntfernen(f);
        }
        if (änderung->isEnabled())
            AuswahlZuordnungenSpeichern(f);
        if (ExportAbfrage.leer()) {
            plat::msgBox(QStringLiteral("Es wurde noch keine Auswahl getroffen."), plat::vbOKOnly, MeldungsTitel);
            return;
        }
        AdressenExportieren(f, false, true, pfad);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void OrdnerÖffnen(bool Datenquellen)
{
    try {
        const int ergebnis = plat::ipc::openDocumentOrTell(Datenquellen ? DatenOrdner : WordOrdner);
        if (ergebnis <= 32 && ergebnis != plat::ipc::shell::NoAssociation)
            plat::msgBox(Datenquellen ? QStringLiteral("Der Ordner konnte nicht gefunden werden. Eventuell wurde sie "
                                                       "verschoben oder gelöscht.")
                                      : QStringLiteral("Der Ordner konnte nicht gefunden werden. Eventuell wurde er "
                                                       "verschoben oder gelöscht."),
                         plat::vbOKOnly, MeldungsTitel);
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description());
    }
}

void ExportVerbinden(frmSuchen &f)
{
    frmSuchen *l = &f;
    const auto menü = [l](const char *name, std::function<void()> handler) {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name));
        if (!a)
            a = plat::findMenuEntry(static_cast<QWidget *>(l->Kontextmenü()), QString::fromUtf8(name));
        QObject::connect(a, &QAction::triggered, l, [handler] { handler(); });
    };
    menü("mnuExport", [l] { AuswahlAdressenExportieren(*l); });
    menü("mnuExportFilter", [l] { AdressenExportieren(*l, false, false); });
    menü("mnuEinz", [l] { AdressenExportieren(*l, true, false); });
    menü("mnuKontExportEinzeln", [l] { AdressenExportieren(*l, true, false); });
    menü("mnuDatenquellen", [] { OrdnerÖffnen(true); });
    menü("mnuWordÖffnen", [] { OrdnerÖffnen(false); });
}

} // namespace vovizu
