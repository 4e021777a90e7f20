// The room rows of the rooms page.
#include "main/settings/zimmersaetze.h"

#include "common/transaktion.h"
#include "main/startup/feldwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

template <typename T, typename F> std::optional<T> wennNichtNull(const plat::db::Value &wert, F umwandeln)
{
    if (wert.isNull())
        return std::nullopt;
    return T(umwandeln(wert));
}

QVariant nullOder(const std::optional<qint32> &wert)
{
    return wert ? QVariant(*wert) : QVariant();
}

// The fields of the page of the row at a position.
plat::db::Recordset zimmerZeile(plat::db::Database &db, int position)
{
    return db.openRecordset(
        QStringLiteral("SELECT NeueNummer, AnzahlGästeDefault, PreisDefault, Raucher, Bemerkungen, katBlockBuchung, "
                       "Zusatz1, Zusatz2 FROM tbZimmernummern WHERE Zimmernummer = ?"),
        {position});
}

} // namespace

std::optional<ZimmerSatz> ZimmerSatzLesen(plat::db::Database db, int position)
{
    plat::db::Recordset rs = zimmerZeile(db, position);
    if (rs.eof())
        return std::nullopt;
    ZimmerSatz s;
    s.NeueNummer = alsTextOderLeer(rs.value(0));
    s.AnzahlGästeDefault = wennNichtNull<short>(rs.value(1), alsInteger);
    s.PreisDefault = wennNichtNull<double>(rs.value(2), [](const plat::db::Value &w) { return plat::CDbl(w); });
    s.Raucher = wennNichtNull<int>(rs.value(3), alsInteger);
    s.Bemerkungen = alsTextOderLeer(rs.value(4));
    s.KatBlockbuchung = alsTextOderLeer(rs.value(5));
    s.Zusatz1 = wennNichtNull<qint32>(rs.value(6), alsLong);
    s.Zusatz2 = wennNichtNull<qint32>(rs.value(7), alsLong);
    return s;
}

QList<int> ZimmerPositionen(plat::db::Database db)
{
    QList<int> positionen;
    plat::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern ORDER BY Zimmernummer"));
    for (; !rs.eof(); rs.moveNext())
        positionen.append(alsLong(rs.value(0)));
    return positionen;
}

ZimmerGeschrieben ZimmerSatzSchreiben(plat::db::Database db, int position, const QString &gezeigteBezeichnung,
                                      const ZimmerSpeicherung &w)
{
    return InEinerTransaktion(db, [&] {
        plat::db::Recordset rs = zimmerZeile(db, position);
        if (rs.eof())
            return ZimmerGeschrieben::KeinSatz;
        if (alsTextOderLeer(rs.value(QStringLiteral("NeueNummer"))) != gezeigteBezeichnung)
            return ZimmerGeschrieben::Geändert;
        rs.edit();
        rs.setValue(QStringLiteral("NeueNummer"), w.NeueNummer);
        rs.setValue(QStringLiteral("AnzahlGästeDefault"), w.AnzahlGästeDefault);
        rs.setValue(QStringLiteral("Raucher"), w.Raucher);
        rs.setValue(QStringLiteral("PreisDefault"), w.PreisDefault);
        rs.setValue(QStringLiteral("Bemerkungen"), w.Bemerkungen);
        rs.setValue(QStringLiteral("katBlockBuchung"), w.KatBlockbuchung);
        rs.setValue(QStringLiteral("Zusatz1"), nullOder(w.Zusatz1));
        rs.setValue(QStringLiteral("Zusatz2"), nullOder(w.Zusatz2));
        rs.update();
        return ZimmerGeschrieben::Ja;
    });
}

void PositionenNeuOrdnen(plat::db::Database db, int anzahlZimmer)
{
    InEinerTransaktion(db, [&] {
        const QList<int> alt = ZimmerPositionen(db);
        if (alt.isEmpty() || alt.last() == anzahlZimmer + 1)
            return;
        // The rows ascend, so those that move down come after those that
        // move up: the downward moves in ascending order and the upward ones
        // in descending order each find their new position already left.
        QList<std::pair<int, int>> züge;
        const int n = int(alt.size());
        for (int k = 0; k < n; ++k)
            if (alt[k] > k + 1)
                züge.append({alt[k], k + 1});
        for (int k = n - 1; k >= 0; --k)
            if (alt[k] < k + 1)
                züge.append({alt[k], k + 1});
        if (züge.isEmpty())
            return;
        for (const auto &[von, nach] : züge)
            db.execute(QStringLiteral("UPDATE tbZimmernummern SET Zimmernummer = ? WHERE Zimmernummer = ?"),
                       {nach, von});
        // The reservations all at once: one pass over them, and no
        // reservation moved twice.
        QString fälle;
        QString alte;
        QVariantList werte;
        QVariantList alteWerte;
        for (const auto &[von, nach] : züge) {
            fälle += QStringLiteral(" WHEN ? THEN ?");
            alte += alte.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            werte << von << nach;
            alteWerte << von;
        }
        db.execute(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = CASE Zimmernummer%1 END "
                                  "WHERE Zimmernummer IN (%2)")
                       .arg(fälle, alte),
                   werte + alteWerte);
    });
}

} // namespace stavenor
