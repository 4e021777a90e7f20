// The address record logic.
#include "address/records/clsadressdaten.h"

#include "address/lookups/clslaenderdaten.h"
#include "address/records/fehlerfalle.h"
#include "platform/core/heute.h"
#include "address/records/programmwerte.h"
#include "common/adressverweise.h"
#include "common/eintragnachtext.h"
#include "common/transaktion.h"
#include "data/katalog.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QDateTime>
#include <QSet>

#include <functional>

namespace vovizu {

namespace {

const QString kTitelHerkunft = QStringLiteral("Adressverwaltung");

// How a column is shown in its control and read back from it.
enum class Art {
    Text,         // text box; empty stores ""
    TextOderNull, // text box; empty stores Null
    Datum,        // text box with a date "dd.mm.yyyy"; empty stores Null
    Schluessel,   // lookup box: its bound key; none stores Null
    MitText,      // lookup box: its bound key and its shown text (second column)
    Stammkunde,   // check box, stored inverted: ticked 0, else 1
    Kontrolle,    // check box: its value
};

struct Feld {
    const char *spalte;
    const char *textSpalte; // MitText only
    const char *steuerelement;
    Art art;
};

// The columns of an address in the order a save writes them, with their
// controls. The changed-on column is handled on its own.
const Feld kAdressfelder[] = {
    {"IDAnrede", "Anrede", "cboAnrede", Art::MitText},
    {"AdressNr", nullptr, "txtAdressnummer", Art::Text},
    {"OwnerID", nullptr, "chStammkunde", Art::Stammkunde},
    {"FirstName", nullptr, "txtName1", Art::Text},
    {"LastName", nullptr, "txtName2", Art::Text},
    {"CompanyName", nullptr, "txtNameFirma", Art::Text},
    {"Branche", nullptr, "txtBranche", Art::Text},
    {"Beruf", nullptr, "txtBeruf", Art::Text},
    {"Address", nullptr, "txtStrasse", Art::Text},
    {"PostalCode", nullptr, "txtPLZ", Art::Text},
    {"City", nullptr, "txtOrt", Art::Text},
    {"IDLand", "Country", "cboLand", Art::MitText},
    {"PLZPostfach", nullptr, "txtPLZPostfach", Art::Text},
    {"Postfach", nullptr, "txtPostfach", Art::Text},
    {"Geburtstag", nullptr, "txtGeburtsdatum", Art::Datum},
    {"BemerkAdr", nullptr, "txtBemerkungenAdressen", Art::Text},
    {"Phone", nullptr, "txtTelefon", Art::Text},
    {"Tele-Fax", nullptr, "txtFAX", Art::Text},
    {"FaxGeschäft", nullptr, "txtFaxGeschäft", Art::Text},
    {"TelGeschäft", nullptr, "txtTelefonGesch", Art::Text},
    {"Handy", nullptr, "txtHandy", Art::Text},
    {"HandyGeschäft", nullptr, "txtHandyGeschäft", Art::Text},
    {"EMAIL", nullptr, "txtEmail", Art::Text},
    {"EMailGeschäft", nullptr, "txtEmailGeschäft", Art::Text},
    {"Internet", nullptr, "txtInternet", Art::Text},
    {"IDKlasse", nullptr, "cboKlasse", Art::Schluessel},
    {"IDBewertung", nullptr, "cboBewertung", Art::Schluessel},
    {"IDStatus", nullptr, "cboStatus", Art::Schluessel},
    {"IDKreditkarte", nullptr, "cboKreditkarte", Art::Schluessel},
    {"KKNummer", nullptr, "txtKreditkarte", Art::Text},
    {"KKGültigBis", nullptr, "txtKreditkarteBis", Art::Datum},
    {"WannErstellt", nullptr, "txtAngelegtAm", Art::Datum},
    {"WerErstellt", nullptr, "txtangelegtVon", Art::TextOderNull},
    {"WerGeändert", nullptr, "txtGeändertVon", Art::TextOderNull},
    {"Raucher", nullptr, "chRaucher", Art::Kontrolle},
};

// The columns of a contact person in the order a save writes them.
const Feld kAnsprechfelder[] = {
    {"IDAnrede", nullptr, "cboAnredeAnsprech", Art::Schluessel},
    {"Berücksichtigen", nullptr, "chBerücksichtigenAnsprech", Art::Kontrolle},
    {"Vorname", nullptr, "txtName1Ansprech", Art::Text},
    {"Nachname", nullptr, "txtName2Ansprech", Art::Text},
    {"Position", nullptr, "txtPositionAnsprech", Art::Text},
    {"Strasse", nullptr, "txtStrasseAnsprech", Art::Text},
    {"PLZ", nullptr, "txtPLZAnsprech", Art::Text},
    {"Ort", nullptr, "txtOrtAnsprech", Art::Text},
    {"IDLand", nullptr, "cboLandAnsprech", Art::Schluessel},
    {"Telefon1", nullptr, "txtTelefon1Ansprech", Art::Text},
    {"Telefon2", nullptr, "txtTelefon2Ansprech", Art::Text},
    {"Fax", nullptr, "txtFAXAnsprech", Art::Text},
    {"BemerkungAnspr", nullptr, "txtBemerkungenAnsprech", Art::Text},
    {"EMail", nullptr, "txtEMailAnsprech", Art::Text},
};

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// A key shown as the bound value of a lookup box; Null gives "".
QString schluesselText(const QVariant &wert)
{
    return wert.isNull() ? QString() : QString::number(plat::CLng(wert));
}

// The bound value of a lookup box as a key; none gives Null.
QVariant schluesselWert(const AdressFenster &f, const QString &name)
{
    const QString text = f.BoundText(name);
    if (text.isEmpty())
        return QVariant();
    return plat::CLng(QVariant(text));
}

QVariant datumWert(const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    return plat::CDate(text);
}

QString datumText(const QVariant &wert)
{
    return wert.isNull() ? QString() : plat::Format(wert.toDateTime(), QStringLiteral("dd.mm.yyyy"));
}

QString feldText(const QVariant &wert)
{
    if (wert.isNull())
        return QString();
    if (wert.typeId() == QMetaType::Double)
        return plat::CStr(wert.toDouble());
    return wert.toString();
}

// The value a save writes for one control.
Spaltenwert wertAusFenster(const AdressFenster &f, const Feld &feld)
{
    const QString st = s(feld.steuerelement);
    switch (feld.art) {
    case Art::Text:
        return {{s(feld.spalte)}, {f.Text(st)}};
    case Art::TextOderNull: {
        const QString t = f.Text(st);
        return {{s(feld.spalte)}, {t.isEmpty() ? QVariant() : QVariant(t)}};
    }
    case Art::Datum:
        return {{s(feld.spalte)}, {datumWert(f.Text(st))}};
    case Art::Schluessel:
        return {{s(feld.spalte)}, {schluesselWert(f, st)}};
    case Art::MitText:
        return {{s(feld.spalte), s(feld.textSpalte)}, {schluesselWert(f, st), f.Text(st)}};
    case Art::Stammkunde:
        return {{s(feld.spalte)}, {f.Wert(st) == 1 ? 0 : 1}};
    case Art::Kontrolle:
        return {{s(feld.spalte)}, {f.Wert(st)}};
    }
    return {};
}

// Shows one column's value in its control (not the MitText columns, which
// the load converts).
void wertZeigen(AdressFenster &f, const Feld &feld, const QVariant &wert)
{
    const QString st = s(feld.steuerelement);
    switch (feld.art) {
    case Art::Text:
    case Art::TextOderNull:
        f.TextSetzen(st, feldText(wert));
        break;
    case Art::Datum:
        f.TextSetzen(st, datumText(wert));
        break;
    case Art::Schluessel:
        f.BoundTextSetzen(st, schluesselText(wert));
        break;
    case Art::MitText:
        break;
    case Art::Stammkunde:
        f.WertSetzen(st, !wert.isNull() && plat::CLng(wert) == 0 ? 1 : 0);
        break;
    case Art::Kontrolle:
        f.WertSetzen(st, !wert.isNull() && plat::CLng(wert) != 0 ? 1 : 0);
        break;
    }
}

// Empties the "txt…" and "cbo…" controls and unticks the "ch…" controls
// whose names pass `auswahl`.
void leeren(AdressFenster &f, const std::function<bool(const QString &)> &auswahl)
{
    for (const QString &name : f.Steuerelemente()) {
        if (!auswahl(name))
            continue;
        if (name.startsWith(QLatin1String("txt")) || name.startsWith(QLatin1String("cbo")))
            f.TextSetzen(name, QString());
        else if (name.startsWith(QLatin1String("ch")))
            f.WertSetzen(name, 0);
    }
}

qint32 idAusBox(const AdressFenster &f, const QString &name)
{
    return plat::CLng(plat::Val(f.Text(name)));
}

// The country the clearing chooses, 0 when the list lacks it.
qint32 deutschlandID(const plat::db::Database &db)
{
    return DBCboEinstellen(db).BoundTextSuchen(QStringLiteral("tbLänder"), QStringLiteral("Länder"), QStringLiteral("ID"),
                                               QStringLiteral("Deutschland"));
}

Spaltenwert *spalteIn(Spaltenstand &stand, const QString &spalte)
{
    return const_cast<Spaltenwert *>(SpalteSuchen(stand, spalte));
}

void entfernen(Spaltenstand &stand, const QString &spalte)
{
    for (qsizetype i = 0; i < stand.size(); ++i)
        if (stand[i].spalten.first() == spalte) {
            stand.removeAt(i);
            return;
        }
}

} // namespace

int SpeicherFeldgröße(const QString &steuerelement)
{
    for (const Feld &feld : kAdressfelder)
        if (steuerelement == s(feld.steuerelement))
            return data::Textlänge(QStringLiteral("Address"), s(feld.art == Art::MitText ? feld.textSpalte : feld.spalte));
    for (const Feld &feld : kAnsprechfelder)
        if (steuerelement == s(feld.steuerelement))
            return data::Textlänge(QStringLiteral("tbAnsprechpartner"), s(feld.spalte));
    return 0;
}

Spaltenstand AdressSpaltenAusFenster(const AdressFenster &FRM)
{
    Spaltenstand stand;
    for (const Feld &feld : kAdressfelder)
        stand << wertAusFenster(FRM, feld);
    return stand;
}

clsAdressDaten::clsAdressDaten(plat::db::Database db) : db_(std::move(db)) {}

// --- One address -----------------------------------------------------------------

qint32 clsAdressDaten::AdressSpeichern(qint32 IDAdress, AdressFenster &FRM)
{
    const QString heuteText = plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy"));
    Spaltenstand jetzt = AdressSpaltenAusFenster(FRM);
    const bool ohneNummer = FRM.Text(QStringLiteral("txtAdressnummer")).isEmpty();
    qint32 id = IDAdress;

    if (IDAdress == 0) {
        // Whether the address counts as new for the stamps is the ID box's.
        const bool neu = idAusBox(FRM, QStringLiteral("txtIDAdresse")) == 0;
        Spaltenwert *am = spalteIn(jetzt, QStringLiteral("WannErstellt"));
        Spaltenwert *von = spalteIn(jetzt, QStringLiteral("WerErstellt"));
        const bool amLeer = am->werte[0].isNull(), vonLeer = von->werte[0].isNull();
        if (amLeer && neu)
            am->werte[0] = plat::Heute();
        if (vonLeer && neu)
            von->werte[0] = BenutzerName;
        // Changed on and by: from their boxes; when empty, Null for a new
        // address, today and the user for one that is not.
        QVariant geaendertAm = datumWert(FRM.Text(QStringLiteral("txtgeändertAm")));
        if (geaendertAm.isNull() && !neu)
            geaendertAm = plat::Heute();
        jetzt << Spaltenwert{{QStringLiteral("WannGeändert")}, {geaendertAm}};
        Spaltenwert *geaendertVon = spalteIn(jetzt, QStringLiteral("WerGeändert"));
        if (geaendertVon->werte[0].isNull() && !neu)
            geaendertVon->werte[0] = BenutzerName;

        // The new ID is this connection's own insert; the number follows
        // it in the same transaction.
        id = InEinerTransaktion(db_, [&] {
            plat::db::Recordset rs = db_.openRecordset(QStringLiteral("SELECT * FROM Address WHERE 0 = 1"));
            rs.addNew();
            rs.setValue(QStringLiteral("Herkunft5"), kTitelHerkunft);
            for (const Spaltenwert &w : jetzt)
                for (qsizetype i = 0; i < w.spalten.size(); ++i)
                    rs.setValue(w.spalten[i], w.werte[i]);
            rs.update();
            rs.moveToLastModified();
            const qint32 neueId = plat::CLng(rs.value(QStringLiteral("ID")));
            if (ohneNummer)
                db_.execute(QStringLiteral("UPDATE Address SET AdressNr = ? WHERE ID = ?"),
                            {QString::number(neueId), neueId});
            return neueId;
        });
        if (amLeer && neu)
            FRM.TextSetzen(QStringLiteral("txtAngelegtAm"), heuteText);
        if (vonLeer && neu)
            FRM.TextSetzen(QStringLiteral("txtangelegtVon"), BenutzerName);
    } else {
        if (ohneNummer)
            spalteIn(jetzt, QStringLiteral("AdressNr"))->werte[0] = QString::number(IDAdress);
        const Spaltenstand geladen =
            AdressStand.gueltig && AdressStand.id == IDAdress ? AdressStand.werte : Spaltenstand();
        Spaltenstand anders = GeänderteSpalten(geladen, jetzt);
        // Changed by: the name the user typed into its box, else the user.
        QString wer = BenutzerName;
        const Spaltenwert *werBox = SpalteSuchen(anders, QStringLiteral("WerGeändert"));
        const bool werGetippt = werBox != nullptr;
        if (werGetippt && !werBox->werte[0].isNull())
            wer = werBox->werte[0].toString();
        entfernen(anders, QStringLiteral("WerGeändert"));
        const bool schreiben = werGetippt || !anders.isEmpty();
        if (schreiben)
            anders << Spaltenwert{{QStringLiteral("WannGeändert")}, {plat::Heute()}}
                   << Spaltenwert{{QStringLiteral("WerGeändert")}, {wer}};
        SpaltenSchreiben(db_, QStringLiteral("Address"), QStringLiteral("ID"), IDAdress, schreiben ? anders : Spaltenstand());
        if (schreiben) {
            FRM.TextSetzen(QStringLiteral("txtgeändertAm"), heuteText);
            FRM.TextSetzen(QStringLiteral("txtGeändertVon"), wer);
        }
    }

    if (ohneNummer)
        FRM.TextSetzen(QStringLiteral("txtAdressnummer"), QString::number(id));
    ÜbersichtAktualisieren = true;
    AdressStand = {id, true, AdressSpaltenAusFenster(FRM)};
    return id;
}

void clsAdressDaten::FelderLeeren(AdressFenster &FRM)
{
    // Looked up first, so that a failing read leaves the window as it was.
    const qint32 deutschland = deutschlandID(db_);
    leeren(FRM, [](const QString &name) { return name != QLatin1String("txtIDAdresse"); });
    FRM.AktiviertSetzen(QStringLiteral("txtGeändertVon"), false);
    FRM.AktiviertSetzen(QStringLiteral("txtangelegtVon"), true);
    FRM.BoundTextSetzen(QStringLiteral("cboLand"), QString::number(deutschland));
}

void clsAdressDaten::FelderFüllen(AdressFenster &FRM, qint32 IDAdr)
{
    plat::db::Recordset rs = db_.openRecordset(QStringLiteral("SELECT * FROM Address WHERE ID = ?"), {IDAdr});
    FelderLeeren(FRM);

    // What the load converted or completed stands in the snapshot as the row
    // holds it, so that the next save writes the key with its text.
    Spaltenstand gelesen;
    if (!rs.eof()) {
        for (const Feld &feld : kAdressfelder) {
            if (feld.art != Art::MitText) {
                wertZeigen(FRM, feld, rs.value(s(feld.spalte)));
                continue;
            }
            // An old text without its key becomes a list entry.
            const QString box = s(feld.steuerelement), spalte = s(feld.spalte);
            const bool land = spalte == QLatin1String("IDLand");
            const QVariant schluessel = rs.value(spalte);
            const QString text = feldText(rs.value(s(feld.textSpalte)));
            if (!schluessel.isNull() || text.isEmpty()) {
                FRM.BoundTextSetzen(box, schluesselText(schluessel));
                continue;
            }
            gelesen << Spaltenwert{{spalte, s(feld.textSpalte)}, {QVariant(), rs.value(s(feld.textSpalte))}};
            try {
                FRM.TextSetzen(box, text);
                const QString tabelle = land ? QStringLiteral("tbLänder") : QStringLiteral("tbAnreden");
                const QString textFeld = land ? QStringLiteral("Länder") : QStringLiteral("Anrede");
                const QString idFeld = land ? QStringLiteral("ID") : QStringLiteral("IDAnrede");
                qint32 id = DBCboEinstellen(db_).BoundTextSuchen(tabelle, textFeld, idFeld, text);
                if (id == 0) {
                    // Looked up again, added, and the row's key stored while
                    // it has none, in one transaction; a new country's key
                    // is computed inside it.
                    id = InEinerTransaktion(db_, [&] {
                        std::function<Zusatzwerte()> schluesselNeu;
                        if (land)
                            schluesselNeu = [this] {
                                return Zusatzwerte{{QStringLiteral("LänderSchlüssel"),
                                                    QString::number(clsLänderdaten(db_).NächsterSchlüssel())}};
                            };
                        const qint32 neu = EintragSichern(db_, tabelle, textFeld, idFeld, text, schluesselNeu);
                        db_.execute(QStringLiteral("UPDATE Address SET %1 = ? WHERE ID = ? AND %1 IS NULL").arg(spalte),
                                    {neu, IDAdr});
                        return neu;
                    });
                    gelesen.last().werte.first() = id;
                    FRM.DatenAktualisieren(land ? QStringLiteral("dtaLand") : QStringLiteral("dtaAnrede"));
                }
                FRM.BoundTextSetzen(box, QString::number(id));
            } catch (const plat::VbError &e) {
                FehlerMelden(e);
                FRM.BoundTextSetzen(box, QString());
            }
        }
        FRM.TextSetzen(QStringLiteral("txtgeändertAm"), datumText(rs.value(QStringLiteral("WannGeändert"))));
        FRM.TextSetzen(QStringLiteral("txtIDAdresse"), QString::number(plat::CLng(rs.value(QStringLiteral("ID")))));
        FRM.AktiviertSetzen(QStringLiteral("txtGeändertVon"), true);
        FRM.AktiviertSetzen(QStringLiteral("txtangelegtVon"), false);
    }
    rs.close();

    // The closing steps: each is tried on its own, failures are passed over.
    const auto versuchen = [](const std::function<void()> &schritt) {
        try {
            schritt();
        } catch (const plat::VbError &) {
        }
    };
    qint32 id = 0;
    versuchen([&] { id = idAusBox(FRM, QStringLiteral("txtIDAdresse")); });
    versuchen([&] { FRM.FlexFüllen(id); });
    versuchen([&] { FRM.OptionWählen(QStringLiteral("opAlle"), 0); });
    versuchen([&] {
        ListeMarkieren(id);
        FRM.LstMarkieren();
    });
    versuchen([&] {
        plat::db::Recordset unter = db_.openRecordset(
            QStringLiteral("SELECT Address.ID, 'X' AS Auswahl, Address.AdressNr AS Nummer, Address.LastName AS Nachname, "
                           "Address.FirstName AS Vorname, Address.City AS Ort FROM tbAdress_zu_Adress INNER JOIN Address "
                           "ON tbAdress_zu_Adress.idAdresseUnter = Address.ID WHERE tbAdress_zu_Adress.IDAdresseOber = ?"),
            {id});
        QList<Unteradresse> zeilen;
        for (; !unter.eof(); unter.moveNext())
            zeilen << Unteradresse{plat::CLng(unter.value(0)), feldText(unter.value(1)), feldText(unter.value(2)),
                                   feldText(unter.value(3)), feldText(unter.value(4)), feldText(unter.value(5))};
        FRM.UnteradressenZeigen(zeilen, kUnteradressSpalten);
    });

    AdresseGeändert = false;
    ZuordnungGeändert = false;
    AnsprechpartnerGeändert = false;
    AdressStand = {id, true, {}};
    versuchen([&] {
        AdressStand.werte = AdressSpaltenAusFenster(FRM);
        for (const Spaltenwert &w : gelesen)
            if (Spaltenwert *stand = spalteIn(AdressStand.werte, w.spalten.first()))
                *stand = w;
    });
}

bool clsAdressDaten::AdressVorhanden(qint32 IDAdresse) const
{
    return !db_.openRecordset(QStringLiteral("SELECT ID FROM Address WHERE ID = ?"), {IDAdresse}).eof();
}

// --- One contact person ----------------------------------------------------------------

qint32 clsAdressDaten::Ansprechspeichern(qint32 IDAnsprech, AdressFenster &FRM)
{
    plat::db::Recordset rs =
        IDAnsprech != 0
            ? db_.openRecordset(QStringLiteral("SELECT * FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?"), {IDAnsprech})
            : db_.openRecordset(QStringLiteral("SELECT * FROM tbAnsprechpartner WHERE 0 = 1"));
    if (IDAnsprech != 0)
        rs.edit();
    else
        rs.addNew();
    rs.setValue(QStringLiteral("IDAdresse"), plat::CLng(QVariant(FRM.Text(QStringLiteral("txtIDAdresse")))));
    for (const Feld &feld : kAnsprechfelder) {
        Spaltenwert w = wertAusFenster(FRM, feld);
        if (feld.art == Art::Kontrolle)
            w.werte[0] = w.werte[0].toInt() == 1;
        rs.setValue(w.spalten[0], w.werte[0]);
    }
    rs.update();
    rs.moveToLastModified();
    return plat::CLng(rs.value(QStringLiteral("IDAnsprechpartner")));
}

void clsAdressDaten::FelderFüllenAnsprech(AdressFenster &FRM, qint32 IDAnspr)
{
    FelderLeerenAnsprech(FRM);
    if (IDAnspr == 0)
        return;
    plat::db::Recordset rs =
        db_.openRecordset(QStringLiteral("SELECT * FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?"), {IDAnspr});
    if (rs.eof())
        throw plat::VbError(plat::err::NoCurrentRecord);
    for (const Feld &feld : kAnsprechfelder)
        wertZeigen(FRM, feld, rs.value(s(feld.spalte)));
    AnsprechpartnerGeändert = false;
}

void clsAdressDaten::FelderLeerenAnsprech(AdressFenster &FRM)
{
    const qint32 deutschland = deutschlandID(db_);
    leeren(FRM, [](const QString &name) {
        return name.contains(QLatin1String("Ansprech")) && name != QLatin1String("txtIDAnsprech");
    });
    FRM.BoundTextSetzen(QStringLiteral("cboLandAnsprech"), QString::number(deutschland));
    AnsprechpartnerGeändert = false;
}

// --- Use test and deletion ----------------------------------------------------------------

bool clsAdressDaten::AdressenLöschMoeglich(qint32 Adressnummer) const
{
    try {
        return !AdresseReferenziert(db_, Adressnummer);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

bool clsAdressDaten::AdresseLöschen(qint32 Adressnummer) const
{
    return AdresseLöschenMitErgebnis(Adressnummer) == Löschergebnis::Gelöscht;
}

clsAdressDaten::Löschergebnis clsAdressDaten::AdresseLöschenMitErgebnis(qint32 Adressnummer) const
{
    try {
        return AdresseLöschenWennUnbenutzt(db_, Adressnummer,
                                          {{QStringLiteral("Address"), QStringLiteral("ID")},
                                           {QStringLiteral("tbAnsprechpartner"), QStringLiteral("IDAdresse")},
                                           {QStringLiteral("tbAdress_zu_Adresskategorie"), QStringLiteral("IDAdresse")},
                                           {QStringLiteral("tbAdress_zu_Ergebnis"), QStringLiteral("IDAdresse")}})
                   ? Löschergebnis::Gelöscht
                   : Löschergebnis::Benutzt;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return Löschergebnis::Fehler;
    }
}

QStringList clsAdressDaten::BenutztVon(qint32 Adressnummer) const
{
    plat::db::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT BenutztVon1, BenutztVon2, BenutztVon3, BenutztVon4, BenutztVon5 FROM Address WHERE ID = ?"),
        {Adressnummer});
    QStringList programme;
    if (!rs.eof())
        for (int i = 0; i < 5; ++i)
            if (const QString p = rs.value(i).toString(); !p.isEmpty())
                programme << p;
    return programme;
}

// --- Categories and countries ----------------------------------------------------------------

void clsAdressDaten::ListeMarkieren(qint32 IDAdresse) const
{
    plat::db::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT IDAdressKategorie FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?"), {IDAdresse});
    QList<qint32> liste;
    for (; !rs.eof(); rs.moveNext())
        liste << plat::CLng(rs.value(0));
    KategorieListe = liste.isEmpty() ? QList<qint32>{0} : liste;
}

void clsAdressDaten::KatSpeichern(qint32 IDAdresse) const
{
    InEinerTransaktion(db_, [&] {
        db_.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?"), {IDAdresse});
        if (!KategorieListe.isEmpty() && KategorieListe.first() != 0) {
            QSet<qint32> gespeichert;
            for (const qint32 kategorie : KategorieListe) {
                if (gespeichert.contains(kategorie))
                    continue;
                gespeichert.insert(kategorie);
                db_.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) "
                                           "VALUES (?, ?)"),
                            {IDAdresse, kategorie});
            }
        }
    });
}

