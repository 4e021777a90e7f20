// The wizard of a new selection and the selections window.
#include "address/list/auswahlfenster.h"
#include "data/katalog.h"
#include "platform/gui/controlstate.h"

#include "address/list/auswahldaten.h"
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "common/clsdatenaufbereitung.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QValidator>

namespace vovizu {

namespace {

using plat::ControlKind;

constexpr int kNachname = 6;
const QString kWeiter = QStringLiteral("&Weiter");
const QString kSchließen = QStringLiteral("S&chließen");

// The characters a selection name never holds (besides Ctrl+V, 22).
const QString kVerboten = QStringLiteral("!\"$%'()*,./:;<=>?@[\\]^{}~");

// Refuses an edit (a paste or a drop included) that would bring a refused
// character into the name or let it begin with a blank.
class NamensPrüfer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        if (text.startsWith(QLatin1Char(' ')))
            return Invalid;
        for (const QChar c : text)
            if (kVerboten.contains(c))
                return Invalid;
        return Acceptable;
    }
};

// Runs `schritt` and shows its failure; the window stays open.
template <typename F> void Gefangen(F schritt)
{
    try {
        schritt();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// The category links and selection members of addresses that are gone.
void VerwaisteZuordnungenLöschen()
{
    clsDatenaufbereitung aufbereitung(DBLokal());
    aufbereitung.NichtVorhandeneKategorienZuordnungLöschen();
    aufbereitung.NichtVorhandeneAuswahlZuordnungLöschen();
}

void Zeigen(QDialog &fenster)
{
    if (!AuswahlfensterWährendOffen()) {
        fenster.exec();
        return;
    }
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    AuswahlfensterWährendOffen()(fenster);
    if (fenster.isVisible())
        fenster.close();
}

void Verbinden(const plat::Form &form, const char *name, QObject *ziel, std::function<void()> handler)
{
    QObject::connect(form.get<QAbstractButton>(QString::fromUtf8(name)), &QAbstractButton::clicked, ziel,
                     [handler] { handler(); });
}

QList<plat::ControlSpec> AssistentFormular()
{
    QList<plat::ControlSpec> specs;
    for (int i = 0; i < 3; ++i)
        specs.append({QStringLiteral("frNav"), ControlKind::Frame, {}, {120, 60, 5700, 2700}, -1, {}, {}, i, i == 0});
    specs.append({QStringLiteral("cmdZurück"), ControlKind::CommandButton, QStringLiteral("&Zurück"),
                  {1860, 2900, 1250, 360}, 10, {}, {}, -1, false});
    specs.append({QStringLiteral("cmdWeiter"), ControlKind::CommandButton, kWeiter, {3200, 2900, 1250, 360}, 11});
    specs.append({QStringLiteral("cmdAbbrechen"), ControlKind::CommandButton, QStringLiteral("&Abbrechen"),
                  {4570, 2900, 1250, 360}, 12});
    specs.append({QStringLiteral("lbHilfe"), ControlKind::Label, {}, {120, 3380, 5700, 820}});
    return specs;
}

// The controls of each page, inside its frame.
QList<plat::ControlSpec> Seite(int i)
{
    switch (i) {
    case 0:
        return {{QStringLiteral("lbName"), ControlKind::Label,
                 QStringLiteral("Bitte geben Sie der neuen Auswahl einen beliebigen Namen:"), {240, 400, 5200, 480}},
                {QStringLiteral("txtName1"), ControlKind::TextBox, {}, {240, 1000, 5200, 315}, 1}};
    case 1:
        return {{QStringLiteral("lbKategorien"), ControlKind::Label,
                 QStringLiteral("Sollen Adressdaten hinzugefügt werden, die zu einer oder  mehreren Kategorien "
                                "gehören?"),
                 {240, 300, 5200, 480}},
                {QStringLiteral("opKategorie"), ControlKind::OptionButton, QStringLiteral("Ja"), {240, 820, 1000, 255},
                 2, {}, {}, 0},
                {QStringLiteral("opKategorie"), ControlKind::OptionButton, QStringLiteral("Nein"),
                 {1400, 820, 1000, 255}, 3, {}, {}, 1},
                {QStringLiteral("lstKategorie"), ControlKind::ListBox, {}, {240, 1160, 5200, 1400}, 4, {}, {}, -1,
                 false}};
    default:
        return {{QStringLiteral("lbSpeichern"), ControlKind::Label,
                 QStringLiteral("Möchten Sie die Einstellungen jetzt speichern? Nach dem Speichern können Sie in der "
                                "Übersicht Adressen hinzufügen oder löschen."),
                 {240, 400, 5200, 700}},
                {QStringLiteral("cmdSpeichern"), ControlKind::CommandButton, QStringLiteral("&Speichern"),
                 {240, 1300, 1500, 360}, 5}};
    }
}

QList<plat::ControlSpec> AuswahlFormular()
{
    return {
        {QStringLiteral("Label2"), ControlKind::Label, QStringLiteral("Gespeicherte Auswahl anzeigen"),
         {120, 120, 4800, 255}},
        {QStringLiteral("lstErgebnis"), ControlKind::ListBox, {}, {120, 420, 4800, 2500}, 1},
        {QStringLiteral("cmdAnzeigen"), ControlKind::CommandButton, QStringLiteral("An&zeigen"),
         {120, 3060, 1500, 360}, 2},
        {QStringLiteral("cmdLöschen"), ControlKind::CommandButton, QStringLiteral("&Löschen"), {1770, 3060, 1500, 360},
         3},
        {QStringLiteral("cmdAbbrechen"), ControlKind::CommandButton, QStringLiteral("&Abbrechen"),
         {3420, 3060, 1500, 360}, 4},
        {QStringLiteral("lbHilfe"), ControlKind::Label, {}, {120, 3540, 4800, 600}},
    };
}

} // namespace

std::function<void(QDialog &)> &AuswahlfensterWährendOffen()
{
    static std::function<void(QDialog &)> während;
    return während;
}

// --- The wizard ------------------------------------------------------------------

frmNeueAuswahl1::frmNeueAuswahl1(frmSuchen &liste) : QDialog(&liste), liste_(liste)
{
    setObjectName(QStringLiteral("frmNeueAuswahl1"));
    setWindowTitle(QStringLiteral("Neue Auswahl "));
    setModal(true);
    form_ = plat::buildForm(this, AssistentFormular());
    for (int i = 0; i < 3; ++i) {
        const plat::Form seite = plat::buildForm(control(QStringLiteral("frNav"), i), Seite(i));
        for (QWidget *w : seite.controls())
            form_.add({w->objectName(), w->property("Index").isValid() ? w->property("Index").toInt() : -1}, w);
    }
    resize(plat::twipsToPixels(6060), plat::twipsToPixels(4260));
    for (const char *text : {"lbName", "lbKategorien", "lbSpeichern", "lbHilfe"})
        form_.get<QLabel>(QString::fromUtf8(text))->setWordWrap(true);
    auto *name = form_.get<QLineEdit>(QStringLiteral("txtName1"));
    name->setValidator(new NamensPrüfer(name));
    plat::setMaxChars(name, data::Textlänge(QStringLiteral("tbErgebnisse"), QStringLiteral("ErgebBezeichnung")));
    form_.get<QListWidget>(QStringLiteral("lstKategorie"))->setSelectionMode(QAbstractItemView::ExtendedSelection);
    plat::setCheckValue(control(QStringLiteral("opKategorie"), 1), 1);

    plat::onKeyPress(name, [name](int &taste) {
        static const QList<int> kCodes = [] {
            QList<int> codes{22};
            for (const QChar c : kVerboten)
                codes << c.unicode();
            return codes;
        }();
        if (kCodes.contains(taste) || (taste == ' ' && plat::text(name).trimmed().isEmpty()))
            taste = 0;
    });
    plat::onValidate(name, [this, name](bool &cancel) {
        Gefangen([&] {
            if (AuswahlNameVorhanden(DBLokal(), plat::text(name))) {
                plat::msgBox(QStringLiteral("Dieser Name existiert bereits. Bitte vergeben Sie einen anderen Namen."),
                             plat::vbOKOnly, MeldungsTitel);
                cancel = true;
            }
        });
    });
    for (int i = 0; i < 2; ++i)
        plat::onClick(control(QStringLiteral("opKategorie"), i), [this] {
            Gefangen([this] {
                control(QStringLiteral("lstKategorie"))
                    ->setVisible(plat::checkValue(control(QStringLiteral("opKategorie"), 0)) != 0);
            });
        });
    Verbinden(form_, "cmdWeiter", this, [this] { cmdWeiter_Click(); });
    Verbinden(form_, "cmdZurück", this, [this] { cmdZurück_Click(); });
    Verbinden(form_, "cmdSpeichern", this, [this] { cmdSpeichern_Click(); });
    Verbinden(form_, "cmdAbbrechen", this, [this] { close(); });
    plat::setCausesValidation(control(QStringLiteral("cmdAbbrechen")), false);

    QWidget *hilfe = control(QStringLiteral("lbHilfe"));
    for (int i = 0; i < 3; ++i)
        plat::setHelpLine(control(QStringLiteral("frNav"), i), hilfe, QString());
    plat::setHelpLine(control(QStringLiteral("lbName")), hilfe,
                      QStringLiteral("Mit Hilfe des Namens können Sie später Ihre Auswahl wieder abrufen."));
    plat::setHelpLine(control(QStringLiteral("lbKategorien")), hilfe,
                      QStringLiteral("Wenn Kategorien gewählt werden, werden die entsprechenden Adressen automatisch "
                                     "der Adressauswahl hinzugefügt."));
    for (int i = 0; i < 2; ++i)
        plat::setHelpLine(control(QStringLiteral("opKategorie"), i), hilfe,
                          QStringLiteral("Auswahl mehrerer Kategorien: Halten Sie die Taste 'Strg' gedrückt und "
                                         "klicken dann mit der Maus bei gedrückter Taste auf die Einträge.\r"
                                         "Wenn Sie Kategorien wählen, werden die entsprechenden Adressdaten der "
                                         "Auswahl zugeordnet."));
    plat::setHelpLine(control(QStringLiteral("lstKategorie")), hilfe,
                      QStringLiteral("Sie können mehrere Einträge auswählen, wenn Sie die Taste 'Strg' drücken und "
                                     "dann die Einträge mit der Maus markieren."));
    plat::setHelpLine(control(QStringLiteral("lbSpeichern")), hilfe,
                      QStringLiteral("Speichert die Grundlage für eine neue Adressauswahl. Wenn Sie Kategorien "
                                     "gewählt haben, wern die Adressdaten, die zu den gewählten Kategorien gehören "
                                     "automatisch der Auswahl hinzugefügt."));
}

void frmNeueAuswahl1::Form_Load()
{
    Gefangen([this] {
        VerwaisteZuordnungenLöschen();
        Schritt = 0;
        KategorienLaden();
    });
}

void frmNeueAuswahl1::KategorienLaden()
{
    auto *liste = form_.get<QListWidget>(QStringLiteral("lstKategorie"));
    liste->clear();
    for (plat::db::Recordset rs = DBLokal().openRecordset(
             QStringLiteral("SELECT IDAdressKategorie, AdressKatName FROM tbAdresskategorie"));
         !rs.eof(); rs.moveNext()) {
        auto *eintrag = new QListWidgetItem(rs.value(1).toString(), liste);
        eintrag->setData(Qt::UserRole, plat::CLng(rs.value(0)));
    }
}

void frmNeueAuswahl1::SeiteZeigen(int neu)
{
    control(QStringLiteral("frNav"), Schritt)->setVisible(false);
    Schritt = neu;
    control(QStringLiteral("frNav"), Schritt)->setVisible(true);
}

void frmNeueAuswahl1::cmdWeiter_Click()
{
    Gefangen([this] {
        switch (Schritt) {
        case 0:
            if (plat::text(control(QStringLiteral("txtName1"))).isEmpty()) {
                plat::msgBox(QStringLiteral("Bitte vergeben Sie einen Namen."), plat::vbOKOnly, MeldungsTitel);
                return;
            }
            SeiteZeigen(1);
            control(QStringLiteral("cmdZurück"))->setVisible(true);
            return;
        case 1:
            SeiteZeigen(2);
            plat::setText(control(QStringLiteral("cmdWeiter")), kSchließen);
            return;
        default: Speichern();
        }
    });
}

void frmNeueAuswahl1::cmdZurück_Click()
{
    Gefangen([this] {
        if (Schritt > 0)
            SeiteZeigen(Schritt - 1);
        if (plat::text(control(QStringLiteral("cmdWeiter"))) == kSchließen)
            plat::setText(control(QStringLiteral("cmdWeiter")), kWeiter);
    });
}

void frmNeueAuswahl1::cmdSpeichern_Click()
{
    Gefangen([this] { Speichern(); });
}

void frmNeueAuswahl1::Speichern()
{
    Sanduhr sanduhr;
    const QString name = plat::text(control(QStringLiteral("txtName1")));
    QList<qint32> kategorien;
    if (plat::checkValue(control(QStringLiteral("opKategorie"), 0)) != 0) {
        const auto *liste = form_.get<QListWidget>(QStringLiteral("lstKategorie"));
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->isSelected())
                kategorien << liste->item(i)->data(Qt::UserRole).toInt();
    }
    const QDate heute = plat::Heute();
    const std::optional<qint32> id = AuswahlAusKategorienAnlegen(DBLokal(), name, heute, kategorien);
    if (!id) {
        // Another workstation took the name meanwhile.
        plat::msgBox(QStringLiteral("Dieser Name existiert bereits. Bitte vergeben Sie einen anderen Namen."),
                     plat::vbOKOnly, MeldungsTitel);
        while (Schritt > 0)
            cmdZurück_Click();
        control(QStringLiteral("txtName1"))->setFocus();
        return;
    }
    if (plat::msgBox(QStringLiteral("Möchten Sie die neue Auswahl aktivieren?"), plat::vbYesNo, MeldungsTitel) ==
        plat::vbYes) {
        plat::setText(liste_.control(QStringLiteral("txtAktiveAuswahl")), QString::number(*id));
        plat::setText(liste_.control(QStringLiteral("txtAuswahlName")), AuswahlAnzeigename(heute, name));
        FilterVorbereiten(liste_, kNachname, true, true, true);
    }
    close();
}

