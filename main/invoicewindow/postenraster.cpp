// The invoice window's item grid: its fill, the two option groups, the row
// selection and the grid's reactions, holding rows back and the status check.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/fensterfalle.h"

#include "main/invoicewindow/postenliste.h"
#include "main/invoicewindow/postenstatus.h"
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/textpruefung.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace stavenor {

namespace {

constexpr qint32 kHellgrün = plat::statecolor::Green;
constexpr qint32 kWeiß = plat::statecolor::White;

// A cell read leniently: empty or no number counts as 0.
qint32 lenient(const QString &text)
{
    return plat::isNumericText(text) ? plat::CLng(QVariant(text)) : 0;
}

// A cell read strictly, as the toggle, the status check and the row search do.
qint32 streng(const QString &text)
{
    return plat::CLng(QVariant(text));
}

bool istPosten(const QString &art)
{
    return art == QStringLiteral("Z") || art == QStringLiteral("G");
}

} // namespace

QString Rechnungsfenster::zelle(int zeile, int spalte) const
{
    if (!grid_ || zeile < 0 || zeile >= grid_->Rows() || spalte < 0 || spalte >= grid_->Cols())
        return QString();
    return grid_->TextMatrix(zeile, spalte);
}

// --- Fill -----------------------------------------------------------------------------------------

void Rechnungsfenster::FlexgridFüllenPosten(qint32 ID, qint32 IDAdrRE, bool NurEinzel)
{
    Q_UNUSED(ID);
    if (!grid_)
        return;
    const QString H = GeladenesHauptfenster() ? GeladenesHauptfenster()->ZimmerÜberschriftText() : QString();
    programmBewegung_ = true;
    try {
        TitelZimmer.clear();
        grid_->setRedraw(false);
        grid_->setRows(2);
        grid_->Clear();
        grid_->resetPosition();
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
        grid_->setFormatString(PostenFormat(H));
        // The print state the window writes into column 5.
        plat::markProgramTexts(grid_, {QStringLiteral("Warten"), QStringLiteral("Nein")});
        const QList<int> breiten = PostenBreiten(RechnungsspaltenLesen());
        for (int i = 0; i < grid_->Cols() && i < breiten.size(); ++i)
            grid_->setColWidth(i, breiten[i]);

        PostenAuswahl auswahl;
        auswahl.IDBelegung = IDBelegung;
        auswahl.IDAdrRE = IDAdrRE;
        auswahl.NurEinzel = NurEinzel;
        auswahl.Ist_Angebot = Ist_Angebot;
        TitelZimmer = PostenLesen(auswahl, [this](const QStringList &zellen) {
            grid_->AddItem(zellen.join(QLatin1Char('\t')));
        });
        if (grid_->Rows() > 2)
            grid_->RemoveItem(1);
        grid_->resetPosition();
        QString überschrift = H;
        überschrift.remove(QLatin1Char(':'));
        dialog_->setWindowTitle(QStringLiteral("Rechnungen für ") + überschrift + QLatin1Char(':') + TitelZimmer);
    } catch (const plat::VbError &e) {
        grid_->setRedraw(true);
        programmBewegung_ = false;
        AnsichtGesperrt = FilterGesperrt = false;
        FehlerMelden(e);
        return;
    }
    grid_->setRedraw(true);
    programmBewegung_ = false;
    AnsichtGesperrt = FilterGesperrt = false;
}

void Rechnungsfenster::NeuFüllen()
{
    const qint32 adresse =
        option(QStringLiteral("opRePosten"), 1)->isChecked() ? plat::CLng(QVariant(cboGastNeu())) : 0;
    FlexgridFüllenPosten(lenient(Text(QStringLiteral("txtIDBelegung"))), adresse,
                         option(QStringLiteral("opAnzeige"), 1)->isChecked());
    FlexgridAuswählenPosten(lenient(Text(QStringLiteral("txtIDBelegung"))));
}

// --- Option groups -----------------------------------------------------------------------------

void Rechnungsfenster::opAnzeige_Click(int index)
{
    if (AnsichtGesperrt)
        return;
    FilterGesperrt = true;
    mitFalle([&] {
        optionSetzen(QStringLiteral("opRePosten"), 0);
        const QString zelle0 = zelle(grid_->Row(), 0);
        if (!zelle0.isEmpty()) {
            const qint32 id = streng(zelle0);
            FlexgridFüllenPosten(id, 0, index == 1);
            FlexgridAuswählenPosten(id);
            if (index == 1)
                Klickreaktion();
        }
    });
    FilterGesperrt = false;
}

void Rechnungsfenster::opRePosten_Click(int index)
{
    if (FilterGesperrt)
        return;
    AnsichtGesperrt = true;
    mitFalle([&] {
        optionSetzen(QStringLiteral("opAnzeige"), 0);
        PostenFiltern(index == 1);
        if (!FilterAuswahlAus)
            FlexgridAuswählenPosten(0);
    });
    AnsichtGesperrt = false;
}

void Rechnungsfenster::PostenFiltern(bool filtern)
{
    const qint32 adresse = plat::CLng(QVariant(cboGastNeu()));
    const bool gesperrt = AnsichtGesperrt;
    AnsichtGesperrt = true;
    optionSetzen(QStringLiteral("opAnzeige"), 0);
    AnsichtGesperrt = gesperrt;
    FlexgridFüllenPosten(lenient(Text(QStringLiteral("txtIDBelegung"))), filtern ? adresse : 0, false);
}

void Rechnungsfenster::VorgabeDialog()
{
    mitFalle([] {
        const int antwort = plat::msgBox(
            QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Rechnungsformular beim Öffnen auch alle "
                           "zugehörigen Blockbuchungen anzeigt oder ") +
                QStringLiteral(" ob nur die Daten der gewählten Reservierung angezeigt werden sollen. Wählen Sie 'Nein' "
                               "für alle zugehörigen Reservierungen oder 'Ja' für nur eine Reservierung."),
            plat::vbYesNoCancel | plat::vbQuestion, QStringLiteral("Vorgabe beim Öffnen"));
        if (antwort == plat::vbYes)
            RechnungsParameterSetzen(QStringLiteral("AuchBlock"), QStringLiteral("Ja"));
        else if (antwort == plat::vbNo)
            RechnungsParameterSetzen(QStringLiteral("AuchBlock"), QStringLiteral("Nein"));
    });
}

