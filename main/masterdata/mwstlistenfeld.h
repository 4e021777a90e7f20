// The VAT-rate box of the articles window (an article's rate) and of the VAT
// rates window (a rate's successor): a data-bound combo over
// tbSteuerschluessel showing the percentages, highest first, one entry per
// rate, and keeping the key of the rate it is bound to. In the box the rates
// are maintained in place, written at once whatever the window's dirty flag
// says: Enter adds the typed percentage as a new rate, F2 deletes the rate
// shown unless an item uses it or a rate names it as successor, F3 changes its
// percentage. After every key the shared VAT object is released, so that its
// next use reads the rates anew.
//
// The box binds the entry the user picked (or the rate a window loaded into
// it) for as long as its text is that entry's text and nothing was typed; a
// typed percentage binds the rate with that value and the lowest key. So of
// two rates with the same percentage, the newer one can be named. A new rate's key is read and
// written in one write transaction, so that two workstations adding a rate at
// the same moment store two keys.
//
// Each window gives the box its record source and its help text; the window's
// lock state makes the box read-only (its keys still act).
#pragma once

#include "platform/gui/datacombo.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace stavenor {

// A typed VAT rate: the number the text means by the one rule that the
// look-up of a typed rate uses (AnzeigeZahl: "7.5" and "7,5" are 7,5), when
// it lies from 0 to 100; nothing otherwise.
std::optional<double> SteuersatzLesen(const QString &text);
// The message for a typed rate that is no number from 0 to 100.
inline const QString kSteuersatzUngültig = QStringLiteral("Bitte geben Sie einen Steuersatz von 0 bis 100 ein.");

// The message of a VAT-rate box whose text names no rate.
inline const QString kKeinEintrag = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");

// Whether tbSteuerschluessel of Hauptdatenbank holds the rate of that key
// (the saves test the key they bind inside their write transaction).
bool SteuersatzVorhanden(qint32 schluessel);

class MwStListenfeld : public plat::DataCombo {
    Q_OBJECT
public:
    // The list of the articles window's box.
    static QString ListeArtikel();

    MwStListenfeld(const QString &zeilenquelle, QWidget *parent = nullptr);

    // Sets the row source on Hauptdatenbank and reads it anew at its next use.
    void Einrichten();

    // Binds the box's text: empty text: bound key "", false. The picked or
    // loaded entry still shown: its key. Otherwise the key of the rate with
    // the typed percentage and the lowest key; when there is none (or the
    // text is no number) true and the bound key stays.
    bool MwStSatzBinden();
    // The bound key as whole-number text, "" for none.
    QString GebundenerSchlüssel() const { return gebunden_; }
    // A save refused for want of a rate: the box says so and takes the focus.
    void KeinEintragMelden();
    // Loads a key (the window's record): bound key := the key ("" for Null),
    // the box shows its rate, or an empty text when the rate is not in the
    // list (the saves then refuse the key, whose rate is gone).
    void SchlüsselLaden(const QVariant &schluessel);
    // Empties text and bound key.
    void Leeren();

    // Locked: neither typing nor the list changes the text.
    void setGesperrt(bool gesperrt);
    bool gesperrt() const { return gesperrt_; }

    // The keys of the box (key codes 13, 113, 114); each a procedure of its own
    // with the box's error trap; the VAT object is released afterwards. Enter
    // stores the typed rate as its look-up read it: a text that is no number
    // gets the box's own message, a number outside 0 to 100 is refused; F3
    // reads its answer by the same rule (0 changes nothing).
    void Eingabetaste();
    void F2();
    void F3();

    // Runs on every change of the text (the window's dirty flag).
    std::function<void()> beiÄnderung;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void gewähltMerken(const QVariant &schluessel);
    void tasteGedrückt(int &taste);

    QString zeilenquelle_;
    QString gebunden_;
    QVariant gewählt_;      // key of the picked or loaded entry
    QString gewählterText_; // its text at that moment
    bool gesperrt_ = false;
};

} // namespace stavenor
