// The lookup-list windows.
#include "address/lookups/nachschlagefenster.h"
#include "data/katalog.h"
#include "platform/gui/controlstate.h"

#include "address/lookups/clslaenderdaten.h"
#include "address/lookups/frmkategorie.h"
#include "address/records/fehlerfalle.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "common/textzeichen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/mauszeiger.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace vovizu {

namespace {

using plat::ControlKind;
using plat::ControlSpec;

QPointer<frmNachschlagliste> offen;

const QString kFrage = QStringLiteral("Änderungen oder neue Daten speichern?");
const QString kHilfeBereinigen =
    QStringLiteral("Ändern Sie eine falsche Anrede (z.B. Fra = Frau), so dass sie korrekt ist, und benutzen danach "
                   "diese Schaltfläche, um doppelte Anreden zu löschen.");

// The layout in twips: the grid at the top left with its heading buttons
// over row 0 (12 rows in view, the heading row counted), the input fields
// below it, the buttons to the right.
constexpr int kLinks = 120, kGitterOben = 420, kGitterHöhe = 12 * 240 + 60, kRand = 30, kRollbalken = 330;
constexpr int kFelderOben = kGitterOben + kGitterHöhe + 120, kKnopfBreite = 3100, kKnopfHöhe = 375;

// The key of a grid cell's text, 0 for none.
qint32 schlüsselVon(const QString &text)
{
    return plat::CLng(plat::Val(text));
}

} // namespace