// --- Row selection ----------------------------------------------------------------------------

void Rechnungsfenster::StatusRegel(int zeile)
{
    const bool abgerechnetOhneBeleg =
        zelle(zeile, 5) == QStringLiteral("Ja") && plat::Val(Text(QStringLiteral("txtRenummer"))) == 0;
    TextSetzen(QStringLiteral("txtStatus"), abgerechnetOhneBeleg ? QStringLiteral("BG") : zelle(zeile, 1));
}

void Rechnungsfenster::FlexgridAuswählenPosten(qint32 ID)
{
    if (AngebotBestätigungLäuft || BelegLaufAktiv || !grid_)
        return;
    mitFalle([&] {
        const int zeilen = grid_->Rows();
        if (zeilen == 1)
            return;
        for (int r = 1; r < zeilen; ++r)
            if (grid_->TextMatrix(r, 1) == QStringLiteral("B"))
                for (int c = 1; c <= 14; ++c)
                    grid_->setCellFontBoldAt(r, c, true);

        int r = 1;
        if (ID != 0 && !grid_->TextMatrix(1, 0).isEmpty())
            while (r < zeilen - 1 && streng(grid_->TextMatrix(r, 0)) != ID)
                ++r;
        // The row selection loads the row itself; the grid's reactions stay
        // out of the move.
        if (grid_->Row() > 0 && grid_->Col() > 0)
            grid_->setCellBackColorAt(grid_->Row(), grid_->Col(), kWeiß);
        programmBewegung_ = true;
        grid_->setRow(r);
        grid_->setCol(3);
        programmBewegung_ = false;
        grid_->setCellBackColorAt(r, 3, kHellgrün);
        if (zeilen > 14 && r != 1 && ID != 0)
            grid_->setTopRow(r - 1);

        if (grid_->TextMatrix(r, 1) == QStringLiteral("B")) {
            TextSetzen(QStringLiteral("txtIDBelegung"), grid_->TextMatrix(r, 0));
            const QString id = Text(QStringLiteral("txtIDBelegung"));
            const QString renummer =
                id.isEmpty() ? QStringLiteral("0") : QString::number(objRechnung().RechnungFinden(streng(id), 0));
            TextSetzen(QStringLiteral("txtRenummer"), renummer);
        } else {
            TextSetzen(QStringLiteral("txtID"), grid_->TextMatrix(r, 0));
            // The field holds "0" for an empty value.
            const QString text = Text(QStringLiteral("txtID"));
            const qint32 id = text.isEmpty() ? 0 : streng(text);
            if (text.isEmpty())
                TextSetzen(QStringLiteral("txtID"), QStringLiteral("0"));
            const QString renummer = id == 0 ? QStringLiteral("0") : QString::number(objRechnung().RechnungFinden(0, id));
            TextSetzen(QStringLiteral("txtRenummer"), renummer);
        }
        StatusRegel(r);
        if (Text(QStringLiteral("txtStatus")) == QStringLiteral("Z"))
            DatenübergabeArtikel(grid_->TextMatrix(r, 0));
    });
}

