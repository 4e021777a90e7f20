// The categories window.
#include "address/lookups/frmkategorie.h"

#include "address/lookups/kategorien.h"
#include "address/records/clsadressdaten.h"
#include "address/records/datumsfeld.h"
#include "address/records/fehlerfalle.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/twips.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vovizu {

namespace {

using plat::ControlKind;
using plat::ControlSpec;

constexpr qint32 kHellgrau = 0xE0E0E0;
constexpr qint32 kWeiss = 0xFFFFFF;

// Below the lookup windows' name and remark fields: the criteria frame
// across the window and the help line under it.
constexpr int kRahmenOben = 4200, kRahmenHöhe = 2500, kBreite = 8890, kHilfeOben = kRahmenOben + kRahmenHöhe + 90;
constexpr int kHöhe = kHilfeOben + 720 + 120;

const QString kRahmen = QStringLiteral("Frame3");

QList<ControlSpec> kriterien()
{
    auto im = [](const char *name, ControlKind art, const char *caption, plat::TwipsRect r, int tab = -1,
                 int index = -1, bool aktiv = true) {
        return ControlSpec{QString::fromUtf8(name), art, QString::fromUtf8(caption), r, tab, QString(), kRahmen,
                           index, true, aktiv};
    };
    return {
        {kRahmen, ControlKind::Frame, QStringLiteral("Gäste, die in bestimmten Zeiträumen übernachtet haben"),
         {120, kRahmenOben, kBreite, kRahmenHöhe}},
        im("optFeiertagFrei", ControlKind::OptionButton, "Feiertagsbezogen", {150, 300, 3560, 255}, 10, 0),
        im("optFeiertagFrei", ControlKind::OptionButton, "beliebiger Zeitraum", {4000, 300, 2400, 255}, 11, 1),
        im("lbFeiertag", ControlKind::Label, "Feiertag", {150, 660, 3560, 240}),
        im("cboFeiertag", ControlKind::ComboBox, "", {150, 900, 3560, 315}, 12),
        im("Label4", ControlKind::Label, "Tage vorher (Tag der Anreise)", {150, 1330, 3000, 240}),
        im("txtTageVorher", ControlKind::TextBox, "", {3200, 1290, 510, 315}, 13),
        im("Label6", ControlKind::Label, "Tage nachher (Tag der Anreise)", {150, 1710, 3000, 240}),
        im("txtTageNachher", ControlKind::TextBox, "", {3200, 1670, 510, 315}, 14),
        im("Label7", ControlKind::Label, "nicht älter als (Angabe in Jahren)", {150, 2090, 3000, 240}),
        im("txtNichtÄlter", ControlKind::TextBox, "", {3200, 2050, 510, 315}, 15),
        im("Label8", ControlKind::Label, "Zeitraum (Von)", {4000, 660, 1700, 240}),
        im("txtZeitraumVon", ControlKind::TextBox, "", {4000, 900, 1700, 315}, 16, -1, false),
        im("Label9", ControlKind::Label, "Zeitraum (Bis)", {4000, 1330, 1700, 240}),
        im("txtZeitraumBis", ControlKind::TextBox, "", {4000, 1570, 1700, 315}, 17, -1, false),
        im("cmdAktualisieren", ControlKind::CommandButton, "&Kategorien aktualisieren", {5950, 1290, 2790, 375}, 18),
        {QStringLiteral("cmdIDSort"), ControlKind::CommandButton, QStringLiteral("ID"), {150, 450, 600, 240}, -1,
         QString(), QString(), -1, false},
        {QStringLiteral("lbHilfe"), ControlKind::Label, QString(), {120, kHilfeOben, kBreite, 720}},
    };
}

// The help line's texts by control (an array element by "name:index").
const char *const kHilfen[][2] = {
    {"ctrflexKategorie", "Klicken Sie zur Auswahl eines Eintrages mit der Maus in die entsprechende Zeile."},
    {"cmdAbkürzungSort", "Sortiert die Daten nach 'Kategorie'."},
    {"cmdRegionSort", " Sortiert die Daten nach 'Bemerkung'."},
    {"CmdNeueDaten", "Leert die Eingabefelder, damit neue Daten eingegeben werden können."},
    {"cmdSpeichern", "Speichert Änderungen bzw. neue Daten."},
    {"cmdLöschen", "Löscht die ausgewählte Kategorie. Wenn Sie eine Kategorie löschen möchten, die noch benutzt "
                   "wird, können auf Wunsch auch alle Verknüpfungen zu den Adressen gelöscht werden."},
    {"cmdSchliessen", "Schließt dieses Formular."},
    {"cmdAktualisieren",
     "Für bereits eingerichtete Kategorien, die sich auf Feiertage oder einen festgelegten Zeitraum beziehen, "
     "können hier nachträglich Daten hinzugefügt werden (wenn z.B. Reservierungen hinzugefügt wurden, die in den "
     "entsprechenden Zeitraum fallen bzw. wenn z.B. ein neues Weihnachtsfest vorüber ist, so dass neue "
     "Reservierungsdaten vorhanden sind)."},
    {"optFeiertagFrei:0",
     "Wählen Sie bei Bedarf einen Feiertag aus und geben die gewünschte Anzahl von Tagen vor und nach der Anreise "
     "an. Alle Personen, die in dem Zeitraum angereist sind, werden dieser Kategorie zugeordnet. (Bitte vorher "
     "Feiertage in das Programm Stavenor importieren.)"},
    {"optFeiertagFrei:1", "Wenn Sie diese Option wählen, können Sie einen beliebigen Zeitraum angeben. Dann werden "
                          "alle Personen gesucht, die in dieser Zeit angereist sind."},
    {"lbFeiertag", "Wenn Sie hier einen Feiertag wählen, werden allen Adressdaten, die zu einer Reservierung gehören "
                   "und den Kriterien entsprechen, mit der Kategorie verknüpft. Sie können diese Kategorie dann "
                   "später benutzen, um eine Adressauswahl zu treffen und Adressdaten zum Schreiben von "
                   "Serienbriefen zu benutzen."},
    {"Label4", "Wenn Sie hier einen Feiertag wählen, werden allen Adressdaten, die zu einer Reservierung gehören "
               "und den Kriterien entsprechen, mit der Kategorie verknüpft. Sie können diese Kategorie dann "
               "später benutzen, um eine Adressauswahl zu treffen und Adressdaten zum Schreiben von "
               "Serienbriefen zu benutzen."},
    {"txtTageVorher", "Es werden Reservierungsdaten berücksichtigt, deren Anreisedatum im Zeitraum (Anzahl der "
                      "Tage) vor dem gewählten Feiertag liegt."},
    {"txtTageNachher", "Es werden Reservierungsdaten berücksichtigt, deren Anreisedatum im Zeitraum (Anzahl der "
                       "Tage) nach dem gewählten Feiertag liegt."},
    {"txtNichtÄlter", "Es werden nur Reservierungsdaten ausgewertet, die nicht älter sind als hier angegeben "
                      "(Anzahl der zurückliegenden Jahre). Wenn das Feld leer ist, werden alle Reservierungsdaten "
                      "verwendet."},
    {"txtZeitraumVon", "Es werden die Reservierungsdaten gesucht, deren Anreisedatum an oder nach dem angegebenen "
                       "Datum liegen."},
    {"txtZeitraumBis", "Es werden die Reservierungsdaten gesucht, deren Anreisedatum an oder vor dem angegebenen "
                       "Datum liegen."},
    {"Frame3", ""},
};

const QString kHilfeFenster =
    QStringLiteral("Die Kategorien können später zum Auswählen von Adressen benutzt werden. Die Adressdaten der "
                   "Auswahl können exportiert werden und dienen dann als Grundlage für Serienbriefe.");

// The numeric value of a box's text (Val), as a whole number.
int zahl(const QString &text)
{
    return int(plat::Val(text));
}

} // namespace

