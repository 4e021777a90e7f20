// The address list's filter machinery.
#include "address/list/listenfilter.h"

#include "address/list/auswahl.h"
#include "address/list/frmsuchen.h"
#include "address/list/idmenge.h"
#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "common/datumstext.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"

#include <optional>

namespace vovizu {

namespace {

constexpr int kNachname = 6;
// The last column a filter is typed into.
constexpr int kLetzteFilterspalte = kListenSpalten - 1;

qint32 IDDerZeile(const plat::FlexGrid &g, int zeile)
{
    return plat::CLng(plat::Val(g.TextMatrix(zeile, kIDSpalte)));
}

// Filterzeile in step with the filter row.
void FilterzeileAuffrischen(frmSuchen &f)
{
    const plat::FlexGrid &g = f.MSFlexSuchen();
    for (int c = 1; c <= kLetzteFilterspalte; ++c)
        f.Filterzeile[size_t(c - 1)] = g.TextMatrix(1, c);
}

// Pending mark changes: the offer to store them, and the button off
// whatever the answer.
void MarkenÄnderungenAnbieten(frmSuchen &f)
{
    QWidget *knopf = f.control(QStringLiteral("cmdErgebnisÄnderung"));
    if (!knopf->isEnabled())
        return;
    if (f.AuswahlAktiv()) {
        if (plat::msgBox(QStringLiteral("Änderungen der Auswahl speichern?"), plat::vbYesNo, MeldungsTitel) ==
            plat::vbYes)
            AuswahlZuordnungenSpeichern(f);
    } else if (f.MarkierungVorhanden()) {
        if (plat::msgBox(QStringLiteral("Möchten sie diese Auswahl speichern?"), plat::vbYesNo, MeldungsTitel) ==
            plat::vbYes)
            AuswahlSpeichern(f);
    }
    knopf->setEnabled(false);
}

// The marks store rebuilt for a run: the active selection's members, or
// with `XAuswahl` and no selection the rows marked now.
void MarkenNeuAufbauen(frmSuchen &f, bool XAuswahl)
{
    plat::db::Database &db = DBLokal();
    db.execute(QStringLiteral("DELETE FROM %1").arg(kMarkenTabelle));
    const qint32 auswahl = plat::CLng(plat::Val(plat::text(f.control(QStringLiteral("txtAktiveAuswahl")))));
    if (auswahl != 0)
        db.execute(QStringLiteral("INSERT INTO %1 (IDAdresse, Auswahl) SELECT DISTINCT IDAdresse, ? "
                                  "FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?")
                       .arg(kMarkenTabelle),
                   {kMarke, auswahl});
    else if (XAuswahl)
        f.MarkierungenMerken();
}

void OhneTitelMelden(const plat::VbError &e) { plat::msgBox(e.description()); }

} // namespace

void FilterTaste(frmSuchen &f, int taste)
{
    Sanduhr sanduhr;
    plat::FlexGrid &g = f.MSFlexSuchen();
    try {
        if (taste == 34)
            return;
        const int spalte = g.Col();
        if (taste == 13) {
            FilterVorbereiten(f, spalte, true, true, false);
            if (g.Row() < 2)
                g.setRow(2);
            AktuelleAdressID = IDDerZeile(g, g.Row());
            return;
        }
        if (taste == 8) {
            QString text = g.TextMatrix(1, spalte);
            if (!text.isEmpty()) {
                text.chop(1);
                g.setTextMatrix(1, spalte, text);
                FilterzeileAuffrischen(f);
            }
            return;
        }
        if (taste == 9) {
            int neu = 1;
            if (spalte != g.Cols() - 2) {
                neu = spalte + 1;
                while (neu < g.Cols() && g.ColWidth(neu) == 0)
                    ++neu;
                if (neu >= g.Cols())
                    neu = 1;
            }
            g.setCol(neu);
            g.setLeftCol(neu);
            FilterzeileAuffrischen(f);
            return;
        }
        if (taste < 32)
            return; // a control character types nothing
        g.setTextMatrix(1, spalte, g.TextMatrix(1, spalte) + QChar(char16_t(taste)));
        FilterzeileAuffrischen(f);
    } catch (const plat::VbError &e) {
        if (e.number() != 30009)
            FehlerMelden(e);
    }
}

void FilterEinFügen(frmSuchen &f, int Spalte)
{
    try {
        plat::FlexGrid &g = f.MSFlexSuchen();
        const int r = g.Row();
        for (int c = 1; c <= kLetzteFilterspalte; ++c)
            g.setTextMatrix(1, c, f.Filterzeile[size_t(c - 1)]);
        const int letzte = g.Rows() - 1;
        g.setCol(Spalte);
        if (g.Rows() > 2) {
            if (r <= letzte) {
                g.setRow(std::max(r, 2));
                g.setRowSel(std::max(r, 2));
            }
        } else if (r <= letzte) {
            g.setRow(r);
            g.setRowSel(r);
        }
        g.setColSel(Spalte);
        g.setTextMatrix(1, 0, QStringLiteral("Filter"));
        f.ZusatzBedingung = {};
    } catch (const plat::VbError &e) {
        if (e.number() != 364)
            FehlerMelden(e);
    }
}

void FilterVorbereiten(frmSuchen &f, int Spalte, bool ImmerAusfuehren, bool FlexGridAktualisieren, bool XAuswahl)
{
    plat::FlexGrid &g = f.MSFlexSuchen();
    FilterAktuell = {};
    MarkenÄnderungenAnbieten(f);
    bool gefüllt = false;
    for (int c = 2; c <= kLetzteFilterspalte; ++c) {
        FilterAktuell[size_t(c)] = g.TextMatrix(1, c);
        gefüllt = gefüllt || !FilterAktuell[size_t(c)].isEmpty();
    }
    if (!f.AnsprechSucheAktiv && !f.GeburtstagsFilterAktiv && !XAuswahl)
        f.ZusatzBedingung = {};
    if (!ImmerAusfuehren && !gefüllt)
        return;
    if (FilterAufbauen(f, Spalte, FlexGridAktualisieren, XAuswahl, false)) {
        FilterEinFügen(f, Spalte);
        FilterVorher = FilterAktuell;
        return;
    }
    plat::msgBox(QStringLiteral("Dieser Filter liefert keine Daten."), plat::vbInformation);
    FilterAktuell = FilterVorher;
    for (int c = 2; c <= kLetzteFilterspalte; ++c)
        g.setTextMatrix(1, c, FilterVorher[size_t(c)]);
    // The texts shown are the ones the next run writes back, not the ones
    // that found nothing.
    FilterzeileAuffrischen(f);
}

bool FilterAufbauen(frmSuchen &f, int &Spalte, bool &FlexGridAktualisieren, bool XAuswahl, bool AlleFilterWeg)
{
    plat::FlexGrid &g = f.MSFlexSuchen();
    const qint32 gemerkt = f.adoLokal().RecordCount() > 0 ? IDDerZeile(g, g.Row()) : 0;
    const Abfrage c = FilterBedingung(FilterAktuell);
    if (Spalte == 0)
        Spalte = kNachname;

    MarkenNeuAufbauen(f, XAuswahl);
    if (XAuswahl)
        f.ZusatzBedingung = {MarkenBedingung(), {}};

    const Listenform form = !AlleFilterWeg || XAuswahl ? Listenform::Gefiltert
                            : f.ZusatzBedingung.leer() ? Listenform::Alle
                                                       : Listenform::AlleMitMarken;
    const Abfrage liste = FilterListenAbfrage(form, c, f.ZusatzBedingung);
    ExportAbfrage = FilterExportAbfrage(c, f.ZusatzBedingung);

    if (!c.leer() || !f.ZusatzBedingung.leer())
        FlexGridAktualisieren = true;
    if (!FlexGridAktualisieren)
        return false;
    // One run both tests for rows and gives them: a statement without rows
    // leaves the list, its marks and colours as they are.
    plat::db::Recordset rs = DBLokal().openSnapshot(liste.sql, liste.werte);
    if (rs.eof())
        return false;
    f.adoLokal().setResult(liste.sql, liste.werte, rs);
    f.Spaltenbreiten();
    g.setTextMatrix(0, 0, QString::number(f.adoLokal().RecordCount()));
    AktuelleAdressID = gemerkt;
    f.AktuelleAdresseZeigen(Spalte);
    return true;
}

void AlleFilterEntfernen(frmSuchen &f)
{
    Sanduhr sanduhr;
    plat::FlexGrid &g = f.MSFlexSuchen();
    const qint32 gemerkt = g.Row() >= 0 && g.Row() < g.Rows() ? IDDerZeile(g, g.Row()) : 0;
    MarkenÄnderungenAnbieten(f);
    int spalte = g.Col() == 1 ? kNachname : g.Col();
    FilterAktuell = {};
    for (int c = 1; c <= kLetzteFilterspalte; ++c)
        g.setTextMatrix(1, c, QString());
    f.Filterzeile = {};
    plat::setText(f.control(QStringLiteral("txtAnsprechpartner")), QString());
    f.ZusatzBedingung = f.AuswahlAktiv() ? Abfrage{MarkenBedingung(), {}} : Abfrage{};
    bool aktualisieren = true;
    FilterAufbauen(f, spalte, aktualisieren, false, true);
    FilterVorher = {};
    AktuelleAdressID = gemerkt;
    f.AktuelleAdresseZeigen(spalte);
    f.KlickÜbergehen = false;
}

void BuchstabenFilter(frmSuchen &f, int index)
{
    try {
        plat::FlexGrid &g = f.MSFlexSuchen();
        g.setCol(kNachname);
        g.setTextMatrix(1, kNachname, QString());
        FilterTaste(f, 97 + index);
        FilterTaste(f, 13);
    } catch (const plat::VbError &e) {
        OhneTitelMelden(e);
    }
}

void ListeSortieren(frmSuchen &f, bool absteigend)
{
    try {
        plat::FlexGrid &g = f.MSFlexSuchen();
        g.setCellBackColor(plat::vbcolor::HighlightText);
        g.setSort(absteigend ? plat::FlexGrid::flexSortGenericDescending : plat::FlexGrid::flexSortGenericAscending);
        g.setCellBackColor(listenfarbe::Hellgrün);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

Abfrage SuchBedingung(frmSuchen &f, const QString &Art)
{
    if (Art != QLatin1String("Ansprech"))
        return {};
    return AnsprechpartnerBedingung(plat::text(f.control(QStringLiteral("txtAnsprechpartner"))));
}

void AnsprechpartnerSuchen(frmSuchen &f)
{
    f.AnsprechSucheAktiv = true;
    try {
        QWidget *feld = f.control(QStringLiteral("txtAnsprechpartner"));
        if (OhneRandLeerzeichen(plat::text(feld)).isEmpty()) {
            plat::msgBox(QStringLiteral("Bitte füllen Sie zunächst das oben stehende Feld."), plat::vbOKOnly,
                         QStringLiteral("Ansprechpartner suchen"));
            feld->setFocus();
        } else {
            Sanduhr sanduhr;
            plat::setText(f.control(QStringLiteral("txtAktiveAuswahl")), QStringLiteral("0"));
            plat::setText(f.control(QStringLiteral("txtAuswahlName")), QStringLiteral("Keine"));
            f.ZusatzBedingung = SuchBedingung(f, QStringLiteral("Ansprech"));
            FilterVorbereiten(f, kNachname, true, true, false);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    f.AnsprechSucheAktiv = false;
}

void GeburtstageFiltern(frmSuchen &f)
{
    // An answer read as a date; none when the user ends.
    const auto datumFragen = [](const QString &frage, const QString &titel,
                                const QString &vorschlag) -> std::optional<QDateTime> {
        for (;;) {
            const QString antwort = OhneRandLeerzeichen(plat::inputBox(frage, titel, vorschlag));
            if (antwort.isEmpty())
                return std::nullopt;
            if (plat::IsDate(antwort))
                return plat::CDate(antwort);
            if (plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum."), plat::vbOKCancel) == plat::vbCancel)
                return std::nullopt;
        }
    };
    try {
        plat::msgBox(QStringLiteral("Dieser Vorgang filtert alle Adressen, bei denen der Geburtstag in einem "
                                    "bestimmten Zeitraum liegt. Geben Sie hierzu zunächst das Anfangsdatum und "
                                    "danach das Enddatum ein."),
                     plat::vbInformation, QStringLiteral("Hinweis"));
        const QDate heute = plat::Heute();
        const QDate erster(heute.year(), heute.month(), 1);
        const std::optional<QDateTime> von =
            datumFragen(QStringLiteral("Bitte geben Sie das Anfangsdatum ein."),
                        QStringLiteral("Anfangsdatum für die Suche nach Geburststagen"),
                        QStringLiteral("01.%1.%2").arg(heute.month()).arg(heute.year()));
        if (!von)
            return;
        const std::optional<QDateTime> bis =
            datumFragen(QStringLiteral("Bitte geben Sie das Enddatum ein."),
                        QStringLiteral("Enddatum für die Suche nach Geburststagen"),
                        plat::CStr(erster.addMonths(1).addDays(-1)));
        if (!bis)
            return;
        const QList<qint32> ids = GeburtstageImZeitraum(DBLokal(), *von, *bis);
        if (ids.isEmpty()) {
            plat::msgBox(QStringLiteral("Es wurden keine Daten gefunden."), plat::vbInformation,
                         QStringLiteral("Geburtstage suchen"));
            f.ZusatzBedingung = {};
            return;
        }
        f.GeburtstagsFilterAktiv = true;
        IDMengeFüllen(DBLokal(), ids);
        f.ZusatzBedingung = {IDMengeBedingung(), {}};
        FilterVorbereiten(f, kNachname, true, true, false);
        f.ZusatzBedingung = {};
    } catch (const plat::VbError &e) {
        OhneTitelMelden(e);
    }
    f.GeburtstagsFilterAktiv = false;
}

} // namespace vovizu