// --- Reactions of the grid ---------------------------------------------------------------------

void Rechnungsfenster::Auswahlwechsel()
{
    if (programmBewegung_ || !grid_)
        return;
    mitFalle([this] {
        const int r = grid_->Row();
        if (lenient(zelle(r, 0)) != 0) {
            if (!istPosten(zelle(r, 1))) {
                TextSetzen(QStringLiteral("txtIDBelegung"), zelle(r, 0));
                LeerenPosten();
                TextSetzen(QStringLiteral("txtID"), QStringLiteral("0"));
                const qint32 id = lenient(Text(QStringLiteral("txtIDBelegung")));
                TextSetzen(QStringLiteral("txtRenummer"), QString::number(objRechnung().RechnungFinden(id, 0)));
            } else {
                TextSetzen(QStringLiteral("txtID"), zelle(r, 0));
                DatenübergabeArtikel(zelle(r, 0));
                const qint32 id = lenient(Text(QStringLiteral("txtID")));
                TextSetzen(QStringLiteral("txtRenummer"), QString::number(objRechnung().RechnungFinden(0, id)));
            }
            StatusRegel(r);
            // A row without ID (the blank row of an empty listing) leaves the
            // room and the chosen billing address as they are.
            TextSetzen(QStringLiteral("txtZimmer"), zelle(r, 9));
            cboGastNeuSetzen(zelle(r, 2));
        }
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    });
}

void Rechnungsfenster::Klickreaktion()
{
    if (programmBewegung_ || !grid_)
        return;
    mitFalle([this] {
        const int r = grid_->Row();
        if (lenient(zelle(r, 0)) == 0) {
            TextSetzen(QStringLiteral("txtIDBelegung"), QStringLiteral("0"));
            TextSetzen(QStringLiteral("txtAlleBelegungen"), QString());
        } else {
            if (!istPosten(zelle(r, 1))) {
                TextSetzen(QStringLiteral("txtIDBelegung"), zelle(r, 0));
                qint32 id = lenient(Text(QStringLiteral("txtIDBelegung")));
                TextSetzen(QStringLiteral("txtAlleBelegungen"), objRechnung().AlleBelegungenAufListen(id, 0));
                LeerenPosten();
                TextSetzen(QStringLiteral("txtID"), QStringLiteral("0"));
                id = lenient(Text(QStringLiteral("txtIDBelegung")));
                TextSetzen(QStringLiteral("txtRenummer"), QString::number(objRechnung().RechnungFinden(id, 0)));
                StatusRegel(r);
            } else {
                TextSetzen(QStringLiteral("txtID"), zelle(r, 0));
                qint32 keine = 0;
                TextSetzen(QStringLiteral("txtAlleBelegungen"),
                           objRechnung().AlleBelegungenAufListen(keine, lenient(Text(QStringLiteral("txtID")))));
            }
            TextSetzen(QStringLiteral("txtZimmer"), zelle(r, 9));
            cboGastNeuSetzen(zelle(r, 2));
        }
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
        SteuerelementeAktualisieren();
    });
}

void Rechnungsfenster::ZelleBetreten()
{
    if (!grid_)
        return;
    if (grid_->Row() > 0 && grid_->Col() > 0)
        grid_->setCellBackColorAt(grid_->Row(), grid_->Col(), kHellgrün);
}

void Rechnungsfenster::ZelleVerlassen()
{
    if (!grid_)
        return;
    const int zeile = grid_->Row();
    const int spalte = grid_->Col();
    if (!programmBewegung_) {
        mitFalle([this] {
            const QString meldung = QStringLiteral("txtSchliessenMeldung");
            if (plat::Val(Text(meldung)) == 1 && !knopf(QStringLiteral("cmdSpeichern"))->isEnabled())
                TextSetzen(meldung, QStringLiteral("0"));
            if (plat::Val(Text(meldung)) != 1)
                return;
            if (plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"), plat::vbYesNo, FensterTitel) ==
                plat::vbYes) {
                plat::press(knopf(QStringLiteral("cmdSpeichern")));
            } else {
                LeerenPosten();
                NeuFüllen();
                TextSetzen(meldung, QStringLiteral("0"));
            }
        });
    }
    if (grid_ && zeile > 0 && spalte > 0 && zeile < grid_->Rows() && spalte < grid_->Cols())
        grid_->setCellBackColorAt(zeile, spalte, kWeiß);
}