// --- The selections window -------------------------------------------------------

frmAuswahl::frmAuswahl(frmSuchen &liste) : QDialog(&liste), liste_(liste)
{
    setObjectName(QStringLiteral("frmAuswahl"));
    setWindowTitle(QStringLiteral("Auswahl aktivieren"));
    setModal(true);
    form_ = plat::buildForm(this, AuswahlFormular());
    resize(plat::twipsToPixels(5040), plat::twipsToPixels(4260));
    form_.get<QLabel>(QStringLiteral("lbHilfe"))->setWordWrap(true);
    Verbinden(form_, "cmdAnzeigen", this, [this] { cmdAnzeigen_Click(); });
    Verbinden(form_, "cmdLöschen", this, [this] { cmdLöschen_Click(); });
    Verbinden(form_, "cmdAbbrechen", this, [this] { close(); });
    QWidget *hilfe = control(QStringLiteral("lbHilfe"));
    plat::setWindowSurface(this, hilfe);
    plat::setHelpLine(control(QStringLiteral("cmdAbbrechen")), hilfe,
                      QStringLiteral("Schließt das Formular ohne eine Auswahl anzuzeigen."));
    plat::setHelpLine(control(QStringLiteral("cmdAnzeigen")), hilfe,
                      QStringLiteral("Schließt dieses Formular und markiert in der Übersicht die Adressen, die zu der "
                                     "gewählten Auswahl gehören."));
    plat::setHelpLine(control(QStringLiteral("cmdLöschen")), hilfe, QStringLiteral("Löscht den gewählten Eintrag."));
    plat::setHelpLine(control(QStringLiteral("lstErgebnis")), hilfe,
                      QStringLiteral("Wählen Sie hier die Auswahl, die angezeigt bzw. gelöscht werden soll."));
}

