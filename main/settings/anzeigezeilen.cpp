// The display page's settings rows.
#include "main/settings/anzeigezeilen.h"

#include "main/startup/einstellungsregeln.h"
#include "main/startup/programmwerte.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QFileInfo>

namespace stavenor {

namespace {

const QString kRäumlichkeiten = QStringLiteral("Räumlichkeiten");
const QString kErsterTag = QStringLiteral("ErsterTag");
const QString kZeitDarstellung = QStringLiteral("ZeitDarstellung");
const QString kWäsche = QStringLiteral("Wäsche");
const QString kWährung = QStringLiteral("Währung");

// The whole-number value of a text field: its numeric prefix, rounded.
int zahl(const QVariant &feld)
{
    return plat::CInt(plat::Val(alsText(feld)));
}

// Sets fields of the first row `satz`, creating the row when missing.
void zeileSetzen(plat::db::Database &db, const QString &satz, const QList<std::pair<QString, QString>> &felder)
{
    plat::db::Recordset rs = parameterZeile(db, satz);
    if (rs.eof()) {
        parameterZeileAnlegen(db, satz, felder);
        return;
    }
    rs.edit();
    for (const auto &[name, wert] : felder)
        rs.setValue(name, wert);
    rs.update();
}

// Runs `schreiben` inside a transaction of `db`, rolled back when it throws.
template <typename F> void inTransaktion(plat::db::Database &db, F &&schreiben)
{
    db.beginTrans();
    try {
        schreiben();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace

plat::db::Database ArbeitsplatzdateiÖffnen()
{
    const QString pfad = plat::files::joinPath(plat::programFolder(), DateiBeispiel);
    // With the sample data the main database is this file: its connection is
    // taken, so that a save writing the rows of both in one transaction does
    // not wait for its own lock.
    if (Hauptdatenbank.isOpen() &&
        QFileInfo(Hauptdatenbank.name()).canonicalFilePath() == QFileInfo(pfad).canonicalFilePath())
        return Hauptdatenbank;
    return plat::db::Database::open(pfad, plat::db::passwordConnect());
}

std::optional<int> GespeicherteZimmerzahl(plat::db::Database &haupt)
{
    plat::db::Recordset rs = parameterZeile(haupt, kRäumlichkeiten);
    if (rs.eof())
        return std::nullopt;
    return zahl(rs.value(QStringLiteral("F1")));
}

AnzeigeZeilen AnzeigeZeilenLesen(plat::db::Database &haupt, plat::db::Database &arbeitsplatz)
{
    AnzeigeZeilen z;
    z.AnzahlZimmer = GespeicherteZimmerzahl(haupt);
    {
        plat::db::Recordset rs = parameterZeile(haupt, kErsterTag);
        if (!rs.eof())
            z.ErsterTag = plat::CStr(plat::Val(alsText(rs.value(QStringLiteral("F1")))));
    }
    {
        plat::db::Recordset rs = parameterZeile(arbeitsplatz, kZeitDarstellung);
        if (!rs.eof()) {
            z.AnzahlTage = zahl(rs.value(QStringLiteral("F1")));
            z.MarkierterWochentag = zahl(rs.value(QStringLiteral("F2")));
        }
    }
    {
        plat::db::Recordset rs = parameterZeile(arbeitsplatz, kRäumlichkeiten);
        if (!rs.eof()) {
            const QVariant f2 = rs.value(QStringLiteral("F2"));
            const QVariant f3 = rs.value(QStringLiteral("F3"));
            if (!f3.isNull())
                z.KästchenHöhe = zahl(f3);
            if (!f2.isNull())
                z.ZimmerSichtbar = zahl(f2);
        }
    }
    return z;
}

void AnzeigeZeilenSchreiben(plat::db::Database &haupt, plat::db::Database &arbeitsplatz,
                            const AnzeigeSpeicherung &w)
{
    inTransaktion(haupt, [&] {
        zeileSetzen(haupt, kRäumlichkeiten, {{QStringLiteral("F1"), w.Zimmer}});
        zeileSetzen(haupt, kErsterTag, {{QStringLiteral("F1"), w.ErsterTag}});
        inTransaktion(arbeitsplatz, [&] {
            zeileSetzen(arbeitsplatz, kRäumlichkeiten, {{QStringLiteral("F2"), w.Darstellen}, {QStringLiteral("F3"), w.Höhe}});
            zeileSetzen(arbeitsplatz, kZeitDarstellung,
                        {{QStringLiteral("F1"), w.Tage}, {QStringLiteral("F2"), QString::number(w.Wochentag)}});
            arbeitsplatz.commitTrans();
        });
        haupt.commitTrans();
    });
}

bool WäscheWahr(const QString &text)
{
    const QString klein = text.toLower();
    return klein == QLatin1String("true") || klein == QLatin1String("wahr");
}

std::optional<WäscheZeile> WäscheZeileLesen(plat::db::Database &haupt)
{
    plat::db::Recordset rs = parameterZeile(haupt, kWäsche);
    if (rs.eof()) {
        parameterZeileAnlegen(haupt, kWäsche,
                              {{QStringLiteral("F1"), QStringLiteral("Handtücher")},
                               {QStringLiteral("F2"), QStringLiteral("3")},
                               {QStringLiteral("F3"), QStringLiteral("Bettwäsche")},
                               {QStringLiteral("F4"), QStringLiteral("5")},
                               {QStringLiteral("F5"), QStringLiteral("1")},
                               {QStringLiteral("F6"), QStringLiteral("0")},
                               {QStringLiteral("F7"), QStringLiteral("0")},
                               {QStringLiteral("F8"), QStringLiteral("true")}});
        return std::nullopt;
    }
    auto feld = [&](int k) { return rs.value(QStringLiteral("F%1").arg(k)); };
    auto wennDa = [&](int k) -> std::optional<int> {
        const QVariant v = feld(k);
        if (v.isNull())
            return std::nullopt;
        return plat::CInt(v);
    };
    auto wahrWennDa = [&](int k) -> std::optional<bool> {
        const QVariant v = feld(k);
        if (v.isNull())
            return std::nullopt;
        return WäscheWahr(v.toString());
    };
    WäscheZeile z;
    z.Bezeichnung1 = alsText(feld(1));
    z.Intervall1 = alsText(feld(2));
    z.Bezeichnung2 = alsText(feld(3));
    z.Intervall2 = alsText(feld(4));
    z.Frühstück = plat::CInt(feld(5));
    z.Mittag = wennDa(6);
    z.Abend = wennDa(7);
    z.MausÖffnet = wahrWennDa(8);
    z.ZahlungImmer = wahrWennDa(9);
    z.Verpflegung = wennDa(10);
    return z;
}

void WäscheZeileSchreiben(plat::db::Database &haupt, const WäscheSpeicherung &w)
{
    zeileSetzen(haupt, kWäsche,
                {{QStringLiteral("F1"), w.Bezeichnung1},
                 {QStringLiteral("F2"), w.Intervall1},
                 {QStringLiteral("F3"), w.Bezeichnung2},
                 {QStringLiteral("F4"), w.Intervall2},
                 {QStringLiteral("F5"), QString::number(w.Frühstück)},
                 {QStringLiteral("F6"), QString::number(w.Mittag)},
                 {QStringLiteral("F7"), QString::number(w.Abend)},
                 {QStringLiteral("F8"), plat::CStr(w.MausÖffnet)},
                 {QStringLiteral("F9"), plat::CStr(w.ZahlungImmer)},
                 {QStringLiteral("F10"), QString::number(w.Verpflegung)}});
}

std::optional<QString> WährungZeileLesen(plat::db::Database &haupt)
{
    plat::db::Recordset rs = parameterZeile(haupt, kWährung);
    if (rs.eof())
        return std::nullopt;
    return alsText(rs.value(QStringLiteral("F1")));
}

void WährungZeileAnlegen(plat::db::Database &haupt, const QString &text)
{
    parameterZeileAnlegen(haupt, kWährung, {{QStringLiteral("F1"), text}});
}

bool WährungZeileSchreiben(plat::db::Database &haupt, const QString &text)
{
    plat::db::Recordset rs = parameterZeile(haupt, kWährung);
    if (rs.eof())
        return false;
    rs.edit();
    rs.setValue(QStringLiteral("F1"), text);
    rs.update();
    return true;
}

void TageBegrenzen(plat::db::Database &arbeitsplatz, int tageMax)
{
    plat::db::Recordset rs = parameterZeile(arbeitsplatz, kZeitDarstellung);
    if (rs.eof())
        return;
    if (plat::Val(rs.value(QStringLiteral("F1")).toString()) > tageMax) {
        rs.edit();
        rs.setValue(QStringLiteral("F1"), QString::number(tageMax));
        rs.update();
    }
}

} // namespace stavenor
