// The settings dialog tests' fixture: the main window tests' program folder
// and data (title "Pension Seeblick"), the settings read by the loader, a
// screen of 15360 by 11520 twips, and a plan window stand-in that records
// what the dialog sets of it.
#pragma once

#include "main/settings/frmparameter.h"
#include "main/startup/hauptfenster.h"
#include "tests/mainwindow/hauptfenster_support.h"

#include <QStringList>
#include <QVariantList>

namespace einstellungstest {

// The plan window as the dialog sees it: every setter recorded as one line
// ("ScrollbalkenAktivieren(True)", "ErstesZimmerSetzen(1)" ...); the
// captions and the two vertical measures as set here.
class AufzeichnendesHauptfenster : public stavenor::Hauptfenster {
public:
    QStringList aufrufe;
    QString belegungsart = QStringLiteral("Belegungsart");
    QString zimmer = QStringLiteral("Einheiten");
    qint32 kopf = 2500;
    qint32 hilfe = 600;

    void Laden() override {}
    void Entladen() override {}
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override {}
    void ScrollbalkenAktivieren(bool aktiv) override;
    void ScrollbereichSetzen(qint32 maximum, qint32 klein, qint32 groß) override;
    void ScrollpositionSetzen(qint32 wert) override;
    void SprungknöpfeZeigen(bool sichtbar) override;
    void ErstesZimmerSetzen(const QString &text) override;
    void LetztesZimmerSetzen(const QString &text) override;
    QString BelegungsartRahmenText() const override { return belegungsart; }
    QString ZimmerÜberschriftText() const override { return zimmer; }
    qint32 KopfHöhe() const override { return kopf; }
    qint32 HilfeHöhe() const override { return hilfe; }
};

class Einstellungsdialog : public hauptfenstertest::HauptfensterTest {
protected:
    AufzeichnendesHauptfenster plan;
    int neuAufgebaut = 0;
    int programmBeendet = 0;

    void SetUp() override;
    void TearDown() override;

    // Reads the settings as the loader does (Hauptdatenbank open, the
    // values in memory), forgetting its dialogs.
    void einlesen();
    // Loads the dialog (on `seite` when given) and shows it, not modally.
    stavenor::frmParameter &öffnen(std::optional<int> seite = std::nullopt);
    // The loaded dialog's control.
    QWidget *c(const QString &name, int index = -1) const;
    // Writes a control's text as code does (its change handler runs).
    void schreiben(const QString &name, const QString &text, int index = -1);
    // Runs the control's check on leaving; false when it kept the focus.
    bool verlassen(const QString &name);
    // Presses a button of the dialog.
    void drücken(const QString &name);
    bool übernehmenAktiv() const;
    // Moves the mouse over a control and gives the help label's text then.
    QString hilfeÜber(QWidget *w);
    // Lets the unloaded dialog go.
    static void aufräumen();

    // A field of a settings row of a database file of the program folder
    // (an invalid QVariant when the row is missing).
    QVariant parameter(const QString &datei, const QString &satz, const QString &feld);
    // Sets a field of a settings row, creating the row when missing.
    void parameterSetzen(const QString &datei, const QString &satz, const QString &feld, const QVariant &wert);
    void parameterLöschen(const QString &datei, const QString &satz);
    // Every row of a statement on Hauptdatenbank, its columns joined by "|"
    // (Null as "<Null>"), its values bound.
    static QStringList zeilen(const QString &sql, const QVariantList &werte = QVariantList());
};

// The fixture with the extra-column entries "PG1" (left column, colour 255)
// and "NR" (right column, colour 65280), in this order, and the settings read.
class MitZusatzeinträgen : public Einstellungsdialog {
protected:
    qint32 pg1 = 0;
    qint32 nr = 0;
    void SetUp() override;
};

} // namespace einstellungstest
