#include "main/masterdata/frmfeiertag.h"
#include "data/katalog.h"
#include "platform/gui/controlstate.h"

#include "data/databasefiles.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/clsspalten.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/starttabfelder.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/application.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace stavenor {

namespace {

const StammdatenWerte kWerte{
    QStringLiteral("frmFeiertag"),
    QStringLiteral("Feiertage"),
    QStringLiteral("Feiertage"),
    QStringLiteral("tbFeiertage"),
    QStringLiteral("IDFeiertage"),
    QStringLiteral("ctrflexzustand"),
    &FeiertagID,
    QStringLiteral("2"),
    true,
    QStringLiteral("&Neuer Feiertag"),
    QStringLiteral("&Neuer Feiertag"),
    QStringLiteral("Schli&eßen (ESC)"),
    QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden?"),
    QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente bewegen."),
    false,
};

// The typed characters the name and date fields refuse: the double quote
// and ";".
void ohneAnführungUndSemikolon(QWidget *feld)
{
    plat::onKeyPress(feld, [](int &taste) {
        if (taste == 34 || taste == 59)
            taste = 0;
    });
}

// Runs f with the hourglass; the pointer is normal again on every way out.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

// The check mark of the plan window's sample-data entry.
bool BeispieldatenAngehakt()
{
    Hauptfenster *h = GeladenesHauptfenster();
    return h && h->BeispieldatenAngehakt();
}

} // namespace

std::function<void(frmFeiertag &)> &frmFeiertag::WährendOffen()
{
    static std::function<void(frmFeiertag &)> f;
    return f;
}

frmFeiertag::frmFeiertag(QWidget *parent) : StammdatenFenster(kWerte, parent)
{
    txtName_ = Eingabefeld(QStringLiteral("txtName"), QStringLiteral("Label2"), QStringLiteral("Bezeichnung"), 120, 240,
                           3600);
    txtKurzbezeichnung_ = Eingabefeld(QStringLiteral("txtKurzbezeichnung"), QStringLiteral("Label3"),
                                      QStringLiteral("Datum"), 3960, 240, 1500);
    plat::setMaxChars(txtName_, data::Textlänge(QStringLiteral("tbFeiertage"), QStringLiteral("FTBezeichnung")));
    Hilfe(txtName_, QStringLiteral("Bezeichnung des Feiertags."));
    Hilfe(txtKurzbezeichnung_, QStringLiteral("Datum des Feiertags."));
    ohneAnführungUndSemikolon(txtName_);
    ohneAnführungUndSemikolon(txtKurzbezeichnung_);
    plat::onValidate(txtKurzbezeichnung_, [this](bool &cancel) {
        Falle([&] {
            QString text = txtKurzbezeichnung_->text();
            if (!text.trimmed().isEmpty() && !DatumPrüfen(text)) {
                plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum"), plat::vbExclamation, FensterTitel);
                cancel = true;
            }
        });
    });

    cmdImport_ = new QPushButton(QStringLiteral("&Feiertage importieren"), gitter()->parentWidget());
    cmdImport_->setObjectName(QStringLiteral("cmdImport"));
    cmdImport_->setAutoDefault(false);
    platzieren(cmdImport_, kKnopfLinks, kKnopf4Oben, kKnopfBreite, 375);
    connect(cmdImport_, &QPushButton::clicked, this, [this] { Falle([this] { cmdImport_Click(); }); });

    QAction *mnuImport = new QAction(QStringLiteral("&Feiertage importieren"), mnuDatei());
    mnuImport->setObjectName(QStringLiteral("mnuImport"));
    mnuDatei()->insertAction(mniSchliessen(), mnuImport);
    mnuDatei()->insertSeparator(mniSchliessen())->setObjectName(QStringLiteral("mnuTeilung5"));
    connect(mnuImport, &QAction::triggered, this, [this] { Falle([this] { mnuImport_Click(); }); });

    gitter()->setAllowUserResizing(plat::FlexGrid::flexResizeColumns);
    Form_Load();
}

frmFeiertag::~frmFeiertag() = default;

// --- the frame's hooks -----------------------------------------------------

QString frmFeiertag::ListenAbfrage() const
{
    return QStringLiteral(" SELECT tbFeiertage.IDFeiertage, tbFeiertage.FTBezeichnung as [Feiertag], "
                          " tbFeiertage.FTDatum as Datum  FROM tbFeiertage  ");
}

QString frmFeiertag::Sortierung(int spalte) const
{
    return spalte == 1 ? QStringLiteral(" ORDER BY tbFeiertage.FTBezeichnung")
                       : QStringLiteral(" ORDER BY tbFeiertage.FTDatum");
}

