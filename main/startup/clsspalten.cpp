// Column widths of the list grids in the per-workstation sample database.
#include "main/startup/clsspalten.h"

#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"

namespace stavenor {

namespace {

const QString kZeileLesen = QStringLiteral(
    "SELECT * FROM tbSpaltenbreiten WHERE Formular = ? AND Steuerelement = ?");

void zeigeFehler(const plat::VbError &e)
{
    plat::msgBox(e.description(), plat::vbOKOnly);
}

// The per-workstation database is opened by each call on a handle of its own,
// so that the program's long-lived DBBeispiel stays as it is.
plat::db::Database oeffneBeispiel()
{
    return plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
}

} // namespace

QString FlexGitterBreiten::name() const { return gitter_.objectName(); }
int FlexGitterBreiten::Rows() const { return gitter_.Rows(); }
int FlexGitterBreiten::Cols() const { return gitter_.Cols(); }
int FlexGitterBreiten::ColWidth(int col) const { return gitter_.ColWidth(col); }

bool clsSpalten::BreitenSpeichern(const QString &FRM, const BreitenGitter &c)
{
    plat::db::Database db;
    try {
        db = oeffneBeispiel();
        if (c.Rows() <= 1) {
            db.close();
            return false;
        }
        const int n = c.Cols();
        QString breiten;
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                breiten += BreitenTrenner;
            breiten += QString::number(c.ColWidth(i));
        }
        plat::db::Recordset rs = db.openRecordset(kZeileLesen, {FRM, c.name()});
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("Formular"), FRM);
            rs.setValue(QStringLiteral("Steuerelement"), c.name());
        } else {
            rs.edit();
        }
        rs.setValue(QStringLiteral("Breiten"), breiten);
        rs.setValue(QStringLiteral("AnzSpalten"), n);
        rs.update();
        rs.close();
        db.close();
        return true;
    } catch (const plat::VbError &e) {
        zeigeFehler(e);
        db.close();
        return false;
    }
}

void clsSpalten::BreitenAbrufen(const QString &FRM, const BreitenGitter &Cont)
{
    plat::db::Database db;
    try {
        db = oeffneBeispiel();
        QString breiten;
        int n = 0;
        {
            plat::db::Recordset rs = db.openRecordset(kZeileLesen, {FRM, Cont.name()});
            if (!rs.eof()) {
                breiten = rs.value(QStringLiteral("Breiten")).toString();
                n = rs.value(QStringLiteral("AnzSpalten")).toInt();
            }
        }
        if (Cont.Rows() <= 1 && Cont.name() != QLatin1String("ctrFlexRechnungen")) {
            SpaltenbreitenListe = QStringList{QString()};
        } else if (Cont.Cols() == n) {
            if (breiten.isEmpty()) {
                SpaltenbreitenListe = QStringList{QString()};
            } else {
                const QStringList teile = breiten.split(BreitenTrenner);
                if (teile.size() < n)
                    throw plat::VbError(plat::err::SubscriptOutOfRange);
                QStringList liste = teile.mid(0, n);
                liste << QString();
                SpaltenbreitenListe = liste;
            }
        } else {
            db.execute(QStringLiteral("DELETE FROM tbSpaltenbreiten WHERE Formular = ? AND Steuerelement = ?"),
                       {FRM, Cont.name()});
            SpaltenbreitenListe = QStringList{QString()};
        }
        db.close();
    } catch (const plat::VbError &e) {
        // A half-read list would set columns from empty places.
        SpaltenbreitenListe = QStringList{QString()};
        zeigeFehler(e);
        db.close();
    }
}

clsSpalten &objSpalten()
{
    static clsSpalten instanz;
    return instanz;
}

} // namespace stavenor