void frmAuswahl::Form_Load()
{
    Gefangen([this] {
        VerwaisteZuordnungenLöschen();
        AuswahlListeFüllen();
    });
}

void frmAuswahl::AuswahlListeFüllen()
{
    auto *liste = form_.get<QListWidget>(QStringLiteral("lstErgebnis"));
    liste->clear();
    for (const AuswahlEintrag &e : GespeicherteAuswahlen(DBLokal())) {
        auto *eintrag = new QListWidgetItem(e.text, liste);
        eintrag->setData(Qt::UserRole, e.id);
    }
}

void frmAuswahl::cmdAnzeigen_Click()
{
    Gefangen([this] {
        Sanduhr sanduhr;
        const QList<QListWidgetItem *> gewählt = form_.get<QListWidget>(QStringLiteral("lstErgebnis"))->selectedItems();
        const qint32 id = gewählt.isEmpty() ? 0 : gewählt.first()->data(Qt::UserRole).toInt();
        plat::setText(liste_.control(QStringLiteral("txtAktiveAuswahl")), QString::number(id));
        plat::setText(liste_.control(QStringLiteral("txtAuswahlName")),
                      gewählt.isEmpty() ? QStringLiteral("Keine") : gewählt.first()->text());
        FilterVorbereiten(liste_, kNachname, !gewählt.isEmpty(), true, true);
        close();
    });
}

