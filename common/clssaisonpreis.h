// The season price of a stay in one room: every night of the stay falls into
// one of five season groups by the season periods (tbSaisonzeiten), each
// group is priced with the room's price for that season (tbZimmernummern),
// and the per-group breakdown is left in the program-wide SaisonAnteile for
// the caller to read after the call.
//
// A period covers the nights from its Start up to the night before its Ende,
// so that consecutive periods share their boundary day. Only the four season
// texts "Hauptsaison", "Zwischensaison", "Nebensaison" and "Sondersaison"
// count, compared exactly (letter case included); a period with any other
// text is no season. When several periods contain a day, the one with the
// lowest IDSaisonzeiten decides. Nothing is kept between calculations: every
// calculation reads the periods and prices as they are at that moment.
#pragma once

#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// One season group of the stay last priced.
struct SaisonAnteil {
    short Nächte = 0;          // nights of the stay in this group
    QString Saison;            // the group's text
    double PreisProNacht = 0;  // price per night used for the group
    double Betrag = 0;         // Nächte × PreisProNacht
};

// The breakdown of the stay last priced, for the whole program run: index 0
// "Hauptsaison", 1 "Zwischensaison", 2 "Nebensaison", 3 "Sondersaison",
// 4 "Ohne Saison" (nights in no season period). A calculation that gets past
// the room check rewrites every element except that of a group whose nights
// got no price, which keeps its earlier content. After a calculation that
// ended with 0 the list has no meaning.
inline std::array<SaisonAnteil, 5> SaisonAnteile{};

class clsSaisonpreis {
public:
    // Works on `db` (Stavenor passes Hauptdatenbank: a handle sharing the
    // caller's open connection).
    explicit clsSaisonpreis(plat::db::Database db);

    // The price of the stay in the room at plan position iZimmernummer from
    // the arrival day sVon to the departure day sBis (German date texts): the
    // plain sum, not rounded, of nights × price over the groups, where a
    // season's price is the room's price of that season or, when that is
    // empty, its PreisDefault, and the nights outside every period are priced
    // with PreisDefault. 0 when the stay cannot be priced: the room's four
    // season prices are all empty, a group with nights gets the price 0, or
    // no night falls into one of the four seasons (a stay without nights and
    // one whose departure lies before its arrival included).
    //
    // Sets NurOhneSaison and SaisonAnteile (see there). With MitMeldung it
    // shows the seasons and prices found, or that the master data do not
    // suffice, in a box with only OK and no icon under the application title.
    //
    // Throws VbError 13 when sVon or sBis is no date (before anything is
    // changed but NurOhneSaison), 94 when the period that decides a night has
    // a Null Saisonbezeichnung, 6 when a group would hold more than 32767 nights,
    // and the engine's errors; SaisonAnteile may then be partly rewritten.
    double Saisonpreis_Ausrechnen(qint32 iZimmernummer, const QString &sVon, const QString &sBis, bool MitMeldung);

    // The number of groups of the last calculation that had nights: each of
    // the four seasons with a night counts 1, "Ohne Saison" counts only when
    // one of the four seasons had a night, so a stay wholly outside the
    // periods leaves 0. A group counts before its price is read, also when
    // that price then fails the calculation. Set to 0 at the start of every
    // calculation; callers may write it.
    short NurOhneSaison = 0;

private:
    // The season groups, by their place in SaisonAnteile.
    enum Gruppe : int { Hauptsaison = 0, Zwischensaison = 1, Nebensaison = 2, Sondersaison = 3, OhneSaison = 4 };

    // One season period that may contain a night of the stay being priced.
    struct Periode {
        QDateTime Start;
        QDateTime Ende;
        std::optional<QString> Saisonbezeichnung; // empty: Null
    };

    // False only when the room has a row whose four season prices are all
    // Null; a room number without a row passes.
    bool ZimmerHatSaisonpreise(qint32 zimmer);
    // The room's price per night for a season group: for "Ohne Saison" its
    // PreisDefault, for a season that season's price or, when Null, the
    // PreisDefault. 0 when the room has no row or the price is Null.
    double SaisonpreisLesen(qint32 zimmer, Gruppe gruppe);
    // The periods that may contain a night from `erste` to `letzte` (days
    // with the arrival's time of day), lowest ID first.
    QList<Periode> SaisonzeitenLesen(const QDateTime &erste, const QDateTime &letzte);
    // The season text of the night that begins on `tag`: the
    // Saisonbezeichnung of the first of `perioden` with Start <= tag < Ende,
    // "" when there is none. Throws VbError 94 when that period's text is Null.
    static QString SaisonVonTag(const QList<Periode> &perioden, const QDateTime &tag);

    plat::db::Database db_;
};
