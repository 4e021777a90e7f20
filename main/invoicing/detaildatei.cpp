// The detail files of the document body: ReDetail.doc and ReDetail.rtf in
// this workstation's working folder (plat::ipc::workingFolder), the data of
// the templates' detail table. Both hold the field names, the column
// captions and one line of 23 fields per row; they differ only in how line 1
// and line 2 spell the names with umlauts.
//
// Both files are written under temporary names of their own and renamed into
// place after the last row; a failure leaves the previous pair. Every field
// goes through the data files' quoting rule, so that it is read back
// exactly.
#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/druckoptionen.h"

#include "main/startup/beschriftunglesen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/rechnungsfenster.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/datasource.h"

#include <QFile>
#include <QStringList>

#include <system_error>

namespace stavenor {

namespace {

QString Feld(const QString &wert)
{
    return plat::word::dataFieldText(wert);
}

QString Betrag(double wert)
{
    return wert == 0 ? QString() : plat::Format(wert, QStringLiteral("#,##0.00"));
}

// The line of one row. datumFormat: field 4 passes through the date format.
QString Detailzeile(const DetailZeile &z, bool datumFormat)
{
    const QString &art = z.Zeilenart;
    QString menge;
    if (z.Menge != 0) {
        const bool zweiStellen = art == QLatin1String("O") || art == QLatin1String("M") || art == QLatin1String("E") ||
                                 art == QLatin1String("G");
        menge = zweiStellen ? plat::Format(z.Menge, QStringLiteral("#,##0.00")) : plat::CStr(z.Menge);
    }
    const QStringList felder = {
        art,
        z.AnzahlGäste,
        z.BelegtBis,
        datumFormat ? plat::Format(z.BelegtVon, QStringLiteral("dd.mm.yyyy")) : z.BelegtVon,
        z.Belegungsart,
        z.Bemerkung,
        Betrag(z.Einzelpreis),
        z.Verpflegung,
        z.GastAdressNr,
        z.GastAnrede,
        z.GastNachname,
        z.GastOrt,
        z.GastVorname,
        Betrag(z.Gesamtpreis),
        z.IstReservierung,
        z.Kürzel,
        menge,
        z.Steuersatz == 0 ? QString() : plat::CStr(z.Steuersatz),
        z.Zahlart,
        z.Zimmernummer,
        z.Währung,
        z.Artikel,
        z.ZimBemerkung,
    };
    QString zeile;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            zeile += QLatin1Char(';');
        // The guest-count text, the note, the guest line and the remark come
        // in the double quotes their builders put around them.
        const bool zitiert = i == 1 || i == 5 || i == 12 || i == 22;
        zeile += zitiert ? plat::word::dataFieldTextOfQuoted(felder[i]) : Feld(felder[i]);
    }
    return zeile;
}

bool Eine(const QString &art, std::initializer_list<const char *> arten)
{
    for (const char *a : arten)
        if (art == QLatin1String(a))
            return true;
    return false;
}

void Schreiben(const QString &pfad, const QString &inhalt)
{
    plat::TextFile datei(pfad, plat::TextFile::Mode::Output);
    datei.print(inhalt);
    datei.close();
}

} // namespace