void frmFeiertag::VorDemFüllen()
{
    if (gitter()->Rows() >= 2)
        objSpalten().BreitenSpeichern(objectName(), FlexGitterBreiten(*gitter()));
}

void frmFeiertag::SpaltenEinrichten()
{
    plat::FlexGrid &g = *gitter();
    objSpalten().BreitenAbrufen(objectName(), FlexGitterBreiten(g));
    if (SpaltenbreitenListe.size() - 1 != 0) {
        g.setColWidth(1, plat::numberToLong(SpaltenbreitenListe.value(1)));
        g.setColWidth(2, plat::numberToLong(SpaltenbreitenListe.value(2)));
    } else {
        g.setColWidth(1, 2000);
        g.setColWidth(2, 2000);
    }
    g.setColWidth(0, 0);
    for (int c = 0; c < g.Cols(); ++c)
        g.setColAlignment(c, plat::FlexGrid::flexAlignLeftCenter);
}

bool frmFeiertag::ZeileInFelder(qint32 i)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbFeiertage.IDFeiertage, tbFeiertage.FTBezeichnung, FTDatum "
                       " FROM tbFeiertage  Where tbFeiertage.IDFeiertage = ?"),
        {i});
    if (rs.eof())
        return false;
    setTxtID(rs.value(0).toString());
    const QVariant name = rs.value(1);
    const QVariant datum = rs.value(2);
    plat::setText(txtName_, name.isNull() ? QString() : name.toString());
    plat::setText(txtKurzbezeichnung_,
                  datum.isNull() ? QString() : plat::Format(datum.toDateTime(), QStringLiteral("dd.mm.yyyy")));
    return true;
}

bool frmFeiertag::Speichern() { return FeiertagSpeichern(); }

bool frmFeiertag::SchliessfrageNötig() const { return !txtName_->text().trimmed().isEmpty(); }

void frmFeiertag::VorDerSchliessfrage() { SpaltenbreitenSichern(); }

void frmFeiertag::NachDemEntladen()
{
    if (Hauptfenster *h = GeladenesHauptfenster())
        h->Aktualisieren();
}

void frmFeiertag::VorGitterFokus()
{
    gitter()->setBackColor(0xFFFFFF);
    gitter()->setBackColorBkg(0xFFFFFF);
}

void frmFeiertag::SpaltenbreitenSichern()
{
    objSpalten().BreitenSpeichern(objectName(), FlexGitterBreiten(*gitter()));
}

// --- saving ---------------------------------------------------------------------

bool frmFeiertag::FeiertagSpeichern()
{
    bool gespeichert = false;
    Falle([&] {
        if (txtName_->text().isEmpty()) {
            plat::msgBox(QStringLiteral("Das Feld 'Bezeichnung' darf zum Speichern nicht leer sein"), plat::vbOKOnly,
                         FensterTitel);
            return;
        }
        if (txtKurzbezeichnung_->text().isEmpty()) {
            plat::msgBox(QStringLiteral("Das Feld 'Datum' darf zum Speichern nicht leer sein"), plat::vbOKOnly,
                         FensterTitel);
            return;
        }
        if (txtID().isEmpty())
            setTxtID(QStringLiteral("0"));
        // The date under the German rule, bound below; a text that is no
        // date ends here with the conversion error, before anything is written.
        const QDateTime datum = plat::CDate(txtKurzbezeichnung_->text());
        const qint32 id = plat::numberToLong(txtID());
        qint32 gespeicherteID = id;
        bool vorhanden = false;
        Hauptdatenbank.beginTrans();
        try {
            plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                QStringLiteral(" SELECT IDFeiertage, FTBezeichnung, FTDatum  From tbFeiertage  WHERE IDFeiertage = ?"),
                {id});
            if (rs.eof()) {
                if (DatumVorhanden(datum)) {
                    vorhanden = true;
                } else {
                    gespeicherteID = NeueFeiertagID();
                    Hauptdatenbank.execute(
                        QStringLiteral("INSERT INTO tbFeiertage (IDFeiertage, FTBezeichnung, FTDatum) VALUES (?, ?, ?)"),
                        {gespeicherteID, txtName_->text(), datum});
                }
            } else {
                Hauptdatenbank.execute(
                    QStringLiteral("UPDATE tbFeiertage SET FTBezeichnung = ?, FTDatum = ? WHERE IDFeiertage = ?"),
                    {txtName_->text(), datum, id});
            }
            if (vorhanden)
                Hauptdatenbank.rollback();
            else
                Hauptdatenbank.commitTrans();
        } catch (...) {
            if (Hauptdatenbank.inTransaction())
                Hauptdatenbank.rollback();
            throw;
        }
        if (vorhanden) {
            plat::msgBox(QStringLiteral("Das Datum ist bereits vorhanden."), plat::vbOKOnly, FensterTitel);
            return;
        }
        Data1().Refresh();
        gespeichert = true;
        setSchliessenMeldung(QStringLiteral("0"));
        ZeileMarkieren(gespeicherteID);
    });
    return gespeichert;
}

