#include "main/masterdata/frmartikel.h"
#include "data/katalog.h"
#include "platform/gui/controlstate.h"

#include "main/masterdata/mwstlistenfeld.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/application.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace stavenor {

namespace {

const StammdatenWerte kWerte{
    QStringLiteral("frmArtikel"),
    QStringLiteral("Artikel"),
    QStringLiteral("Artikel"),
    QStringLiteral("tbArtKategorie"),
    QStringLiteral("IDArtKategorie"),
    QStringLiteral("ctrflexArtikel"),
    &ArtikelID,
    QStringLiteral("1"),
    true,
    QStringLiteral("&Neuer Artikel"),
    QStringLiteral("&Neu"),
    QStringLiteral("Schli&eßen"),
    QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden??"),
    QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Anzeige- bzw. Eingabefelder bewegen."),
    false,
};

const QString kStandardVergeben = QStringLiteral("Für diesen Verpflegungseintrag gibt es bereits einen Standard.");
const QString kNameVorhanden = QStringLiteral("Der Artikel existiert bereits. Bitte korrigieren Sie den Eintrag.");

// The typed characters the name and remark refuse: the double quote and ";".
void ohneAnführungUndSemikolon(QWidget *feld)
{
    plat::onKeyPress(feld, [](int &taste) {
        if (taste == 34 || taste == 59)
            taste = 0;
    });
}

qint32 zahl(const QString &text)
{
    const double v = plat::Val(text);
    return v > 2147483647.0 || v < -2147483648.0 ? 0 : qint32(v);
}

QString textOderLeer(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

std::function<void(frmArtikel &)> &frmArtikel::WährendOffen()
{
    static std::function<void(frmArtikel &)> f;
    return f;
}

frmArtikel::frmArtikel(QWidget *parent) : StammdatenFenster(kWerte, parent)
{
    DatenbereichHöhe(3180);
    txtName_ = Eingabefeld(QStringLiteral("txtName"), QStringLiteral("Label2"), QStringLiteral("Bezeichnung*"), 120, 240,
                           2280);
    txtPreis_ = Eingabefeld(QStringLiteral("txtPreis"), QStringLiteral("Label3"), QStringLiteral("Preis / MwSt-Satz"),
                            2520, 240, 1020);
    // The label captions the price and the VAT box beside it.
    platzieren(frDaten()->findChild<QLabel *>(QStringLiteral("Label3")), 2520, 240, 2100, 240);
    cboMwSt_ = new MwStListenfeld(MwStListenfeld::ListeArtikel(), frDaten());
    cboMwSt_->setObjectName(QStringLiteral("cboMwSt"));
    platzieren(cboMwSt_, 3600, 495, 1020, 315);
    txtBemerkung_ = Eingabefeld(QStringLiteral("txtBemerkung"), QStringLiteral("Label4"), QStringLiteral("Bemerkung"),
                                4740, 240, 1875);
    // No more characters than the fields hold.
    plat::setMaxChars(txtName_, data::Textlänge(QStringLiteral("tbArtKategorie"), QStringLiteral("ArtKategorie")));
    plat::setMaxChars(txtBemerkung_,
                      data::Textlänge(QStringLiteral("tbArtKategorie"), QStringLiteral("Bem_ArtKategorie")));
    auto *lbID = new QLabel(QStringLiteral("ID"), frDaten());
    lbID->setObjectName(QStringLiteral("Label1"));
    platzieren(lbID, 6200, 2820, 400, 240);

    auto *frame1 = new QGroupBox(QStringLiteral("Verpflegung"), frDaten());
    frame1->setObjectName(QStringLiteral("Frame1"));
    platzieren(frame1, 120, 900, 4000, 2160);
    const char *arten[] = {"Keine", "Frühstück", "Halbpension", "Vollpension"};
    for (int k = 0; k < 4; ++k) {
        opVerpflegung_[k] = new QRadioButton(QString::fromUtf8(arten[k]), frame1);
        opVerpflegung_[k]->setObjectName(QStringLiteral("opVerpflegung_%1").arg(k));
        platzieren(opVerpflegung_[k], 120 + (k % 2) * 1860, 270 + (k / 2) * 300, 1800, 285);
        connect(opVerpflegung_[k], &QRadioButton::clicked, this, [this, k] { opVerpflegung_Click(k); });
    }
    opVerpflegung_[0]->setChecked(true);
    chStandard_ = new QCheckBox(QStringLiteral("Standard"), frame1);
    chStandard_->setObjectName(QStringLiteral("chStandard"));
    platzieren(chStandard_, 120, 900, 1800, 285);
    connect(chStandard_, &QCheckBox::clicked, this, [this] { chStandard_Click(); });
    auto *erklärung = new QLabel(QStringLiteral("Daten für die Verpflegung sind abhängig von der Anzahl der Tage einer "
                                                "Reservierung und der Anzahl der Personen"),
                                 frame1);
    erklärung->setObjectName(QStringLiteral("Label2_1"));
    erklärung->setWordWrap(true);
    erklärung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platzieren(erklärung, 120, 1200, 3760, 900);

    chKeinDatum_ = new QCheckBox(QStringLiteral("Kein Datum ausweisen"), frDaten());
    chKeinDatum_->setObjectName(QStringLiteral("chKeinDatum"));
    platzieren(chKeinDatum_, 4260, 1000, 2400, 285);
    connect(chKeinDatum_, &QCheckBox::toggled, this, [this] { setSchliessenMeldung(QStringLiteral("1")); });

    Hilfe(txtName_, QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein."));
    Hilfe(txtPreis_, QStringLiteral("Einzelpreis des Artikels"));
    Hilfe(txtBemerkung_, QStringLiteral("Feld für Zusatzinformationen."));
    Hilfe(cboMwSt_, QStringLiteral("Löschen von Listeneinträgen mit F2, Ändern mit F3, Hinzufügen mit der Eingabetaste."));
    Hilfe(chKeinDatum_, QStringLiteral("Wenn hier ein Häkchen gesetzt wird, wird das Datum dieses Artikels nicht mit auf "
                                       "den Rechnungen, Angeboten und Bestätigungen ausgewiesen."));
    Hilfe(frame1, QStringLiteral("Wenn Sie Artikel als Verpflegung kennzeichnen, erfolgt die Mengenberechnung "
                                 "automatisch. Sie ist abhängig von Anzahl der Nächte und der Anzahl der Personen."));
    Hilfe(erklärung, QStringLiteral("Dieses Feld darf zum Speichern nicht leer sein."));

    ohneAnführungUndSemikolon(txtName_);
    ohneAnführungUndSemikolon(txtBemerkung_);
    plat::onKeyPress(txtPreis_, [](int &taste) {
        if (taste != 8 && taste != ',' && taste != '.' && (taste < '0' || taste > '9'))
            taste = 0;
    });
    plat::onLostFocus(txtPreis_, [this] {
        Falle([this] {
            const QString t = txtPreis_->text();
            if (plat::isNumericText(t))
                plat::setText(txtPreis_, plat::Format(plat::parseGermanNumber(t), QStringLiteral("#,##0.00")));
        });
    });
    cboMwSt_->beiÄnderung = [this] { setSchliessenMeldung(QStringLiteral("1")); };

    Falle([this] { cboMwSt_->Einrichten(); });
    if (ArtikelID == 0)
        SchlüsselReparieren(32767);
    Form_Load();
}

frmArtikel::~frmArtikel() = default;

// --- the frame's hooks -----------------------------------------------------

QString frmArtikel::ListenAbfrage() const
{
    return QStringLiteral(
        " SELECT tbArtKategorie.IDArtKategorie, tbArtKategorie.ArtKategorie AS Bezeichnung, "
        " format(tbArtKategorie.Preis, '#,##0.00') AS Preis, "
        " tbSteuerschluessel.Steuersatz AS MwSt, tbArtKategorie.Bem_ArtKategorie AS Bemerkung, "
        " CASE WHEN tbArtKategorie.KeinDatum = 0 THEN 'Nein' ELSE 'Ja' END AS [Ohne Datum], "
        " CASE tbArtKategorie.istVerpflegung WHEN 0 THEN 'Keine' WHEN 1 THEN 'Frühstück' "
        " WHEN 2 THEN 'Halbpension' ELSE 'Vollpension' END AS Verpflegung "
        " FROM tbArtKategorie LEFT JOIN tbSteuerschluessel "
        " ON tbArtKategorie.MWST_SL = tbSteuerschluessel.IDSteuerschluessel ");
}

QString frmArtikel::Sortierung(int spalte) const
{
    switch (spalte) {
    case 2: return QStringLiteral(" ORDER BY  tbArtKategorie.Preis");
    case 3: return QStringLiteral(" ORDER BY tbSteuerschluessel.Steuersatz ");
    case 5: return QStringLiteral(" ORDER BY tbArtKategorie.KeinDatum");
    case 6: return QStringLiteral(" ORDER BY tbArtKategorie.istVerpflegung");
    default: return QStringLiteral(" ORDER BY tbArtKategorie.ArtKategorie");
    }
}

void frmArtikel::SpaltenEinrichten()
{
    plat::FlexGrid &g = *gitter();
    const int breiten[] = {0, 1700, 800, 600, 1000, 1200, 1200};
    for (int c = 0; c < 7 && c < g.Cols(); ++c)
        g.setColWidth(c, breiten[c]);
    g.setColAlignment(2, plat::FlexGrid::flexAlignRightCenter);
    g.setColAlignment(3, plat::FlexGrid::flexAlignRightCenter);
}

bool frmArtikel::ZeileInFelder(qint32 i)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(" SELECT tbArtKategorie.IDArtKategorie, tbArtKategorie.ArtKategorie,"
                       " tbArtKategorie.Preis, tbArtKategorie.MWST_SL, tbArtKategorie.Bem_ArtKategorie, "
                       " tbSteuerschluessel.Steuersatz, tbArtKategorie.KeinDatum, tbArtKategorie.istVerpflegung, "
                       " IstStandard  FROM tbArtKategorie LEFT JOIN "
                       " tbSteuerschluessel ON tbArtKategorie.MWST_SL = tbSteuerschluessel.IDSteuerschluessel"
                       " WHERE tbArtKategorie.IDArtKategorie = ?"),
        {i});
    if (rs.eof())
        return false;
    setTxtID(rs.value(0).toString());
    plat::setText(txtName_, textOderLeer(rs.value(1)));
    const QVariant preis = rs.value(2);
    plat::setText(txtPreis_, preis.isNull() ? QString() : plat::Format(preis.toDouble(), QStringLiteral("#,##0.00")));
    plat::setText(txtBemerkung_, textOderLeer(rs.value(4)));
    cboMwSt_->SchlüsselLaden(rs.value(3));
    // The values only: the board-type and standard rules answer the user's
    // clicks, not a load.
    const QVariant standard = rs.value(8);
    chStandard_->setChecked(!standard.isNull() && plat::CLng(standard) == 1);
    const QVariant art = rs.value(7);
    const int k = art.isNull() ? 0 : plat::CLng(art);
    if (k >= 0 && k <= 3)
        opVerpflegung_[k]->setChecked(true);
    else
        for (QRadioButton *o : opVerpflegung_) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    const QVariant keinDatum = rs.value(6);
    chKeinDatum_->setChecked(!keinDatum.isNull() && plat::CDbl(keinDatum) != 0);
    return true;
}

bool frmArtikel::Speichern() { return ArtikelSpeichern(); }

bool frmArtikel::SchliessfrageNötig() const
{
    for (const QString &t : {txtBemerkung_->text(), txtName_->text(), txtPreis_->text(), cboMwSt_->text()})
        if (!t.trimmed().isEmpty())
            return true;
    return false;
}

void frmArtikel::EingabefelderLeeren()
{
    StammdatenFenster::EingabefelderLeeren();
    cboMwSt_->Leeren();
    chStandard_->setChecked(false);
    chKeinDatum_->setChecked(false);
    opVerpflegung_[0]->setChecked(true);
}

void frmArtikel::NachMausAuf() { GeklickteZeileAnzeigenGeschützt(); }

void frmArtikel::GitterFokusZeile() { GeklickteZeileAnzeigenGeschützt(); }

// --- saving ----------------------------------------------------------------------

int frmArtikel::Verpflegung() const
{
    for (int k = 0; k < 4; ++k)
        if (opVerpflegung_[k]->isChecked())
            return k;
    return 0;
}

bool frmArtikel::ArtikelSpeichern()
{
    bool gespeichert = false;
    Falle([&] {
        if (txtName_->text().isEmpty()) {
            plat::msgBox(QStringLiteral("Das Feld 'Bezeichnung' darf zum Speichern nicht leer sein"), plat::vbOKOnly,
                         FensterTitel);
            txtName_->setFocus();
            return;
        }
        // A VAT box naming no rate is refused whichever road led here, and so
        // is a rate that no longer exists: an article keeps a rate it has.
        if (cboMwSt_->MwStSatzBinden()) {
            cboMwSt_->KeinEintragMelden();
            return;
        }
        const QString mwst = cboMwSt_->GebundenerSchlüssel();
        if (!mwst.isEmpty() && !SteuersatzVorhanden(mwst.toInt())) {
            cboMwSt_->refresh();
            cboMwSt_->KeinEintragMelden();
            return;
        }
        if (txtID().isEmpty())
            setTxtID(QStringLiteral("0"));
        const int board = Verpflegung();
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral(" SELECT IDArtKategorie, ArtKategorie, Preis, MWST_SL, Bem_ArtKategorie, Keindatum, "
                           "istVerpflegung ,IstStandard  From tbArtKategorie WHERE IDArtKategorie = ?"),
            {zahl(txtID())});
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        rs.setValue(QStringLiteral("ArtKategorie"), txtName_->text());
        // The price as the user's number text: decimal comma, point between
        // thousands; a text that is no number ends here, before the write.
        rs.setValue(QStringLiteral("Preis"),
                    txtPreis_->text().isEmpty() ? QVariant() : QVariant(plat::CDbl(QVariant(txtPreis_->text()))));
        rs.setValue(QStringLiteral("IstStandard"), chStandard_->isChecked() ? 1 : 0);
        rs.setValue(QStringLiteral("istVerpflegung"), board);
        rs.setValue(QStringLiteral("Bem_ArtKategorie"), txtBemerkung_->text());
        rs.setValue(QStringLiteral("MWST_SL"), mwst.isEmpty() ? QVariant() : QVariant(mwst.toInt()));
        rs.setValue(QStringLiteral("KeinDatum"), chKeinDatum_->isChecked() ? 1 : 0);
        try {
            rs.update();
        } catch (const plat::VbError &e) {
            if (!IstDoppelterWert(e))
                throw;
            // Another article has this name: the typed entries stay for a
            // correction.
            plat::msgBox(kNameVorhanden, plat::vbOKOnly + plat::vbExclamation, FensterTitel);
            txtName_->setFocus();
            txtName_->selectAll();
            return;
        }
        rs.moveToLastModified();
        const qint32 schluessel = plat::CLng(rs.value(QStringLiteral("IDArtKategorie")));
        rs.close();
        setSchliessenMeldung(QStringLiteral("0"));
        Data1().Refresh();
        gespeichert = true;
        ZeileMarkieren(schluessel);
    });
    return gespeichert;
}