void Rechnungsfenster::Umschalten()
{
    if (!grid_ || grid_->Col() != 5)
        return;
    mitFalle([this] {
        const int von = std::min(grid_->Row(), grid_->RowSel());
        const int bis = std::max(grid_->Row(), grid_->RowSel());
        const bool stayGewählt = Text(QStringLiteral("txtStatus")) == QStringLiteral("B");
        for (int i = von; i <= bis; ++i) {
            const qint32 id = streng(zelle(i, 0));
            const bool belegung = !istPosten(zelle(i, 1));
            if (!stayGewählt && AufDokument(belegung, id))
                continue;
            const QString stand = zelle(i, 5);
            QPushButton *ohneDruck = knopf(QStringLiteral("cmdEinzelRechnung"), 0);
            QPushButton *bestätigung = knopf(QStringLiteral("cmdEinzelRechnung"), 2);
            QPushButton *drucken = knopf(QStringLiteral("cmdDrucken"));
            QPushButton *angebot = knopf(QStringLiteral("cmdAngebot"));
            if (stand == QStringLiteral("Nein")) {
                grid_->setTextMatrix(i, 5, QStringLiteral("Warten"));
                ohneDruck->setEnabled(false);
                if (Ist_Angebot) {
                    angebot->setVisible(false);
                } else {
                    drucken->setEnabled(false);
                    bestätigung->setVisible(false);
                }
            } else if (stand == QStringLiteral("Warten")) {
                grid_->setTextMatrix(i, 5, QStringLiteral("Nein"));
                if (Ist_Angebot) {
                    drucken->setEnabled(false);
                    bestätigung->setVisible(false);
                    angebot->setVisible(true);
                } else {
                    drucken->setEnabled(true);
                    bestätigung->setVisible(true);
                    ohneDruck->setEnabled(true);
                }
            } else if (stand == QStringLiteral("Ja")) {
                drucken->setEnabled(true);
                bestätigung->setVisible(false);
            }
            const QString neu = zelle(i, 5);
            if (neu == QStringLiteral("Ja"))
                continue;
            if (belegung) {
                TextSetzen(QStringLiteral("txtIDBelegung"), zelle(i, 0));
                objRechnung().WartenNeinSetzen(id, 0, neu);
            } else {
                TextSetzen(QStringLiteral("txtID"), zelle(i, 0));
                objRechnung().WartenNeinSetzen(0, id, neu);
            }
        }
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    });
}

void Rechnungsfenster::RechteMaustaste(int button)
{
    if (!grid_ || button != plat::vbRightButton)
        return;
    const int r = grid_->Row();
    if (zelle(r, 5) != QStringLiteral("Ja") && zelle(r, 1) == QStringLiteral("B") &&
        plat::Val(Text(QStringLiteral("txtIDBelegung"))) > 0)
        kontext_->popup(QCursor::pos());
}

// --- Status check ------------------------------------------------------------------------------------

void Rechnungsfenster::StatusKontrollieren()
{
    if (!grid_)
        return;
    try {
        QList<StatusZeile> zeilen;
        for (int i = 1; i < grid_->Rows(); ++i)
            zeilen.append({grid_->TextMatrix(i, 1) == QStringLiteral("B"), streng(grid_->TextMatrix(i, 0))});
        const int anzahl = StatusAbweichungenZählen(zeilen);
        if (anzahl == 0) {
            plat::msgBox(QStringLiteral("Alle Status sind korrekt"));
            return;
        }
        const QString frage = QStringLiteral("Es ") + (anzahl == 1 ? QStringLiteral("ist ") : QStringLiteral("sind ")) +
                              QString::number(anzahl) + QLatin1Char(' ') +
                              (anzahl == 1 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge")) +
                              QStringLiteral(" betroffen. Möchten Sie den Status jetzt ändern?");
        if (plat::msgBox(frage, plat::vbOKCancel, QStringLiteral("Datenpflege")) != plat::vbOK)
            return;
        StatusAbweichungenZurücksetzen(zeilen);
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, QStringLiteral("Datenpflege"));
        return;
    }
    NeuFüllen();
    SteuerelementeAktualisieren();
}

} // namespace stavenor