void clsAdressDaten::LänderAktualisieren() const
{
    db_.execute(QStringLiteral(
        "UPDATE Address SET IDLand = (SELECT min(tbLänder.ID) FROM tbLänder WHERE tbLänder.Länder = Address.Country) "
        "WHERE IDLand IS NULL AND Country IS NOT NULL AND Country <> '' "
        "AND EXISTS (SELECT 1 FROM tbLänder WHERE tbLänder.Länder = Address.Country)"));
}

qint32 clsAdressDaten::IDLandSuchen(const QString &strLand) const
{
    return IDNachText(db_, QStringLiteral("tbLänder"), QStringLiteral("Länder"), QStringLiteral("ID"), strLand);
}

// --- The automatic category assignment --------------------------------------------

qint32 clsAdressDaten::AdressZuKategorie(const QDate &VonTag, const QDate &BisTag, qint32 IDKat) const
{
    // The test and the insert are one statement, so no link is inserted
    // twice; the two arrival ranges use the index on Von.
    return qint32(db_.execute(
        QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) "
                       "SELECT Address.ID, ? FROM Address WHERE Address.ID IN "
                       "(SELECT GastID FROM tblBelegung WHERE Von >= ? AND Von <= ? "
                       "UNION SELECT IDAdressRechnung FROM tblBelegung WHERE Von >= ? AND Von <= ?) "
                       "AND NOT EXISTS (SELECT 1 FROM tbAdress_zu_Adresskategorie AS z "
                       "WHERE z.IDAdresse = Address.ID AND z.IDAdressKategorie = ?)"),
        {IDKat, VonTag, BisTag, VonTag, BisTag, IDKat}));
}