frmNachschlagliste::frmNachschlagliste(const Nachschlagliste &l, QWidget *parent) : QDialog(parent), l_(l)
{
    setObjectName(l_.Fenster);
    setWindowTitle(l_.Caption);
    setModal(true);
    const bool zweit = !l_.ZweitFeld.isEmpty();
    const int gitterBreite = std::max(l_.Breite1 + l_.Breite2, 2500) + kRollbalken;
    const int knopfLinks = kLinks + gitterBreite + 240;
    const int höhe = kFelderOben + 255 + 315 + (l_.Bereinigung ? 1080 : 240);

    QList<ControlSpec> specs{
        {QStringLiteral("Label5"), ControlKind::Label, l_.Überschrift, {kLinks, 60, gitterBreite, 300}},
        {QStringLiteral("cmdAbkürzungSort"), ControlKind::CommandButton, l_.Kopf1,
         {kLinks + kRand, kGitterOben + kRand, l_.Breite1, 240}},
        {QStringLiteral("Label1"), ControlKind::Label, l_.NameLabel, {kLinks, kFelderOben, l_.Breite1, 240}},
        {QStringLiteral("txtName"), ControlKind::TextBox, QString(), {kLinks, kFelderOben + 255, l_.Breite1, 315}, 0},
        {QStringLiteral("CmdNeueDaten"), ControlKind::CommandButton, l_.NeuCaption,
         {knopfLinks, kGitterOben, kKnopfBreite, kKnopfHöhe}, 2},
        {QStringLiteral("cmdSpeichern"), ControlKind::CommandButton, QStringLiteral("&Speichern"),
         {knopfLinks, kGitterOben + 480, kKnopfBreite, kKnopfHöhe}, 3},
        {QStringLiteral("cmdLöschen"), ControlKind::CommandButton, QStringLiteral("&Löschen"),
         {knopfLinks, kGitterOben + 960, kKnopfBreite, kKnopfHöhe}, 4},
    };
    if (zweit) {
        const int links = kLinks + l_.Breite1 + 60;
        specs << ControlSpec{QStringLiteral("cmdRegionSort"), ControlKind::CommandButton, l_.Kopf2,
                             {kLinks + kRand + l_.Breite1, kGitterOben + kRand, l_.Breite2, 240}}
              << ControlSpec{QStringLiteral("Label2"), ControlKind::Label, l_.ZweitLabel,
                             {links, kFelderOben, std::max(l_.Breite2 + kRollbalken, 1800), 240}}
              << ControlSpec{QStringLiteral("txtBemerkung"), ControlKind::TextBox, QString(),
                             {links, kFelderOben + 255, l_.Breite2 + kRollbalken - 60, 315}, 1};
    }
    if (l_.Bereinigung)
        specs << ControlSpec{QStringLiteral("cmdKeinePuplikate"), ControlKind::CommandButton,
                             QStringLiteral("&Duplikate bereinigen"),
                             {knopfLinks, kGitterOben + 1440, kKnopfBreite, kKnopfHöhe}, 5}
              << ControlSpec{QStringLiteral("lbHilfe"), ControlKind::Label, QString(),
                             {kLinks, kFelderOben + 690, knopfLinks + kKnopfBreite - kLinks, 720}};
    if (l_.SchliessenCaption.isEmpty())
        specs << ControlSpec{QStringLiteral("cmdSchliessen"), ControlKind::PictureButton, QString(),
                             {knopfLinks + kKnopfBreite - 495, kFelderOben + 150, 495, 420}, 6};
    else
        specs << ControlSpec{QStringLiteral("cmdSchliessen"), ControlKind::CommandButton, l_.SchliessenCaption,
                             {knopfLinks, kFelderOben + 255, kKnopfBreite, kKnopfHöhe}, 6};
    form_ = plat::buildForm(this, specs);
    setFixedSize(plat::twipsToPixels(knopfLinks + kKnopfBreite + 120), plat::twipsToPixels(höhe));

    auto *überschrift = form_.get<QLabel>(QStringLiteral("Label5"));
    QFont fett = überschrift->font();
    fett.setBold(true);
    überschrift->setFont(fett);
    // The heading buttons carry their captions in the grid's narrow columns.
    for (const char *kopf : {"cmdAbkürzungSort", "cmdRegionSort"})
        if (QWidget *k = control(QString::fromUtf8(kopf))) {
            QFont klein = k->font();
            klein.setPointSizeF(klein.pointSizeF() * 0.85);
            k->setFont(klein);
        }
    if (auto *icon = form_.get<QToolButton>(QStringLiteral("cmdSchliessen")))
        icon->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    gitter_ = new plat::FlexGrid(this);
    gitter_->setObjectName(l_.Gitter);
    plat::setTwipsRect(gitter_, {kLinks, kGitterOben, gitterBreite, kGitterHöhe});
    gitter_->lower();
    gitter_->setCols(zweit ? 3 : 2);
    gitter_->setFixedCols(0);

    txtName_ = form_.get<QLineEdit>(QStringLiteral("txtName"));
    txtBemerkung_ = form_.get<QLineEdit>(QStringLiteral("txtBemerkung"));
    lbHilfe_ = form_.get<QLabel>(QStringLiteral("lbHilfe"));
    if (lbHilfe_)
        lbHilfe_->setWordWrap(true);
    // The two boxes take no more characters than their fields.
    if (txtName_)
        plat::setMaxChars(txtName_, data::Textlänge(l_.Tabelle, l_.TextFeld));
    if (txtBemerkung_ && !l_.ZweitFeld.isEmpty())
        plat::setMaxChars(txtBemerkung_, data::Textlänge(l_.Tabelle, l_.ZweitFeld));
    for (QLineEdit *feld : {txtName_, txtBemerkung_}) {
        if (!feld)
            continue;
        plat::onChange(feld, [this] { txtSchliessenMeldung_ = QStringLiteral("1"); });
        plat::onGotFocus(feld, [feld] { feld->selectAll(); });
        plat::onKeyPress(feld, [](int &zeichen) {
            if (TextzeichenVerweigert(zeichen))
                zeichen = 0;
        });
    }
    if (l_.SchlüsselVorschlagen)
        plat::onLostFocus(txtName_, [this] { txtName_LostFocus(); });

    auto knopf = [this](const char *name, void (frmNachschlagliste::*handler)()) {
        if (auto *b = qobject_cast<QAbstractButton *>(control(QString::fromUtf8(name)))) {
            if (auto *p = qobject_cast<QPushButton *>(b))
                p->setAutoDefault(false);
            plat::onClick(b, [this, handler] { (this->*handler)(); });
        }
    };
    knopf("cmdAbkürzungSort", &frmNachschlagliste::cmdAbkürzungSort_Click);
    knopf("cmdRegionSort", &frmNachschlagliste::cmdRegionSort_Click);
    knopf("CmdNeueDaten", &frmNachschlagliste::CmdNeueDaten_Click);
    knopf("cmdSpeichern", &frmNachschlagliste::cmdSpeichern_Click);
    knopf("cmdLöschen", &frmNachschlagliste::cmdLöschen_Click);
    knopf("cmdKeinePuplikate", &frmNachschlagliste::cmdKeinePuplikate_Click);
    if (QWidget *schliessen = control(QStringLiteral("cmdSchliessen")))
        plat::onClick(schliessen, [this] { close(); });
    if (lbHilfe_)
        plat::setHelpLine(control(QStringLiteral("cmdKeinePuplikate")), lbHilfe_, kHilfeBereinigen);
    // The window opens with the focus in the grid, so that the input fields
    // see it arrive.
    gitter_->setFocus();
    connect(gitter_, &plat::FlexGrid::SelChange, this, [this] { Falle([this] { Gitter_SelChange(); }); });
    connect(gitter_, &plat::FlexGrid::Click, this, [this] { Falle([this] { Gitter_Click(); }); });
    offen = this;
}

