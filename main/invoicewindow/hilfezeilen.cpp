// The invoice window's help lines: the mouse over a control puts its text
// into lbHilfe; the window's surface and the item frame empty the line; the
// other controls leave it as it is.
#include "main/invoicewindow/frmrechnungpo.h"

#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QTabWidget>

namespace stavenor {

namespace {

const QString kVorgabe = QStringLiteral("Sie können die Vorgabe mit der rechten Maustaste ändern.");

} // namespace

void Rechnungsfenster::hilfezeilenSetzen(QWidget *fläche)
{
    QWidget *hilfe = form_.control(QStringLiteral("lbHilfe"));
    const QString ansicht =
        QStringLiteral("Klicken Sie hier und drücken danach die Taste 'F2', um einzustellen, ob das Rechnungsformular") +
        QStringLiteral(" beim Öffnen alle Posten auch für zugehörende Blockbuchungen anzeigen soll oder ob nur die") +
        QStringLiteral(" Posten einer Reservierung angezeigt werden sollen.");
    const QString gäste =
        QStringLiteral("Anzahl der Gäste für aufgeteilte Reservierungen. Diese Angabe wird in der Statistik ausgewertet.");
    const QString datum = QStringLiteral("Sie können das Datum um einen Tag ändern mit den Tasten \"-\" bzw. \"+\".");
    const QString listen = QStringLiteral("Einträge hinzufügen mit der 'Enter-Taste'. Löschen von Einträgen mit 'F2'.");
    // Index -1: every element of the control (or a control of no array).
    const QList<std::pair<std::pair<const char *, int>, QString>> texte = {
        {{"chAnzahlung", -1},
         QStringLiteral("Bei Aktivierung wird eine Anzahlung und eine Restzahlung ausgwiesen (je nach Einstellungen für "
                        "Zahlungsziel und Anzahlung). Sie können die Vorgabe mit der rechten Maustaste ändern.")},
        {{"chFruestueckUnterdruecken", -1},
         QStringLiteral("Diese Einstellung wird nicht gespeichert. Sie dient nur dazu, bei einzelnen Ausdrucken den Text "
                        "für die Verpflegung zu unterdrücken.")},
        {{"chVerpflegung", -1},
         QStringLiteral("Wenn hier ein Haken gesetzt ist wird die Verpflegung automatisch der Reservierung angepasst, "
                        "wenn die Reservierung geändert wird. Änderungen, die hier durchgeführt werden, gehen dabei "
                        "verloren.")},
        {{"chKeinDatum", -1},
         QStringLiteral("Wenn hier ein Häkchen gesetzt wird, wird das Datum in der Rechnung, im Angebot und in der "
                        "Bestätigung nicht mit angezeigt.")},
        {{"cmdADressverw", -1}, QStringLiteral("Öffnet das Zusatzmodul 'Adressverwaltung'.")},
        {{"cmdAdressZU", -1},
         QStringLiteral("Speichert die nebenstehende Adresse als Rechnungsadresse für den/die gewählten Eintra(ä)g(e).") +
             QStringLiteral("Bereits abgerechnete Posten und Reservierungen werden nicht berücksichtigt.")},
        {{"cmdAktualisieren", -1},
         QStringLiteral("Aktualisiert die Liste der Adressen, wenn in der Adressverwaltung Änderungen vorgenommen worden "
                        "sind.")},
        {{"cmdArtikel", -1}, QStringLiteral("Öffnet die Artikelverwaltung.")},
        {{"cmdArtikelSpeichern", -1},
         QStringLiteral("Speichert die Felder Artikel, Einzelpreise, MwSt und Bemerkung als Vorgabe.")},
        {{"cmdBezahlen", -1},
         QStringLiteral("Wenn dieses Feld grün ist, wurde die Rechnung bereits bezahlt. Wenn es rot ist, ist die Rechnung "
                        "noch offen.")},
        {{"cmdDrucken", -1},
         QStringLiteral("Rechnet alle Posten, die zu einer Rechnungsadresse gehören zusammen (Ausnahme = Status "
                        "'warten'), ändert den Status auf 'Abgerechnet' und druckt die Rechnung. Wenn es schon eine "
                        "Rechnung gibt, wird nur gedruckt.")},
        {{"cmdEinzelRechnung", 0}, QStringLiteral("Erstellt eine Rechnung ohne sie auszudrucken.")},
        {{"cmdEinzelRechnung", 1},
         QStringLiteral("Storniert das gewählte Angebot, die gewählte Rechnung bzw. Bestätigung und setzt den Status "
                        "aller dazugehörenden Posten auf 'nicht abgerechnet'.")},
        {{"cmdEinzelRechnung", 2},
         QStringLiteral("Speichert die Einstellungen für die Bestätigung und öffnet die Reservierungsbestätigung.")},
        {{"cmdMWstWeg", -1}, QStringLiteral("Dieser Vorgang rechnet die Standardmehrwertsteuer aus dem Rabattbetrag heraus.")},
        {{"cmdZahlDetails", -1}, QStringLiteral("Öffnet das Formular mit der Übersicht der Zahlungen und Rechnungen.")},
        {{"cmdLöschen", -1},
         QStringLiteral("Löscht den gewählten Eintrag für Rechnungsposten. Reservierungen können nur im "
                        "Reservierungsformular gelöscht werden.")},
        {{"CmdNeueDaten", -1}, QStringLiteral("Leert die Eingabefelder, damit neue Daten gespeichert werden können.")},
        {{"cmdSpeichern", -1},
         QStringLiteral("Speichert Änderungen oder neue Daten für Zusatzposten der Rechnung, ") +
             QStringLiteral(" einschließlich der gewählten Rechnungsadresse.")},
        {{"cmdSchliessen", -1}, QStringLiteral("Schließt dieses Formular.")},
        {{"Frame2", -1}, ansicht},
        {{"opAnzeige", -1}, ansicht},
        {{"Frame3", -1},
         QStringLiteral("Sie können auch mehrere Einträge markieren. Einträge, die bereits abgerechnet sind, werden nicht "
                        "berücksichtigt.")},
        {{"frAnzGaeste", -1}, gäste},
        {{"txtGäste", -1}, gäste},
        {{"frDatumBis", -1}, QStringLiteral("Abreisedatum für aufgeteilte Reservierungen.")},
        {{"Label2", -1}, listen},
        {{"lbArtikel", -1},
         QStringLiteral("Hinzufügen von Einträgen in die Liste Artikel mit der Enter Taste. Löschen der Einträge mit "
                        "F2.")},
        {{"opBerechnung", 0},
         QStringLiteral("Berechnet die Anzahlung und Restzahlung unter Verwendung des Rechnungsdatums.") + kVorgabe},
        {{"opBerechnung", 1},
         QStringLiteral("Berechnet die Anzahlung und Restzahlung unter Verwendung des Anreisedartums.") + kVorgabe},
        {{"opBerechnung", 2},
         QStringLiteral("Berechnet die Anzahlung unter Verwendung des Rechnungsdatum und die Restzahlung unter "
                        "Verwendung des Anreisedatums.") +
             kVorgabe},
        {{"opRePosten", 1},
         QStringLiteral("Zeigt alle Posten und Übernachtungen an, die zu dieser Rechnungsadresse gehören.")},
        {{"opRePosten", 0}, QStringLiteral("Zeigt alle Posten und Übernachtungen an.")},
        {{"txtBemerkung", -1},
         QStringLiteral("Dieser Text kann als Beschreibung in der Rechnung oder Reservierungsbestätigung erscheinen.")},
        {{"txtDatum", -1}, datum},
        {{"txtDatBis", -1}, datum},
        {{"txtDatumRechnung", -1},
         QStringLiteral("Geben Sie hier das Rechnungsdatum ein. Im Feld rechts daneben können Sie eine Zahlungsart "
                        "wählen bzw. eingeben. Sie können das Datum um einen Tag ändern mit den Tasten - bzw. +.")},
        {{"txtMenge", -1},
         QStringLiteral("Wenn für den Artikel ein Preis als Vorgabe gespeichert wurde, kann bei Änderung der Menge der "
                        "Preis berechnet werden.")},
        {{"txtPreis", -1}, QStringLiteral("Preis inkl. MwSt. Speichern mit der 'Enter-Taste'.")},
        {{"txtPreisGesamt", -1}, QStringLiteral("Preis inkl. MwSt.")},
        {{"txtReNummer_Eigen", -1},
         QStringLiteral("Die Rechnungsnummer kann generell angepasst werden unter 'Datei-Einstellungen' oder bei jeder "
                        "Rechnung eingegeben werden. Grüner Hintergund bedeutet, dass eine eindeutige Rechnungsnummer "
                        "gefunden wurde. Bei Doppelklick wird die nächste freie Nummer angezeigt.")},
        {{"txtReText", -1},
         QStringLiteral("Dieser Text erscheint unterhalb der Aufstellung in der Rechnung oder Reservierungsbesätigung.")},
        {{"Frame1", -1}, QString()},
    };
    for (const auto &[steuerelement, text] : texte) {
        const QString name = QString::fromUtf8(steuerelement.first);
        if (steuerelement.second >= 0) {
            plat::setHelpLine(form_.control(name, steuerelement.second), hilfe, text);
            continue;
        }
        for (QWidget *w : form_.controls())
            if (w->objectName() == name)
                plat::setHelpLine(w, hilfe, text);
    }
    plat::setWindowSurface(fläche, hilfe);
    // The tab control with its pages and the controls without a text keep
    // the line as it is; the mouse over them is no move over the surface.
    plat::onMouseMove(tab_, [](int, int, double, double) {});
}

} // namespace stavenor