frmKategorie::frmKategorie(QWidget *parent) : frmNachschlagliste(Kategorienliste(), parent)
{
    SteuerelementeErgänzen(kriterien());
    setFixedSize(width(), plat::twipsToPixels(kHöhe));

    cboFeiertag_ = qobject_cast<QComboBox *>(control(QStringLiteral("cboFeiertag")));
    cboFeiertag_->setInsertPolicy(QComboBox::NoInsert);
    auto feld = [this](const char *name) { return qobject_cast<QLineEdit *>(control(QString::fromUtf8(name))); };
    txtTageVorher_ = feld("txtTageVorher");
    txtTageNachher_ = feld("txtTageNachher");
    txtNichtÄlter_ = feld("txtNichtÄlter");
    txtZeitraumVon_ = feld("txtZeitraumVon");
    txtZeitraumBis_ = feld("txtZeitraumBis");
    cmdAktualisieren_ = control(QStringLiteral("cmdAktualisieren"));
    for (int i = 0; i < 2; ++i) {
        optFeiertagFrei_[i] = qobject_cast<QRadioButton *>(form().control(QStringLiteral("optFeiertagFrei"), i));
        plat::onClick(optFeiertagFrei_[i], [this, i] { Falle([this, i] { ModusUmschalten(i); }); });
    }
    optFeiertagFrei_[0]->setChecked(true);
    for (QWidget *w : {txtZeitraumVon_, txtZeitraumBis_})
        plat::setBackColor(w, kHellgrau);

    // Every change of a criterion marks the window as changed.
    for (QWidget *w : std::initializer_list<QWidget *>{cboFeiertag_, txtTageVorher_, txtTageNachher_, txtNichtÄlter_,
                                                       txtZeitraumVon_, txtZeitraumBis_})
        plat::onChange(w, [this] { txtSchliessenMeldung_ = QStringLiteral("1"); });
    plat::onLostFocus(txtTageNachher_, [this] { txtSchliessenMeldung_ = QStringLiteral("1"); });
    for (QLineEdit *w : {txtTageVorher_, txtTageNachher_, txtNichtÄlter_}) {
        w->setMaxLength(2);
        plat::onKeyPress(w, [](int &zeichen) {
            if (zeichen != 8 && (zeichen < '0' || zeichen > '9'))
                zeichen = 0;
        });
    }
    for (QLineEdit *w : {txtZeitraumVon_, txtZeitraumBis_}) {
        plat::onKeyPress(w, [](int &zeichen) {
            if (!DatumszeichenErlaubt(zeichen))
                zeichen = 0;
        });
        plat::onValidate(w, [w](bool &cancel) { Falle([&] { DatumsfeldPrüfen(w, cancel, false); }); });
    }
    plat::onValidate(cboFeiertag_, [this](bool &cancel) { Falle([&] { cboFeiertag_Validate(cancel); }); });

    if (auto *b = qobject_cast<QPushButton *>(cmdAktualisieren_))
        b->setAutoDefault(false);
    plat::onClick(cmdAktualisieren_, [this] { cmdAktualisieren_Click(); });
    plat::onClick(control(QStringLiteral("cmdIDSort")), [this] { cmdAbkürzungSort_Click(); });

    // The help line.
    auto *lbHilfe = qobject_cast<QLabel *>(control(QStringLiteral("lbHilfe")));
    lbHilfe->setWordWrap(true);
    lbHilfe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plat::setHelpLine(this, lbHilfe, kHilfeFenster);
    for (const auto &[name, text] : kHilfen) {
        const QString n = QString::fromUtf8(name);
        const qsizetype punkt = n.indexOf(QLatin1Char(':'));
        QWidget *w = punkt < 0 ? control(n) : form().control(n.left(punkt), n.mid(punkt + 1).toInt());
        // The grid's rows lie on its viewport.
        if (w == Gitter())
            w = Gitter()->viewport();
        if (w)
            plat::setHelpLine(w, lbHilfe, QString::fromUtf8(text));
    }

    // The tab order: name and remark, the criteria, then the buttons.
    QList<QWidget *> folge{txtName(), txtBemerkung(), optFeiertagFrei_[0], optFeiertagFrei_[1], cboFeiertag_,
                           txtTageVorher_, txtTageNachher_, txtNichtÄlter_, txtZeitraumVon_, txtZeitraumBis_,
                           cmdAktualisieren_};
    for (const char *knopf : {"CmdNeueDaten", "cmdSpeichern", "cmdLöschen", "cmdSchliessen"})
        folge << control(QString::fromUtf8(knopf));
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

frmKategorie *frmKategorie::Offen()
{
    return qobject_cast<frmKategorie *>(frmNachschlagliste::Offen());
}

QLineEdit *frmKategorie::Feld(const char *name) const
{
    return qobject_cast<QLineEdit *>(control(QString::fromUtf8(name)));
}

// --- Filling and showing ---------------------------------------------------------------

void frmKategorie::FlexgridFüllen(qint32 ID)
{
    // The holiday names first; the text shown in the box stays.
    {
        const QString text = cboFeiertag_->currentText();
        const QSignalBlocker sperre(cboFeiertag_);
        const QSignalBlocker sperreText(cboFeiertag_->lineEdit());
        cboFeiertag_->clear();
        cboFeiertag_->addItems(Feiertagsnamen(DBLokal()));
        cboFeiertag_->setCurrentIndex(-1);
        cboFeiertag_->setEditText(text);
    }
    frmNachschlagliste::FlexgridFüllen(ID);
}

void frmKategorie::Datenübergabe(qint32 i)
{
    const std::optional<Kategoriedaten> k = KategorieLesen(DBLokal(), i);
    if (!k)
        return;
    txtID_ = QString::number(i);
    plat::setText(txtName(), k->Name);
    plat::setText(txtBemerkung(), k->Bemerkung);
    plat::setCheckValue(optFeiertagFrei_[k->Feiertagsmodus ? 0 : 1], 1);
    plat::setText(cboFeiertag_, k->Feiertag);
    plat::setText(txtNichtÄlter_, k->NichtÄlter);
    plat::setText(txtTageVorher_, k->TageVorher);
    plat::setText(txtTageNachher_, k->TageNachher);
    plat::setText(txtZeitraumVon_, k->ZeitraumVon);
    plat::setText(txtZeitraumBis_, k->ZeitraumBis);
    cmdAktualisieren_->setEnabled(true);
    txtSchliessenMeldung_ = QStringLiteral("0");
}

void frmKategorie::ModusUmschalten(int index)
{
    const bool feiertag = index == 0;
    auto stellen = [](QWidget *w, bool an) {
        if (!an)
            plat::setText(w, QString());
        w->setEnabled(an);
        plat::setBackColor(w, an ? kWeiss : kHellgrau);
    };
    for (QWidget *w : std::initializer_list<QWidget *>{cboFeiertag_, txtTageNachher_, txtTageVorher_, txtNichtÄlter_})
        stellen(w, feiertag);
    for (QWidget *w : {txtZeitraumBis_, txtZeitraumVon_})
        stellen(w, !feiertag);
}

Kategoriedaten frmKategorie::Eingaben() const
{
    Kategoriedaten k;
    k.Name = txtName()->text();
    k.Bemerkung = txtBemerkung()->text();
    k.Feiertagsmodus = optFeiertagFrei_[0]->isChecked();
    k.Feiertag = cboFeiertag_->currentText();
    k.NichtÄlter = txtNichtÄlter_->text();
    k.TageVorher = txtTageVorher_->text();
    k.TageNachher = txtTageNachher_->text();
    k.ZeitraumVon = txtZeitraumVon_->text();
    k.ZeitraumBis = txtZeitraumBis_->text();
    return k;
}

// --- Typed input ---------------------------------------------------------------------------

void frmKategorie::cboFeiertag_Validate(bool &cancel)
{
    const QString text = cboFeiertag_->currentText();
    if (text.isEmpty())
        return;
    for (int i = 0; i < cboFeiertag_->count(); ++i)
        if (cboFeiertag_->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            plat::setText(cboFeiertag_, cboFeiertag_->itemText(i));
            return;
        }
    plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."), plat::vbOKOnly, MeldungsTitel);
    cancel = true;
}

// --- Saving, the new category, deleting ---------------------------------------------------------

void frmKategorie::cmdSpeichern_Click()
{
    Falle([this] {
        // The button and its access key check the field holding the focus
        // first, as the questions' save does.
        if (!plat::checkFocusedControl(this))
            return;
        if (!txtID_.isEmpty()) {
            const qint32 id = plat::CLng(plat::Val(txtID_));
            DatensatzÄndern();
            Datenübergabe(id);
        } else {
            const qint32 id = KategorieNeu();
            if (id != 0) {
                Datenübergabe(id);
                KategorieAktualisieren();
                plat::msgBox(QStringLiteral("Kategorie und Verknüpfungen wurden gespeichert."), plat::vbOKOnly);
            } else {
                plat::msgBox(QStringLiteral("Die Daten konnten nicht gespeichert werden."), plat::vbOKOnly);
            }
        }
        cmdAktualisieren_->setEnabled(true);
        txtSchliessenMeldung_ = QStringLiteral("0");
    });
}

bool frmKategorie::DatensatzÄndern()
{
    if (!EingabenVollständig(Liste().LeerText))
        return false;
    const qint32 id = plat::CLng(plat::Val(txtID_));
    // A category another workstation deleted meanwhile is left alone.
    if (KategorieSchreiben(DBLokal(), id, Eingaben()))
        FlexgridFüllen(id);
    return true;
}

bool frmKategorie::DatensatzNeu()
{
    return KategorieNeu() != 0;
}

qint32 frmKategorie::KategorieNeu()
{
    qint32 neu = 0;
    Falle([&] {
        if (!EingabenVollständig(Liste().LeerTextNeu))
            return;
        const qint32 id = KategorieEinfügen(DBLokal(), Eingaben());
        frmNachschlagliste::FelderLeeren();
        FlexgridFüllen(id);
        neu = id;
    });
    return neu;
}

void frmKategorie::FelderLeeren()
{
    frmNachschlagliste::FelderLeeren();
    plat::setCheckValue(optFeiertagFrei_[0], 1);
    for (QWidget *w : std::initializer_list<QWidget *>{cboFeiertag_, txtNichtÄlter_, txtTageNachher_, txtTageVorher_,
                                                       txtZeitraumBis_, txtZeitraumVon_})
        plat::setText(w, QString());
    cmdAktualisieren_->setEnabled(false);
}

void frmKategorie::cmdLöschen_Click()
{
    Falle([this] {
        txtSchliessenMeldung_ = QStringLiteral("1");
        const qint32 id = plat::CLng(plat::Val(Gitter()->TextMatrix(Gitter()->Row(), 0)));
        if (id == 0)
            return;
        if (plat::msgBox(QStringLiteral("Soll dieser Datensatz endgültig gelöscht werden"),
                         plat::vbYesNo + plat::vbQuestion, MeldungsTitel) != plat::vbYes)
            return;
        if (!KategorieFrei(DBLokal(), id)
            && plat::msgBox(QStringLiteral("Es existieren noch Zuordnungen für diese Kategorie. Sollen diese auch "
                                           "gelöscht werden.?"),
                            plat::vbOKCancel, MeldungsTitel) != plat::vbOK) {
            txtSchliessenMeldung_ = QStringLiteral("0");
            return;
        }
        KategorieLöschen(DBLokal(), id);
        frmNachschlagliste::FelderLeeren();
        FlexgridFüllen(0);
        txtSchliessenMeldung_ = QStringLiteral("0");
    });
}

// --- The automatic assignment -------------------------------------------------------------------

void frmKategorie::cmdAktualisieren_Click()
{
    Sanduhr sanduhr;
    Falle([this] { KategorieAktualisieren(); });
}

void frmKategorie::VorgabenEintragen()
{
    if (!txtZeitraumVon_->text().isEmpty() && txtZeitraumBis_->text().isEmpty())
        plat::setText(txtZeitraumBis_, plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy")));
    if (txtZeitraumVon_->text().isEmpty() && !txtZeitraumBis_->text().isEmpty())
        plat::setText(txtZeitraumVon_, QStringLiteral("1.1.1935"));
    if (cboFeiertag_->currentText().isEmpty())
        return;
    if (txtTageNachher_->text().isEmpty())
        plat::setText(txtTageNachher_, QStringLiteral("30"));
    if (zahl(txtTageVorher_->text()) == 0)
        plat::setText(txtTageVorher_, QStringLiteral("30"));
    if (zahl(txtNichtÄlter_->text()) == 0)
        plat::setText(txtNichtÄlter_, QStringLiteral("30"));
}

void frmKategorie::KategorieAktualisieren()
{
    VorgabenEintragen();
    QList<Zeitfenster> fenster;
    const QString feiertag = cboFeiertag_->currentText();
    if (feiertag.isEmpty()) {
        if (txtZeitraumBis_->text().isEmpty())
            return;
        fenster << Zeitfenster{plat::CDate(txtZeitraumVon_->text()).date(),
                               plat::CDate(txtZeitraumBis_->text()).date()};
    } else {
        const QList<QDate> daten = clsAdressDaten(DBLokal()).FeiertageFinden(feiertag);
        if (daten.isEmpty())
            return;
        const QDate stichtag = plat::Heute().addYears(-zahl(txtNichtÄlter_->text()));
        fenster = Feiertagsfenster(daten, stichtag, zahl(txtTageVorher_->text()), zahl(txtTageNachher_->text()));
    }
    const qint32 id = plat::CLng(QVariant(txtID_));
    const qint32 anzahl = KategorieZuordnen(DBLokal(), id, fenster);
    plat::msgBox(QStringLiteral("Es wurden ") + QString::number(anzahl) + QStringLiteral(" Datensätze zugeordnet."),
                 plat::vbOKOnly + plat::vbInformation);
}

// --- Closing -----------------------------------------------------------------------------------------

void frmKategorie::Auffrischen()
{
    if (!DetailfensterGeladen)
        return;
    frmAdressDetail *detail = frmAdressDetail::Instanz();
    if (!detail)
        return;
    Falle([detail] {
        detail->ListFeldFüllen(QStringLiteral("Alle"),
                               plat::CLng(plat::Val(detail->Text(QStringLiteral("txtIDAdresse")))));
        detail->LstMarkieren();
    });
}

void KategorienfensterZeigen(QWidget *parent)
{
    LookupFensterZeigen(QStringLiteral("frmKategorie"), parent);
}

} // namespace vovizu