qint32 frmFeiertag::NeueFeiertagID()
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Max(tbFeiertage.IDFeiertage) AS [Max von IDFeiertage] FROM tbFeiertage"));
    if (rs.eof() || rs.value(0).isNull())
        return 1;
    return plat::CLng(rs.value(0)) + 1;
}

bool frmFeiertag::DatumVorhanden(const QDateTime &Datum)
{
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT FTDatum From tbFeiertage WHERE FTDatum = ?"), {Datum});
    return !rs.eof();
}

// --- the import -------------------------------------------------------------------

void frmFeiertag::importieren(bool flagSetzen)
{
    if (txtID().isEmpty())
        setTxtID(QStringLiteral("0"));
    const qint32 id = plat::numberToLong(txtID());
    FeiertageImportieren();
    Data1().Refresh();
    if (flagSetzen)
        setSchliessenMeldung(QStringLiteral("0"));
    ZeileMarkieren(id);
    if (flagSetzen)
        setSchliessenMeldung(QStringLiteral("0"));
}

void frmFeiertag::cmdImport_Click() { importieren(true); }

void frmFeiertag::mnuImport_Click() { importieren(false); }

void frmFeiertag::FeiertageImportieren()
{
    Sanduhr sanduhr;
    try {
        plat::db::Database quelle =
            plat::db::Database::open(plat::files::joinPath(plat::programFolder(), data::kFeiertag));
        if (!FeiertageTabelleAnlegen(BeispieldatenAngehakt())) {
            plat::msgBox(QStringLiteral("Die erforderliche Tabelle für die Feiertage konnte nicht angelegt werden. "
                                        "Stellen Sie sicher, dass ")
                             + QStringLiteral("sich die Datenbank 'Feiertag.mdb' im Standardverzeichnis des Radiridev "
                                              "befindet."),
                         plat::vbExclamation, QStringLiteral("Tabelle tbFeiertage anlegen"));
            return;
        }
        plat::db::Recordset rs = quelle.openRecordset(QStringLiteral("tbFeiertage"));
        if (rs.eof())
            return;
        // One transaction for the whole copy: a row written is seen by the
        // date test of the rows after it; a failure leaves no row behind.
        int anzahl = 0;
        Hauptdatenbank.beginTrans();
        try {
            while (!rs.eof()) {
                const QVariant datum = rs.value(2);
                const QDateTime tag = datum.isNull() ? QDateTime() : datum.toDateTime();
                if (!DatumVorhanden(tag)) {
                    // The next free key, not the source's: the user's own
                    // holidays are numbered 1, 2, … as well.
                    Hauptdatenbank.execute(
                        QStringLiteral("INSERT INTO tbFeiertage (IDFeiertage, FTBezeichnung, FTDatum) VALUES (?, ?, ?)"),
                        {NeueFeiertagID(), rs.value(1), datum});
                    ++anzahl;
                }
                rs.moveNext();
            }
            Hauptdatenbank.commitTrans();
        } catch (...) {
            if (Hauptdatenbank.inTransaction())
                Hauptdatenbank.rollback();
            throw;
        }
        if (anzahl != 0)
            plat::msgBox(QStringLiteral("Es wurden ") + QString::number(anzahl) + QStringLiteral(" Feiertage importiert."),
                         plat::vbOKOnly);
        else
            plat::msgBox(QStringLiteral("Alle Feiertage waren bereits vorhanden."), plat::vbInformation, FensterTitel);
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::DbFileNotFound)
            plat::msgBox(QStringLiteral("Die Datenbank mit den Feiertagen (Feiertag.mdb) ist nicht im aktuellen "
                                        "Verzeichnis des Roroduvoza vorhanden."),
                         plat::vbExclamation, QStringLiteral("Feiertage importieren"));
        else
            FehlerMelden(e);
    }
}

// --- showing ------------------------------------------------------------------------

void frmFeiertagZeigen()
{
    frmFeiertag fenster(plat::ownerWindow());
    ModalZeigen(fenster, frmFeiertag::WährendOffen());
}

} // namespace stavenor
