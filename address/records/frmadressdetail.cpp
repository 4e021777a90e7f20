// The address detail window.
#include "address/records/frmadressdetail.h"

#include "common/textzeichen.h"

#include "address/list/frmsuchen.h"
#include "address/lookups/clslaenderdaten.h"
#include "address/lookups/nachschlagefenster.h"
#include "address/records/clsdbcboeinstellen.h"
#include "address/records/clsadressdaten.h"
#include "address/records/datumsfeld.h"
#include "address/records/fehlerfalle.h"
#include "address/records/hilfemenue.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "common/eintragnachtext.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbdate.h"
#include "platform/core/twips.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vovizu {

using plat::ControlKind;
using plat::ControlSpec;

QPointer<frmAdressDetail> frmAdressDetail::instanz_;

namespace {

const QString kTitel = QStringLiteral("Adressverwaltung");
const QString kFrage = QStringLiteral("Änderungen  speichern?");

// The kinds of free-text field.
enum class Art { Text, Datum, Stempel };

// One of the 39 free-text fields: its page (0 address, 1 contact person),
// its maximum length (0: none), its kind and its help line.
struct Feld {
    const char *name;
    int bereich;
    int max;
    Art art;
    const char *hilfe;
};

const char *const kHilfeAdressnummer = "Hier können Sie selbst eine Adressnummer vergeben. Wenn das Feld leer bleibt, "
                                       "wird automatisch eine neue Adressnummer erzeugt.";
const char *const kHilfeName2 = "Zum Speichern einer Adresse muss das Feld für den Nachnamen ausgefüllt werden.";
const char *const kHilfeAngelegtVon =
    "Dieser Eintrag kann nur beim Anlegen eines Datensatzes ausgefüllt werden. Wenn er leer bleibt, erscheint hier "
    "der Name, unter dem der Computerbenutzer sich angemeldet hat.";
const char *const kHilfeGeändertVon =
    "Dieser Eintrag kann nur beim Ändern eines Datensatzes ausgefüllt werden. Wenn er leer bleibt, erscheint hier "
    "der Name, unter dem der Computerbenutzer sich angemeldet hat.";
const char *const kHilfeName2Ansprech = "Das Feld Nachname muss zum Speichern eines Ansprechpartners gefüllt werden.";

const Feld kFelder[] = {
    {"txtAdressnummer", 0, 50, Art::Text, kHilfeAdressnummer},
    {"txtName1", 0, 50, Art::Text, ""},
    {"txtName2", 0, 50, Art::Text, kHilfeName2},
    {"txtNameFirma", 0, 100, Art::Text, ""},
    {"txtBranche", 0, 50, Art::Text, ""},
    {"txtBeruf", 0, 50, Art::Text, ""},
    {"txtStrasse", 0, 150, Art::Text, ""},
    {"txtPLZ", 0, 0, Art::Text, ""},
    {"txtOrt", 0, 0, Art::Text, nullptr},
    {"txtPLZPostfach", 0, 50, Art::Text, ""},
    {"txtPostfach", 0, 50, Art::Text, ""},
    {"txtGeburtsdatum", 0, 20, Art::Datum, ""},
    {"txtBemerkungenAdressen", 0, 250, Art::Text, ""},
    {"txtTelefon", 0, 0, Art::Text, ""},
    {"txtTelefonGesch", 0, 0, Art::Text, ""},
    {"txtFAX", 0, 0, Art::Text, ""},
    {"txtFaxGeschäft", 0, 0, Art::Text, ""},
    {"txtHandy", 0, 0, Art::Text, ""},
    {"txtHandyGeschäft", 0, 0, Art::Text, ""},
    {"txtEmail", 0, 0, Art::Text, ""},
    {"txtEmailGeschäft", 0, 0, Art::Text, ""},
    {"txtInternet", 0, 0, Art::Text, ""},
    {"txtKreditkarte", 0, 0, Art::Text, ""},
    {"txtKreditkarteBis", 0, 0, Art::Datum, ""},
    {"txtAngelegtAm", 0, 0, Art::Stempel, ""},
    {"txtangelegtVon", 0, 0, Art::Text, kHilfeAngelegtVon},
    {"txtgeändertAm", 0, 0, Art::Stempel, ""},
    {"txtGeändertVon", 0, 0, Art::Text, kHilfeGeändertVon},
    {"txtName1Ansprech", 1, 50, Art::Text, ""},
    {"txtName2Ansprech", 1, 50, Art::Text, kHilfeName2Ansprech},
    {"txtPositionAnsprech", 1, 50, Art::Text, ""},
    {"txtStrasseAnsprech", 1, 50, Art::Text, ""},
    {"txtPLZAnsprech", 1, 50, Art::Text, ""},
    {"txtOrtAnsprech", 1, 50, Art::Text, ""},
    {"txtTelefon1Ansprech", 1, 50, Art::Text, ""},
    {"txtFAXAnsprech", 1, 50, Art::Text, ""},
    {"txtTelefon2Ansprech", 1, 50, Art::Text, ""},
    {"txtEMailAnsprech", 1, 50, Art::Text, ""},
    {"txtBemerkungenAnsprech", 1, 255, Art::Text, ""},
};

// The six lookup lists: data control, query, shown and bound column, boxes,
// table, the question before a new entry is stored, and the help lines of
// the boxes.
struct Liste {
    const char *daten;
    const char *abfrage;
    const char *anzeige;
    const char *schluessel;
    QStringList boxen;
    const char *tabelle;
    const char *frage;
    QStringList hilfen;
};

const QString kHilfeLand = QStringLiteral("Zum Speichern einer Adresse muss ein Land angegeben werden.\rWenn Sie ein "
                                          "neues Land eingeben, kann es beim Verlassen des Feldes in die Liste "
                                          "aufgenommen werden.");

const QList<Liste> &Listen()
{
    static const QList<Liste> listen = {
        {"dtaAnrede", "SELECT IDAnrede,Anrede FROm tbAnreden ORDER By Anrede;", "Anrede", "IDAnrede",
         {QStringLiteral("cboAnrede"), QStringLiteral("cboAnredeAnsprech")}, "tbAnreden",
         "Diese Anrede existiert noch nicht. Soll sie jetzt gespeichert werden?",
         {QStringLiteral("Wenn Sie eine neue Anrede eingeben, kann Sie beim Verlassen des Feldes in die Liste "
                         "aufgenommen werden."),
          QStringLiteral("Wenn Sie eine neue Anrede eingeben, kann sie beim Verlassen des Feldes in die Liste "
                         "aufgenommen werden.")}},
        {"dtaKreditkarte", "SELECT IDKreditkarte,Kreditkarte FROm tbKreditkarte ORDER By Kreditkarte;",
         "Kreditkarte", "IDKreditkarte", {QStringLiteral("cboKreditkarte")}, "tbKreditkarte",
         "Diese Kreditkarte existiert noch nicht. Soll sie jetzt gespeichert werden?",
         {QStringLiteral("Wenn Sie eine neue Kreditkarte eingeben, kann sie beim Verlassen des Feldes in die Liste "
                         "aufgenommen werden.")}},
        {"dtaStatus", "SELECT IDStatus,Status FROM TBStatus ORDER BY Status;", "Status", "IDStatus",
         {QStringLiteral("cboStatus")}, "tbStatus",
         "Dieser Status existiert noch nicht. Soll er jetzt gespeichert werden?",
         {QStringLiteral("Wenn Sie einen neuen Status eingeben, kann sie beim Verlassen des Feldes in die Liste "
                         "aufgenommen werden.")}},
        {"dtaLand", "SELECT ID, Länder FROM TBLänder ORDER BY Länder;", "Länder", "ID",
         {QStringLiteral("cboLand"), QStringLiteral("cboLandAnsprech")}, "tbLänder",
         "Dieses Land existiert noch nicht in der Liste. Soll es jetzt gespeichert werden?", {kHilfeLand, kHilfeLand}},
        {"dtaKlasse", "SELECT IDKlasse, Klasse FROM TBKlasse ORDER BY Klasse;", "Klasse", "IDKlasse",
         {QStringLiteral("cboKlasse")}, "tbKlasse",
         "Diese Klassifizierung existiert noch nicht. Soll sie jetzt gespeichert werden?",
         {QStringLiteral("Wenn Sie eine neue Klassifizierung eingeben, kann sie beim Verlassen des Feldes in die "
                         "Liste aufgenommen werden.")}},
        {"dtaBewertung", "SELECT IDBewertung, Bewertung FROM TBBewertung ORDER BY Bewertung;", "Bewertung",
         "IDBewertung", {QStringLiteral("cboBewertung")}, "tbBewertung",
         "Diese Bewertung existiert noch nicht. Soll sie jetzt gespeichert werden?",
         {QStringLiteral("Wenn Sie eine neue Bewertung eingeben, kann sie beim Verlassen des Feldes in die Liste "
                         "aufgenommen werden.")}},
    };
    return listen;
}

// The lookup buttons: name, array index, the window they show and the box
// that takes the focus afterwards.
struct Nachschlagknopf {
    const char *name;
    int index;
    const char *fenster;
    const char *fokus;
    const char *hilfe;
};

const char *const kHilfeKnopfAnrede = "Klicken Sie hier, wenn Sie Änderungen an bestehenden Anreden vornehmnen "
                                      "wollen, oder neue Anreden einrichten möchten.";
const char *const kHilfeKnopfLand = "Klicken Sie hier, wenn Sie Änderungen an bestehenden Ländereinträgen "
                                    "vornehmnen wollen, oder die Daten für einen neuen Eintrag einrichten möchten.";

const Nachschlagknopf kNachschlagknöpfe[] = {
    {"cmdAnrede", 0, "frmAnrede", "cboAnredeAnsprech", kHilfeKnopfAnrede},
    {"cmdAnrede", 1, "frmAnrede", "cboAnredeAnsprech", kHilfeKnopfAnrede},
    {"cmdLand", 0, "frmLand", "cboLand", kHilfeKnopfLand},
    {"cmdLand", 1, "frmLand", "cboLand", kHilfeKnopfLand},
    {"cmdKlasse", -1, "frmKlasse", "cboKlasse",
     "Klicken Sie hier, wenn Sie Änderungen an einer bestehenden Klassifizierung vornehmnen wollen, oder die Daten "
     "für einen neuen Eintrag einrichten möchten."},
    {"cmdBewertung", -1, "frmBewertung", "cboBewertung",
     "Klicken Sie hier, wenn Sie Änderungen an einer bestehenden Bewertung vornehmnen wollen, oder die Daten für "
     "einen neuen Eintrag einrichten möchten."},
    {"cmdStatus", -1, "frmStatus", "cboStatus",
     "Klicken Sie hier, wenn Sie Änderungen an einem bestehenden Status vornehmnen wollen, oder die Daten für einen "
     "neuen Eintrag einrichten möchten."},
    {"cmdKreditkarte", -1, "frmKreditkarte", "cboKreditkarte",
     "Klicken Sie hier, wenn Sie Änderungen an einem bestehenden Kreditkarteneintrag vornehmnen wollen, oder die "
     "Daten für einen neuen Eintrag einrichten möchten."},
};

// The boxes whose typing stops after 49 characters.
bool mitGrenze(const QString &box)
{
    return box == QLatin1String("cboAnrede") || box == QLatin1String("cboAnredeAnsprech") ||
           box == QLatin1String("cboLand") || box == QLatin1String("cboLandAnsprech");
}

// --- The layout ------------------------------------------------------------------

constexpr int kZeile = 360;   // one row of fields
constexpr int kHoehe = 315;   // a box's height
constexpr int kLinks = 120;   // the labels
constexpr int kFeld = 1800;   // the boxes
constexpr int kBreite = 4560; // a box across the row

// Builds the rows of one page. A row is a label and one or more controls
// side by side; the widths of the controls are given, the last one takes what
// is left (0).
class Seite {
public:
    // feld: where the boxes begin; the row ends where the others' ends.
    explicit Seite(int &tab, int feld = kFeld) : feld_(feld), tab_(tab) {}