QList<QDate> clsAdressDaten::FeiertageFinden(const QString &Feiertag) const
{
    plat::db::Recordset rs =
        db_.openRecordset(QStringLiteral("SELECT FTDatum FROM tbFeiertage WHERE FTBezeichnung = ?"), {Feiertag});
    QList<QDate> daten;
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(0).isNull())
            daten << rs.value(0).toDateTime().date();
    return daten;
}

// --- Saved selections ----------------------------------------------------------

qint32 clsAdressDaten::NeueAuswahlSpeichern(const QString &strName, const QDate &dDatum) const
{
    plat::db::Recordset rs =
        db_.openRecordset(QStringLiteral("SELECT IDErgebnis, ErgebDatum, ErgebBezeichnung FROM tbErgebnisse WHERE 0 = 1"));
    rs.addNew();
    rs.setValue(QStringLiteral("ErgebBezeichnung"), strName);
    rs.setValue(QStringLiteral("ErgebDatum"), QDateTime(dDatum, QTime(0, 0)));
    rs.update();
    rs.moveToLastModified();
    return plat::CLng(rs.value(QStringLiteral("IDErgebnis")));
}

void clsAdressDaten::EinzelneZuOrdnungen(qint32 IDKategorie, qint32 IDAuswahl) const
{
    db_.execute(QStringLiteral("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) "
                               "SELECT DISTINCT ?, Address.ID FROM Address INNER JOIN tbAdress_zu_Adresskategorie "
                               "ON Address.ID = tbAdress_zu_Adresskategorie.IDAdresse "
                               "WHERE tbAdress_zu_Adresskategorie.IDAdressKategorie = ? AND Address.ID NOT IN "
                               "(SELECT IDAdresse FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?)"),
                {IDAuswahl, IDKategorie, IDAuswahl});
}

} // namespace vovizu