void frmAuswahl::cmdLöschen_Click()
{
    Gefangen([this] {
        const QList<QListWidgetItem *> gewählt = form_.get<QListWidget>(QStringLiteral("lstErgebnis"))->selectedItems();
        if (gewählt.isEmpty())
            return;
        const qint32 id = gewählt.first()->data(Qt::UserRole).toInt();
        if (plat::msgBox(QStringLiteral("Möchten Sie die Auswahl wirklich löschen?"), plat::vbOKCancel,
                         MeldungsTitel) != plat::vbOK)
            return;
        Sanduhr sanduhr;
        AuswahlLöschen(DBLokal(), id);
        if (plat::text(liste_.control(QStringLiteral("txtAktiveAuswahl"))) == QString::number(id)) {
            plat::setText(liste_.control(QStringLiteral("txtAktiveAuswahl")), QStringLiteral("0"));
            plat::setText(liste_.control(QStringLiteral("txtAuswahlName")), QStringLiteral("Keine"));
        }
        AuswahlListeFüllen();
    });
}

// --- Opening -----------------------------------------------------------------------

void NeueAuswahlZeigen(frmSuchen &liste)
{
    frmNeueAuswahl1 fenster(liste);
    fenster.Form_Load();
    Zeigen(fenster);
}

void AuswahlFensterZeigen(frmSuchen &liste)
{
    frmAuswahl fenster(liste);
    fenster.Form_Load();
    Zeigen(fenster);
}

} // namespace vovizu