void clsRechnungDetail::DetaildateienSchreiben()
{
    const QString doc = plat::ipc::workingFile(QStringLiteral("ReDetail.doc"));
    const QString rtf = plat::ipc::workingFile(QStringLiteral("ReDetail.rtf"));
    const QString crlf = QStringLiteral("\r\n");

    QString inhaltDoc =
        QStringLiteral("Steuersatz;\"AnzahlGaeste\";BelegtBis;Datum/BelegtVon;Belegungsart;Bemerkung;Einzelpreis;"
                       "\"Fruehstueck\";GastAdressNr;GastAnrede;GastNachname;GastOrt;GastVorname;Gesamtpreis;"
                       "Ist_Reservierung;\"Kuerzel\";Menge;MwSt;Zahlart;Zimmernummer;\"Waehrung\";Artikel;ZimBemerkung") +
        crlf;
    QString inhaltRtf =
        QStringLiteral("Steuersatz;AnzahlGäste;BelegtBis;Datum/BelegtVon;Belegungsart;Bemerkung;Einzelpreis;"
                       "Frühstück;GastAdressNr;GastAnrede;GastNachname;GastOrt;GastVorname;Gesamtpreis;"
                       "Ist_Reservierung;Kürzel;Menge;MwSt;Zahlart;Zimmernummer;Währung;Artikel;ZimBemerkung") +
        crlf;
    const auto beschriftung = [&](const QString &frühstück) {
        return QStringLiteral("T;;bis;Datum (von);Reservierung;Bemerkungen;Preis;") + frühstück +
               QStringLiteral(";Vovizu Nr.;;;Ort;;Gesamt;Reserv.;Kurzinfo;\"Menge/\nNächte\";MwSt in %;Zahlart;") +
               BeschriftungLesen(QStringLiteral("F2")) + QLatin1Char(';') + WährungText +
               QStringLiteral(";\"Artikel/\nÜbernachtungen\";") + crlf;
    };
    inhaltDoc += beschriftung(QStringLiteral("\"Frühstück\""));
    inhaltRtf += beschriftung(QStringLiteral("Frühstück"));

    // Offers and confirmations without VAT leave out the net and VAT rows and
    // show the discount by its gross amount only.
    const bool reduziert = OptionAn(strAktKeine_MWST) && !DruckModusRechnung;
    const bool ohneZwischensummen = strAktZwischen == QLatin1String("Nein");
    QString zeilen;
    for (DetailZeile &z : DetailZeilen) {
        if (ohneZwischensummen && z.Zeilenart == QLatin1String("W"))
            continue;
        if (reduziert) {
            if (z.Zeilenart == QLatin1String("R"))
                z.Einzelpreis = 0;
            if (Eine(z.Zeilenart, {"I", "M", "N", "G", "E"}))
                continue;
        }
        // A discount is printed in the terms of the rows it stands between:
        // between the two net amounts by its net, so that the amount column
        // adds up; without them by its gross.
        DetailZeile gedruckt = z;
        if (!reduziert && z.Zeilenart == QLatin1String("R"))
            gedruckt.Gesamtpreis = z.Einzelpreis;
        zeilen += Detailzeile(gedruckt, reduziert || z.Zeilenart != QLatin1String("A")) + crlf;
    }
    inhaltDoc += zeilen;
    inhaltRtf += zeilen;

    // Both new files first; then the pair is swapped in, and a file that
    // cannot be replaced (one still in use) brings the previous pair back.
    // Every name on the way is this run's own, so that another writer of
    // the pair never meets it.
    const auto umbenennen = [](const QString &von, const QString &nach) {
        return !plat::files::renameOver(von, nach);
    };
    const auto eigeneDatei = [](const QString &pfad, const char *art) {
        const QString name = plat::files::createTemporaryFile(pfad, QString::fromLatin1(art));
        if (name.isEmpty())
            throw plat::VbError(plat::err::PathFileAccess);
        return name;
    };
    QString neuDoc, neuRtf, altDoc;
    try {
        neuDoc = eigeneDatei(doc, "neu");
        neuRtf = eigeneDatei(rtf, "neu");
        Schreiben(neuDoc, inhaltDoc);
        Schreiben(neuRtf, inhaltRtf);
        const bool vorher = QFile::exists(doc);
        if (vorher) {
            altDoc = eigeneDatei(doc, "alt");
            if (!umbenennen(doc, altDoc))
                throw plat::VbError(plat::err::PermissionDenied);
        }
        if (!umbenennen(neuDoc, doc)) {
            if (vorher)
                umbenennen(altDoc, doc);
            throw plat::VbError(plat::err::PermissionDenied);
        }
        neuDoc.clear();
        if (!umbenennen(neuRtf, rtf)) {
            QFile::remove(doc);
            if (vorher)
                umbenennen(altDoc, doc);
            throw plat::VbError(plat::err::PermissionDenied);
        }
        neuRtf.clear();
        if (!altDoc.isEmpty())
            QFile::remove(altDoc);
    } catch (const plat::VbError &) {
        // The new files still under this run's names go. The set-aside
        // previous file is gone from its name once it went back to its
        // place; it stays only when it could not.
        for (const QString &eigene : {neuDoc, neuRtf})
            if (!eigene.isEmpty())
                QFile::remove(eigene);
        if (!altDoc.isEmpty() && QFile::exists(doc))
            QFile::remove(altDoc);
        throw;
    }
}

} // namespace stavenor
