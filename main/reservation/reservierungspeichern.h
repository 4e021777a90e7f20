// The save of the reservation dialog: the checks of its fields in their
// fixed order, the guest address, the overlap test with the conflict dialog,
// the write (belegungschreiben.h), the re-check after writing, the address
// usage mark and the meal postings; the save guard, save-and-close and the
// questions when the dialog closes with unsaved changes; and the live overlap
// warning. It reads and writes the dialog's controls by their names.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace stavenor {

class ReservierungsFenster;

class Reservierungsspeicher {
public:
    explicit Reservierungsspeicher(ReservierungsFenster &fenster);

    // Saves the reservation; true when the row was written and kept. Each
    // failed check shows its message and moves the focus; an overlap with
    // another reservation opens the conflict dialog. Run-time errors are
    // shown (the engine's conversion error 3421 ends the save silently).
    bool Reserv();
    // The save guard of the save button, the closing questions and the
    // further-guests command: shows why a save failed.
    bool ReservierungSpeichern();
    void cmdReservieren_Click();
    // Save and close.
    void cmdZu_Click();
    // The questions when the dialog closes with unsaved changes; `cancel`
    // keeps it open.
    void Form_QueryUnload(bool &cancel);

    // The overlap test of the save: true when no other reservation of the
    // room overlaps or the conflict dialog settled it so that the save may go
    // on.
    bool fktTesteÜberschneidungen();
    // The re-check after writing: true when no other reservation of the room
    // overlaps the written one. An error is shown and counts as no conflict.
    bool NetzwerkkonfliktTesten(const QString &von, const QString &bis, const QString &zimmer, qint32 id);
    // The warning's test: an overlap of the shown period with another
    // reservation of the room (the shown room, else `zimmer`).
    void ÜberschneidungVorhanden(qint32 id, qint32 zimmer, bool &ergebnis);
    // The warning strip red and active on an overlap, grey and inactive
    // otherwise; unchanged while a date text is shorter than 6 characters.
    void WarnungAktualisieren(qint32 id);
    // Whether the shown period equals the stored one of an existing
    // reservation.
    bool ZeitraumUnverändert();

    // The save reported an overlap of a new reservation (read by save and
    // close).
    bool ÜberschneidungGemeldet = false;

    // A save is running: the fields it writes (the exchanged dates) don't
    // raise the live warning.
    bool Speichert() const { return speichert_; }

private:
    QWidget *c(const char *name, int index = -1) const;
    QString text(const char *name) const;
    void setzeText(const char *name, const QString &wert);
    void meldung(const QString &text, const char *fokus = nullptr);
    void überschneidungMelden();
    bool gehörtZuBlock() const;
    bool abgerechnet() const;
    qint32 id() const;
    void verpflegungBuchen(qint32 id);

    ReservierungsFenster &f_;
    bool speichert_ = false;
};

} // namespace stavenor
