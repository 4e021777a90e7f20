#include "main/masterdata/frmsaison.h"
#include "data/katalog.h"
#include "platform/gui/controlstate.h"

#include "main/masterdata/saisonzeiten.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/application.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace stavenor {

namespace {

const StammdatenWerte kWerte{
    QStringLiteral("frmSaison"),
    QStringLiteral("Saisonzeiten"),
    QStringLiteral("Festlegung der Saisonzeiten"),
    QStringLiteral("tbSaisonzeiten"),
    QStringLiteral("IDSaisonzeiten"),
    QStringLiteral("ctrflexzustand"),
    &SaisonID,
    QStringLiteral("2"),
    true,
    QStringLiteral("&Neue Saisonzeit"),
    QStringLiteral("&Neu"),
    QStringLiteral("Schließ&en"),
    QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden?"),
    QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente bewegen."),
    false,
};

// The season names of the name field's list, in the list's order.
const QStringList kSaisonnamen{QStringLiteral("Hauptsaison"), QStringLiteral("Zwischensaison"),
                               QStringLiteral("Nebensaison"), QStringLiteral("Sondersaison")};

// The heading row of the list ends this far below the grid's top edge (twips).
constexpr int kKopfzeile = 240;

// A date field takes only the digits, "." and the backspace key.
void nurDatumszeichen(QWidget *feld)
{
    plat::onKeyPress(feld, [](int &taste) {
        if (taste != 8 && taste != '.' && (taste < '0' || taste > '9'))
            taste = 0;
    });
}

QString datumstext(const QVariant &v)
{
    return v.isNull() ? QString() : plat::CStr(v.toDateTime().date());
}

} // namespace

std::function<void(frmSaison &)> &frmSaison::WährendOffen()
{
    static std::function<void(frmSaison &)> f;
    return f;
}

frmSaison::frmSaison(QWidget *parent) : StammdatenFenster(kWerte, parent)
{
    auto *lbName = new QLabel(QStringLiteral("Saisonbezeichnung"), frDaten());
    lbName->setObjectName(QStringLiteral("Label2"));
    platzieren(lbName, 120, 240, 2600, 240);
    Hilfe(lbName, QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein."));
    txtName_ = new QComboBox(frDaten());
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setEditable(true);
    txtName_->setInsertPolicy(QComboBox::NoInsert);
    txtName_->setCompleter(nullptr);
    plat::setMaxChars(txtName_, data::Textlänge(QStringLiteral("tbSaisonzeiten"), QStringLiteral("Saisonbezeichnung")));
    platzieren(txtName_, 120, 495, 2600, 315);
    lbName->setBuddy(txtName_);
    plat::onChange(txtName_, [this] { setSchliessenMeldung(QStringLiteral("1")); });
    plat::onGotFocus(txtName_, [this] { txtName_->lineEdit()->selectAll(); });
    plat::onKeyPress(txtName_, [](int &taste) {
        if (taste == 34 || taste == 59)
            taste = 0;
    });
    plat::onValidate(txtName_, [this](bool &cancel) {
        Falle([&] {
            const QString name = txtName_->currentText();
            if (!name.isEmpty() && !kSaisonnamen.contains(name, Qt::CaseSensitive)) {
                SaisonnameAbweisen();
                cancel = true;
            }
        });
    });

    txtVon_ = Eingabefeld(QStringLiteral("txtVon"), QStringLiteral("Label2"), QStringLiteral("Saison-Beginn"), 2880, 240,
                          1500);
    txtBis_ = Eingabefeld(QStringLiteral("txtBis"), QStringLiteral("Label2"), QStringLiteral("Saison-Ende"), 4560, 240,
                          1500);
    Hilfe(txtVon_, QStringLiteral("Geben Sie hier den ersten Tag einer neuen Saison (Tag.Monat.Jahr) ein. Der erste Tag "
                                  "einer neuen Saison ist identisch mit dem letzten Tag der vorherigen Saison."));
    Hilfe(txtBis_, QStringLiteral("Geben Sie hier den letzten Tag einer Saison(Tag.Monat.Jahr) an. Der letzte Tag einer "
                                  "Saison ist gleichzeitig der erste Tag einer folgenden Saison."));
    for (QLineEdit *feld : {txtVon_, txtBis_}) {
        nurDatumszeichen(feld);
        plat::onValidate(feld, [feld](bool &cancel) {
            Falle([&] {
                QString text = feld->text();
                if (!text.trimmed().isEmpty() && !DatumPrüfen(text)) {
                    plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum"), plat::vbExclamation, FensterTitel);
                    cancel = true;
                }
            });
        });
    }

    connect(gitter(), &plat::FlexGrid::MouseMove, this,
            [this](int, int, double, double Y) { letzteMausY_ = int(Y); });

    // Form_Load: the list's pointer position and the season names first.
    letzteMausY_ = 500;
    txtName_->addItems(kSaisonnamen);
    txtName_->setCurrentIndex(-1);
    setSchliessenMeldung(QStringLiteral("0")); // filling the list is no change
    Form_Load();
}

frmSaison::~frmSaison() = default;

// --- the frame's hooks -----------------------------------------------------

QString frmSaison::ListenAbfrage() const
{
    return QStringLiteral(" SELECT idSaisonzeiten,  Start as [Saison-Beginn], Ende as [Saison-Ende] , Saisonbezeichnung  "
                          " FROM tbSaisonzeiten  ");
}

QString frmSaison::Sortierung(int spalte) const
{
    switch (spalte) {
    case 2:
        return QStringLiteral(" ORDER BY tbSaisonzeiten.Ende");
    case 3:
        return QStringLiteral(" ORDER BY tbSaisonzeiten.Saisonbezeichnung");
    default:
        return QStringLiteral(" ORDER BY tbSaisonzeiten.Start");
    }
}

void frmSaison::SpaltenEinrichten()
{
    plat::FlexGrid &g = *gitter();
    g.setColWidth(0, 0);
    g.setColWidth(1, 1400);
    g.setColWidth(2, 1400);
    g.setColWidth(3, 2600);
    for (int c = 0; c < g.Cols(); ++c)
        g.setColAlignment(c, plat::FlexGrid::flexAlignLeftCenter);
}

bool frmSaison::ZeileInFelder(qint32 i)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT idSaisonzeiten, Saisonbezeichnung, Start, Ende  FROM tbSaisonzeiten "
                       " Where tbSaisonzeiten.idSaisonzeiten = ?"),
        {i});
    if (rs.eof())
        return false;
    setTxtID(rs.value(0).toString());
    const QVariant name = rs.value(1);
    plat::setText(txtName_, name.isNull() ? QString() : name.toString());
    plat::setText(txtVon_, datumstext(rs.value(2)));
    plat::setText(txtBis_, datumstext(rs.value(3)));
    return true;
}

