// The settings rows of the reservation list's columns.
#include "main/lists/listenspalten.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/feldwerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kBeschriftung = QStringLiteral("SpaltenBeschriftung");
const QString kBreiten = QStringLiteral("Spaltenbreiten");

QString Felder()
{
    QStringList f;
    for (int i = 1; i <= ListenSpalten; ++i)
        f << QStringLiteral("F%1").arg(i);
    return f.join(QStringLiteral(", "));
}

plat::db::Recordset Zeile(const QString &satz)
{
    return Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT %1 FROM tblParameter WHERE tblParameter.Satz = ?").arg(Felder()), {satz});
}

void ZeileSchreiben(const QString &satz, const QStringList &werte)
{
    QVariantList v{satz};
    QStringList platz;
    for (int i = 0; i < ListenSpalten; ++i) {
        v << (werte.value(i).isEmpty() ? QVariant() : QVariant(werte.value(i)));
        platz << QStringLiteral("?");
    }
    Hauptdatenbank.execute(
        QStringLiteral("INSERT INTO tblParameter (Satz, %1) VALUES (?, %2)").arg(Felder(), platz.join(QLatin1Char(','))),
        v);
}

void ZeileLöschen(const QString &satz)
{
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tblParameter WHERE tblParameter.Satz = ?"), {satz});
}

QStringList StandardBreiten()
{
    return QStringList(ListenSpalten, QString::number(StandardSpaltenbreite));
}

enum class Reihenfolge { Aktuell, MitName, DreiundzwanzigFelder };

Reihenfolge ÜberschriftenReihenfolge(const plat::db::Recordset &rs)
{
    auto feld = [&rs](int i) { return alsTextOderLeer(rs.value(i - 1)); };
    if (feld(5).toLower().contains(QStringLiteral("name")) || feld(6).toLower().contains(QStringLiteral("name")))
        return Reihenfolge::MitName;
    if (feld(23) != QLatin1String("ID"))
        return Reihenfolge::Aktuell;
    for (int i = 24; i <= ListenSpalten; ++i)
        if (!feld(i).isEmpty())
            return Reihenfolge::Aktuell;
    return Reihenfolge::DreiundzwanzigFelder;
}

} // namespace

QStringList StandardÜberschriften(const QString &zimmerÜberschrift, const QString &belegungsartRahmen)
{
    return {QStringLiteral("Checked in"),
            QStringLiteral("Reservierungsnummer"),
            QStringLiteral("Abg."),
            QStringLiteral("Gästezahl"),
            QStringLiteral("Frühstück"),
            zimmerÜberschrift,
            QStringLiteral("Vorname"),
            QStringLiteral("Nachname"),
            QStringLiteral("Name 2"),
            QStringLiteral("Straße"),
            QStringLiteral("PLZ"),
            QStringLiteral("Ort"),
            QStringLiteral("Land"),
            QStringLiteral("E-Mail"),
            QStringLiteral("Telefon"),
            QStringLiteral("Fax"),
            belegungsartRahmen,
            QStringLiteral("Von"),
            QStringLiteral("Bis"),
            QStringLiteral("Zusatzspalte links"),
            QStringLiteral("Zusatzspalte rechts"),
            QStringLiteral("Vovizu Bemerkungen"),
            QStringLiteral("Res. Bemerkungen"),
            QStringLiteral("Abkürzung"),
            QStringLiteral("Einzelpreis"),
            QStringLiteral("GesamtPreis"),
            QStringLiteral("Anzahl der Tage"),
            QStringLiteral("vorläufige Reservierung")};
}

QStringList SpaltenBeschriftung()
{
    plat::db::Recordset rs = Zeile(kBeschriftung);
    if (!rs.eof()) {
        // The headings of an older column order: the defaults replace them,
        // and the widths of the 23-field order with them.
        const Reihenfolge r = ÜberschriftenReihenfolge(rs);
        if (r != Reihenfolge::Aktuell) {
            ZeileLöschen(kBeschriftung);
            if (r == Reihenfolge::DreiundzwanzigFelder) {
                ZeileLöschen(kBreiten);
                ZeileSchreiben(kBreiten, StandardBreiten());
            }
            rs = Zeile(kBeschriftung);
        }
    }
    if (rs.eof()) {
        const Hauptfenster *plan = GeladenesHauptfenster();
        ZeileSchreiben(kBeschriftung, StandardÜberschriften(plan ? plan->ZimmerÜberschriftText() : QString(),
                                                          plan ? plan->BelegungsartRahmenText() : QString()));
        rs = Zeile(kBeschriftung);
    }
    QStringList l;
    for (int i = 0; i < ListenSpalten; ++i)
        l << (rs.eof() ? QString() : alsTextOderLeer(rs.value(i)));
    return l;
}

void SpaltenbreitenLesen(QList<int> &breiten)
{
    plat::db::Recordset rs = Zeile(kBreiten);
    if (rs.eof()) {
        ZeileSchreiben(kBreiten, StandardBreiten());
        rs = Zeile(kBreiten);
    }
    breiten.resize(ListenSpalten, StandardSpaltenbreite);
    for (int i = 0; i < ListenSpalten; ++i) {
        const plat::db::Value v = rs.value(i);
        breiten[i] = (v.isNull() || alsTextOderLeer(v).isEmpty()) ? StandardSpaltenbreite : int(alsInteger(v));
    }
}

QList<int> Spaltenbreiten()
{
    QList<int> l;
    SpaltenbreitenLesen(l);
    return l;
}

void ÜberschriftSpeichern(int spalte, const QString &text)
{
    if (spalte < 1 || spalte > ListenSpalten)
        throw plat::VbError(plat::err::ItemNotFound);
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET F%1 = ? WHERE tblParameter.Satz = ?").arg(spalte),
                           {text, kBeschriftung});
}

void SpaltenbreitenSchreiben(const QList<int> &breiten)
{
    if (Zeile(kBreiten).eof())
        throw plat::VbError(plat::err::NoCurrentRecord);
    QStringList setzen;
    QVariantList v;
    for (int i = 0; i < ListenSpalten; ++i) {
        setzen << QStringLiteral("F%1 = ?").arg(i + 1);
        v << QString::number(breiten.value(i));
    }
    v << kBreiten;
    Hauptdatenbank.execute(
        QStringLiteral("UPDATE tblParameter SET %1 WHERE tblParameter.Satz = ?").arg(setzen.join(QStringLiteral(", "))),
        v);
}

void AnzeigeVorgabeSpeichern(int index)
{
    const QString satz = QStringLiteral("AnzeigeSuchen");
    if (Hauptdatenbank.openRecordset(QStringLiteral("SELECT F1 FROM tblParameter WHERE tblParameter.Satz = ?"), {satz})
            .eof())
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES (?, ?)"),
                               {satz, QString::number(index)});
    else
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE tblParameter.Satz = ?"),
                               {QString::number(index), satz});
    AnzeigeSuchenVorgabe = index;
}

} // namespace stavenor