// --- board type and standard article -------------------------------------------

qint32 frmArtikel::StandardArtikelFinden(int board)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbArtKategorie.IDArtKategorie, tbArtKategorie.istVerpflegung, "
                       " tbArtKategorie.IstStandard From tbArtKategorie "
                       " WHERE tbArtKategorie.istVerpflegung = ? AND tbArtKategorie.IstStandard = 1"),
        {board});
    if (rs.eof() || rs.value(0).isNull())
        return 0;
    return plat::CLng(rs.value(0));
}

void frmArtikel::StandardPrüfen(int board)
{
    const qint32 s = StandardArtikelFinden(board);
    const qint32 id = zahl(txtID());
    if (s != 0 && (id == 0 || id != s)) {
        chStandard_->setChecked(false);
        plat::msgBox(kStandardVergeben, plat::vbOKOnly);
    }
}

void frmArtikel::opVerpflegung_Click(int k)
{
    Falle([&] {
        if (k >= 1) {
            if (chStandard_->isChecked())
                StandardPrüfen(k);
            chKeinDatum_->setChecked(true);
        } else {
            chStandard_->setChecked(false);
        }
        setSchliessenMeldung(QStringLiteral("1"));
    });
}

void frmArtikel::chStandard_Click()
{
    Falle([&] {
        const int board = Verpflegung();
        if (chStandard_->isChecked() && board >= 1)
            StandardPrüfen(board);
        setSchliessenMeldung(QStringLiteral("1"));
    });
}

// --- the key repair ---------------------------------------------------------------

bool frmArtikel::ArtikeldatenErgaenzen() { return FehlendeSchlüsselVergeben(32767); }

// --- showing ------------------------------------------------------------------------

void frmArtikelZeigen()
{
    frmArtikel fenster(plat::ownerWindow());
    ModalZeigen(fenster, frmArtikel::WährendOffen());
}

} // namespace stavenor