    struct Teil {
        Teil(QString n, ControlKind k, int b = 0, QString c = QString(), int i = -1, bool s = true)
            : name(std::move(n)), kind(k), breite(b), caption(std::move(c)), index(i), sichtbar(s)
        {
        }
        QString name;
        ControlKind kind;
        int breite;
        QString caption;
        int index;
        bool sichtbar;
    };

    void zeile(const QString &label, const QList<Teil> &teile, int zeilen = 1)
    {
        if (!label.isEmpty())
            specs << ControlSpec(QStringLiteral("lb") + teile.first().name, ControlKind::Label, label,
                                 {kLinks, y_ + 45, feld_ - kLinks - 60, kHoehe});
        int x = feld_;
        for (const Teil &t : teile) {
            const int b = t.breite > 0 ? t.breite : kFeld + kBreite - x;
            specs << ControlSpec(t.name, t.kind, t.caption, {x, y_, b, kHoehe + (zeilen - 1) * kZeile}, tab_++,
                                 QString(), QString(), t.index, t.sichtbar);
            x += b + 60;
        }
        y_ += zeilen * kZeile;
    }
    void frei(int twips) { y_ += twips; }
    int y() const { return y_; }

    QList<ControlSpec> specs;

private:
    int feld_;
    int &tab_;
    int y_ = 120;
};

using T = Seite::Teil;
constexpr ControlKind Tx = ControlKind::TextBox;

void Knöpfe(Seite &s, int index)
{
    s.frei(120);
    s.zeile(QString(), {T{QStringLiteral("cmdNeu"), ControlKind::CommandButton, 1300, QStringLiteral("&Neu"), index},
                        T{QStringLiteral("cmdSpeichern"), ControlKind::CommandButton, 1300,
                          QStringLiteral("&Speichern"), index},
                        T{QStringLiteral("cmdLöschen"), ControlKind::CommandButton, 1300, QStringLiteral("&Löschen"),
                          index}});
}

T Nachschlag(const QString &name, int index = -1)
{
    return T{name, ControlKind::CommandButton, 360, QStringLiteral("..."), index};
}

QList<ControlSpec> SeiteStammdaten1(int &tab)
{
    Seite s(tab);
    s.zeile(QStringLiteral("Adressnummer"), {T{QStringLiteral("txtAdressnummer"), Tx}});
    s.zeile(QStringLiteral("Anrede"), {T{QStringLiteral("cboAnrede"), ControlKind::DataCombo, kBreite - 420},
                                       Nachschlag(QStringLiteral("cmdAnrede"), 1)});
    s.zeile(QStringLiteral("Vorname"), {T{QStringLiteral("txtName1"), Tx}});
    s.zeile(QStringLiteral("Nachname*"), {T{QStringLiteral("txtName2"), Tx}});
    s.zeile(QStringLiteral("Firma/Name 2"), {T{QStringLiteral("txtNameFirma"), Tx}});
    s.zeile(QStringLiteral("Branche"), {T{QStringLiteral("txtBranche"), Tx}});
    s.zeile(QStringLiteral("Beruf"), {T{QStringLiteral("txtBeruf"), Tx}});
    s.zeile(QStringLiteral("Straße"), {T{QStringLiteral("txtStrasse"), Tx}});
    s.zeile(QStringLiteral("PLZ/ Ort"),
            {T{QStringLiteral("txtPLZ"), Tx, 1000}, T{QStringLiteral("txtOrt"), ControlKind::ComboBox}});
    s.zeile(QStringLiteral("Land*"), {T{QStringLiteral("cboLand"), ControlKind::DataCombo, kBreite - 420},
                                      Nachschlag(QStringLiteral("cmdLand"), 1)});
    s.zeile(QStringLiteral("PLZ/ Postfach"),
            {T{QStringLiteral("txtPLZPostfach"), Tx, 1000}, T{QStringLiteral("txtPostfach"), Tx}});
    s.zeile(QStringLiteral("Geburtsdatum"), {T{QStringLiteral("txtGeburtsdatum"), Tx, 1400}});
    s.zeile(QStringLiteral("Bemerkungen"), {T{QStringLiteral("txtBemerkungenAdressen"), ControlKind::MultiLineVScroll}},
            4);
    Knöpfe(s, 0);
    return s.specs;
}

QList<ControlSpec> SeiteStammdaten2(int &tab)
{
    // The labels of this page are longer: the boxes begin further right.
    constexpr int versatz = 360;
    Seite s(tab, kFeld + versatz);
    const int halb = (kBreite - versatz - 60) / 2;
    s.zeile(QStringLiteral("Telefon priv./gesch."),
            {T{QStringLiteral("txtTelefon"), Tx, halb}, T{QStringLiteral("txtTelefonGesch"), Tx}});
    s.zeile(QStringLiteral("Fax priv./gesch."),
            {T{QStringLiteral("txtFAX"), Tx, halb}, T{QStringLiteral("txtFaxGeschäft"), Tx}});
    s.zeile(QStringLiteral("Handy priv./gesch."),
            {T{QStringLiteral("txtHandy"), Tx, halb}, T{QStringLiteral("txtHandyGeschäft"), Tx}});
    s.zeile(QStringLiteral("e-Mail priv."), {T{QStringLiteral("txtEmail"), Tx}});
    s.zeile(QStringLiteral("e-Mail gesch."), {T{QStringLiteral("txtEmailGeschäft"), Tx}});
    s.zeile(QStringLiteral("Internet"), {T{QStringLiteral("txtInternet"), Tx}});
    s.zeile(QStringLiteral("Klassifizierung"), {T{QStringLiteral("cboKlasse"), ControlKind::DataCombo, kBreite - versatz - 420},
                                                Nachschlag(QStringLiteral("cmdKlasse"))});
    s.zeile(QStringLiteral("Bewertung"), {T{QStringLiteral("cboBewertung"), ControlKind::DataCombo, kBreite - versatz - 420},
                                          Nachschlag(QStringLiteral("cmdBewertung"))});
    s.zeile(QStringLiteral("Status"), {T{QStringLiteral("cboStatus"), ControlKind::DataCombo, kBreite - versatz - 420},
                                       Nachschlag(QStringLiteral("cmdStatus"))});
    s.zeile(QStringLiteral("Kreditkarte"),
            {T{QStringLiteral("cboKreditkarte"), ControlKind::DataCombo, kBreite - versatz - 420},
             Nachschlag(QStringLiteral("cmdKreditkarte"))});
    s.zeile(QStringLiteral("Kreditkartennummer"), {T{QStringLiteral("txtKreditkarte"), Tx}});
    s.zeile(QStringLiteral("Karte gültig bis"), {T{QStringLiteral("txtKreditkarteBis"), Tx, 1400}});
    s.zeile(QString(), {T{QStringLiteral("chStammkunde"), ControlKind::CheckBox, halb, QStringLiteral("Stammkunde")},
                        T{QStringLiteral("chRaucher"), ControlKind::CheckBox, 0, QStringLiteral("Raucher")}});
    s.zeile(QStringLiteral("angelegt am"), {T{QStringLiteral("txtAngelegtAm"), Tx, 1400}});
    s.zeile(QStringLiteral("angelegt von"), {T{QStringLiteral("txtangelegtVon"), Tx}});
    s.zeile(QStringLiteral("letzte Änderung am"), {T{QStringLiteral("txtgeändertAm"), Tx, 1400}});
    s.zeile(QStringLiteral("letzte Änderung von"), {T{QStringLiteral("txtGeändertVon"), Tx}});
    Knöpfe(s, 1);
    return s.specs;
}

QList<ControlSpec> SeiteAnsprechpartner(int &tab, int rasterOben, int rasterHoehe)
{
    Seite s(tab, kFeld + 360);
    s.frei(rasterOben + rasterHoehe);
    s.zeile(QStringLiteral("Anrede*"), {T{QStringLiteral("cboAnredeAnsprech"), ControlKind::DataCombo, kBreite - 360 - 420},
                                        Nachschlag(QStringLiteral("cmdAnrede"), 0)});
    s.zeile(QStringLiteral("Vorname/Nachname*"),
            {T{QStringLiteral("txtName1Ansprech"), Tx, 1800}, T{QStringLiteral("txtName2Ansprech"), Tx}});
    s.zeile(QStringLiteral("Position"), {T{QStringLiteral("txtPositionAnsprech"), Tx}});
    s.zeile(QStringLiteral("Straße (abweichend)"), {T{QStringLiteral("txtStrasseAnsprech"), Tx}});
    s.zeile(QStringLiteral("Ort (abweichend)"),
            {T{QStringLiteral("txtPLZAnsprech"), Tx, 1000}, T{QStringLiteral("txtOrtAnsprech"), Tx}});
    s.zeile(QStringLiteral("Land*"), {T{QStringLiteral("cboLandAnsprech"), ControlKind::DataCombo, kBreite - 360 - 420},
                                     Nachschlag(QStringLiteral("cmdLand"), 0)});
    s.zeile(QStringLiteral("Telefon 1"), {T{QStringLiteral("txtTelefon1Ansprech"), Tx}});
    s.zeile(QStringLiteral("Telefon 2/ FAX"),
            {T{QStringLiteral("txtFAXAnsprech"), Tx, 1800}, T{QStringLiteral("txtTelefon2Ansprech"), Tx}});
    s.zeile(QStringLiteral("e-Mail"), {T{QStringLiteral("txtEMailAnsprech"), Tx}});
    s.zeile(QStringLiteral("Bemerkungen"), {T{QStringLiteral("txtBemerkungenAnsprech"), ControlKind::MultiLineVScroll}},
            3);
    s.zeile(QString(), {T{QStringLiteral("chBerücksichtigenAnsprech"), ControlKind::CheckBox, 2400,
                          QStringLiteral("Berücksichtigen")},
                        T{QStringLiteral("txtIDAnsprech"), Tx, 600, QString(), -1, false}});
    s.frei(120);
    s.zeile(QString(),
            {T{QStringLiteral("cmdNeuAnsprech"), ControlKind::CommandButton, 1300, QStringLiteral("N&eu")},
             T{QStringLiteral("cmdSpeichernAnsprech"), ControlKind::CommandButton, 1300, QStringLiteral("S&peichern")},
             T{QStringLiteral("cmdLöschenAnsprech"), ControlKind::CommandButton, 1300, QStringLiteral("L&öschen")}});
    s.specs.prepend(ControlSpec(QStringLiteral("lbNameÜbernehmen1"), ControlKind::Label,
                                QStringLiteral("Ansprechpartner von  "), {kLinks, 120, kFeld + kBreite - kLinks, kHoehe}));
    return s.specs;
}

QList<ControlSpec> SeiteKategorien(int &tab)
{
    const int breite = kFeld + kBreite - kLinks;
    QList<ControlSpec> specs = {
        {QStringLiteral("lbNameÜbernehmen2"), ControlKind::Label, QStringLiteral("Kategorien für  "),
         {kLinks, 120, breite, kHoehe}},
        {QStringLiteral("Frame1"), ControlKind::Frame, QString(), {kLinks, 480, breite, 600}},
        {QStringLiteral("opAlle"), ControlKind::OptionButton, QStringLiteral("Alle"), {120, 240, 1800, kHoehe}, tab++,
         QString(), QStringLiteral("Frame1"), 0},
        {QStringLiteral("opAlle"), ControlKind::OptionButton, QStringLiteral("Bereits zugeordnet"),
         {2040, 240, 2400, kHoehe}, tab++, QString(), QStringLiteral("Frame1"), 1},
        {QStringLiteral("lstKategorie"), ControlKind::ListBox, QString(), {kLinks, 1200, breite, 3900}, tab++},
        {QStringLiteral("cmdSpeichernzuordnung"), ControlKind::CommandButton, QStringLiteral("&Zuordnung speichern"),
         {kLinks, 5220, 3000, kHoehe + 45}, tab++},
        {QStringLiteral("cmdAufheben"), ControlKind::CommandButton, QStringLiteral("Alle Zuordnungen auf&heben"),
         {kLinks + 3120, 5220, 3000, kHoehe + 45}, tab++},
        {QStringLiteral("cmdKategorien"), ControlKind::CommandButton, QStringLiteral("&Kategorien einrichten"),
         {kLinks, 5700, 3000, kHoehe + 45}, tab++},
        {QStringLiteral("cmdVErwerfen"), ControlKind::CommandButton, QStringLiteral("Änderungen &verwerfen"),
         {kLinks + 3120, 5700, 3000, kHoehe + 45}, tab++},
    };
    return specs;
}

// The help lines of the window's own controls.
const QList<std::pair<QString, QString>> &Knopfhilfen()
{
    static const QList<std::pair<QString, QString>> hilfen = {
        {QStringLiteral("chStammkunde"),
         QStringLiteral("Geben Sie hier an, ob es sich bei der Adresse um einen Stammkunden handelt.")},
        {QStringLiteral("cmdErster"), QStringLiteral("Springt auf die erste Adresse, die in der Übersicht angezeigt wird.")},
        {QStringLiteral("cmdVoriger"),
         QStringLiteral("Springt auf die vorige Adresse, bezogen auf die Daten der Übersicht.")},
        {QStringLiteral("cmdNächster"),
         QStringLiteral("Springt auf die nächste Adresse, bezogen auf die Daten der Übersicht.")},
        {QStringLiteral("cmdLetzter"),
         QStringLiteral("Springt auf die letzte Adresse, bezogen auf die Daten der Übersicht.")},
        {QStringLiteral("cmdNeu"),
         QStringLiteral("Leert alle Felder des Eingabeformulars, damit eine neue Adresse eingegeben werden kann.")},
        {QStringLiteral("cmdSpeichern"),
         QStringLiteral("Speichert einen neuen Adressdatensatz oder Änderungen eines bereits bestehenden "
                        "Adressdatensatzes.\rÄnderungen bei den Ansprechpartnern und den Zuordnungen zu Kategorien "
                        "müssen gesondert gespeichert werden.")},
        {QStringLiteral("cmdLöschen"), QStringLiteral("Löscht die gezeigte Adresse, soweit sie nicht mehr benutzt wird.")},
        {QStringLiteral("cmdVErwerfen"), QStringLiteral("Liest die gespeicherten Zuordnungen neu ein.")},
        {QStringLiteral("flexAnsprech"),
         QStringLiteral("Klicken Sie auf einen Eintrag, um die Daten anzuzeigen und gegebenenfalls zu ändern.")},
        {QStringLiteral("cmdNeuAnsprech"), QStringLiteral("Leert alle Felder im Bereich Ansprechpartner, damit ein "
                                                          "neuer Ansprechpartner eingegeben werden kann.")},
        {QStringLiteral("cmdSpeichernAnsprech"), QStringLiteral("Speichert neue Daten oder Änderungen der Ansprechpartner.")},
        {QStringLiteral("cmdLöschenAnsprech"), QStringLiteral("Löscht den gewählten Ansprechpartner.")},
        {QStringLiteral("lstKategorie"), QStringLiteral("Zum Markieren mehrerer Einträge halten Sie die Taste 'Strg' "
                                                        "gedrückt und klicken dann mit der Maus auf die Einträge.")},
        {QStringLiteral("cmdSpeichernzuordnung"), QStringLiteral("Speichert die markierten Zuordnungen für diese Adresse.")},
        {QStringLiteral("cmdAufheben"), QStringLiteral("Löscht alle Zuordnungen für diese Adresse.")},
        {QStringLiteral("cmdKategorien"),
         QStringLiteral("Klicken Sie hier, wenn Sie neue Kategorien einrichten oder Zuordnungen zu Kategorien "
                        "aktualisieren bzw. ändern möchten.")},
    };
    return hilfen;
}

} // namespace