QLineEdit *frmSaison::Hauptfeld() const { return txtName_->lineEdit(); }

void frmSaison::NeuVorschlagen()
{
    plat::setText(txtVon_, plat::CStr(LetztesSaisonende(Hauptdatenbank)));
    plat::setText(txtName_, QString());
}

void frmSaison::AuswahlGeändert()
{
    if (MausGedrückt() || zeileWirdGeladen_ || letzteMausY_ < kKopfzeile)
        return;
    zeileWirdGeladen_ = true;
    Falle([&] {
        plat::FlexGrid &g = *gitter();
        if (g.Rows() > 1) {
            const qint32 id = qint32(plat::Val(g.TextMatrix(g.Row(), 0)));
            SaisonID = id;
            if (qint32(plat::Val(txtID())) != id)
                DatenübergabeZustand(id);
            else
                ZeileMarkieren(id);
        } else {
            SaisonID = 0;
        }
    });
    zeileWirdGeladen_ = false;
}

// --- saving ---------------------------------------------------------------------

void frmSaison::SaisonnameAbweisen()
{
    plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."), plat::vbInformation,
                 QStringLiteral("Saisonzeiten"));
    txtName_->setFocus();
}

bool frmSaison::SaisonzeitenPruefen(const QDate &von, const QDate &bis)
{
    if (von == bis) {
        plat::msgBox(QStringLiteral("Das Anfangs- und das Enddatum sind gleich. Bitte überprüfen Sie die Eingabe."),
                     plat::vbOKOnly);
        return false;
    }
    if (bis < von.addDays(1)) {
        plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Anfangs- und Enddatum."), plat::vbOKOnly);
        return false;
    }
    return true;
}

bool frmSaison::SaisonSpeichern()
{
    bool gespeichert = false;
    Falle([&] {
        const struct {
            QString text;
            const char *feld;
        } pflicht[] = {{txtName_->currentText(), "Saisonbezeichnung"},
                       {txtVon_->text(), "Saisonbeginn"},
                       {txtBis_->text(), "Saisonende"}};
        for (const auto &p : pflicht) {
            if (p.text.isEmpty()) {
                plat::msgBox(QStringLiteral("Das Feld '") + QString::fromUtf8(p.feld)
                                 + QStringLiteral("' darf zum Speichern nicht leer sein"),
                             plat::vbOKOnly, FensterTitel);
                return;
            }
        }
        // The name is one of the four seasons whichever road led here: the
        // season price compares it exactly.
        if (!kSaisonnamen.contains(txtName_->currentText(), Qt::CaseSensitive)) {
            SaisonnameAbweisen();
            return;
        }
        if (txtID().isEmpty())
            setTxtID(QStringLiteral("0"));
        // The dates under the German rule; a text that is no date (the check
        // on leaving the field is skipped by the menu's save) ends here with
        // the conversion error, before anything is read or written.
        const QDate von = plat::CDate(txtVon_->text()).date();
        const QDate bis = plat::CDate(txtBis_->text()).date();
        if (!SaisonzeitenPruefen(von, bis))
            return;
        const qint32 id =
            SaisonzeitSpeichern(Hauptdatenbank, qint32(plat::Val(txtID())), txtName_->currentText(), von, bis);
        if (id == 0) {
            plat::msgBox(QStringLiteral("Die Saisonzeiten überschneiden sich mit einer bereits vorhandenen Saison. "
                                        "Bitte überprüfen Sie die Eingabe."),
                         plat::vbOKOnly);
            return;
        }
        setSchliessenMeldung(QStringLiteral("0"));
        Data1().Refresh();
        gespeichert = true;
        ZeileMarkieren(id);
    });
    return gespeichert;
}

// --- showing ------------------------------------------------------------------------

void frmSaisonZeigen()
{
    frmSaison fenster(plat::ownerWindow());
    ModalZeigen(fenster, frmSaison::WährendOffen());
}

} // namespace stavenor