frmNachschlagliste::~frmNachschlagliste() = default;

frmNachschlagliste *frmNachschlagliste::Offen()
{
    return offen.data();
}

QWidget *frmNachschlagliste::control(const QString &name) const
{
    if (name == l_.Gitter)
        return gitter_;
    return form_.control(name);
}

bool frmNachschlagliste::Falle(const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void frmNachschlagliste::SteuerelementeErgänzen(const QList<plat::ControlSpec> &specs)
{
    const plat::Form weitere = plat::buildForm(this, specs);
    for (QWidget *w : weitere.controls()) {
        const QVariant index = w->property("Index");
        form_.add({w->objectName(), index.isValid() ? index.toInt() : -1}, w);
    }
}

void frmNachschlagliste::Zuordnen(qint32 id)
{
    gewählt_ = id;
    if (l_.Zuordnen)
        *l_.Zuordnen = id;
}

// --- loading, filling, selecting ----------------------------------------------

void frmNachschlagliste::Form_Load()
{
    Falle([this] {
        txtSortMerken_ = QStringLiteral("1");
        FlexgridFüllen(0);
        Zuordnen(0);
        const qint32 id = schlüsselVon(gitter_->TextMatrix(gitter_->Row(), 0));
        if (id != 0) {
            Zuordnen(id);
            Datenübergabe(id);
        }
        txtSchliessenMeldung_ = QStringLiteral("0");
    });
    if (l_.LadenZeigerNormal)
        plat::normalerZeiger();
}

void frmNachschlagliste::FlexgridFüllen(qint32 ID)
{
    {
        // The grid's events wait until the rows are in place.
        füllt_ = true;
        struct Ende {
            bool &f;
            ~Ende() { f = false; }
        } ende{füllt_};
        const QList<Listeneintrag> einträge = EinträgeLesen(DBLokal(), l_, txtSortMerken_);
        gitter_->setRedraw(false);
        gitter_->setRows(l_.NurKopfzeile ? 1 : 2);
        gitter_->Clear();
        const bool zweit = !l_.ZweitFeld.isEmpty();
        gitter_->setColWidth(0, 0);
        gitter_->setColWidth(1, l_.Breite1);
        if (zweit)
            gitter_->setColWidth(2, l_.Breite2);
        for (int c = 0; c < gitter_->Cols(); ++c)
            gitter_->setCellFontBoldAt(0, c, true);
        for (const Listeneintrag &e : einträge) {
            QString zeile = QString::number(e.ID) + QLatin1Char('\t') + e.Text;
            if (zweit)
                zeile += QLatin1Char('\t') + e.Zweit;
            gitter_->AddItem(zeile);
        }
        if (!l_.NurKopfzeile && !einträge.isEmpty())
            gitter_->RemoveItem(1);
        for (int c = 0; c < gitter_->Cols(); ++c)
            gitter_->setColAlignment(c, plat::FlexGrid::flexAlignLeftCenter);
        gitter_->setRedraw(true);
    }
    ZeileAuswählen(ID);
}

void frmNachschlagliste::ZeileAuswählen(qint32 ID)
{
    const int vorher = auswahlen_;
    const int letzteSpalte = gitter_->Cols() - 1;
    const bool zeilen = gitter_->Rows() > 1;
    if (ID == 0) {
        if (zeilen) {
            gitter_->setRow(1);
            gitter_->setCol(0);
            gitter_->setColSel(letzteSpalte);
        }
    } else if (zeilen) {
        int zeile = 1;
        while (zeile < gitter_->Rows() - 1 && schlüsselVon(gitter_->TextMatrix(zeile, 0)) != ID)
            ++zeile;
        gitter_->setRow(zeile);
        gitter_->setCol(0);
        gitter_->setColSel(letzteSpalte);
        if (gitter_->Rows() > 12)
            gitter_->setTopRow(std::max(1, zeile - 1));
    }
    // The selection follows also when the refilled grid kept its current
    // row, so that the row's entry is loaded all the same.
    if (zeilen && auswahlen_ == vorher)
        Gitter_SelChange();
    Zuordnen(ID);
}

void frmNachschlagliste::Gitter_SelChange()
{
    if (füllt_)
        return;
    ++auswahlen_;
    const qint32 id = schlüsselVon(gitter_->TextMatrix(gitter_->Row(), 0));
    Zuordnen(id);
    if (id != 0)
        Datenübergabe(id);
}

void frmNachschlagliste::Gitter_Click()
{
    // A click on the heading row or below the rows chooses no entry.
    const int zeile = gitter_->MouseRow();
    const qint32 id = zeile >= 1 && zeile == gitter_->Row() ? schlüsselVon(gitter_->TextMatrix(zeile, 0)) : 0;
    Zuordnen(id);
    if (id != 0)
        Datenübergabe(id);
    txtSchliessenMeldung_ = QStringLiteral("0");
}

void frmNachschlagliste::Datenübergabe(qint32 i)
{
    auto laden = [&] {
        const std::optional<Listeneintrag> e = EintragLesen(DBLokal(), l_, i);
        if (!e)
            return;
        txtID_ = QString::number(e->ID);
        plat::setText(txtName_, e->Text);
        if (txtBemerkung_)
            plat::setText(txtBemerkung_, e->Zweit);
        txtSchliessenMeldung_ = QStringLiteral("0");
    };
    if (l_.LadefehlerMelden)
        Falle(laden);
    else
        laden();
}

// --- the commands ------------------------------------------------------------------

void frmNachschlagliste::Sortieren(const QString &code)
{
    Falle([&] {
        const qint32 id = schlüsselVon(txtID_);
        txtSortMerken_ = code;
        FlexgridFüllen(id);
    });
}

void frmNachschlagliste::cmdAbkürzungSort_Click()
{
    Sortieren(QStringLiteral("1"));
}

void frmNachschlagliste::cmdRegionSort_Click()
{
    Sortieren(QStringLiteral("2"));
}

void frmNachschlagliste::FelderLeeren()
{
    txtID_.clear();
    if (txtBemerkung_)
        plat::setText(txtBemerkung_, QString());
    plat::setText(txtName_, QString());
}

void frmNachschlagliste::CmdNeueDaten_Click()
{
    Falle([this] {
        if (!txtName_->text().isEmpty() && txtSchliessenMeldung_ == QLatin1String("1")
            && plat::msgBox(kFrage, plat::vbYesNo, QStringLiteral("Änderungen speichern")) == plat::vbYes)
            Speichern();
        FelderLeeren();
        txtName_->setFocus();
    });
}

void frmNachschlagliste::cmdSpeichern_Click()
{
    Falle([this] {
        Speichern();
        txtSchliessenMeldung_ = QStringLiteral("0");
    });
}

bool frmNachschlagliste::Speichern()
{
    // Every road into the save (the button, its access key, the questions of
    // "Neu" and of closing) first checks the field holding the focus as
    // leaving it would: a new country's name proposes its key.
    if (!plat::checkFocusedControl(this))
        return false;
    return txtID_.isEmpty() ? DatensatzNeu() : DatensatzÄndern();
}

bool frmNachschlagliste::EingabenVollständig(const QString &leerText)
{
    if (txtName_->text().isEmpty()) {
        plat::msgBox(leerText, plat::vbOKOnly, MeldungsTitel);
        return false;
    }
    if (!l_.LeerZweit.isEmpty() && txtBemerkung_->text().isEmpty()) {
        plat::msgBox(l_.LeerZweit, plat::vbOKOnly, MeldungsTitel);
        return false;
    }
    return true;
}

bool frmNachschlagliste::DatensatzÄndern()
{
    if (!EingabenVollständig(l_.LeerText))
        return false;
    auto schreiben = [this] {
        const qint32 id = schlüsselVon(txtID_);
        // An entry another workstation deleted meanwhile is left alone.
        if (EintragSchreiben(DBLokal(), l_, id, txtName_->text(), txtBemerkung_ ? txtBemerkung_->text() : QString()))
            FlexgridFüllen(id);
    };
    if (l_.SchreibfehlerMelden)
        return Falle(schreiben);
    schreiben();
    return true;
}

bool frmNachschlagliste::DatensatzNeu()
{
    if (!EingabenVollständig(l_.LeerTextNeu))
        return false;
    const qint32 id =
        EintragEinfügen(DBLokal(), l_, txtName_->text(), txtBemerkung_ ? txtBemerkung_->text() : QString());
    FelderLeeren();
    FlexgridFüllen(id);
    return true;
}

void frmNachschlagliste::cmdLöschen_Click()
{
    Falle([this] {
        txtSchliessenMeldung_ = QStringLiteral("1");
        const qint32 id = schlüsselVon(gitter_->TextMatrix(gitter_->Row(), 0));
        if (id == 0)
            return;
        if (EintragVerwendet(DBLokal(), l_, id)) {
            plat::msgBox(l_.InGebrauch, plat::vbOKOnly, MeldungsTitel);
            return;
        }
        if (plat::msgBox(QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden"),
                         plat::vbYesNo + plat::vbQuestion, MeldungsTitel) != plat::vbYes)
            return;
        // Tested again with the deletion, in case another workstation has
        // used the entry while the question was open.
        if (!EintragLöschenWennFrei(DBLokal(), l_, id)) {
            plat::msgBox(l_.InGebrauch, plat::vbOKOnly, MeldungsTitel);
            return;
        }
        FelderLeeren();
        FlexgridFüllen(0);
    });
}

void frmNachschlagliste::cmdKeinePuplikate_Click()
{
    Sanduhr sanduhr;
    Falle([this] {
        AnredenBereinigen(DBLokal());
        FlexgridFüllen(0);
    });
}

void frmNachschlagliste::txtName_LostFocus()
{
    if (!l_.SchlüsselVorschlagen || schlüsselVon(txtID_) != 0)
        return;
    Falle([this] { plat::setText(txtBemerkung_, QString::number(clsLänderdaten(DBLokal()).NächsterSchlüssel())); });
}

// --- closing -------------------------------------------------------------------------

bool frmNachschlagliste::SchliessenPrüfen()
{
    bool schliessen = true;
    Falle([&] {
        const bool eingaben = !txtName_->text().isEmpty() || (txtBemerkung_ && !txtBemerkung_->text().isEmpty());
        if (txtSchliessenMeldung_ == QLatin1String("0") || !eingaben)
            return;
        const int stil = plat::vbYesNoCancel + plat::vbQuestion;
        const int antwort = l_.SchliessfrageOhneTitel ? plat::msgBox(kFrage, stil, plat::emptyTitle)
                                                      : plat::msgBox(kFrage, stil, MeldungsTitel);
        if (antwort == plat::vbYes) {
            // A save that is refused or fails keeps the window open, so that
            // nothing typed is lost.
            schliessen = false;
            schliessen = Speichern();
        } else if (antwort == plat::vbCancel) {
            schliessen = false;
        }
    });
    if (schliessen || l_.AuffrischenNachAbbruch)
        Auffrischen();
    return schliessen;
}

void frmNachschlagliste::Auffrischen()
{
    if (!DetailfensterGeladen)
        return;
    if (frmAdressDetail *detail = frmAdressDetail::Instanz())
        detail->ListeNeuAuflösen(l_.Daten);
}

void frmNachschlagliste::reject()
{
    close();
}

void frmNachschlagliste::closeEvent(QCloseEvent *event)
{
    if (!SchliessenPrüfen()) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

// --- opening ----------------------------------------------------------------------

QString LookupFensterTitel(const QString &name)
{
    if (name == QLatin1String("frmKategorie"))
        return KategorienfensterTitel;
    const Nachschlagliste *l = NachschlaglisteVon(name);
    return l ? l->Caption : QString();
}

std::function<void(const QString &)> &LookupFensterWährendOffen()
{
    static std::function<void(const QString &)> während;
    return während;
}

namespace {

void zeigen(frmNachschlagliste &fenster, const QString &name)
{
    fenster.Form_Load();
    if (!LookupFensterWährendOffen()) {
        fenster.exec();
        return;
    }
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    LookupFensterWährendOffen()(name);
    if (fenster.isVisible())
        fenster.close();
    if (fenster.isVisible())
        fenster.hide();
}

} // namespace

void LookupFensterZeigen(const QString &name, QWidget *parent)
{
    if (name == QLatin1String("frmKategorie")) {
        frmKategorie fenster(parent);
        zeigen(fenster, name);
        return;
    }
    const Nachschlagliste *l = NachschlaglisteVon(name);
    if (!l)
        return;
    frmNachschlagliste fenster(*l, parent);
    zeigen(fenster, name);
}

} // namespace vovizu