// --- Building -------------------------------------------------------------------------

frmAdressDetail *frmAdressDetail::Instanz() { return instanz_.data(); }

frmAdressDetail::frmAdressDetail()
{
    setObjectName(QStringLiteral("frmAdressDetail"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Adressverwaltung - Detail   Version 4.01"));
    Aufbauen();
    MenüsAufbauen();
    FelderVerbinden();
    instanz_ = this;
}

frmAdressDetail::~frmAdressDetail() = default;

void frmAdressDetail::Aufbauen()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    // The surface keeps the design's size; on a screen lower or narrower
    // than the window it scrolls, so that the window can be made smaller
    // and every control stays in reach.
    auto *rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("Rollbereich"));
    rollen->setFrameShape(QFrame::NoFrame);
    auto *flaeche = new QWidget;
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    rollen->setWidget(flaeche);
    layout->addWidget(rollen);

    int tab = 0;
    const int seitenBreite = kFeld + kBreite + 240;
    const int seitenHoehe = 7900;
    SSTab1_ = new QTabWidget(flaeche);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    plat::setTwipsRect(SSTab1_, {120, 120, seitenBreite, seitenHoehe});
    SSTab2_ = new QTabWidget(flaeche);
    SSTab2_->setObjectName(QStringLiteral("SSTab2"));
    plat::setTwipsRect(SSTab2_, {seitenBreite + 240, 120, seitenBreite, seitenHoehe});
    form_.add({QStringLiteral("SSTab1"), -1}, SSTab1_);
    form_.add({QStringLiteral("SSTab2"), -1}, SSTab2_);

    auto seite = [&](QTabWidget *tabs, const QString &titel, const QList<ControlSpec> &specs) {
        auto *w = new QWidget(tabs);
        tabs->addTab(w, titel);
        const plat::Form f = plat::buildForm(w, specs);
        for (const ControlSpec &s : specs)
            form_.add({s.Name, s.Index}, f.control(s.Name, s.Index));
        return w;
    };
    seite(SSTab1_, QStringLiteral("Stammdaten 1"), SeiteStammdaten1(tab));
    seite(SSTab1_, QStringLiteral("Stammdaten 2"), SeiteStammdaten2(tab));
    const int rasterOben = 480, rasterHoehe = 1300;
    QWidget *ansprech = seite(SSTab2_, QStringLiteral("Ansprechpartner"),
                              SeiteAnsprechpartner(tab, rasterOben, rasterHoehe));
    seite(SSTab2_, QStringLiteral("Kategorien"), SeiteKategorien(tab));

    flexAnsprech_ = new plat::FlexGrid(ansprech);
    flexAnsprech_->setObjectName(QStringLiteral("flexAnsprech"));
    plat::setTwipsRect(flexAnsprech_, {kLinks, rasterOben, kFeld + kBreite - kLinks, rasterHoehe});
    form_.add({QStringLiteral("flexAnsprech"), -1}, flexAnsprech_);

    const int unten = 120 + seitenHoehe + 120;
    QList<ControlSpec> specs;
    const char *nav[] = {"cmdErster", "cmdVoriger", "cmdNächster", "cmdLetzter"};
    for (int i = 0; i < 4; ++i)
        specs << ControlSpec(QString::fromUtf8(nav[i]), ControlKind::PictureButton, QString(),
                             {120 + i * 480, unten, 420, 420}, tab++, QString(), QString(), -1, false);
    specs << ControlSpec(QStringLiteral("Command1"), ControlKind::PictureButton, QString(),
                         {2 * seitenBreite + 360 - 420, unten, 420, 420}, tab++);
    specs << ControlSpec(QStringLiteral("txtIDAdresse"), Tx, QStringLiteral("0"), {2400, unten, 900, kHoehe}, -1,
                         QString(), QString(), -1, false);
    specs << ControlSpec(QStringLiteral("lbHilfe"), ControlKind::Label, QString(),
                         {2400, unten, 2 * seitenBreite + 360 - 2400 - 540, 600});
    const plat::Form f = plat::buildForm(flaeche, specs);
    for (const ControlSpec &s : specs)
        form_.add({s.Name, s.Index}, f.control(s.Name, s.Index));
    lbHilfe_ = f.get<QLabel>(QStringLiteral("lbHilfe"));
    lbHilfe_->setWordWrap(true);
    lbHilfe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QStyle::StandardPixmap bilder[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                             QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    for (int i = 0; i < 4; ++i)
        f.get<QToolButton>(QString::fromUtf8(nav[i]))->setIcon(style()->standardIcon(bilder[i]));
    auto *schliessen = f.get<QToolButton>(QStringLiteral("Command1"));
    schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    schliessen->setToolTip(QStringLiteral("Schließen"));

    FlexAdressUnter_ = new plat::FlexGrid(flaeche);
    FlexAdressUnter_->setObjectName(QStringLiteral("FlexAdressUnter"));
    FlexAdressUnter_->hide();
    form_.add({QStringLiteral("FlexAdressUnter"), -1}, FlexAdressUnter_);
    lstKategorie_ = form_.get<QListWidget>(QStringLiteral("lstKategorie"));
    lstKategorie_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstKategorie_->setSortingEnabled(false);

    for (int i = 0; i < 2; ++i)
        plat::setBackColor(control(QStringLiteral("cmdLöschen"), i), plat::statecolor::Red);
    // No button is pressed by Enter in a field: the window has no default button.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    auto *ort = form_.get<QComboBox>(QStringLiteral("txtOrt"));
    ort->setInsertPolicy(QComboBox::NoInsert);
    ort->setCompleter(nullptr);

    const plat::TwipsRect gesamt{0, 0, 2 * seitenBreite + 360, unten + 720};
    flaeche->setFixedSize(plat::twipsToPixels(gesamt.Width),
                          plat::twipsToPixels(gesamt.Height));
    resize(flaeche->width(), flaeche->height() + menuBar_->sizeHint().height());

    // The names of the record logic's controls, in the order of the window.
    for (const Feld &feld : kFelder)
        namen_ << QString::fromUtf8(feld.name);
    namen_ << QStringLiteral("txtIDAdresse") << QStringLiteral("txtIDAnsprech");
    for (const Liste &l : Listen())
        namen_ << l.boxen;
    for (const Liste &l : Listen())
        namen_ << QString::fromUtf8(l.daten);
    namen_ << QStringLiteral("dtaAdressUnter") << QStringLiteral("dtaFlexAnsprech");
    namen_ << QStringLiteral("chStammkunde") << QStringLiteral("chRaucher") << QStringLiteral("chBerücksichtigenAnsprech");
    namen_ << QStringLiteral("flexAnsprech") << QStringLiteral("FlexAdressUnter") << QStringLiteral("opAlle")
           << QStringLiteral("lstKategorie");

    // The help line: the window's surface and the tab areas empty it, but
    // not a move that a control under the mouse (a disabled one, a button)
    // passes on to them.
    flaechen_ << flaeche;
    for (QTabWidget *t : {SSTab1_, SSTab2_}) {
        plat::setHelpLine(t->tabBar(), lbHilfe_, QString());
        flaechen_ << t;
        for (QWidget *w : t->findChildren<QStackedWidget *>(Qt::FindDirectChildrenOnly))
            flaechen_ << w;
        for (int i = 0; i < t->count(); ++i)
            flaechen_ << t->widget(i);
    }
    for (QWidget *w : flaechen_) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (const auto &[name, hilfe] : Knopfhilfen())
        for (int i : {-1, 0, 1})
            if (QWidget *w = control(name, i))
                plat::setHelpLine(w, lbHilfe_, hilfe);
    // The grid and the list take the mouse on their viewports.
    for (QAbstractScrollArea *fläche : {static_cast<QAbstractScrollArea *>(flexAnsprech_),
                                        static_cast<QAbstractScrollArea *>(lstKategorie_)})
        for (const auto &[name, hilfe] : Knopfhilfen())
            if (name == fläche->objectName())
                plat::setHelpLine(fläche->viewport(), lbHilfe_, hilfe);
    plat::setHelpLine(control(QStringLiteral("opAlle"), 0), lbHilfe_,
                      QStringLiteral("Zeigt alle Kategorien an. Die markierten Einträge sind dieser Adresse zugeordnet."));
    plat::setHelpLine(control(QStringLiteral("opAlle"), 1), lbHilfe_,
                      QStringLiteral("Zeigt nur die Einträge an, die dieser Adresse zugeordnet wurden."));
}

void frmAdressDetail::MenüsAufbauen()
{
    QMenu *datei = plat::addMenu(menuBar_, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
    connect(plat::addMenuEntry(datei, QStringLiteral("mnuÜbersicht"), QStringLiteral("&Übersicht")),
            &QAction::triggered, this, [this] { mnuÜbersicht_Click(); });
    datei->addSeparator();
    connect(plat::addMenuEntry(datei, QStringLiteral("mnuBeenden"), QStringLiteral("&Beenden")), &QAction::triggered,
            this, [this] { mnuBeenden_Click(); });

    QMenu *hilfs = plat::addMenu(menuBar_, QStringLiteral("mnuHilfsstammdaten"), QStringLiteral("Hilfsstammda&ten"));
    auto eintrag = [this](QMenu *m, const char *name, const char *caption, const char *fenster) {
        connect(plat::addMenuEntry(m, QString::fromUtf8(name), QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, f = QString::fromUtf8(fenster)] { NachschlagefensterZeigen(f); });
    };
    eintrag(hilfs, "mnuAnrede", "&Anrede", "frmAnrede");
    eintrag(hilfs, "mnuLänder", "&Länder", "frmLand");
    hilfs->addSeparator();
    eintrag(hilfs, "mnuKlassifizierung", "&Klassifizierung", "frmKlasse");
    eintrag(hilfs, "mnuStatus", "&Status", "frmStatus");
    eintrag(hilfs, "mnuBewertung", "&Bewertung", "frmBewertung");
    eintrag(hilfs, "mnuKreditkarte", "K&reditkarten", "frmKreditkarte");
    hilfs->addSeparator();
    eintrag(hilfs, "mnuKategorien", "Ka&tegorien", "frmKategorie");

    QMenu *hilfe = plat::addMenu(menuBar_, QStringLiteral("mnuHilfe"), QStringLiteral("&Hilfe"));
    connect(plat::addMenuEntry(hilfe, QStringLiteral("mnuHandbuch"), QStringLiteral("&Handbuch")),
            &QAction::triggered, this, [this] { mnuHandbuch_Click(); });
    connect(plat::addMenuEntry(hilfe, QStringLiteral("mnuInfo"), QStringLiteral("&Info")), &QAction::triggered, this,
            [this] { mnuInfo_Click(); });
}

void frmAdressDetail::FelderVerbinden()
{
    for (const Feld &f : kFelder) {
        const QString name = QString::fromUtf8(f.name);
        QWidget *w = feld(name);
        bool *marke = f.bereich == 0 ? &AdresseGeändert : &AnsprechpartnerGeändert;
        // No more characters than the design allows and the field holds.
        const int feldgröße = SpeicherFeldgröße(name);
        const int max = f.max > 0 && feldgröße > 0 ? std::min(f.max, feldgröße) : std::max(f.max, feldgröße);

        if (max > 0 && !qobject_cast<QPlainTextEdit *>(w))
            plat::setMaxChars(w, max);
        if (name == QLatin1String("txtName1") || name == QLatin1String("txtName2")) {
            plat::onChange(w, [this] {
                AdresseGeändert = true;
                NamenÜbernehmen();
            });
        } else if (name == QLatin1String("txtPLZ")) {
            plat::onChange(w, [this] { PLZ_Change(); });
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(w)) {
            plat::onChange(w, [area, marke, max] {
                if (max > 0 && area->toPlainText().size() > max) {
                    // A box with a limit takes no more characters than it.
                    area->setPlainText(area->toPlainText().left(max));
                    area->moveCursor(QTextCursor::End);
                    return;
                }
                *marke = true;
            });
        } else {
            plat::onChange(w, [marke] { *marke = true; });
        }

        plat::onGotFocus(w, [w] {
            if (auto *line = qobject_cast<QLineEdit *>(w))
                line->selectAll();
            else if (auto *area = qobject_cast<QPlainTextEdit *>(w))
                area->selectAll();
            else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
                combo->lineEdit()->selectAll();
        });

        if (f.hilfe) {
            // A disabled field leaves the help line as it is.
            w->setMouseTracking(true);
            if (auto *area = qobject_cast<QPlainTextEdit *>(w))
                area->viewport()->setMouseTracking(true);
            plat::onMouseMove(w, [this, w, hilfe = QString::fromUtf8(f.hilfe)](int, int, double, double) {
                if (w->isEnabled())
                    lbHilfe_->setText(hilfe);
            });
        }

        switch (f.art) {
        case Art::Text:
            plat::onKeyPress(w, [](int &zeichen) {
                if (TextzeichenVerweigert(zeichen))
                    zeichen = 0;
            });
            plat::onValidate(w, [this, w, name](bool &) {
                if (!doppAnf_)
                    doppAnf_ = std::make_unique<clsDoppAnf>();
                if (doppAnf_->DoppZeichen(plat::text(w)))
                    plat::setText(w, plat::text(w) + QLatin1Char('"'));
                if (name == QLatin1String("txtPLZ"))
                    PLZ_Validate();
            });
            break;
        case Art::Datum:
            plat::onKeyPress(w, [](int &zeichen) {
                if (!DatumszeichenErlaubt(zeichen))
                    zeichen = 0;
            });
            plat::onValidate(w, [this, w, name](bool &cancel) {
                DatumsfeldPrüfen(w, cancel, name == QLatin1String("txtGeburtsdatum"));
            });
            // Copying, cutting and pasting by keys is refused as well.
            w->installEventFilter(this);
            break;
        case Art::Stempel:
            w->setEnabled(false);
            break;
        }
    }

    auto *ort = form_.get<QComboBox>(QStringLiteral("txtOrt"));
    plat::onClick(ort, [this] { Ort_Click(); });

    plat::onClick(control(QStringLiteral("chStammkunde")), [] { AdresseGeändert = true; });
    plat::onClick(control(QStringLiteral("chRaucher")), [] { AdresseGeändert = true; });
    plat::onClick(control(QStringLiteral("chBerücksichtigenAnsprech")), [] { AnsprechpartnerGeändert = true; });
    for (const Liste &l : Listen())
        for (int i = 0; i < l.boxen.size(); ++i) {
            const QString &b = l.boxen[i];
            plat::DataCombo *c = box(b);
            bool *marke = b.endsWith(QLatin1String("Ansprech")) ? &AnsprechpartnerGeändert : &AdresseGeändert;
            const bool anrede = b == QLatin1String("cboAnrede");
            plat::onChange(c, [c, marke, anrede] {
                *marke = true;
                if (anrede && c->text().isEmpty())
                    c->setBoundText(QVariant());
            });
            if (!anrede)
                plat::onClick(c, [marke] { *marke = true; });
            plat::onGotFocus(c, [c] {
                if (c->lineEdit())
                    c->lineEdit()->selectAll();
            });
            const bool grenze = mitGrenze(b);
            plat::onKeyPress(c, [c, grenze](int &zeichen) {
                if (TextzeichenVerweigert(zeichen) || (grenze && c->text().size() > 48))
                    zeichen = 0;
            });
            c->setMouseTracking(true);
            plat::onMouseMove(c, [this, hilfe = l.hilfen.value(i)](int, int, double, double) {
                lbHilfe_->setText(hilfe);
            });
            plat::onValidate(c, [this, b, &l](bool &) { BoxVerlassen(b, l.daten); });
        }
    // Every change of the marks counts, by mouse or by keyboard (arrows,
    // Shift, Ctrl+A, Ctrl+Space); the operations that mark in code clear the
    // flag at their end.
    connect(lstKategorie_, &QListWidget::itemSelectionChanged, this, [] { ZuordnungGeändert = true; });

    // The buttons; one pressed by its access key first validates the
    // control with the focus.
    auto knopf = [this](const QString &name, int index, std::function<void()> aktion) {
        QWidget *w = control(name, index);
        w->installEventFilter(this);
        plat::onClick(w, std::move(aktion));
    };
    for (int i : {0, 1}) {
        knopf(QStringLiteral("cmdNeu"), i, [this] { cmdNeu_Click(); });
        knopf(QStringLiteral("cmdSpeichern"), i, [this] { cmdSpeichern_Click(); });
        knopf(QStringLiteral("cmdLöschen"), i, [this] { cmdLöschen_Click(); });
    }
    knopf(QStringLiteral("cmdVErwerfen"), -1, [this] { cmdVErwerfen_Click(); });
    knopf(QStringLiteral("Command1"), -1, [this] { Command1_Click(); });
    knopf(QStringLiteral("cmdErster"), -1, [this] { cmdErster_Click(); });
    knopf(QStringLiteral("cmdVoriger"), -1, [this] { cmdVoriger_Click(); });
    knopf(QStringLiteral("cmdNächster"), -1, [this] { cmdNächster_Click(); });
    knopf(QStringLiteral("cmdLetzter"), -1, [this] { cmdLetzter_Click(); });
    knopf(QStringLiteral("cmdSpeichernAnsprech"), -1, [this] { cmdSpeichernAnsprech_Click(); });
    knopf(QStringLiteral("cmdSpeichernzuordnung"), -1, [this] { cmdSpeichernzuordnung_Click(); });
    knopf(QStringLiteral("cmdNeuAnsprech"), -1, [this] { cmdNeuAnsprech_Click(); });
    knopf(QStringLiteral("cmdLöschenAnsprech"), -1, [this] { cmdLöschenAnsprech_Click(); });
    knopf(QStringLiteral("cmdAufheben"), -1, [this] { cmdAufheben_Click(); });
    for (int i : {0, 1}) {
        QWidget *option = control(QStringLiteral("opAlle"), i);
        plat::onClick(option, [this, option] {
            // Only the button that becomes selected shows the list.
            if (plat::checkValue(option) != 0)
                opAlle_Click();
        });
    }
    connect(flexAnsprech_, &plat::FlexGrid::SelChange, this, [this] { flexAnsprech_SelChange(); });
    knopf(QStringLiteral("cmdKategorien"), -1, [this] { NachschlagefensterZeigen(QStringLiteral("frmKategorie")); });
    for (const Nachschlagknopf &k : kNachschlagknöpfe) {
        knopf(QString::fromUtf8(k.name), k.index,
              [this, f = QString::fromUtf8(k.fenster), fokus = QString::fromUtf8(k.fokus)] {
                  NachschlagefensterZeigen(f);
                  if (QWidget *w = control(fokus))
                      w->setFocus();
              });
        plat::setHelpLine(control(QString::fromUtf8(k.name), k.index), lbHilfe_, QString::fromUtf8(k.hilfe));
    }

    connect(SSTab2_, &QTabWidget::currentChanged, this, [this](int seite) { SSTab2_Wechsel(seite); });
}

// --- Showing and closing ----------------------------------------------------------------

void frmAdressDetail::ZeigenModal(QWidget *parent)
{
    auto *fenster = new frmAdressDetail;
    if (parent) {
        fenster->setParent(parent, fenster->windowFlags() | Qt::Dialog);
    }
    fenster->Form_Load();
    fenster->exec();
}

void frmAdressDetail::ZeigenNichtModal()
{
    auto *fenster = new frmAdressDetail;
    fenster->Form_Load();
    fenster->show();
}

void frmAdressDetail::Form_Load()
{
    AdresseGeändert = AnsprechpartnerGeändert = ZuordnungGeändert = false;
    plat::setText(control(QStringLiteral("txtIDAdresse")), QString::number(AktuelleAdressID));
    try {
        for (const Liste &l : Listen())
            for (const QString &b : l.boxen) {
                plat::DataCombo *c = box(b);
                c->setRowSource(DBLokal(), QString::fromUtf8(l.abfrage));
                c->setListField(QString::fromUtf8(l.anzeige));
                c->setBoundColumn(QString::fromUtf8(l.schluessel));
            }
        const qint32 id = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse"))));
        ListFeldFüllen(QStringLiteral("Alle"), id);
        clsAdressDaten(DBLokal()).ListeMarkieren(id);
        LstMarkieren();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    try {
        AdresseAnzeigen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    if (frmSuchen *liste = frmSuchen::Instanz()) {
        for (const char *n : {"cmdErster", "cmdVoriger", "cmdNächster", "cmdLetzter"})
            control(QString::fromUtf8(n))->setVisible(true);
        listenZeile_ = liste->MSFlexSuchen().Row();
    }
    SSTab1_->setCurrentIndex(0);
    DetailfensterGeladen = true;
}

void frmAdressDetail::AdresseAnzeigen()
{
    QWidget *id = control(QStringLiteral("txtIDAdresse"));
    if (AktuelleAdressID != 0)
        plat::setText(id, QString::number(AktuelleAdressID));
    if (plat::Val(plat::text(id)) == 0)
        cmdNeu_Click();
    else
        clsAdressDaten(DBLokal()).FelderFüllen(*this, plat::CLng(plat::Val(plat::text(id))));
}

// Escape closes nothing: the window closes by its close button, its close
// box and its menu.
void frmAdressDetail::reject() {}

void frmAdressDetail::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (entlädt_)
        return;
    if (modalOffen_ > 0) {
        // A window of this program is open over this one: the close is carried
        // out once it has closed.
        schliessenAngefordert_ = true;
        return;
    }
    if (Form_Unload())
        event->accept();
}

bool frmAdressDetail::Form_Unload()
{
    entlädt_ = true;
    try {
        Speicherfrage();
    } catch (const plat::VbError &) {
    }
    entlädt_ = false;
    if (!Unverändert())
        return false;
    DetailfensterGeladen = false;
    GemeinsameObjekteFreigeben();
    doppAnf_.reset();
    ProgrammEnde();
    return true;
}

bool frmAdressDetail::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && flaechen_.contains(static_cast<QWidget *>(watched))) {
        const QPoint wo = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (QApplication::widgetAt(wo) == watched)
            lbHilfe_->clear();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->modifiers() & Qt::ControlModifier) &&
            (k->key() == Qt::Key_V || k->key() == Qt::Key_C || k->key() == Qt::Key_X))
            return true;
    } else if (event->type() == QEvent::Shortcut) {
        // A button's access key: the control with the focus validates first,
        // and a validation that keeps the focus stops the press.
        auto *knopf = static_cast<QAbstractButton *>(watched);
        if (FokusValidieren(knopf)) {
            knopf->setFocus(Qt::ShortcutFocusReason);
            if (knopf->hasFocus() || !knopf->isVisible())
                plat::press(knopf);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmAdressDetail::FokusValidieren(QWidget *knopf)
{
    QWidget *fokus = QApplication::focusWidget();
    if (!fokus || fokus == knopf || fokus->window() != this)
        return true;
    // The focus may lie in a combo box's own line edit.
    for (QWidget *w = fokus; w && w != this; w = w->parentWidget())
        if (namen_.contains(w->objectName()))
            return plat::validateControl(w);
    return true;
}

// --- AdressFenster ----------------------------------------------------------------

QWidget *frmAdressDetail::feld(const QString &name) const
{
    QWidget *w = form_.control(name);
    if (!w)
        throw plat::VbError(730, QStringLiteral("Steuerelement '%1' nicht gefunden").arg(name));
    return w;
}

plat::DataCombo *frmAdressDetail::box(const QString &name) const
{
    auto *c = qobject_cast<plat::DataCombo *>(feld(name));
    if (!c)
        throw plat::VbError(438);
    return c;
}

QStringList frmAdressDetail::Steuerelemente() const { return namen_; }

QString frmAdressDetail::Text(const QString &name) const
{
    if (auto *c = qobject_cast<plat::DataCombo *>(feld(name)))
        return c->text();
    return plat::text(feld(name));
}

void frmAdressDetail::TextSetzen(const QString &name, const QString &text)
{
    if (auto *c = qobject_cast<plat::DataCombo *>(feld(name)))
        c->setText(text);
    else
        plat::setText(feld(name), text);
}

QString frmAdressDetail::BoundText(const QString &name) const
{
    const QVariant v = box(name)->boundText();
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

void frmAdressDetail::BoundTextSetzen(const QString &name, const QString &wert)
{
    bool ok = false;
    const qint32 n = wert.toInt(&ok);
    box(name)->setBoundText(ok && n != 0 ? QVariant(n) : QVariant());
}

int frmAdressDetail::Wert(const QString &name) const { return plat::checkValue(feld(name)); }

void frmAdressDetail::WertSetzen(const QString &name, int wert) { plat::setCheckValue(feld(name), wert); }

bool frmAdressDetail::Aktiviert(const QString &name) const
{
    QWidget *w = form_.control(name);
    return w ? w->isEnabled() : namen_.contains(name);
}

void frmAdressDetail::AktiviertSetzen(const QString &name, bool aktiviert)
{
    if (QWidget *w = form_.control(name))
        w->setEnabled(aktiviert);
}

void frmAdressDetail::DatenAktualisieren(const QString &datensteuerelement)
{
    for (const Liste &l : Listen())
        if (datensteuerelement == QLatin1String(l.daten))
            for (const QString &b : l.boxen)
                box(b)->refresh();
}

static const Liste *listeVon(const QString &datensteuerelement)
{
    for (const Liste &l : Listen())
        if (datensteuerelement == QLatin1String(l.daten))
            return &l;
    return nullptr;
}

void frmAdressDetail::ListeNeuAuflösen(const QString &datensteuerelement)
{
    const Liste *l = listeVon(datensteuerelement);
    if (!l)
        return;
    try {
        // Both boxes of a pair first: their texts and their chosen keys.
        QList<std::pair<QString, QVariant>> vorher;
        for (const QString &b : l->boxen)
            vorher.append({box(b)->text(), box(b)->boundText()});
        DatenAktualisieren(datensteuerelement);
        for (int i = 0; i < l->boxen.size(); ++i) {
            plat::DataCombo *c = box(l->boxen[i]);
            const auto &[text, schluessel] = vorher[i];
            // A key that still exists stays chosen, also after a rename.
            if (schluessel.isValid() && !schluessel.isNull()) {
                c->setBoundText(schluessel);
                if (c->boundText().isValid())
                    continue;
            }
            c->setText(text);
            const qint32 id = text.isEmpty() ? 0
                                             : DBCboEinstellen(DBLokal()).BoundTextSuchen(
                                                   QString::fromUtf8(l->tabelle), QString::fromUtf8(l->anzeige),
                                                   QString::fromUtf8(l->schluessel), text);
            if (id != 0)
                c->setBoundText(id);
            else
                c->setText(QString());
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::BoxVerlassen(const QString &name, const QString &datensteuerelement)
{
    const Liste *l = listeVon(datensteuerelement);
    plat::DataCombo *c = box(name);
    try {
        QString text = c->text();
        if (text.isEmpty()) {
            c->setBoundText(QVariant());
            return;
        }
        if (!doppAnf_)
            doppAnf_ = std::make_unique<clsDoppAnf>();
        if (doppAnf_->DoppZeichen(text)) {
            text += QLatin1Char('"');
            c->setText(text);
        }
        const QString tabelle = QString::fromUtf8(l->tabelle), textFeld = QString::fromUtf8(l->anzeige),
                      idFeld = QString::fromUtf8(l->schluessel);
        qint32 id = DBCboEinstellen(DBLokal()).BoundTextSuchen(tabelle, textFeld, idFeld, text);
        if (id == 0) {
            // The question comes before any lock is taken; the text is then
            // looked up again and added in one transaction.
            if (plat::msgBox(QString::fromUtf8(l->frage), plat::vbOKCancel, kTitel) != plat::vbOK) {
                c->setText(QString());
                return;
            }
            std::function<Zusatzwerte()> schluesselNeu;
            if (datensteuerelement == QLatin1String("dtaLand"))
                schluesselNeu = [] {
                    return Zusatzwerte{{QStringLiteral("LänderSchlüssel"),
                                        QString::number(clsLänderdaten(DBLokal()).NächsterSchlüssel())}};
                };
            id = EintragSichern(DBLokal(), tabelle, textFeld, idFeld, text, schluesselNeu);
            DatenAktualisieren(datensteuerelement);
        }
        c->setBoundText(id);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::ListenboxenPrüfen(bool ansprechpartner)
{
    for (const Liste &l : Listen())
        for (const QString &name : l.boxen) {
            if (name.endsWith(QLatin1String("Ansprech")) != ansprechpartner)
                continue;
            plat::DataCombo *c = box(name);
            if (!c->text().isEmpty() && !c->boundText().isValid())
                BoxVerlassen(name, QString::fromUtf8(l.daten));
        }
}

void frmAdressDetail::FlexFüllen(qint32 IDAdresse)
{
    // Rows of one last name keep the order in which they were entered.
    plat::db::Recordset rs = DBLokal().openSnapshot(
        QStringLiteral("SELECT IDAnsprechpartner, Vorname, Nachname, Telefon1 AS Telefon FROM tbAnsprechpartner "
                       "WHERE IDAdresse = ? ORDER BY Nachname, IDAnsprechpartner"),
        {IDAdresse});
    flexAnsprech_->setFixedCols(0);
    flexAnsprech_->setFixedRows(1);
    plat::fillFlexGrid(*flexAnsprech_, rs);
    rs.close();
    flexAnsprech_->setColWidth(0, 0);
    const int breite = plat::pixelsToTwips(flexAnsprech_->width()) / 3 - 40;
    for (int c = 1; c < qMin(4, flexAnsprech_->Cols()); ++c)
        flexAnsprech_->setColWidth(c, breite);
    const qint32 id = AnsprechAusRaster();
    plat::setText(control(QStringLiteral("txtIDAnsprech")), QString::number(id));
    clsAdressDaten(DBLokal()).FelderFüllenAnsprech(*this, id);
    AnsprechpartnerGeändert = false;
}

qint32 frmAdressDetail::AnsprechAusRaster() const
{
    const int zeile = flexAnsprech_->Row();
    if (zeile < flexAnsprech_->FixedRows() || zeile >= flexAnsprech_->Rows())
        return 0;
    return plat::CLng(plat::Val(flexAnsprech_->TextMatrix(zeile, 0)));
}

void frmAdressDetail::flexAnsprech_SelChange()
{
    try {
        const qint32 id = AnsprechAusRaster();
        plat::setText(control(QStringLiteral("txtIDAnsprech")), QString::number(id));
        clsAdressDaten(DBLokal()).FelderFüllenAnsprech(*this, id);
        AnsprechpartnerGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::ListFeldFüllen(const QString &strWas, qint32 IDAdresse)
{
    lstKategorie_->clear();
    plat::db::Recordset rs =
        strWas == QLatin1String("Alle")
            ? DBLokal().openRecordset(QStringLiteral("SELECT IDAdressKategorie, AdressKatName FROM tbAdresskategorie "
                                                     "ORDER BY IDAdressKategorie"))
            : DBLokal().openRecordset(
                  QStringLiteral("SELECT tbAdresskategorie.IDAdressKategorie, tbAdresskategorie.AdressKatName "
                                 "FROM tbAdress_zu_Adresskategorie INNER JOIN tbAdresskategorie "
                                 "ON tbAdress_zu_Adresskategorie.IDAdressKategorie = tbAdresskategorie.IDAdressKategorie "
                                 "WHERE tbAdress_zu_Adresskategorie.IDAdresse = ? "
                                 "ORDER BY tbAdresskategorie.IDAdressKategorie"),
                  {IDAdresse});
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant name = rs.value(1);
        auto *item = new QListWidgetItem(name.isNull() ? QString() : name.toString(), lstKategorie_);
        item->setData(Qt::UserRole, plat::CLng(rs.value(0)));
    }
}

void frmAdressDetail::LstMarkieren()
{
    for (int i = 0; i < lstKategorie_->count(); ++i) {
        QListWidgetItem *item = lstKategorie_->item(i);
        item->setSelected(KategorieListe.contains(item->data(Qt::UserRole).toInt()));
    }
    ZuordnungGeändert = false;
}

void frmAdressDetail::KategorienAbwählen()
{
    for (int i = 0; i < lstKategorie_->count(); ++i)
        lstKategorie_->item(i)->setSelected(false);
}

void frmAdressDetail::SeitenOhneAdresse()
{
    FlexFüllen(0);
    UnteradressenZeigen({}, kUnteradressSpalten);
    KategorieListe = QList<qint32>{0};
    OptionWählen(QStringLiteral("opAlle"), 0);
    ListFeldFüllen(QStringLiteral("Alle"), 0);
    KategorienAbwählen();
}

void frmAdressDetail::OptionWählen(const QString &name, int index)
{
    if (QWidget *w = form_.control(name, index))
        plat::setCheckValue(w, 1);
}

void frmAdressDetail::UnteradressenZeigen(const QList<Unteradresse> &zeilen, const QList<int> &spaltenbreiten)
{
    FlexAdressUnter_->setCols(qMax(1, int(spaltenbreiten.size())));
    FlexAdressUnter_->setFixedCols(0);
    FlexAdressUnter_->setFixedRows(0);
    FlexAdressUnter_->setRows(int(zeilen.size()));
    for (int c = 0; c < spaltenbreiten.size(); ++c)
        FlexAdressUnter_->setColWidth(c, spaltenbreiten[c]);
    for (int r = 0; r < zeilen.size(); ++r) {
        const Unteradresse &u = zeilen[r];
        const QStringList werte{QString::number(u.ID), u.Auswahl, u.Nummer, u.Nachname, u.Vorname, u.Ort};
        for (int c = 0; c < qMin(int(werte.size()), FlexAdressUnter_->Cols()); ++c)
            FlexAdressUnter_->setTextMatrix(r, c, werte[c]);
    }
}

// --- The save question and the operations -------------------------------------------------

bool frmAdressDetail::Unverändert() { return !AdresseGeändert && !AnsprechpartnerGeändert && !ZuordnungGeändert; }

int frmAdressDetail::Speicherfrage()
{
    if (Unverändert())
        return 0;
    const int antwort = plat::msgBox(kFrage, plat::vbYesNoCancel, kTitel);
    if (antwort == plat::vbYes) {
        if (AdresseGeändert)
            cmdSpeichern_Click();
        if (AnsprechpartnerGeändert)
            cmdSpeichernAnsprech_Click();
        if (ZuordnungGeändert)
            cmdSpeichernzuordnung_Click();
    } else if (antwort == plat::vbNo) {
        AdresseGeändert = AnsprechpartnerGeändert = ZuordnungGeändert = false;
    }
    return antwort;
}

void frmAdressDetail::cmdNeu_Click()
{
    const int antwort = Speicherfrage();
    // A refused save stops here with its message, so that nothing the user
    // asked to keep is cleared away.
    if (antwort == plat::vbCancel || (antwort == plat::vbYes && !Unverändert()))
        return;
    try {
        plat::setText(control(QStringLiteral("txtIDAdresse")), QStringLiteral("0"));
        clsAdressDaten daten(DBLokal());
        daten.FelderLeeren(*this);
        daten.FelderLeerenAnsprech(*this);
        // A new address has no contact persons, sub-addresses or
        // memberships: none is shown or marked now or later from the
        // memberships last read (the category window's close).
        SeitenOhneAdresse();
        AdresseGeändert = AnsprechpartnerGeändert = ZuordnungGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdSpeichern_Click()
{
    try {
        // Every road into the save (the buttons, their access keys, the
        // question of closing, of "Neu" and of stepping through the list)
        // first checks the field holding the focus as leaving it would.
        if (!plat::checkFocusedControl(this))
            return;
        ListenboxenPrüfen(false);
        if (Text(QStringLiteral("txtName2")).isEmpty()) {
            plat::msgBox(QStringLiteral("Bitte geben Sie den Namen ein."), plat::vbOKOnly, kTitel);
            control(QStringLiteral("txtName2"))->setFocus();
            return;
        }
        if (Text(QStringLiteral("cboLand")).isEmpty()) {
            plat::msgBox(QStringLiteral("Bitte geben Sie das Land an."), plat::vbOKOnly, kTitel);
            control(QStringLiteral("cboLand"))->setFocus();
            return;
        }
        QWidget *idFeld = control(QStringLiteral("txtIDAdresse"));
        if (plat::text(idFeld).isEmpty())
            plat::setText(idFeld, QStringLiteral("0"));
        const qint32 id = clsAdressDaten(DBLokal()).AdressSpeichern(plat::CLng(plat::Val(plat::text(idFeld))), *this);
        plat::setText(idFeld, QString::number(id));
        AktuelleAdressID = id;
        AdresseGeändert = false;
        AktiviertSetzen(QStringLiteral("txtGeändertVon"), true);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdLöschen_Click()
{
    try {
        const qint32 id = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse"))));
        if (id == 0)
            return;
        if (plat::msgBox(QStringLiteral("Möchten Sie die ausgewählte Adresse löschen?"), plat::vbOKCancel, kTitel) ==
            plat::vbCancel)
            return;
        clsAdressDaten daten(DBLokal());
        switch (daten.AdresseLöschenMitErgebnis(id)) {
        case clsAdressDaten::Löschergebnis::Fehler:
            return;
        case clsAdressDaten::Löschergebnis::Benutzt: {
            QString text = QStringLiteral("Die ausgewählte Adresse wird noch von folgenden Programmen benutzt: ") +
                           QLatin1Char('\r');
            for (const QString &programm : daten.BenutztVon(id))
                text += programm + QLatin1Char('\r');
            text += QStringLiteral("und kann deswegen nicht gelöscht werden.");
            plat::msgBox(text, plat::vbOKOnly, kTitel);
            AdresseGeändert = false;
            return;
        }
        case clsAdressDaten::Löschergebnis::Gelöscht:
            break;
        }
        // Nothing of the deleted address is handed back or kept in the list.
        AktuelleAdressID = 0;
        ÜbersichtAktualisieren = true;
        plat::setText(control(QStringLiteral("txtIDAdresse")), QStringLiteral("0"));
        daten.FelderLeeren(*this);
        daten.FelderLeerenAnsprech(*this);
        SeitenOhneAdresse();
        AdresseGeändert = AnsprechpartnerGeändert = ZuordnungGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdVErwerfen_Click()
{
    try {
        LstMarkieren();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdNeuAnsprech_Click()
{
    try {
        if (AnsprechpartnerGeändert) {
            if (plat::msgBox(QStringLiteral("Änderungem speichern?"), plat::vbOKCancel, kTitel) == plat::vbCancel)
                return;
            cmdSpeichernAnsprech_Click();
            // A refused save stops here with its message and its focus.
            if (AnsprechpartnerGeändert)
                return;
        }
        clsAdressDaten(DBLokal()).FelderLeerenAnsprech(*this);
        plat::setText(control(QStringLiteral("txtIDAnsprech")), QStringLiteral("0"));
        AnsprechpartnerGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdSpeichernAnsprech_Click()
{
    try {
        if (!plat::checkFocusedControl(this))
            return;
        ListenboxenPrüfen(true);
        const std::pair<const char *, const char *> pflicht[] = {
            {"txtName2Ansprech", "Bitte geben Sie den Namen ein."},
            {"cboLandAnsprech", "Bitte geben Sie das Land an."},
            {"cboAnredeAnsprech", "Bitte geben Sie die Anrede ein."},
        };
        for (const auto &[name, meldung] : pflicht) {
            if (Text(QString::fromUtf8(name)).isEmpty()) {
                plat::msgBox(QString::fromUtf8(meldung), plat::vbOKOnly, kTitel);
                control(QString::fromUtf8(name))->setFocus();
                return;
            }
        }
        const qint32 adresse = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse"))));
        if (adresse == 0) {
            plat::msgBox(QStringLiteral("Bitte wählen Sie zunächst eine Adresse aus bzw. speichern zunächst die Daten "
                                        "der neuen Adresse."),
                         plat::vbOKOnly, kTitel);
            return;
        }
        const qint32 id = clsAdressDaten(DBLokal()).Ansprechspeichern(
            plat::CLng(plat::Val(Text(QStringLiteral("txtIDAnsprech")))), *this);
        FlexFüllen(adresse);
        plat::setText(control(QStringLiteral("txtIDAnsprech")), QString::number(id));
        for (int r = flexAnsprech_->FixedRows(); r < flexAnsprech_->Rows(); ++r) {
            if (plat::CLng(plat::Val(flexAnsprech_->TextMatrix(r, 0))) == id) {
                flexAnsprech_->setRow(r);
                flexAnsprech_->setCol(0);
                flexAnsprech_->setColSel(flexAnsprech_->Cols() - 1);
                break;
            }
        }
        AnsprechpartnerGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdLöschenAnsprech_Click()
{
    try {
        const qint32 id = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAnsprech"))));
        if (id == 0)
            return;
        if (plat::msgBox(QStringLiteral("Möchten Sie den ausgewählten Ansprechpartner löschen?"), plat::vbOKCancel,
                         kTitel) == plat::vbCancel)
            return;
        DBLokal().execute(QStringLiteral("DELETE FROM tbAnsprechpartner WHERE IDAnsprechpartner = ?"), {id});
        plat::setText(control(QStringLiteral("txtIDAnsprech")), QStringLiteral("0"));
        FlexFüllen(plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse")))));
        AnsprechpartnerGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdSpeichernzuordnung_Click()
{
    try {
        QList<qint32> liste;
        for (int i = 0; i < lstKategorie_->count(); ++i)
            if (lstKategorie_->item(i)->isSelected())
                liste << lstKategorie_->item(i)->data(Qt::UserRole).toInt();
        KategorieListe = liste.isEmpty() ? QList<qint32>{0} : liste;
        const qint32 adresse = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse"))));
        if (adresse != 0)
            clsAdressDaten(DBLokal()).KatSpeichern(adresse);
        else
            plat::msgBox(QStringLiteral("Bitte wählen Sie zunächst eine Adresse aus."), plat::vbOKOnly, kTitel);
        ZuordnungGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::cmdAufheben_Click()
{
    try {
        if (plat::msgBox(QStringLiteral("Sollen alle Zuordnungen für diesen Kunden gelöscht werden?"), plat::vbOKCancel,
                         kTitel) == plat::vbCancel)
            return;
        KategorienAbwählen();
        cmdSpeichernzuordnung_Click();
        if (plat::checkValue(control(QStringLiteral("opAlle"), 0)) == 0)
            OptionWählen(QStringLiteral("opAlle"), 0);
        ZuordnungGeändert = false;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::opAlle_Click()
{
    try {
        const qint32 adresse = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse"))));
        const bool zugeordnet = plat::checkValue(control(QStringLiteral("opAlle"), 1)) != 0;
        if (zugeordnet && adresse == 0) {
            plat::msgBox(QStringLiteral("Speichern Sie zunächst die Adressdaten."), plat::vbOKOnly, kTitel);
            OptionWählen(QStringLiteral("opAlle"), 0);
            return;
        }
        ListFeldFüllen(zugeordnet ? QStringLiteral("Auswahl") : QStringLiteral("Alle"), adresse);
        clsAdressDaten(DBLokal()).ListeMarkieren(adresse);
        LstMarkieren();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::Command1_Click()
{
    Speicherfrage();
    if (Unverändert())
        close();
}

// --- Stepping through the list ----------------------------------------------------------

void frmAdressDetail::cmdErster_Click()
{
    if (frmSuchen *l = frmSuchen::Instanz())
        Navigieren(l->MSFlexSuchen().Rows() >= 2 ? 2 : -1);
}

void frmAdressDetail::cmdLetzter_Click()
{
    if (frmSuchen *l = frmSuchen::Instanz())
        Navigieren(l->MSFlexSuchen().Rows() >= 2 ? l->MSFlexSuchen().Rows() - 1 : -1);
}

void frmAdressDetail::cmdNächster_Click()
{
    if (frmSuchen *l = frmSuchen::Instanz())
        Navigieren(listenZeile_ + 1 < l->MSFlexSuchen().Rows() ? listenZeile_ + 1 : -1);
}

void frmAdressDetail::cmdVoriger_Click()
{
    Navigieren(listenZeile_ - 1 >= 2 ? listenZeile_ - 1 : -1);
}

void frmAdressDetail::Navigieren(int zielzeile)
{
    Speicherfrage();
    if (!Unverändert() || zielzeile < 0)
        return;
    frmSuchen *liste = frmSuchen::Instanz();
    if (!liste || zielzeile >= liste->MSFlexSuchen().Rows())
        return;
    const QString zelle = liste->MSFlexSuchen().TextMatrix(zielzeile, 26).trimmed();
    if (zelle.isEmpty())
        return;
    try {
        const qint32 id = plat::CLng(plat::Val(zelle));
        clsAdressDaten(DBLokal()).FelderFüllen(*this, id);
        plat::setText(control(QStringLiteral("txtIDAdresse")), QString::number(id));
        AktuelleAdressID = id;
        listenZeile_ = zielzeile;
        ÜbersichtAktualisieren = true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- Pages, menus and fields -------------------------------------------------------------

void frmAdressDetail::SSTab2_Wechsel(int neueSeite)
{
    const int alteSeite = sstab2Seite_;
    sstab2Seite_ = neueSeite;
    try {
        if (alteSeite == 1 && ZuordnungGeändert) {
            if (plat::msgBox(kFrage, plat::vbOKCancel, kTitel) == plat::vbOK)
                cmdSpeichernzuordnung_Click();
            else
                ZuordnungGeändert = false;
        } else if (alteSeite == 0 && AnsprechpartnerGeändert) {
            if (plat::msgBox(kFrage, plat::vbOKCancel, kTitel) == plat::vbOK)
                cmdSpeichernAnsprech_Click();
            else
                AnsprechpartnerGeändert = false;
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmAdressDetail::mnuÜbersicht_Click()
{
    try {
        AktuelleAdressID = plat::CLng(plat::Val(Text(QStringLiteral("txtIDAdresse"))));
        if (!ÜbersichtGeladen)
            frmSuchen::Öffnen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return;
    }
    close();
}

void frmAdressDetail::mnuBeenden_Click() { ProgrammBeenden()(); }

void frmAdressDetail::mnuHandbuch_Click() { HandbuchÖffnen(); }

void frmAdressDetail::mnuInfo_Click()
{
    ++modalOffen_;
    InfoZeigen(this);
    --modalOffen_;
    if (schliessenAngefordert_ && modalOffen_ == 0) {
        schliessenAngefordert_ = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void frmAdressDetail::NachschlagefensterZeigen(const QString &fenster)
{
    ++modalOffen_;
    try {
        LookupFensterZeigen(fenster, this);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    --modalOffen_;
    if (fenster == QLatin1String("frmKategorie"))
        lstKategorie_->setFocus();
    if (schliessenAngefordert_ && modalOffen_ == 0) {
        schliessenAngefordert_ = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void frmAdressDetail::NamenÜbernehmen()
{
    const QString name = Text(QStringLiteral("txtName1")) + QLatin1Char(' ') + Text(QStringLiteral("txtName2"));
    plat::setText(control(QStringLiteral("lbNameÜbernehmen1")), QStringLiteral("Ansprechpartner von ") + name);
    plat::setText(control(QStringLiteral("lbNameÜbernehmen2")), QStringLiteral("Kategorien für ") + name);
}

void frmAdressDetail::PLZ_Change()
{
    if (PLZWirdÜbernommen_)
        return;
    AdresseGeändert = true;
    auto *ort = form_.get<QComboBox>(QStringLiteral("txtOrt"));
    // A postcode typed anew leaves the town open for the look-up; a town of
    // exactly five characters is kept.
    if (Text(QStringLiteral("txtPLZ")).isEmpty() || ort->currentText().size() != 5) {
        ort->clear();
        plat::setText(ort, QString());
    }
}

void frmAdressDetail::PLZ_Validate()
{
    const QString plz = Text(QStringLiteral("txtPLZ"));
    auto *ort = form_.get<QComboBox>(QStringLiteral("txtOrt"));
    if (plz.isEmpty() || !ort->currentText().isEmpty())
        return;
    try {
        PLZListe_ = PLZSuchen(plat::programFolder(), plz);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return;
    }
    ort->clear();
    plat::setText(ort, QString());
    if (PLZListe_.isEmpty() || PLZListe_.first().Ort.isEmpty())
        return;
    for (int i = 0; i < PLZListe_.size(); ++i)
        ort->addItem(PLZListe_[i].Ort, i);
    OrtslisteWirdGefüllt_ = true;
    ort->setCurrentIndex(0);
    if (ort->lineEdit())
        ort->lineEdit()->deselect();
    OrtslisteWirdGefüllt_ = false;
}

void frmAdressDetail::Ort_Click()
{
    auto *ort = form_.get<QComboBox>(QStringLiteral("txtOrt"));
    if (OrtslisteWirdGefüllt_ || ort->currentIndex() < 0)
        return;
    const int eintrag = ort->currentData().toInt();
    if (eintrag < 0 || eintrag >= PLZListe_.size())
        return;
    PLZWirdÜbernommen_ = true;
    plat::setText(control(QStringLiteral("txtPLZ")), PLZListe_[eintrag].PLZ);
    PLZWirdÜbernommen_ = false;
}

} // namespace vovizu
