// The saved selections on the address list window.
#include "address/list/auswahl.h"

#include "address/list/auswahldaten.h"
#include "address/list/auswahlfenster.h"
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"
#include "platform/gui/formbuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>

namespace vovizu {

namespace {

constexpr int kNachname = 6;

QWidget *Knopf(const frmSuchen &f, const char *name) { return f.control(QString::fromUtf8(name)); }

qint32 IDDerZeile(const plat::FlexGrid &g, int zeile) { return plat::CLng(plat::Val(g.TextMatrix(zeile, kIDSpalte))); }

qint32 AktiveAuswahl(const frmSuchen &f)
{
    return plat::CLng(plat::Val(plat::text(f.control(QStringLiteral("txtAktiveAuswahl")))));
}

// Runs `schritt` and shows its failure titled "Adressverwaltung".
template <typename F> void Gefangen(F schritt)
{
    try {
        schritt();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace

QList<qint32> MarkierteZeilenIDs(frmSuchen &f)
{
    plat::FlexGrid &g = f.MSFlexSuchen();
    g.setCol(1);
    g.setSort(plat::FlexGrid::flexSortGenericDescending);
    QList<qint32> ids;
    for (int r = 2; r < g.Rows() && ZeileMarkiert(g, r); ++r)
        ids << IDDerZeile(g, r);
    return ids;
}

QList<qint32> GezeigteZeilenIDs(const frmSuchen &f)
{
    const plat::FlexGrid &g = f.MSFlexSuchen();
    QList<qint32> ids;
    ids.reserve(std::max(0, g.Rows() - 2));
    for (int r = 2; r < g.Rows(); ++r)
        ids << IDDerZeile(g, r);
    return ids;
}

void AuswahlKnöpfeEinstellen(frmSuchen &f, bool ZeileMarkiert, bool Gespeichert)
{
    const bool aktiv = f.AuswahlAktiv();
    bool änderung = false, verwerfen = false, hoch = false, deaktivieren = false;
    if (ZeileMarkiert) {
        änderung = verwerfen = hoch = true;
        deaktivieren = aktiv;
    } else if (aktiv) {
        änderung = verwerfen = !Gespeichert;
        hoch = deaktivieren = true;
    }
    Knopf(f, "cmdErgebnisÄnderung")->setEnabled(änderung);
    Knopf(f, "cmdVErwerfen")->setEnabled(verwerfen);
    Knopf(f, "cmdAuswahlHoch")->setEnabled(hoch);
    Knopf(f, "cmdAuswahlerg")->setEnabled(deaktivieren);
}

bool AuswahlSpeichern(frmSuchen &f)
{
    for (;;) {
        const QString name = plat::inputBox(QStringLiteral("Bitte geben Sie einen Namen für diese Auswahl an:"),
                                            QStringLiteral("neue Auswahl speichern"));
        if (name.isEmpty()) {
            f.AuswahlNeuAngelegt = false;
            return false;
        }
        Sanduhr sanduhr;
        const QDate heute = plat::Heute();
        const std::optional<qint32> id = AuswahlAnlegen(DBLokal(), name, heute, MarkierteZeilenIDs(f));
        if (!id) {
            plat::msgBox(QStringLiteral("Dieser Name existiert bereits. Bitte vergeben Sie einen anderen Namen."),
                         plat::vbOKOnly, MeldungsTitel);
            continue;
        }
        plat::setText(f.control(QStringLiteral("txtAuswahlName")), AuswahlAnzeigename(heute, name));
        plat::setText(f.control(QStringLiteral("txtAktiveAuswahl")), QString::number(*id));
        Knopf(f, "cmdErgebnisÄnderung")->setEnabled(false);
        return true;
    }
}

void AuswahlZuordnungenSpeichern(frmSuchen &f)
{
    struct Lauf {
        frmSuchen &f;
        explicit Lauf(frmSuchen &liste) : f(liste) { f.MarkierungLäuft = true; }
        ~Lauf() { f.MarkierungLäuft = false; }
    } lauf(f);
    const QList<qint32> markiert = MarkierteZeilenIDs(f);
    AuswahlMitgliederSpeichern(DBLokal(), AktiveAuswahl(f), GezeigteZeilenIDs(f), markiert);
    Knopf(f, "cmdErgebnisÄnderung")->setEnabled(false);
}

void AuswahlÄnderungSpeichern(frmSuchen &f)
{
    Gefangen([&] {
        Sanduhr sanduhr;
        if (!f.AuswahlAktiv())
            AuswahlSpeichern(f);
        else
            AuswahlZuordnungenSpeichern(f);
    });
}

void AuswahlDeaktivieren(frmSuchen &f)
{
    Gefangen([&] {
        Sanduhr sanduhr;
        plat::setText(f.control(QStringLiteral("txtAktiveAuswahl")), QStringLiteral("0"));
        plat::setText(f.control(QStringLiteral("txtAuswahlName")), QStringLiteral("Keine"));
        f.MarkierteZeilenFärben(true);
        f.ZusatzBedingung = {};
        FilterVorbereiten(f, kNachname, true, true, false);
        Knopf(f, "cmdErgebnisÄnderung")->setEnabled(false);
    });
}

void AuswahlVerwerfen(frmSuchen &f)
{
    Gefangen([&] {
        plat::FlexGrid &g = f.MSFlexSuchen();
        // The mark column never takes the current address's colour: it
        // would count as a mark.
        const int spalte = g.Col() == 1 ? kNachname : g.Col();
        const qint32 adresse =
            f.adoLokal().RecordCount() > 0 && g.Row() >= 2 && g.Row() < g.Rows() ? IDDerZeile(g, g.Row()) : 0;
        Sanduhr sanduhr;
        if (f.AuswahlAktiv()) {
            f.Abfragen();
            g.setTextMatrix(1, 0, QStringLiteral("Markierung/Filter"));
            f.MarkierteZeilenFärben(false);
        } else {
            f.MarkierteZeilenFärben(true);
        }
        AktuelleAdressID = adresse;
        f.AktuelleAdresseZeigen(spalte);
        Knopf(f, "cmdErgebnisÄnderung")->setEnabled(false);
        AuswahlKnöpfeEinstellen(f, false, true);
    });
}

void GespeicherteAuswahlFiltern(frmSuchen &f)
{
    Gefangen([&] {
        if (f.AuswahlAktiv()) {
            Sanduhr sanduhr;
            FilterVorbereiten(f, kNachname, true, true, true);
        } else if (f.MarkierungVorhanden()) {
            if (plat::msgBox(QStringLiteral("Die Auswahl wurden noch nicht gespeichert und kann deshalb nicht "
                                            "gefiltert werden. Möchten Sie die Auswahl jetzt speichern?"),
                             plat::vbYesNo + plat::vbQuestion, QStringLiteral("Auswahl speichern")) == plat::vbYes)
                AuswahlSpeichern(f);
        } else {
            plat::msgBox(QStringLiteral("Es sind noch keine Daten ausgewählt (Kreuz in der Spalte Auswahl)"),
                         plat::vbInformation);
        }
    });
}

void NeueAuswahlFestlegen(frmSuchen &f)
{
    Gefangen([&] {
        {
            Sanduhr sanduhr;
            if (!f.AuswahlÄnderungenFragen(
                    QStringLiteral("Möchten Sie zunächst die Änderungen in der Auswahl speichern?")))
                return;
            if (!f.AuswahlAktiv())
                f.MarkierteZeilenFärben(true);
            else
                AuswahlDeaktivieren(f);
            AuswahlKnöpfeEinstellen(f, false, false);
        }
        NeueAuswahlZeigen(f);
    });
}

void AuswahlVerbinden(frmSuchen &f)
{
    auto klick = [&f](const char *name, std::function<void()> handler) {
        QObject::connect(qobject_cast<QAbstractButton *>(Knopf(f, name)), &QAbstractButton::clicked, &f,
                         [handler] { handler(); });
    };
    auto menü = [&f](const char *name, std::function<void()> handler) {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(f.menuBar()), QString::fromUtf8(name));
        QObject::connect(a, &QAction::triggered, &f, [handler] { handler(); });
    };
    frmSuchen *l = &f;
    klick("cmdErgebnisÄnderung", [l] { AuswahlÄnderungSpeichern(*l); });
    klick("cmdVErwerfen", [l] { AuswahlVerwerfen(*l); });
    klick("cmdAuswahlerg", [l] {
        AuswahlDeaktivieren(*l);
        Gefangen([l] { AuswahlKnöpfeEinstellen(*l, false, true); });
    });
    klick("cmdNeuAsuwahl", [l] { NeueAuswahlFestlegen(*l); });
    klick("cmdAdresse", [l] { AuswahlFensterZeigen(*l); });
    // The picture of the picture button: the saved selections as a list.
    if (auto *bild = qobject_cast<QAbstractButton *>(Knopf(f, "cmdAdresse")))
        bild->setIcon(f.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    menü("mnuAuswahlWeg", [l] { AuswahlDeaktivieren(*l); });
    menü("mnuNeueAuswahl", [l] { NeueAuswahlFestlegen(*l); });
    menü("mnuAuswahlAktiv", [l] { AuswahlFensterZeigen(*l); });
    menü("mnuAuswahlFilter", [l] { GespeicherteAuswahlFiltern(*l); });
    plat::onChange(f.control(QStringLiteral("txtAktiveAuswahl")), [l] { AuswahlKnöpfeEinstellen(*l, false, true); });
    QWidget *name = f.control(QStringLiteral("txtAuswahlName"));
    plat::onKeyDown(name, [](int &taste, int) { taste = 0; });
    plat::onKeyPress(name, [](int &taste) { taste = 0; });

    QWidget *hilfe = f.control(QStringLiteral("lbHilfe"));
    const auto text = [&](const char *name, const char *hilfetext) {
        plat::setHelpLine(f.control(QString::fromUtf8(name)), hilfe, QString::fromUtf8(hilfetext));
    };
    text("cmdAdresse", "Öffnet die Übersicht der bereits gespeicherten Auswahlen.");
    text("cmdAuswahlerg", "Die gerade aktive Auswahl wird deaktiviert.");
    text("cmdErgebnisÄnderung", "Speichert eine neue Adressauswahl bzw. die Änderungen der aktiven Adressauswahl.");
    text("cmdNeuAsuwahl", "Startet den Assistenten zum Anlegen einer neuen Auswahl.");
    text("cmdVErwerfen", "Liest die Daten der aktiven Adressen-Auswahl neu ein. Alle noch nicht gespeicherten "
                         "Änderungen gehen dabei verloren.");
    text("txtAuswahlName", "Hier können Sie sehen, welche Auswahl gerade angezeigt wird. Zum Anlegen einer neuen "
                           "Auswahl, markieren Sie die gewünschten Datensätze in der Spalte 'Auswahl' und betätigen "
                           "dann das Menü 'Auswahl - neue Auswahl festlegen'.");
}

} // namespace vovizu
